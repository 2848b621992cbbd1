#!/bin/bash
# The load list shows the folder saves go to, from any current folder: the
# game is started as $GAMEDIR/vekorath from another folder (which holds a
# saved game of its own), a game is saved through the panel (F11, a name,
# Enter), and the load panel (F10) then lists it, where before the save it
# listed nothing. KEEP_SHOTS=DIR keeps the screenshots.
# Usage: save_list.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools
[ -x "$BUILD/vekorath-headless" ] || fail "no headless driver in $BUILD"
start_x
make_game_folder
export XDG_CONFIG_HOME=$TMP/config
ELSEWHERE=$TMP/elsewhere
mkdir -p "$ELSEWHERE"
cd "$ELSEWHERE" || fail "cannot enter $ELSEWHERE"
# A save in the current folder that the list must not show.
"$BUILD/vekorath-headless" --seed 2 --ticks 1 --save "$ELSEWHERE/stray.gma" >/dev/null || fail "no headless save"

(exec env SDL_AUDIODRIVER=dummy "$GAMEDIR/vekorath" >"$TMP/out" 2>"$TMP/err") &
GAME=$!
PIDS+=("$GAME")
wait_window 120 || { cat "$TMP/err"; fail "no game window"; }
sleep 4
alive "after the title"
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
sleep 0.3

panel_white() { $SHOT count "$TMP/$1.png" $(( W - 169 )) 0 169 233 ffffff; }
list_diff() { $SHOT diff "$TMP/$1.png" "$TMP/$2.png" $(( W - 161 )) 48 153 153; }

key F10
sleep 0.3
shot empty-list
[ "$(panel_white empty-list)" -ge 500 ] || fail "no load panel after F10"
key Escape

key F11
sleep 0.3
key BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 60 "mine.gma"
key Return
sleep 0.5
[ "$(stat -c %s "$GAMEDIR/mine.gma" 2>/dev/null)" = 2589366 ] || fail "the save did not go beside the program"
[ ! -e "$ELSEWHERE/mine.gma" ] || fail "the save went into the current folder"
no_box "after the save"

key F10
sleep 0.3
shot listed
n=$(list_diff empty-list listed)
note "load list from another folder: $n pixels of the list changed after the save"
[ "$n" -ge 150 ] || fail "the load list does not show the game just saved"
# The first row holds the name; the second is empty (stray.gma is not listed).
rows=$($SHOT bright "$TMP/listed.png" $(( W - 158 )) 65 140 15 60)
[ "$rows" -lt 5 ] || fail "a second row is listed ($rows bright pixels): the current folder's save shows"
key Escape
no_box "at the end"
close_game
note "ok"
