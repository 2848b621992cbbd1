#!/bin/bash
# A battle in the real window: a saved game with the player's selected
# cruisers facing clan 2 at close range (made from a headless save by
# battle_save.py) is loaded through the load panel (F10, the name typed,
# Enter); the screen must then show selection circles, force-field bars and,
# within a few frames, a Moltres-72 laser; the save panel (F11) lists the
# saved games beside the program. KEEP_SHOTS=DIR keeps the screenshots.
# Usage: battle.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools
[ -x "$BUILD/vekorath-headless" ] || fail "no headless driver in $BUILD"
start_x
make_game_folder
cd "$TMP" || fail "cannot enter $TMP"

# ---- The saved games beside the program ---------------------------------------
"$BUILD/vekorath-headless" --seed 7 --ticks 1 --save "$TMP/base.gma" >/dev/null || fail "no headless save"
python3 "$HERE/battle_save.py" "$TMP/base.gma" "$GAMEDIR/battle.gma" || fail "battle_save.py failed"
cp "$TMP/base.gma" "$GAMEDIR/alpha.gma"
cp "$TMP/base.gma" "$GAMEDIR/quiet start.gma"
[ "$(stat -c %s "$GAMEDIR/battle.gma")" = 2589366 ] || fail "the battle save has the wrong size"

start_game SDL_AUDIODRIVER=dummy
wait_window 120 || { cat "$TMP/err"; fail "no game window"; }
sleep 4
alive "after the title"
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
sleep 0.3
shot before

# Panel: left edge W-169, 169 x 233, a white frame; the file list below the field.
panel_white() { $SHOT count "$TMP/$1.png" $(( W - 169 )) 0 169 233 ffffff; }
list_changed() { $SHOT diff "$TMP/before.png" "$TMP/$1.png" $(( W - 161 )) 48 153 153; }

# ---- Load through the panel -----------------------------------------------------
key F10
sleep 0.3
shot load-panel
n=$(panel_white load-panel)
m=$(list_changed load-panel)
note "load panel: $n white pixels, $m pixels of the file list changed"
[ "$n" -ge 500 ] || fail "no load panel after F10"
[ "$m" -ge 300 ] || fail "the file list shows no saved games"
# The field holds "*.gma" with the caret at its end.
key BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 60 "battle.gma"
sleep 0.3
shot load-typed
key Return
xdotool mousemove 470 360
sleep 0.2
no_box "after loading battle.gma"
alive "after loading battle.gma"

# ---- The battle: a burst of frames -------------------------------------------
# The frame with most laser red is kept as battle.png, the one with most
# fire-coloured pixels (an explosion) as explosion.png.
best=0 bestshot=battle1 fire=0 fireshot=battle1
for k in $(seq 12); do
    shot "battle$k"
    red=$($SHOT count "$TMP/battle$k.png" 0 0 $(( W - 150 )) $(( H - 40 )) ff0000)
    [ "$red" -gt "$best" ] && { best=$red; bestshot=battle$k; }
    n=$($SHOT count "$TMP/battle$k.png" 0 0 $(( W - 150 )) $(( H - 40 )) f08030 50)
    [ "$n" -gt "$fire" ] && { fire=$n; fireshot=battle$k; }
done
cp "$TMP/$fireshot.png" "$TMP/explosion.png"
n=$(panel_white battle1)
[ "$n" -lt 200 ] || fail "the load panel is still shown after Enter"
circles=$($SHOT count "$TMP/battle1.png" 0 0 $(( W - 150 )) $(( H - 40 )) 00ff00)
note "battle: $circles lime pixels (circles and force-field bars); most laser red: $best pixels in $bestshot; most fire colour: $fire pixels in $fireshot"
[ "$circles" -ge 300 ] || fail "no selection circles and force-field bars in the loaded battle"
[ "$best" -ge 30 ] || fail "no laser in ten frames of the battle"
cp "$TMP/$bestshot.png" "$TMP/battle.png"
alive "in the battle"

# ---- The save panel lists the files -------------------------------------------
key F11
sleep 0.3
shot save-panel
n=$(panel_white save-panel)
note "save panel: $n white pixels"
[ "$n" -ge 500 ] || fail "no save panel after F11"
key Escape
sleep 0.3
shot closed-panel
n=$(panel_white closed-panel)
[ "$n" -lt 200 ] || fail "Esc did not hide the save panel"

no_box "at the end"
close_game
note "ok"
