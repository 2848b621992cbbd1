#!/bin/bash
# The mended controls in the real window, played as a player does, once with
# nothing set and once with --modern: the start menu on the title (its stars
# flying, its buttons lit under the pointer, Enter starting the game), a click
# on the information panel (off: it deselects; on: the panel keeps it), the
# pause mark (off: the frozen frame alone; on: "PAUSED" over it, gone at
# resume) and auto-pause (another window takes the focus: the game stops, and
# goes on when the focus comes back). The --modern game is recorded, and its
# recording replays headless with every checkpoint matching. Then, with nothing
# set, a framed window whose pointer leaves it over an edge stops scrolling.
# KEEP_SHOTS=DIR keeps the screenshots.
# Usage: modern.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools xev
[ -x "$BUILD/vekorath-headless" ] || fail "no headless driver in $BUILD"
start_x
make_game_folder
cd "$TMP" || fail "cannot enter $TMP"
export XDG_CONFIG_HOME=$TMP/config

lime() { $SHOT count "$TMP/$1.png" 0 0 $(( W - 150 )) $(( H - 40 )) 00ff00; }
changed() { $SHOT diff "$TMP/$1.png" "$TMP/$2.png" "${@:3}"; }
park() { xdotool mousemove $(( W - 250 )) $(( H - 60 )); sleep 0.3; }
corner_lit() { [ "$($SHOT bright "$TMP/$1.png" $(( W - 146 )) $(( H - 186 )) 146 186 40)" -gt 5000 ]; }
# White pixels where "PAUSED" stands, in the middle of the screen.
middle_white() { $SHOT count "$TMP/$1.png" $(( W / 2 - 40 )) $(( H / 2 - 10 )) 80 20 ffffff 30; }
wait_started() {
    for _ in $(seq 60); do
        shot started
        corner_lit started && return 0
        sleep 0.5
    done
    fail "the game did not start"
}
# The starting fleet boxed with a rectangle, as a player does (the colonizer
# starts at a quarter of the view); the information panel then shows its focus.
box_fleet() {
    park
    shot unselected
    xdotool mousemove 3 3 mousedown 1 sleep 0.2 mousemove $(( W * 2 / 3 )) $(( H * 3 / 4 )) sleep 0.3 mouseup 1 \
        sleep 0.3
    park
    shot selected
    [ "$(lime selected)" -ge $(( $(lime unselected) + 40 )) ] || fail "no selection after the rectangle"
    [ "$(changed unselected selected $(( W - 146 )) $(( H - 324 )) 146 138)" -gt 500 ] ||
        fail "no information panel for the selection"
}
# A left click on the information panel, away from its texts' lines.
click_panel() {
    click $(( W - 20 )) $(( H - 320 ))
    park
    sleep 0.3
    shot "$1"
}
# Two shots half a second apart until they are the same ($2 = same) or
# differ ($2 = differ), for up to ten seconds (a busy machine is slow to tell
# the game of the focus); the count of changed pixels is left in n.
settle() {
    for _ in $(seq 10); do
        shot "$1"
        sleep 0.5
        shot "$1_2"
        n=$(changed "$1" "$1_2" 50 50 $(( W - 200 )) $(( H - 250 )))
        if [ "$2" = same ]; then [ "$n" = 0 ] && return; else [ "$n" -gt 0 ] && return; fi
    done
}
# Pause: the frame before, the paused one, and one after the resume.
pause_shots() {
    shot "$1_running"
    key Pause
    sleep 1
    settle "$1_paused" same
    key Pause
    sleep 0.5
    shot "$1_resumed"
    note "$1: white in the middle $(middle_white "$1_running") running, $(middle_white "$1_paused") paused," \
        "$(middle_white "$1_resumed") resumed"
    [ "$n" = 0 ] || fail "$1: the pause runs on"
}

# ---- Nothing set ------------------------------------------------------------------------
start_game SDL_AUDIODRIVER=dummy -- --seed 5
wait_window 120 || { cat "$TMP/err"; fail "no game window"; }
wait_started  # by the title's timer
sleep 2
box_fleet
click_panel off_clicked
note "nothing set: lime pixels $(lime selected) selected, $(lime off_clicked) after a click on the panel"
[ "$(lime off_clicked)" -lt 40 ] || fail "with nothing set a click on the panel keeps the selection"
pause_shots off
[ "$(middle_white off_paused)" -lt $(( $(middle_white off_running) + 60 )) ] || fail "a pause mark with nothing set"
close_game

# ---- --modern, recorded -------------------------------------------------------------------
start_game SDL_AUDIODRIVER=dummy -- --seed 5 --modern --record "$TMP/modern.rec"
wait_window 120 || { cat "$TMP/err"; fail "no game window with --modern"; }
xdotool mousemove 100 100
sleep 4
shot menu
corner_lit menu && fail "the game started without a choice on the start menu"
frames=$($SHOT count "$TMP/menu.png" $(( W / 2 - 90 )) $(( H / 2 - 80 )) 180 160 007dff 10)
note "start menu: $frames pixels of the buttons' frames"
[ "$frames" -gt 600 ] || fail "no buttons on the title"
sleep 0.5
shot menu2
n=$(changed menu menu2)
note "start menu: $n pixels changed in 0.5 s"
[ "$n" -gt 50 ] || fail "the title's stars stopped under the menu"
xdotool mousemove $(( W / 2 )) $(( H / 2 - 54 ))
sleep 0.5
shot menu_lit
lit=$($SHOT count "$TMP/menu_lit.png" $(( W / 2 - 80 )) $(( H / 2 - 67 )) 160 26 ffff00 40)
note "start menu: $lit yellow pixels on New game under the pointer"
[ "$lit" -gt 100 ] || fail "the button under the pointer is not lit"
key Return
wait_started
sleep 2
box_fleet
click_panel on_clicked
note "--modern: lime pixels $(lime selected) selected, $(lime on_clicked) after a click on the panel"
[ "$(lime on_clicked)" -ge $(( $(lime unselected) + 40 )) ] || fail "the click on the panel reached the world"
[ "$(changed selected on_clicked $(( W - 146 )) $(( H - 324 )) 146 138)" -lt 500 ] ||
    fail "the information panel went after a click on it"
pause_shots on
[ "$(middle_white on_paused)" -gt $(( $(middle_white on_running) + 60 )) ] || fail "no pause mark"
[ "$(middle_white on_resumed)" -lt $(( $(middle_white on_running) + 60 )) ] || fail "the pause mark stayed at resume"

# Auto-pause: another window takes the focus, then the game has it again.
xev -geometry 40x40+0+0 >/dev/null 2>&1 &
XEV=$!
PIDS+=("$XEV")
for _ in $(seq 50); do
    other=$(all_windows | awk '/"Event Tester"/ { print $1 }' | head -1)
    [ -n "$other" ] && break
    sleep 0.1
done
[ -n "$other" ] || fail "no second window"
game=$(game_windows | awk '{ print $1 }' | head -1)
park
xdotool windowfocus "$other"
sleep 1
settle away same
note "auto-pause: $n pixels changed in 0.5 s without the focus, white in the middle $(middle_white away)"
[ "$n" = 0 ] || fail "the game runs on without the focus"
[ "$(middle_white away)" -gt $(( $(middle_white on_running) + 60 )) ] || fail "no pause mark while away"
xdotool windowfocus "$game"
settle back differ
note "auto-pause: $n pixels changed in 0.5 s with the focus back"
[ "$n" -gt 0 ] || fail "the game stays paused with the focus back"
kill "$XEV"
sleep 0.3
alive "with --modern"
no_box "with --modern"
close_game
grep -q "^modern panels-catch-clicks f1-help auto-pause start-menu gma-names$" "$TMP/modern.rec" ||
    fail "the recording's header holds no settings: $(head -7 "$TMP/modern.rec")"
grep -q " focus-lost$" "$TMP/modern.rec" || fail "the recording holds no focus-lost"
grep -q " focus-gained$" "$TMP/modern.rec" || fail "the recording holds no focus-gained"
"$BUILD/vekorath-headless" --replay "$TMP/modern.rec" >"$TMP/replay.out" 2>&1
status=$?
note "headless replay: status $status, $(tail -1 "$TMP/replay.out")"
[ "$status" = 0 ] || { cat "$TMP/replay.out"; fail "the --modern recording does not replay"; }
grep -q "checkpoints match" "$TMP/replay.out" || fail "the replay checked no checkpoint"

# ---- The pointer leaving a framed window over its edge -----------------------------------
# Saves through the panel before and after give the camera (the file's first
# four bytes): the pointer rests 1 s on the right edge (scrolling), then 3 s
# outside the window, then comes back to its middle.
camera_x() { od -An -t d4 -N 4 "$GAMEDIR/$1"; }
save_as() {
    key F11
    sleep 0.3
    xdotool type "$1"
    key Return
    for _ in $(seq 50); do [ -s "$GAMEDIR/$1" ] && return; sleep 0.1; done
    fail "no save $1"
}
start_game SDL_AUDIODRIVER=dummy -- --seed 5 --windowed 640x480
for _ in $(seq 1200); do
    read -r id geom <<<"$(all_windows | awk '$3 == "\"VEKorath\"" { print $1, $2 }' | head -1)"
    [ -n "${geom:-}" ] && break
    sleep 0.1
done
[ -n "${geom:-}" ] || { cat "$TMP/err"; fail "no framed window"; }
pos=${geom#*+}
WX=${pos%%+*}
WY=${pos#*+}
note "framed window at $WX,$WY"
sleep 4
xdotool mousemove $(( WX + 320 )) $(( WY + 200 ))
sleep 0.5
save_as before.gma
xdotool mousemove $(( WX + 639 )) $(( WY + 200 ))
sleep 1
xdotool mousemove $(( WX + 700 )) $(( WY + 200 ))
sleep 3
xdotool mousemove $(( WX + 320 )) $(( WY + 200 ))
sleep 0.5
save_as after.gma
moved=$(( $(camera_x after.gma) - $(camera_x before.gma) ))
note "the view scrolled $moved units in 1 s at the edge and 3 s outside"
[ "$moved" -gt 0 ] || fail "the edge did not scroll"
[ "$moved" -lt 800 ] || fail "the view scrolled on with the pointer outside the window ($moved units)"
alive "in a framed window"
kill -TERM "$GAME"
wait_exit 20
[ "$status" = 0 ] || fail "the framed game ended with status $status"
