#!/bin/bash
# Sound levels of the real program over a battle in view, listened to on SDL's
# disk audio driver: a saved game with a fight in the middle of the view (made
# by battle_save.py) is loaded with --load and recorded three times: music
# and effects together, the music alone (--no-sound) and the effects alone
# (--no-music). No sample of the mix reaches full scale (a clamp's mark), the
# music alone peaks below -1 dBFS, the effects alone below -3 dBFS; and the
# shot's sound, restarted at every tick of the fight, hums at one level (no
# buzz of restarts at the tick rate).
# KEEP_SHOTS=DIR keeps the recordings.
# Usage: audio_levels.test.sh BUILD_DIR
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

make_battle_save

size() { stat -c %s "$1" 2>/dev/null || echo 0; }

# Records the battle into $1.raw with the options after it; sets FROM, the
# byte offset just before the battle comes on screen after the title's 2.5 s
# (its shots sound for about 3 s, the battle music a little longer).
record() {
    local raw=$TMP/$1.raw
    shift
    start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" -- --seed 7 --load battle.gma "$@"
    wait_window 120 || { cat "$TMP/err"; fail "no game window with $*"; }
    sleep 2
    FROM=$(size "$raw")
    sleep 10
    alive "in the battle with $*"
    close_game
}

# "peak P dBFS D; full scale F of N (S %); rms R dBFS"
record mix
mix=$($LISTEN levels "$TMP/mix.raw" "$FROM")
note "music and effects: $mix"
record music --no-sound
music=$($LISTEN levels "$TMP/music.raw" "$FROM")
note "music alone: $music"
record effects --no-music
effects=$($LISTEN levels "$TMP/effects.raw" "$FROM")
note "effects alone: $effects"
# The first second of the fight has shots in every tick.
steady=$($LISTEN steady "$TMP/effects.raw" 1.0)
note "the shots' hum: $steady"

read -r _ _ _ peak _ _ full _ <<<"$mix"
peak=${peak%;}
[ "$full" = 0 ] || fail "$full samples of the mix sit at full scale"
awk -v p="$peak" 'BEGIN { exit !(p > -40) }' || fail "the battle is silent (peak $peak dBFS)"
read -r _ _ _ peak _ <<<"$music"
peak=${peak%;}
awk -v p="$peak" 'BEGIN { exit !(p < -1 && p > -40) }' || fail "the music alone peaks at $peak dBFS"
read -r _ _ _ peak _ <<<"$effects"
peak=${peak%;}
awk -v p="$peak" 'BEGIN { exit !(p < -3 && p > -40) }' || fail "the effects alone peak at $peak dBFS"
read -r _ _ _ _ _ low _ _ _ high _ <<<"$steady"
awk -v l="$low" -v h="$high" 'BEGIN { exit !(l > -3 && h < 3) }' || fail "the shots' level jumps at the restarts: $steady"
note "ok"
