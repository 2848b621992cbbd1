#!/bin/bash
# The play options in the real program: --speed 4 runs 80 ticks a second
# (counted from the tick log over 5 s); --seed 7 twice gives the same first
# galaxy (its planets, read from the autosave) and --seed 8 another; the
# autosave lands as "autosave.gma" after its interval, is a saved game the
# game loads, comes again after the next interval, and leaves the player's
# own files as they were; --load starts from a saved battle, shown at once.
# KEEP_SHOTS=DIR keeps the screenshots.
# Usage: options_play.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools
[ -x "$BUILD/vekorath-headless" ] || fail "no headless driver in $BUILD"
start_x
make_game_folder
cd "$TMP" || fail "cannot enter $TMP"
export XDG_CONFIG_HOME=$TMP/config

last_tick() {
    local t
    t=$(tail -n 1 "$TMP/ticks.log" 2>/dev/null)
    echo "${t:-0}"
}
now() { date +%s.%N; }

# ---- --speed 4 --------------------------------------------------------------
# In a small window, so that a busy machine (the sanitizer build, other tests
# beside it) still draws a frame in well under the 12.5 ms of a tick.
start_game SDL_AUDIODRIVER=dummy VEKORATH_TICK_LOG="$TMP/ticks.log" -- --speed 4 --windowed 640x480
for _ in $(seq 1200); do [ "$(last_tick)" -gt 20 ] && break; alive "before its first ticks"; sleep 0.1; done
n0=$(last_tick); t0=$(now)
sleep 5
n1=$(last_tick); t1=$(now)
rate=$(awk -v n="$(( n1 - n0 ))" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", n / (b - a) }')
note "speed 4: $(( n1 - n0 )) ticks in 5 s, $rate a second"
awk -v r="$rate" 'BEGIN { exit !(r >= 72 && r <= 88) }' || fail "--speed 4 runs $rate ticks a second, not 80"
close_game

# ---- --seed and the autosave --------------------------------------------------
# Three games at once, each from a folder of its own: seed 7 twice and seed 8,
# each autosaving every 0.02 minutes of play (24 ticks).
for run in 7a 7b 8; do
    mkdir "$TMP/run$run"
    cp -r "$GAMEDIR"/. "$TMP/run$run/"
done
# The player's own files, which the autosave must leave alone.
"$BUILD/vekorath-headless" --seed 3 --ticks 1 --save "$TMP/run7a/mine.gma" >/dev/null || fail "no headless save"
echo "notes" >"$TMP/run7a/notes.txt"
mine() { (cd "$TMP/run7a" && sha256sum mine.gma notes.txt && stat -c '%n %Y' mine.gma notes.txt); }
listing() { (cd "$TMP/run7a" && ls -A | sort); }
before=$(mine)
files_before=$(listing)
RUNS=()
for run in 7a 7b 8; do
    (cd "$TMP/run$run" && exec env SDL_AUDIODRIVER=dummy ./vekorath --seed "${run%[ab]}" --autosave 0.02 \
        >"$TMP/run$run.out" 2>"$TMP/run$run.err") &
    RUNS+=($!)
    PIDS+=($!)
done
for run in 7a 7b 8; do
    for _ in $(seq 600); do [ -e "$TMP/run$run/autosave.gma" ] && break; sleep 0.1; done
    [ -e "$TMP/run$run/autosave.gma" ] || { cat "$TMP/run$run.err"; fail "no autosave.gma with --seed ${run%[ab]}"; }
done
first=$(sha256sum <"$TMP/run7a/autosave.gma")
for _ in $(seq 100); do [ "$(sha256sum <"$TMP/run7a/autosave.gma")" != "$first" ] && break; sleep 0.1; done
[ "$(sha256sum <"$TMP/run7a/autosave.gma")" != "$first" ] || fail "the autosave was not renewed after its interval"
for p in "${RUNS[@]}"; do kill "$p"; done
for p in "${RUNS[@]}"; do wait "$p" || fail "a seeded game ended with $? on SIGTERM"; done

# Planets 1..80: x and y of each record, from a saved game.
planets() {
    python3 -c "
import struct, sys
d = open(sys.argv[1], 'rb').read()
print(' '.join('%d,%d' % struct.unpack_from('<ii', d, 80 + (i - 1) * 154 + 68) for i in range(1, 81)))" "$1"
}
[ "$(stat -c %s "$TMP/run7a/autosave.gma")" = 2589366 ] || fail "the autosave is not a saved game's size"
"$BUILD/vekorath-headless" --load "$TMP/run7a/autosave.gma" --report "$TMP/load.json" >/dev/null ||
    fail "the autosave cannot be loaded"
grep -q '"messageBoxes": *\[\]' "$TMP/load.json" || fail "the game refused the autosave"
[ "$(mine)" = "$before" ] || fail "the autosave touched the player's files"
[ "$(listing)" = "$(printf '%s\nautosave.gma\n' "$files_before" | sort)" ] ||
    fail "files besides autosave.gma appeared: $(listing)"
note "autosave: written after 24 ticks, renewed, loadable, the player's files untouched"
a=$(planets "$TMP/run7a/autosave.gma"); b=$(planets "$TMP/run7b/autosave.gma"); c=$(planets "$TMP/run8/autosave.gma")
[ "$a" = "$b" ] || fail "--seed 7 twice gave two galaxies"
[ "$a" != "$c" ] || fail "--seed 8 gave the galaxy of --seed 7"
note "seed: 7 twice the same 80 planets, 8 others"

# ---- --load --------------------------------------------------------------------
"$BUILD/vekorath-headless" --seed 7 --ticks 1 --save "$TMP/base.gma" >/dev/null || fail "no headless save"
python3 "$HERE/battle_save.py" "$TMP/base.gma" "$TMP/battle.gma" || fail "battle_save.py failed"
start_game SDL_AUDIODRIVER=dummy -- --load "$TMP/battle.gma"
wait_window 120 || { cat "$TMP/err"; fail "no game window with --load"; }
xdotool mousemove $(( W - 250 )) $(( H - 60 ))
# After the title the battle is shown with no input at all: its selected
# cruisers' circles and force-field bars (a new galaxy has nothing selected).
best=0
for _ in $(seq 40); do
    shot loaded
    n=$($SHOT count "$TMP/loaded.png" 0 0 $(( W - 150 )) $(( H - 40 )) 00ff00)
    [ "$n" -gt "$best" ] && best=$n
    [ "$best" -ge 150 ] && break
    sleep 0.25
done
note "--load: $best lime pixels of the battle's selection"
[ "$best" -ge 150 ] || fail "the loaded battle is not shown"
no_box "after --load"
close_game
note "ok"
