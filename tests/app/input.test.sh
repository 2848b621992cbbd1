#!/bin/bash
# The window's input in a virtual X display, as the window system sends it:
# a typed UTF-8 name saved whole, the file list's double click at 60 and
# 150 ms, a quick Shift+click, releases of keys the game has no code for
# ending the arrow scrolling, the keypad's arrows with NumLock off, the
# failed load's box (its reason on a second line) over a frame without the
# panel, and SIGTERM and SIGINT
# ending the game at once while that box is up, leaving no process behind.
# Usage: input.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools
start_x
make_game_folder
cd "$TMP" || fail "cannot enter $TMP"

changed() { $SHOT diff "$TMP/$1.png" "$TMP/$2.png" "${@:3}"; }
lime() { $SHOT count "$TMP/$1.png" 0 0 $(( W - 150 )) $(( H - 40 )) 00ff00; }
park() { xdotool mousemove $(( W - 250 )) $(( H - 60 )); sleep 0.3; }
# White pixels of the load/save panel's left edge (the panel is 169 x 233 at the top right).
panel_edge() { $SHOT count "$TMP/$1.png" $(( W - 169 )) 0 1 233 ffffff; }
# Pixels of the message box's title bar, drawn in the middle of the game window.
box_bar() { $SHOT count "$TMP/$1.png" $(( W / 2 - 200 )) $(( H / 2 - 150 )) 400 300 000080; }
# Waits up to 5 s for a message box (drawn, or a window of its own); the
# last screenshot is $TMP/$1.png.
wait_box() {
    for _ in $(seq 50); do
        shot "$1"
        [ "$(box_bar "$1")" -gt 500 ] && return 0
        [ -n "$(other_windows)" ] && return 0
        sleep 0.1
    done
    return 1
}
# Pixels of the world view that differ between two shots taken 0.6 s apart,
# with the key $1 held (xdotool key names) and, when given, the key $2
# pressed and released once while it is held. Each starts from the first
# view (F4), explored space away from the edges where the camera stops.
scroll_diff() {
    key F4
    sleep 0.2
    xdotool keydown "$1"
    sleep 0.4
    [ -n "${2:-}" ] && { xdotool keydown "$2"; sleep 0.05; xdotool keyup "$2"; sleep 0.3; }
    shot sa
    sleep 0.6
    shot sb
    xdotool keyup "$1"
    sleep 0.3
    changed sa sb 0 40 $(( W - 150 )) $(( H - 300 ))
}
# Starts the game and waits until the first galaxy is shown.
launch() {
    start_game SDL_AUDIODRIVER=dummy
    wait_window 120 || { cat "$TMP/err"; fail "no game window"; }
    for _ in $(seq 60); do
        shot start
        [ "$($SHOT bright "$TMP/start.png" $(( W - 146 )) $(( H - 186 )) 146 186 40)" -gt 5000 ] && break
        sleep 0.5
    done
    sleep 2
    alive "after the title"
    no_box "after the title"
}
# Fails a load (a name that is not there) and checks the frame behind the box:
# the panel is hidden before the box comes.
failed_load() {
    park
    key F10
    xdotool type --delay 20 missing.gma
    sleep 0.2
    shot panel
    [ "$(panel_edge panel)" -gt 150 ] || fail "the load panel did not open"
    xdotool key Return
    wait_box behind || fail "a failed load showed no box"
    sleep 0.3
    shot behind
    n=$(panel_edge behind)
    note "behind the box: $n pixels of the panel's edge"
    [ "$n" -lt 20 ] || fail "the panel is still shown behind \"I cannot :-<\""
    # Below the game's text a second line says why and which file: black
    # text in the band below the first line, left of where a one-line box
    # puts its OK button. The same line goes to standard error.
    read -r bx by <<<"$($SHOT find "$TMP/behind.png" 0 0 $W $H 000080)"
    n=$($SHOT count "$TMP/behind.png" $(( bx + 20 )) $(( by + 56 )) 200 12 000000 60)
    note "the box's second line: $n dark pixels"
    [ "$n" -gt 40 ] || fail "the box shows no second line with the reason"
    grep -qxF "There is no such file: $GAMEDIR/missing.gma" "$TMP/err" ||
        fail "standard error does not say why the load failed: $(cat "$TMP/err")"
}
# Sends signal $1 while the box is up: the game ends within a second, and no
# process of it (a box's forked copy) remains, nor any window.
signal_in_box() {
    local kids k
    kids=$(pgrep -P "$GAME")
    kill -"$1" "$GAME"
    wait_exit 1
    [ "$status" != timeout ] || fail "SIG$1 did not end the game within a second while the box was up"
    note "SIG$1 with the box up: status $status"
    for k in $kids; do
        kill -0 "$k" 2>/dev/null && { kill -KILL "$k"; fail "process $k of the game outlived it"; }
    done
    sleep 0.3
    [ -z "$(all_windows | awk '$3 != ""')" ] || fail "a window outlived the game: $(all_windows | awk '$3 != ""')"
}

# A saved game beside the program that a name losing its first letter would overwrite.
(cd "$GAMEDIR" && "$BUILD/vekorath-headless" --seed 3 --ticks 5 --save mega.gma >/dev/null) || fail "no saved game made"
cp "$GAMEDIR/mega.gma" "$TMP/mega.before"
launch

# ---- A typed UTF-8 name is saved whole ----------------------------------------
park
key F11
sleep 0.5
xdotool type --delay 40 "Ωmega.gma"
sleep 0.3
key Return
# A loaded machine may take a while to write it.
for _ in $(seq 50); do [ -f "$GAMEDIR/Ωmega.gma" ] && break; sleep 0.2; done
alive "after saving Ωmega.gma"
no_box "after saving Ωmega.gma"
note "files: $(cd "$GAMEDIR" && ls | grep -a gma | tr '\n' ' ')"
[ -f "$GAMEDIR/Ωmega.gma" ] || fail "no file \"Ωmega.gma\" was saved"
[ "$(stat -c %s "$GAMEDIR/Ωmega.gma")" = 2589366 ] || fail "\"Ωmega.gma\" is no saved game"
cmp -s "$GAMEDIR/mega.gma" "$TMP/mega.before" || fail "\"mega.gma\" was overwritten"

# ---- A double click on a row loads it -------------------------------------------
# Row 0 of the list is mega.gma; a single click only chooses it.
ROWX=$(( W - 169 + 40 ))
ROWY=$(( 49 + 8 ))
key F10
xdotool mousemove "$ROWX" "$ROWY"
sleep 0.3
xdotool click 1
sleep 0.6
shot single
[ "$(panel_edge single)" -gt 150 ] || fail "a single click on a row closed the panel"
key Escape
for gap in 60 150; do
    key F10
    xdotool mousemove "$ROWX" "$ROWY"
    sleep 0.3
    xdotool click --repeat 2 --delay "$gap" 1
    sleep 0.6
    shot "double$gap"
    n=$(panel_edge "double$gap")
    note "double click, $gap ms apart: $n pixels of the panel's edge left"
    [ "$n" -lt 20 ] || fail "a double click $gap ms apart did not load the row"
    no_box "after the double click $gap ms apart"
done

# ---- Failed load, its box, SIGTERM --------------------------------------------
failed_load
signal_in_box TERM

# ---- A quick Shift+click keeps the selection ------------------------------------
launch
park
shot unselected
base=$(lime unselected)
xdotool mousemove 3 3 mousedown 1
sleep 0.2
xdotool mousemove 300 300
sleep 0.2
xdotool mousemove $(( W * 2 / 3 )) $(( H * 3 / 4 ))
sleep 0.3
xdotool mouseup 1
sleep 0.3
park
shot selected
sel=$(lime selected)
note "lime pixels: $base before the rectangle, $sel after it"
[ "$sel" -ge $(( base + 40 )) ] || fail "no selection circles after the rectangle"
# The game is held still (SIGSTOP) while the window system queues the four
# events, as a long frame would: all of them wait in the queue together.
for k in 1 2 3; do
    xdotool mousemove $(( W - 300 )) 130
    sleep 0.3
    kill -STOP "$GAME"
    xdotool keydown shift click 1 keyup shift
    sleep 0.2
    kill -CONT "$GAME"
    sleep 0.3
    park
    shot "shift$k"
    n=$(lime "shift$k")
    note "after Shift+click $k on empty space: $n lime pixels"
    [ "$n" -ge $(( base + 40 )) ] || fail "a quick Shift+click acted as a plain click (the selection was lost)"
done
click $(( W - 300 )) 130
park
shot plain
[ "$(lime plain)" -lt $(( base + 40 )) ] || fail "a plain click on empty space kept the selection"

# ---- Key releases and the keypad ------------------------------------------------
# Right is held, and another key pressed and released meanwhile: keys the
# game has no code for (a German layout's ä and ß, a media key) must end the
# scrolling too.
park
moving=$(scroll_diff Right)
note "world pixels changed while Right is held: $moving"
[ "$moving" -gt 2000 ] || fail "holding Right did not scroll ($moving pixels changed)"
setxkbmap de || fail "no German layout"
sleep 0.5
for other in adiaeresis ssharp XF86AudioMute; do
    n=$(scroll_diff Right "$other")
    note "after a release of $other while Right is held: $n"
    [ "$n" -lt $(( moving / 10 )) ] || { setxkbmap us; fail "the release of $other did not end the scrolling ($n pixels changed)"; }
done
setxkbmap us
sleep 0.5
n=$(scroll_diff KP_Left)
note "keypad 4 held, NumLock off: $n"
[ "$n" -gt 2000 ] || fail "the keypad's 4 with NumLock off did not scroll as Left does"
key Num_Lock
n=$(scroll_diff KP_Left)
note "keypad 4 held, NumLock on: $n"
[ "$n" -lt $(( moving / 10 )) ] || fail "the keypad's 4 with NumLock on scrolled"
key Num_Lock

# ---- Failed load, its box, SIGINT -------------------------------------------------
failed_load
signal_in_box INT
note "ok"
