# The virtual X display of the real-window tests, sourced by them: start_xvfb
# WxH starts a server on a display it picks itself (free of races with other
# tests), sets XPID and DISPLAY, and returns once the server answers. Needs
# TMP and fail from the caller.
start_xvfb() {
    # Two servers started at once may pick the same display, and one of them
    # then gives up ("server already running"): start again a moment later.
    for _ in 1 2 3 4 5; do
        : >"$TMP/xvfb.display"
        Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$TMP/xvfb.display" >"$TMP/xvfb.log" 2>&1 &
        XPID=$!
        for _ in $(seq 300); do
            [ -s "$TMP/xvfb.display" ] && break
            kill -0 "$XPID" 2>/dev/null || break
            sleep 0.1
        done
        [ -s "$TMP/xvfb.display" ] && break
        kill "$XPID" 2>/dev/null
        wait "$XPID" 2>/dev/null
        sleep "0.$(( RANDOM % 9 + 1 ))"
    done
    [ -s "$TMP/xvfb.display" ] || fail "Xvfb did not start: $(tail -n 3 "$TMP/xvfb.log")"
    export DISPLAY=":$(head -n 1 "$TMP/xvfb.display")"
    # A desktop session has a runtime folder. Without one, a display that is
    # slow to answer makes SDL try Wayland too, whose library then complains
    # on standard error, which the tests read.
    if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
        export XDG_RUNTIME_DIR="$TMP/runtime"
        mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    fi
    for _ in $(seq 300); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
    xwininfo -root >/dev/null 2>&1 || fail "Xvfb did not start: $(tail -n 3 "$TMP/xvfb.log")"
}
