#!/bin/bash
# The real program in a virtual X display: the title starfield, the game after
# it, CPU use in both, Alt+F4 ending it with status 0, the error box when the
# callsign words file is missing, and a run on the disk audio driver that
# hears a selection sound and ends by the Quit button.
# Usage: window.test.sh BUILD_DIR
set -u

BUILD=$(cd "$1" && pwd)
BIN=$BUILD/vekorath
TMP=$(mktemp -d)
PIDS=()
XPID=

cleanup() {
    # A box's forked copy outlives the program it came from: it goes first.
    for p in "${PIDS[@]}"; do pkill -KILL -P "$p" 2>/dev/null; done
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
    sleep 0.5
    # A process held in a modal box ignores the polite signal: never wait on it.
    for p in "${PIDS[@]}"; do kill -KILL "$p" 2>/dev/null; done
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$TMP"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }
note() { echo "-- $*"; }

for tool in Xvfb xdotool xwininfo import convert compare; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[ -x "$BIN" ] || fail "no program at $BIN"

source "$(dirname "$0")/xvfb.sh"
start_xvfb 1024x768

# Top-level windows named VEKorath, one "id WxH+X+Y" a line.
windows() {
    xwininfo -root -children 2>/dev/null | awk '/"VEKorath"/ { print $1, $(NF-1) }'
}
# Waits up to $2 s until process $1 shows a window; 1 if it died or did not.
wait_window() {
    local pid=$1 n=$(( $2 * 10 ))
    for _ in $(seq "$n"); do
        [ -n "$(windows)" ] && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
# Waits up to $2 s for process $1 to end; sets status to its exit status
# ("timeout" if it did not end).
wait_exit() {
    local pid=$1 n=$(( $2 * 10 ))
    for _ in $(seq "$n"); do
        if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; status=$?; return; fi
        sleep 0.1
    done
    status=timeout
}
# Percent of one core used by process $1 over $2 seconds.
cpu() {
    local a b
    a=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
    sleep "$2"
    b=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
    echo $(( (b - a) * 100 / ($(getconf CLK_TCK) * $2) ))
}
# Number of pixels of a screenshot brighter than half.
bright_pixels() { convert "$1" -colorspace Gray -threshold 50% -format "%[fx:round(mean*w*h)]" info:; }

# ---- 1. Title, game, close key ------------------------------------------------
note "title and game"
cd "$BUILD" || fail "cannot enter $BUILD"
SDL_AUDIODRIVER=dummy "$BIN" >"$TMP/out1" 2>"$TMP/err1" &
GAME=$!
PIDS+=("$GAME")
wait_window "$GAME" 120 || { cat "$TMP/err1"; fail "no game window"; }
read -r _ geom <<<"$(windows | head -1)"
[ "$geom" = "1024x768+0+0" ] || fail "the window is $geom, not the whole screen"

sleep 1
import -window root "$TMP/title.png" || fail "no screenshot of the title"
title_cpu=$(cpu "$GAME" 1)
stars=$(bright_pixels "$TMP/title.png")
note "title: $stars bright pixels, cpu $title_cpu %"
[ "$stars" -ge 100 ] || fail "the title shows no stars ($stars bright pixels)"
[ "$stars" -le $(( 1024 * 768 / 10 )) ] || fail "the title is not mostly black ($stars bright pixels)"
[ "$title_cpu" -lt 50 ] || fail "the title uses $title_cpu % of a core"

sleep 2.5
kill -0 "$GAME" 2>/dev/null || fail "the program died after the title"
import -window root "$TMP/game.png" || fail "no screenshot of the game"
changed=$(compare -metric AE "$TMP/title.png" "$TMP/game.png" null: 2>&1 | cut -d' ' -f1)
note "game: $changed pixels differ from the title"
[ "${changed%.*}" -ge 1000 ] || fail "the screen did not change after the title"
game_cpu=$(cpu "$GAME" 2)
note "game: cpu $game_cpu %"
[ "$game_cpu" -lt 50 ] || fail "the game uses $game_cpu % of a core"
[ "$(windows | wc -l)" -eq 1 ] || fail "another window appeared: $(windows)"

# The pointer over the game window, so it has the keyboard (no window manager).
xdotool mousemove 512 384
sleep 0.3
xdotool key alt+F4
wait_exit "$GAME" 15
[ "$status" = 0 ] || { cat "$TMP/err1"; fail "after Alt+F4 the status is $status"; }
# (The Wayland client library's complaint about XDG_RUNTIME_DIR is SDL
# looking for another window system when X did not answer at once.)
if grep -v XDG_RUNTIME_DIR "$TMP/err1" | grep -qi error; then cat "$TMP/err1"; fail "errors on stderr"; fi
[ -z "$(windows)" ] || fail "a window is left: $(windows)"

# ---- 2. No callsign words: the error box, no game, status not 0 -------------------
note "missing Vekorath.unt"
mkdir "$TMP/bare"
cp "$BIN" "$TMP/bare/"
cd "$TMP/bare" || fail "cannot enter $TMP/bare"
SDL_AUDIODRIVER=dummy ./vekorath >"$TMP/out2" 2>"$TMP/err2" &
BARE=$!
PIDS+=("$BARE")
if wait_window "$BARE" 60; then
    read -r _ geom <<<"$(windows | head -1)"
    note "box: $geom"
    [ "$geom" != "1024x768+0+0" ] || fail "a game window opened without Vekorath.unt"
    # The box runs in a forked copy of the program: by then the program must
    # be down to its one thread, or the copy may wait on a lock forever.
    threads=$(ls "/proc/$BARE/task" 2>/dev/null | wc -l)
    [ "$threads" -le 1 ] || fail "the error box came with $threads threads still running"
    size=${geom%%+*}
    pos=${geom#*+}
    bx=$(( ${pos%%+*} + ${size%%x*} / 2 ))
    by=$(( ${pos#*+} + ${size#*x} / 2 ))
    xdotool mousemove "$bx" "$by"
    # Answer the box until it goes: on a busy machine the first key may come
    # before the box takes the keyboard.
    for _ in $(seq 10); do
        sleep 0.5
        kill -0 "$BARE" 2>/dev/null || break
        xdotool key Return
    done
elif kill -0 "$BARE" 2>/dev/null; then
    # No box window was found by name: answer whatever has the keyboard.
    note "no box window found by name; answering with Return"
    for _ in $(seq 10); do
        sleep 0.5
        kill -0 "$BARE" 2>/dev/null || break
        xdotool key Return
    done
else
    # The box came and went between two looks (a busy machine): what counts is
    # that no game started and the status says so, checked below.
    note "the program ended before a box was seen"
fi
wait_exit "$BARE" 15
if [ "$status" = timeout ]; then
    # What the program and its box's process wait on, for whoever reads the log.
    for p in "$BARE" $(pgrep -P "$BARE"); do
        note "process $p: $(tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null) waits in $(cat "/proc/$p/wchan" 2>/dev/null), threads: $(ls "/proc/$p/task" 2>/dev/null | wc -l)"
    done
    xwininfo -root -children 2>&1 | tail -n +6
    fail "the error box did not go away"
fi
[ "$status" != 0 ] || fail "start-up without Vekorath.unt ended with status 0"
note "status $status"

# ---- 2b. No window system at all: a message and status not 0, not a hidden game --
note "no display"
(cd "$BUILD" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 60 "$BIN" >"$TMP/out4" 2>"$TMP/err4")
status=$?
[ "$status" != 124 ] || fail "without a display the program kept running"
[ "$status" != 0 ] || fail "without a display the program ended with status 0"
grep -q "display" "$TMP/err4" || { cat "$TMP/err4"; fail "without a display nothing was said"; }

# ---- 3. The disk audio driver -------------------------------------------------
note "disk audio"
cd "$BUILD" || fail "cannot enter $BUILD"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$TMP/audio.raw" "$BIN" >"$TMP/out3" 2>"$TMP/err3" &
DISK=$!
PIDS+=("$DISK")
wait_window "$DISK" 120 || { cat "$TMP/err3"; fail "no game window with disk audio"; }
sleep 4
kill -0 "$DISK" 2>/dev/null || fail "the program died with disk audio"
# A selection rectangle over the player's fleet (which starts around a quarter
# of the screen from the top-left corner): its effect must reach the device.
xdotool mousemove 20 20 mousedown 1 mousemove 300 300 mousemove 600 500 mouseup 1
sleep 1.5
# This one ends by the game's own Quit: the exit button at (1000, 564).
xdotool mousemove 1005 569
sleep 0.3
xdotool click 1
wait_exit "$DISK" 15
[ "$status" = 0 ] || { cat "$TMP/err3"; fail "after Quit with disk audio the status is $status"; }
[ -s "$TMP/audio.raw" ] || fail "the audio device wrote nothing"
if [ -e "$BUILD/Vek3.wav" ] && [ -e "$BUILD/Vek7.wav" ]; then
    [ "$(tr -d '\000' <"$TMP/audio.raw" | head -c 1 | wc -c)" -eq 1 ] || fail "the selection sound was not heard"
fi
note "ok"
