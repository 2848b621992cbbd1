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
# Clicks link number $4 (from 0) of the first line of links found in the band
# y = $2 .. $2 + $3 of the screenshot $1, then shoots $5.
follow_link() {
    local lx ly xs
    read -r lx ly <<<"$($SHOT find "$TMP/$1.png" 0 "$2" $W "$3" $LINK 40)"
    [ "$lx" -ge 0 ] || fail "no link on $1"
    read -r -a xs <<<"$($SHOT words "$TMP/$1.png" 0 $(( ly - 2 )) $W 14 $LINK 40)"
    note "$1: links at x ${xs[*]} (y $ly)"
    [ "${#xs[@]}" -gt "$4" ] || fail "$1 has ${#xs[@]} links in its line"
    click "${xs[$4]}" $(( ly + 3 ))
    xdotool mousemove $(( W / 2 )) 20
    sleep 1
    shot "$5"
}
# The top bar's links: Goal, Controls, Planets, ...; then the Planets page's
# own list of its sections, whose fourth is Buildings.
follow_link contents 0 60 2 planets
follow_link planets 100 200 3 buildings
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
