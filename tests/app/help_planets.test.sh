#!/bin/bash
# The manual's planet panel in the game's help browser: the Planets page,
# reached by its link on the first page and scrolled to its Buildings by the
# page's own link, shows both pictures of the panel (drawn at build time from
# the game's art and its building commands) pixel for pixel, and says where
# to click. KEEP_SHOTS=DIR keeps the screenshots.
# Usage: help_planets.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools
start_x
make_game_folder
for f in planets.htm planet_panel_new.bmp planet_panel_built.bmp; do
    [ -e "$GAMEDIR/Help/$f" ] || fail "no Help/$f beside the program"
done
grep -q "Click a building's picture" "$GAMEDIR/Help/planets.htm" || fail "the page does not say where to click"
grep -q "Click a label" "$GAMEDIR/Help/planets.htm" && fail "the page still says to click a label"
cd "$TMP" || fail "cannot enter $TMP"
BAR=$(( H - 29 ))
LINK=9cc4ff

start_game SDL_AUDIODRIVER=dummy
wait_window 120 || { cat "$TMP/err"; fail "no game window"; }
sleep 4
alive "after the title"
click $(( W - 30 )) $(( H - 36 ))
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
sleep 1
shot contents
# The top bar's links: Goal, Controls, Planets, ...
read -r lx ly <<<"$($SHOT find "$TMP/contents.png" 0 0 $W 60 $LINK 40)"
[ "$lx" -ge 0 ] || fail "no link on the first page"
read -r -a xs <<<"$($SHOT words "$TMP/contents.png" 0 $(( ly - 2 )) $W 14 $LINK 40)"
note "top bar links at x ${xs[*]} (y $ly)"
[ "${#xs[@]}" -ge 3 ] || fail "the top bar has ${#xs[@]} links"
click "${xs[2]}" $(( ly + 3 ))
xdotool mousemove $(( W / 2 )) 20
sleep 1
shot planets
# The page's own list of its sections: its fourth link is Buildings.
read -r tx ty <<<"$($SHOT find "$TMP/planets.png" 0 100 $W 200 $LINK 40)"
[ "$tx" -ge 0 ] || fail "no section links on the Planets page"
read -r -a xs <<<"$($SHOT words "$TMP/planets.png" 0 $(( ty - 2 )) $W 14 $LINK 40)"
note "section links at x ${xs[*]} (y $ty)"
[ "${#xs[@]}" -ge 4 ] || fail "the Planets page lists ${#xs[@]} sections"
click "${xs[3]}" $(( ty + 3 ))
xdotool mousemove $(( W / 2 )) 20
sleep 1
shot buildings
for p in planet_panel_new planet_panel_built; do
    convert "$GAMEDIR/Help/$p.bmp" "$TMP/$p.png"
    read -r px py <<<"$($SHOT inside "$TMP/buildings.png" "$TMP/$p.png")"
    note "$p shown at ($px, $py)"
    [ "$px" -ge 0 ] || fail "the help does not show $p.bmp whole"
done
alive "at the end"
no_box "at the end"
close_game
note "ok"
