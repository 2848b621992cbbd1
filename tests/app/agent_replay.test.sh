#!/bin/bash
# An agent's game in the real window. The scripted example agent plays a game
# through the Python module (its colonizer takes a planet, the planet gets a
# Zerkovan plant and builds a Zerkovan-51) and records it; the game replays
# in the real window (vekorath --replay) at the recorded speed, a screenshot
# mid-way shows the agent's planet in the panel, and the replay ends with
# every checkpoint matching. KEEP_SHOTS=DIR keeps the screenshot.
# Usage: agent_replay.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools
module=$(ls "$BUILD"/python/vekorath/_vekorath*.so 2>/dev/null | head -n 1)
[ -n "$module" ] || fail "no Python module in $BUILD/python"
# A module built with the sanitizers needs their runtime (and libstdc++) in the interpreter.
preload=
if ldd "$module" | grep -q libasan; then
    preload="$(gcc -print-file-name=libasan.so) $(gcc -print-file-name=libstdc++.so)"
fi

# ---- The agent's game ----------------------------------------------------------------
env PYTHONPATH="$BUILD/python" LD_PRELOAD="$preload" ASAN_OPTIONS=detect_leaks=0 \
    /usr/bin/python3 "$SRC/examples/scripted_agent.py" --seed 5 --record-dir "$TMP" >"$TMP/agent.out" 2>&1 ||
    { cat "$TMP/agent.out"; fail "the agent did not build its cruiser"; }
cat "$TMP/agent.out"
REC=$(ls "$TMP"/*.rec)
ticks=$(tail -n 1 "$REC" | cut -d' ' -f2)
final=$(grep ' checkpoint ' "$REC" | tail -n 1 | cut -d' ' -f4)
note "recorded $ticks ticks, $(wc -l <"$REC") lines"

# ---- Its replay in the window ----------------------------------------------------------
start_x
make_game_folder
export XDG_CONFIG_HOME=$TMP/config
start_game SDL_AUDIODRIVER=dummy VEKORATH_TICK_LOG="$TMP/ticks.log" -- --replay "$REC"
for _ in $(seq 600); do [ -n "$(all_windows | awk '$3 == "\"VEKorath\""')" ] && break; alive "before its window"; sleep 0.1; done
# Mid-way: the plant stands and the cruiser is being built (a tick is 50 ms).
for _ in $(seq 600); do
    t=$(tail -n 1 "$TMP/ticks.log" 2>/dev/null)
    [ "${t:-0}" -ge 150 ] && break
    alive "before tick 150"
    sleep 0.1
done
id=$(all_windows | awk '$3 == "\"VEKorath\"" { print $1 }' | head -n 1)
import -window "$id" "$TMP/agent.png" || fail "no screenshot of the replay"
# The planet panel's white frame, top right (the panel is drawn only for a selected planet).
frame=$($SHOT count "$TMP/agent.png" $(( W - 131 )) 8 123 117 ffffff 0)
note "planet panel frame: $frame white pixels"
[ "$frame" -ge 400 ] || fail "no planet in the panel mid-way"
wait_exit 120
[ "$status" = 0 ] || { cat "$TMP/err" "$TMP/out"; fail "the window's replay ended with $status"; }
cat "$TMP/out"
grep -qx "checkpoint $ticks $final matches" "$TMP/out" || fail "the window's replay did not end in the final hash"
grep -q "replayed to the end at tick $ticks: 1 checkpoints match" "$TMP/out" || fail "the replay did not reach the end"
note "ok"
