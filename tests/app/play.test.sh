#!/bin/bash
# The real program played in a virtual X display as a new player would: no
# save under the title, the starting fleet boxed with a rectangle, sent off
# with a right click, stored as group 1 and recalled, the home planet
# colonised and selected, a Zerkovan plant built on it and a Zerkovan-51
# started, the game paused and resumed by a click, and Alt+F4 ending it with
# status 0. Screenshots at every step are
# checked by pixels (KEEP_SHOTS=DIR keeps them).
# Usage: play.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools
start_x
make_game_folder
cd "$TMP" || fail "cannot enter $TMP"

lime() { $SHOT count "$TMP/$1.png" 0 0 $(( W - 150 )) $(( H - 40 )) 00ff00; }
changed() { $SHOT diff "$TMP/$1.png" "$TMP/$2.png" "${@:3}"; }
park() { xdotool mousemove $(( W - 250 )) $(( H - 60 )); sleep 0.3; }

# ---- Title, then the game ---------------------------------------------------
start_game SDL_AUDIODRIVER=dummy
wait_window 120 || { cat "$TMP/err"; fail "no game window"; }
started=$(date +%s%N)
# Under the title there is no game: F11, a name and Enter save nothing.
key F11
xdotool type title.gma
key Return
title_keys_ms=$(( ($(date +%s%N) - started) / 1000000 ))
note "F11, a name and Enter under the title, $title_keys_ms ms after the window came"
sleep 1
shot title
# The first game starts 2500 ms after the window (its HUD corner appears);
# the fleet's colonizer then flies to its home planet, which lies within 300
# units, and takes it within about a second and a half.
for _ in $(seq 60); do
    shot start
    [ "$($SHOT bright "$TMP/start.png" $(( W - 146 )) $(( H - 186 )) 146 186 40)" -gt 5000 ] && break
    sleep 0.5
done
sleep 3
alive "after the title"
no_box "after the title"
shot start
sleep 0.5
shot start2
n=$(changed start start2)
note "running: $n pixels changed in 0.5 s"
[ "$n" -gt 0 ] || fail "the frames do not change while the game runs"
n=$(changed title start)
[ "$n" -gt 1000 ] || fail "the title is still shown"
if [ "$title_keys_ms" -lt 1500 ]; then
    [ -z "$(ls "$GAMEDIR" | grep '\.gma$')" ] || fail "a game was saved under the title: $(ls "$GAMEDIR")"
else
    note "the keys came too late for the title: not checked"
fi

# ---- The starting fleet boxed with a rectangle -------------------------------
# The colonizer started at (W/4, H/4) of the view, its two battle cruisers 100
# units diagonally from it, flying 200 units right and down.
park
shot unselected
before=$(lime unselected)
xdotool mousemove 3 3 mousedown 1
sleep 0.2
xdotool mousemove 300 300
sleep 0.2
xdotool mousemove $(( W * 2 / 3 )) $(( H * 3 / 4 ))
sleep 0.3
shot dragging
xdotool mouseup 1
sleep 0.3
park
shot selected
after=$(lime selected)
note "lime pixels: $before before the rectangle, $after after it"
[ "$after" -ge $(( before + 40 )) ] || fail "no selection circles after the rectangle"
n=$(changed unselected selected $(( W - 146 )) $(( H - 324 )) 146 138)
note "information panel: $n pixels changed"
[ "$n" -gt 500 ] || fail "no information panel for the selected cruiser"
n=$($SHOT count "$TMP/dragging.png" 0 0 $(( W - 150 )) $(( H - 40 )) ffffff)
[ "$n" -gt 1000 ] || fail "no white selection rectangle while dragging ($n white pixels)"

# ---- Sent off with a right click ---------------------------------------------
# To a point that no home planet can be near (it lies within 300 units of the
# colonizer's start), so the order is a plain move, not an escort.
click $(( W * 2 / 3 )) $(( H * 2 / 3 )) 3
park
sleep 3
shot moved
alive "after the move order"
# The selection stays (the information panel of its focus is still shown).
n=$(changed unselected moved $(( W - 146 )) $(( H - 324 )) 146 138)
note "lime pixels after the move: $(lime moved); information panel: $n pixels changed"
[ "$n" -gt 500 ] || fail "the selection was lost by the move order"
n=$(changed selected moved 0 0 $(( W - 150 )) $(( H - 200 )))
[ "$n" -gt 500 ] || fail "nothing moved after the order"

# ---- Group 1: stored, a click away, recalled --------------------------------
key ctrl+1
click $(( W - 300 )) 130
park
shot deselected
n=$(lime deselected)
note "lime pixels after the click away: $n"
[ "$n" -lt 40 ] || fail "the click on empty space kept the selection"
n=$(changed moved deselected $(( W - 146 )) $(( H - 324 )) 146 138)
[ "$n" -gt 500 ] || fail "the information panel stayed after the click away"
key 1
park
shot recalled
n=$(changed unselected recalled $(( W - 146 )) $(( H - 324 )) 146 138)
note "lime pixels after recalling group 1: $(lime recalled); information panel: $n pixels changed"
[ "$n" -gt 500 ] || fail "group 1 was not recalled"
no_box "after the group"

# ---- The home planet: found on the screen, taken by the colonizer ------------
# The colonizer landed long before the rectangle above.
# Back to the first view (F4), then scrolled up and left with the arrow keys so
# that the whole square of 300 units round the colonizer's start is in view.
key F4
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; sleep 0.2; }
hold Up 0.5
hold Left 0.4
park
shot home
read -r px py pn <<<"$($SHOT blob "$TMP/home.png" 0 90 $(( W - 150 )) $(( H - 130 )))"
note "planet at ($px, $py), $pn coloured pixels"
[ "$pn" -gt 2000 ] || fail "no planet on the screen"
X=$(( W - 130 ))
# Clicking the planet shows the planet panel; its dim building placeholders
# are drawn only for a planet of clan 1, so they show that the colonizer took it.
# A cruiser within 20 units of the click would be selected instead: the later
# tries click other points of the planet.
OFFSETS=("0 0" "40 -40" "-40 40" "40 40" "-40 -40")
for try in $(seq 10); do
    sleep 1
    read -r ox oy <<<"${OFFSETS[$(( (try - 1) % 5 ))]}"
    click $(( px + ox )) $(( py + oy ))
    park
    shot planet
    dims=$($SHOT dim "$TMP/planet.png" "$X" 9 120 115)
    [ "$dims" -gt 200 ] && break
done
n=$($SHOT count "$TMP/planet.png" $(( X - 1 )) 8 123 1 ffffff)
note "planet panel frame: $n white pixels on its top edge; $dims dim pixels after $try s"
[ "$n" -ge 120 ] || fail "no planet panel after clicking the planet"
[ "$dims" -gt 200 ] || fail "the planet is not the player's (no dim building placeholders)"

# ---- A Zerkovan plant, then a Zerkovan-51 ------------------------------------
# The plant's area on the panel is X+10..X+40 x 48..108; the laboratory's and
# the factory's, which come first, take its part right of X+21 below y 52.
xdotool mousemove $(( X + 15 )) 60
sleep 0.4
shot plant-hover
n=$($SHOT count "$TMP/plant-hover.png" $(( X + 10 )) 48 30 60 00ff00 60)
note "hover over the plant area: $n lime pixels"
[ "$n" -gt 100 ] || fail "the Zerkovan plant is not highlighted under the mouse"
click $(( X + 15 )) 60
park
sleep 0.3
shot plant
# The built plant is a bright tower where the dim placeholder stood.
m=$($SHOT bright "$TMP/planet.png" $(( X + 18 )) 55 14 45 150)
n=$($SHOT bright "$TMP/plant.png" $(( X + 18 )) 55 14 45 150)
note "plant area: $m bright pixels before, $n after"
[ "$n" -gt $(( m + 150 )) ] || fail "the Zerkovan plant was not built"
# Context button entry 9 (W-98, H-24) now offers the Zerkovan-51.
n=$(changed planet plant $(( W - 98 )) $(( H - 24 )) 16 16)
note "Zerkovan-51 button: $n pixels changed"
[ "$n" -gt 20 ] || fail "no Zerkovan-51 button"
click $(( W - 90 )) $(( H - 16 ))
park
sleep 0.5
shot building
n=$(changed plant building $(( W - 19 )) $(( H - 45 )) 10 36)
note "build gauge: $n pixels changed"
[ "$n" -gt 20 ] || fail "no build gauge after the Zerkovan-51 button"
n=$(changed plant building $(( W - 38 )) $(( H - 24 )) 16 16)
[ "$n" -gt 20 ] || fail "no cancel button while building"
no_box "after building"

# ---- Pause by the button, resume by a click ----------------------------------
click $(( W - 70 )) $(( H - 36 ))
park
sleep 0.5
shot paused1
sleep 1.5
shot paused2
n=$(changed paused1 paused2)
note "paused: $n pixels changed in 1.5 s"
[ "$n" -eq 0 ] || fail "the frames change while paused"
click $(( W / 2 )) $(( H / 2 ))
park
sleep 0.3
shot resumed1
sleep 0.5
shot resumed2
n=$(changed resumed1 resumed2)
note "resumed: $n pixels changed in 0.5 s"
[ "$n" -gt 0 ] || fail "the game did not resume after the click"

alive "at the end"
no_box "at the end"
close_game
note "ok"
