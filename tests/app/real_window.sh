# Shared steps of the real-window tests, sourced by tests/app/*.test.sh: a
# private X display, the game run from a private copy of the program folder,
# windows, screenshots, input and process figures.
# The sourcing script sets BUILD (the build dir) before sourcing.

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
TMP=$(mktemp -d)
PIDS=()
XPID=
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SHOT="python3 $HERE/shot.py"
W=1024
H=768

cleanup() {
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
    sleep 0.5
    # A process held in a modal box ignores the polite signal: never wait on it.
    for p in "${PIDS[@]}"; do kill -KILL "$p" 2>/dev/null; done
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
    wait 2>/dev/null
    if [ -n "${KEEP_SHOTS:-}" ]; then
        mkdir -p "$KEEP_SHOTS" && cp "$TMP"/*.png "$TMP"/*.raw "$KEEP_SHOTS"/ 2>/dev/null
    fi
    rm -rf "$TMP"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }
note() { echo "-- $*"; }

need_tools() {
    for tool in Xvfb xdotool xwininfo import convert python3 "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    [ -x "$BUILD/vekorath" ] || fail "no program at $BUILD/vekorath"
}

# A W x H screen on a display that the server picks itself (free of races
# with other tests starting theirs), DISPLAY set.
start_x() { start_xvfb "${W}x${H}"; }

# The program folder as the game expects it (the program with its callsign
# words, sounds, music and help beside it), copied to $TMP/game so that the
# saved games of a test land there and not in the build dir.
make_game_folder() {
    GAMEDIR=$TMP/game
    mkdir -p "$GAMEDIR"
    cp "$BUILD/vekorath" "$GAMEDIR/"
    for f in "$BUILD"/Vekorath.unt "$BUILD"/Vek*.wav "$BUILD"/Vek*.mid; do
        [ -e "$f" ] && cp "$f" "$GAMEDIR/"
    done
    [ -d "$BUILD/Help" ] && cp -r "$BUILD/Help" "$GAMEDIR/"
    return 0
}

# A battle in view, $GAMEDIR/battle.gma: battle_save.py over a headless save.
make_battle_save() {
    [ -x "$BUILD/vekorath-headless" ] || fail "no headless driver in $BUILD"
    "$BUILD/vekorath-headless" --seed 7 --ticks 1 --save "$TMP/base.gma" >/dev/null || fail "no headless save"
    python3 "$HERE/battle_save.py" "$TMP/base.gma" "$GAMEDIR/battle.gma" || fail "battle_save.py failed"
}

# Starts the game from $GAMEDIR with the given environment assignments
# (e.g. SDL_AUDIODRIVER=dummy), then after "--" the program's options; sets
# GAME to its pid. Output to $TMP/out, $TMP/err.
start_game() {
    local vars=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do vars+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    (cd "$GAMEDIR" && exec env "${vars[@]}" ./vekorath "$@" >"$TMP/out" 2>"$TMP/err") &
    GAME=$!
    PIDS+=("$GAME")
}

# Top-level windows, one "id WxH+X+Y name" a line; the game's is named VEKorath.
all_windows() {
    xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {
        n = ""; if (match($0, /"[^"]*"/)) n = substr($0, RSTART, RLENGTH)
        print $1, $(NF-1), n }'
}
game_windows() { all_windows | awk '$3 == "\"VEKorath\"" && $2 == "'"${W}x${H}"'+0+0"'; }
# Mapped top-level windows other than the game window (message boxes and the like).
other_windows() {
    local id
    for id in $(all_windows | awk '$3 != "" { print $1 }'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        all_windows | awk -v id="$id" '$1 == id && !($3 == "\"VEKorath\"" && $2 == "'"${W}x${H}"'+0+0")'
    done
}

# Waits up to $1 s for the game window; 1 if the game died or it did not come.
wait_window() {
    local n=$(( $1 * 10 ))
    for _ in $(seq "$n"); do
        [ -n "$(game_windows)" ] && return 0
        kill -0 "$GAME" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Waits up to $1 s for the game to end; sets status ("timeout" if it did not).
wait_exit() {
    local n=$(( $1 * 10 ))
    for _ in $(seq "$n"); do
        if ! kill -0 "$GAME" 2>/dev/null; then wait "$GAME"; status=$?; return; fi
        sleep 0.1
    done
    status=timeout
}

alive() { kill -0 "$GAME" 2>/dev/null || { cat "$TMP/err"; fail "the game died $*"; }; }

# Fails when a window other than the game's is shown (an error box).
no_box() {
    local o
    o=$(other_windows)
    [ -z "$o" ] || { import -window root "$TMP/box.png" 2>/dev/null; fail "a window besides the game $*: $o"; }
}

# A screenshot of the whole screen into $TMP/$1.png.
shot() { import -window root "$TMP/$1.png" || fail "no screenshot $1"; }

# Input: a click (button $3, default left) at ($1, $2) with pauses a window
# system's user would make, so that a tick sees the pointer before the press.
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool click "${3:-1}"
    sleep 0.2
}
key() { xdotool key "$@"; sleep 0.2; }

# Resident memory of the game in kB.
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$GAME/status"; }

# Ends the game with the window system's close key; fails unless status 0.
close_game() {
    xdotool mousemove $(( W / 2 )) $(( H / 2 ))
    sleep 0.3
    xdotool key alt+F4
    wait_exit 20
    [ "$status" = 0 ] || { cat "$TMP/err"; fail "after Alt+F4 the status is $status"; }
    if grep -qiE 'error|runtime|sanitizer' "$TMP/err"; then cat "$TMP/err"; fail "errors on stderr"; fi
}
