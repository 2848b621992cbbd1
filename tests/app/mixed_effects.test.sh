#!/bin/bash
# Mixed effects, listened to on SDL's disk audio driver: in a battle in view
# (battle_save.py, loaded with --load, no music), the player drags a rectangle
# round the own cruisers, whose selection sound ("Vek3.wav" or "Vek7.wav")
# is heard over the shots' beam, and the explosions ("Vek8.wav") of the fight
# must be heard too; the mix stays under the limiter's ceiling. Without
# --mixed-effects no explosion is played while the beam sounds (the test then
# fails: MIXED_OPTIONS="" shows it).
# KEEP_SHOTS=DIR keeps the recordings.
# Usage: mixed_effects.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools
start_x
make_game_folder
cd "$TMP" || fail "cannot enter $TMP"
export XDG_CONFIG_HOME=$TMP/config
LISTEN="python3 $HERE/listen.py"
RATE=44100   # what the disk driver gives for the game's request
RAW=$TMP/mixed.raw

make_battle_save
size() { stat -c %s "$RAW" 2>/dev/null || echo 0; }

start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$RAW" -- --seed 7 --load battle.gma --no-music \
    ${MIXED_OPTIONS---mixed-effects}
wait_window 120 || { cat "$TMP/err"; fail "no game window"; }
xdotool mousemove 200 600
sleep 3.2
FROM=$(size)
# The player's four cruisers lie left of the middle of the fight, clan 2's right of it.
xdotool mousemove 250 250 mousedown 1
sleep 0.2
xdotool mousemove 330 400
sleep 0.1
xdotool mousemove 420 520
sleep 0.2
o0=$(size)
xdotool mouseup 1
sleep 0.3
o1=$(size)
xdotool mousemove 200 600
sleep 6
TO=$(size)
alive "in the battle"
close_game

buffer=$(( 4096 * 8 ))
selection=0
for wav in Vek3 Vek7; do
    result=$($LISTEN find "$RAW" "$RATE" "$GAMEDIR/$wav.wav" $(( o0 - buffer )) $(( o1 + 3 * buffer )))
    note "the selection's $wav: $result"
    read -r _ peak _ _ _ _ elsewhere _ <<<"$result"
    awk -v p="$peak" -v e="${elsewhere%;}" 'BEGIN { exit !(p >= 0.7 && p >= e + 0.2) }' && selection=1
done
result=$($LISTEN find "$RAW" "$RATE" "$GAMEDIR/Vek8.wav" "$FROM" "$TO")
note "explosions: $result"
read -r _ boom _ <<<"$result"
levels=$($LISTEN levels "$RAW" "$FROM" "$TO")
note "the fight: $levels"
read -r _ _ _ peak _ _ full _ <<<"$levels"
peak=${peak%;}
[ "$selection" = 1 ] || fail "the selection's sound was not heard over the beam"
awk -v p="$boom" 'BEGIN { exit !(p >= 0.7) }' || fail "no explosion heard over the beam (match $boom)"
[ "$full" = 0 ] || fail "$full samples of the mix sit at full scale"
awk -v p="$peak" 'BEGIN { exit !(p <= -0.4 && p > -40) }' || fail "the mix peaks at $peak dBFS"
note "ok"
