#!/bin/bash
# The help in the real window: the HUD's help button shows the first page
# over the whole window with the bar of Back, Index, Forward and Close at the
# bottom, the game standing still behind it; a link of the page's top bar
# leads to a second page, Back returns to the first, Alt+Right and Backspace
# walk the history again, Close lets the game run again, and Esc closes the
# help opened once more. KEEP_SHOTS=DIR keeps the screenshots.
# Usage: help.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools
start_x
make_game_folder
[ -e "$GAMEDIR/Help/Help.htm" ] || fail "no Help/Help.htm beside the program"
cd "$TMP" || fail "cannot enter $TMP"
changed() { $SHOT diff "$TMP/$1.png" "$TMP/$2.png" "${@:3}"; }
BAR=$(( H - 29 ))

start_game SDL_AUDIODRIVER=dummy
wait_window 120 || { cat "$TMP/err"; fail "no game window"; }
sleep 4
alive "after the title"
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
sleep 0.3
shot game

# ---- The first page -----------------------------------------------------------
click $(( W - 30 )) $(( H - 36 ))
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
sleep 1
shot help1
n=$(changed game help1 0 0 $W "$BAR")
note "help: $n pixels above the bar changed"
[ "$n" -gt $(( W * BAR / 2 )) ] || fail "no help page over the game"
# Labels at y 8 of the bar, white; black above and below them and right of Close.
white=$($SHOT count "$TMP/help1.png" 0 "$BAR" 320 29 ffffff 60)
other=$(( $($SHOT bright "$TMP/help1.png" 0 "$BAR" $W 4 20) + $($SHOT bright "$TMP/help1.png" 0 $(( BAR + 25 )) $W 4 20) + $($SHOT bright "$TMP/help1.png" 330 "$BAR" $(( W - 330 )) 29 20) ))
note "bar: $white white pixels, $other lit pixels outside the labels"
[ "$white" -ge 100 ] || fail "no labels on the help bar"
[ "$other" -eq 0 ] || fail "the help bar is not black round its labels"
sleep 1
shot help1b
n=$(changed help1 help1b)
[ "$n" -eq 0 ] || fail "the screen changes while the help is open ($n pixels)"
no_box "with the help open"

# ---- A second page by a link of the top bar, and Back ---------------------------
read -r lx ly <<<"$($SHOT find "$TMP/help1.png" 0 0 $W 60 9cc4ff 40)"
note "first link at ($lx, $ly)"
[ "$lx" -ge 0 ] || fail "no link on the first page"
click "$lx" "$ly"
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
sleep 1
shot help2
n=$(changed help1 help2 0 0 $W "$BAR")
note "second page: $n pixels differ from the first"
[ "$n" -gt 5000 ] || fail "the link did not open another page"
click 18 $(( BAR + 14 ))
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
sleep 1
shot help3
n=$(changed help1 help3 0 0 $W "$BAR")
note "after Back: $n pixels differ from the first page"
[ "$n" -lt 2000 ] || fail "Back did not return to the first page"

# ---- The browser's keys: Alt+Right forward, Backspace back ----------------------
key alt+Right
sleep 1
shot help4
n=$(changed help2 help4 0 0 $W "$BAR")
note "after Alt+Right: $n pixels differ from the second page"
[ "$n" -lt 2000 ] || fail "Alt+Right did not go forward to the second page"
key BackSpace
sleep 1
shot help5
n=$(changed help1 help5 0 0 $W "$BAR")
note "after Backspace: $n pixels differ from the first page"
[ "$n" -lt 2000 ] || fail "Backspace did not go back to the first page"

# ---- Close: the game runs again -------------------------------------------------
click 270 $(( BAR + 14 ))
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
sleep 0.5
shot closed1
sleep 0.5
shot closed2
n=$(changed help1 closed1 0 0 $W "$BAR")
[ "$n" -gt $(( W * BAR / 2 )) ] || fail "the help is still shown after Close"
n=$(changed closed1 closed2)
note "after Close: $n pixels changed in 0.5 s"
[ "$n" -gt 0 ] || fail "the game does not run after Close"

# ---- Esc closes the help too --------------------------------------------------
click $(( W - 30 )) $(( H - 36 ))
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
sleep 1
shot help6
n=$(changed help1 help6 0 0 $W "$BAR")
[ "$n" -lt 2000 ] || fail "the help did not open again"
key Escape
sleep 0.5
shot closed3
n=$(changed help1 closed3 0 0 $W "$BAR")
note "after Esc: $n pixels differ from the first page"
[ "$n" -gt $(( W * BAR / 2 )) ] || fail "Esc did not close the help"

alive "at the end"
no_box "at the end"
close_game
note "ok"
