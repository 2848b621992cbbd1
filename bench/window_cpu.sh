#!/usr/bin/env bash
# What the real game costs in its window: the optimised program on a virtual
# X display of 1920x1080 with SDL's disk audio driver, measured from outside.
#
#   bench/window_cpu.sh [--seconds N] [--starts N] [--game PROGRAM] [--only title|galaxy|battle]
#
# Prints a table:
#   - the title: the time from starting the program to its first frame in the
#     window, and the title's CPU cost over its 2.5 s (from the frame log, see
#     below: the title lasts too short for a 30 s window), over several starts;
#   - a new galaxy (--seed 1), the same without music (the difference is the
#     music synthesiser's share), the same game paused, and the 2000-cruiser
#     battle loaded with --load: the CPU time of the whole process (utime +
#     stime of all its threads, /proc/PID/stat) over N s (default 30) as a
#     percentage of one core, which threads it went to (/proc/PID/task), and
#     the intervals between the frames put in the window;
#   - the resident memory (VmRSS, VmHWM) after a minute of play.
# CPU time is robust to a busy machine; wall-clock figures (first frame, frame
# intervals) are not, so the machine's load is printed beside them.
#
# The game writes a line per frame shown when VEKORATH_FRAME_LOG names a file
# (platform/sdl/run_log.h): the wall clock, its CPU time so far and its ticks.
# Builds build/bench (Release with the benchmarks, which write the battle
# situation) unless --game names the program to measure.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
MEASURE=30
STARTS=5
GAME_PROGRAM=
ONLY=
while [ $# -gt 0 ]; do
    case "$1" in
    --seconds) MEASURE=$2; shift 2 ;;
    --starts) STARTS=$2; shift 2 ;;
    --game) GAME_PROGRAM=$(realpath "$2"); shift 2 ;;
    --only) ONLY=$2; shift 2 ;;
    *) echo "usage: $0 [--seconds N] [--starts N] [--game PROGRAM] [--only title|galaxy|battle]" >&2; exit 2 ;;
    esac
done

BUILD=$ROOT/build/bench
if [ -z "$GAME_PROGRAM" ] || [ ! -x "$BUILD/vekorath_bench" ]; then
    tools/deps.sh test
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEK_BENCH=ON -DVEK_TESTS=OFF >/dev/null
    cmake --build "$BUILD" >/dev/null
fi
GAME_PROGRAM=${GAME_PROGRAM:-$BUILD/vekorath}

TMP=$(mktemp -d)
XPID=
GAME=
fail() { echo "FAIL: $*" >&2; exit 1; }
cleanup() {
    [ -n "$GAME" ] && kill "$GAME" 2>/dev/null
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$TMP"
}
trap cleanup EXIT
source "$ROOT/tests/app/xvfb.sh"
start_xvfb 1920x1080

# The program folder, private: saves and the disk driver's output land there,
# and no settings file of the user's is read.
GAMEDIR=$TMP/game
mkdir -p "$GAMEDIR" "$TMP/config" "$TMP/data"
cp "$GAME_PROGRAM" "$GAMEDIR/vekorath"
for f in "$BUILD"/Vekorath.unt "$BUILD"/Vek*.wav "$BUILD"/Vek*.mid; do cp "$f" "$GAMEDIR/"; done
cp -r "$BUILD/Help" "$GAMEDIR/"
(cd "$TMP" && "$BUILD/vekorath_bench" --write-situations) || fail "no situations written"
BATTLE=$TMP/battle-1920x1080.gma
CLK_TCK=$(getconf CLK_TCK)

now_us() { date +%s%6N; }
# Starts the game with the given options; GAME is its pid, LOG its frame log.
start_game() {
    LOG=$TMP/frames.$RANDOM.log
    : >"$LOG"
    LAUNCH=$(now_us)
    (cd "$GAMEDIR" && exec env XDG_CONFIG_HOME="$TMP/config" XDG_DATA_HOME="$TMP/data" SDL_AUDIODRIVER=disk \
        SDL_DISKAUDIOFILE="$TMP/audio.raw" VEKORATH_FRAME_LOG="$LOG" ./vekorath "$@" >"$TMP/out" 2>"$TMP/err") &
    GAME=$!
}
stop_game() {
    kill "$GAME" 2>/dev/null || true
    wait "$GAME" 2>/dev/null || true
    GAME=
}
alive() { kill -0 "$GAME" 2>/dev/null || { cat "$TMP/err" >&2; fail "the game died $*"; }; }
last_tick() { tail -n 1 "$LOG" | awk '{ print $3 + 0 }'; }
# Waits until the game has run $1 ticks.
wait_ticks() {
    for _ in $(seq 600); do
        [ -s "$LOG" ] && [ "$(last_tick)" -ge "$1" ] && return
        alive "before tick $1"
        sleep 0.05
    done
    fail "no tick $1 in 30 s"
}
# The process's CPU time in clock ticks, all threads (the dead ones too).
process_cpu() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$GAME/stat"; }
# One line a thread: tid name ticks (the game's own thread is "main"; the
# others are SDL's audio and timer threads and the OpenMP workers FluidSynth
# loads its sound font with, named as the program).
thread_cpu() {
    local t name
    for t in /proc/"$GAME"/task/*; do
        name=$(tr ' ' _ <"$t/comm" 2>/dev/null) || continue
        [ "${t##*/}" = "$GAME" ] && name=main
        awk -v tid="${t##*/}" -v name="$name" \
            '{ sub(/.*\) /, ""); print tid, name, $12 + $13 }' "$t/stat" 2>/dev/null || true
    done
}
load_avg() { cut -d' ' -f1 /proc/loadavg; }

# Measures the running game for MEASURE s: prints "NAME: X % of one core",
# the threads' shares and the frame intervals of that stretch.
measure() {
    local name=$1 c0 c1 t0 t1 load0
    thread_cpu >"$TMP/threads0"
    c0=$(process_cpu); t0=$(now_us); load0=$(load_avg)
    sleep "$MEASURE"
    c1=$(process_cpu); t1=$(now_us)
    thread_cpu >"$TMP/threads1"
    alive "while measuring $name"
    local pct
    pct=$(awk -v c="$(( c1 - c0 ))" -v hz="$CLK_TCK" -v t="$(( t1 - t0 ))" 'BEGIN { printf "%.1f", c / hz / (t / 1e6) * 100 }')
    RESULT_PCT=$pct
    printf '%-34s %6s %% of one core (load %s..%s)\n' "$name" "$pct" "$load0" "$(load_avg)"
    # The threads, by name: what each spent over the same stretch.
    awk -v hz="$CLK_TCK" -v t="$(( t1 - t0 ))" '
        NR == FNR { before[$1] = $3; next }
        { spent[$2] += $3 - before[$1]; ++count[$2] }
        END { line = ""
              for (n in spent) line = line sprintf(" %s%s %.1f", n, count[n] > 1 ? "(" count[n] ")" : "",
                                                   spent[n] / hz / (t / 1e6) * 100)
              print "    threads (% of one core):" line }' "$TMP/threads0" "$TMP/threads1"
    frame_intervals "$t0" "$t1"
}

# The frames shown between two wall-clock times: how many, and the median and
# largest interval between them.
frame_intervals() {
    awk -v a="$1" -v b="$2" '$1 >= a && $1 <= b { if (prev) print ($1 - prev) / 1000; prev = $1 }' "$LOG" |
        sort -n | awk '
        { d[++n] = $1; if ($1 > 70) ++over }
        END {
            if (n == 0) { print "    frames: none shown"; exit }
            printf "    frames: %d, intervals median %.1f ms, max %.1f ms, %d over 70 ms\n", n + 1, d[int((n + 1) / 2)], d[n], over
        }'
}

wanted() { [ -z "$ONLY" ] || [ "$ONLY" = "$1" ]; }

memory() {
    awk '/^VmRSS:|^VmHWM:/ { printf "%s %.1f MB  ", $1, $2 / 1024 }' "/proc/$GAME/status"
}

echo "program: $GAME_PROGRAM"
echo "screen 1920x1080, disk audio, $MEASURE s a figure, $(nproc) cores"
echo

# ---- The title -----------------------------------------------------------------
# From the frame log: the first frame's time after the launch, and the CPU the
# process spent over the title's frames of the 2 s from the first one (the
# title lasts 2.5 s from the window's creation; its last frames share their
# time with setting up the galaxy).
for run in $(seq "$STARTS"); do
    wanted title || break
    start_game --seed 1
    wait_ticks 1
    awk -v launch="$LAUNCH" '
        NR == 1 { first = ($1 - launch) / 1000; w0 = $1; c0 = $2; firstCpu = $2 / 1000 }
        $3 == 0 && $1 - w0 <= 2e6 { w1 = $1; c1 = $2; ++frames }
        END { printf "%.1f %.2f %d %.3f %.1f\n", first, (c1 - c0) / (w1 - w0) * 100, frames, (w1 - w0) / 1e6, firstCpu }' "$LOG" >>"$TMP/title"
    stop_game
done
[ -s "$TMP/title" ] && sort -n "$TMP/title" | awk -v load="$(load_avg)" '
    { first[NR] = $1; pct += $2; frames += $3; secs += $4; cpu += $5 }
    END {
        n = NR
        printf "%-34s %6.1f ms median of %d starts (min %.1f, max %.1f; load %s)\n", "start to first title frame",
               first[int((n + 1) / 2)], n, first[1], first[n], load
        printf "%-34s %6.1f ms (mean)\n", "  CPU time spent until then", cpu / n
        printf "%-34s %6.1f %% of one core (%d frames in %.1f s, %.0f a second)\n", "title", pct / NR, frames, secs, frames / secs
    }'

# ---- A new galaxy ----------------------------------------------------------------
# Settles for 3 s after the first tick, is measured, plays on to a minute
# after its start for the memory, then is paused and measured again.
if wanted galaxy; then
start_game --seed 1
wait_ticks 60
measure "new galaxy"
GALAXY=$RESULT_PCT
while [ $(( $(now_us) - LAUNCH )) -lt 60000000 ]; do sleep 0.5; done
alive "after a minute"
printf '%-34s %s\n' "memory after a minute of play" "$(memory)"
xdotool key Pause
sleep 1
measure "new galaxy, paused"
stop_game

start_game --seed 1 --no-music
wait_ticks 60
measure "new galaxy, no music"
awk -v a="$GALAXY" -v b="$RESULT_PCT" 'BEGIN { printf "%-34s %6.1f %% of one core\n", "music synthesiser (difference)", a - b }'
stop_game
fi

# ---- The battle ------------------------------------------------------------------
# 2000 cruisers in pairs firing across the view, weak enough that most die in
# the first hundred ticks: measured from the first tick after the load, its
# first 5 s (from the frame log) given apart.
wanted battle || exit 0
start_game --seed 1 --load "$BATTLE"
wait_ticks 1
measure "battle (2000 cruisers) from the load"
awk '$3 >= 1 && !w0 { w0 = $1; c0 = $2 } w0 && $1 - w0 <= 5e6 { w1 = $1; c1 = $2 }
     END { printf "%-34s %6.1f %% of one core\n", "battle, its first 5 s", (c1 - c0) / (w1 - w0) * 100 }' "$LOG"
while [ $(( $(now_us) - LAUNCH )) -lt 60000000 ]; do sleep 0.5; done
printf '%-34s %s\n' "memory after a minute of battle" "$(memory)"
stop_game
