#!/bin/bash
# Recording and replay. A game in the real window, recorded with --record and
# a seed at speed 8, is played for well over 2400 ticks with real input
# (a selection, an order, a group, the minimap, a building, the save panel
# with a save and a load, the wheel on the panel, the help, pause, New) and
# closed. Then, with the saved game removed from the folder (a replay reads
# only the recording): the headless replay matches every checkpoint and ends
# where the game did; the recording cut after half its lines replays up to
# its last checkpoint and says where it ends; one changed digit in an order
# is caught at the next digest, within 20 ticks (status 3, the tick named); a file cut
# inside a line and a file that is no recording are refused (status 2, the
# line named); and the replay in the real window, with the player's own
# clicks and keys thrown at it, ends in the same final hash and writes no
# file. Last, record-dir in the settings file names a recording by the date.
# KEEP_SHOTS=DIR keeps the screenshots.
# Usage: replay.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools
[ -x "$BUILD/vekorath-headless" ] || fail "no headless driver in $BUILD"
start_x
make_game_folder
cd "$TMP" || fail "cannot enter $TMP"
export XDG_CONFIG_HOME=$TMP/config
REC=$TMP/game.rec

last_tick() {
    local t
    t=$(tail -n 1 "$TMP/ticks.log" 2>/dev/null)
    echo "${t:-0}"
}
# Waits until the game has run $1 ticks.
until_tick() {
    for _ in $(seq 1200); do
        [ "$(last_tick)" -ge "$1" ] && return 0
        alive "before tick $1"
        sleep 0.1
    done
    fail "the game did not reach tick $1 (at $(last_tick))"
}
park() { xdotool mousemove $(( W - 250 )) $(( H - 60 )); sleep 0.2; }

# ---- The recorded game ----------------------------------------------------------
start_game SDL_AUDIODRIVER=dummy VEKORATH_TICK_LOG="$TMP/ticks.log" -- --record "$REC" --seed 11 --speed 8
wait_window 120 || { cat "$TMP/err"; fail "no game window"; }
until_tick 5
# A selection rectangle, an order, group 1 stored, a click away, group 1 again.
xdotool mousemove 3 3 mousedown 1
sleep 0.2
xdotool mousemove 300 300
sleep 0.2
xdotool mousemove $(( W * 2 / 3 )) $(( H * 3 / 4 ))
sleep 0.2
xdotool mouseup 1
sleep 0.2
click $(( W * 2 / 3 )) $(( H * 2 / 3 )) 3
key ctrl+1
click $(( W - 300 )) 130
key 1
# The minimap: a right-click order on it, then a left drag of the view.
click $(( W - 60 )) $(( H - 100 )) 3
xdotool mousemove $(( W - 80 )) $(( H - 120 )) mousedown 1
sleep 0.2
xdotool mousemove $(( W - 70 )) $(( H - 110 ))
sleep 0.2
xdotool mouseup 1
sleep 0.2
# Home, the planet found on the screen, its Zerkovan plant and a Zerkovan-51.
key F4
park
shot home
read -r px py pn <<<"$($SHOT blob "$TMP/home.png" 0 90 $(( W - 150 )) $(( H - 130 )))"
note "planet at ($px, $py), $pn coloured pixels"
X=$(( W - 130 ))
if [ "$pn" -gt 2000 ]; then
    click "$px" "$py"
    click $(( X + 15 )) 60
    click $(( W - 90 )) $(( H - 16 ))
    park
fi
until_tick 1300
# The save panel: a save, then a load of it, with the wheel on the list.
key F11
xdotool type --delay 40 "replayed.gma"
key Return
for _ in $(seq 50); do [ -e "$GAMEDIR/replayed.gma" ] && break; sleep 0.1; done
[ -e "$GAMEDIR/replayed.gma" ] || fail "the save panel saved nothing"
click $(( W / 2 )) $(( H / 2 )) 3
key F10
xdotool mousemove $(( W - 80 )) 120
sleep 0.2
xdotool click 5 click 4
sleep 0.2
xdotool type --delay 40 "replayed.gma"
key Return
# The help: opened, its page scrolled with the wheel, closed.
click $(( W - 30 )) $(( H - 36 ))
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
xdotool click 5 click 5
sleep 0.3
shot help
click 270 $(( H - 29 + 14 ))
# Pause by the button, then by the key.
click $(( W - 70 )) $(( H - 36 ))
sleep 0.5
click $(( W / 2 )) $(( H / 2 ))
key Pause
sleep 0.5
key Pause
# New: a galaxy of the same seed's run.
key F2
sleep 1
click $(( W / 3 )) $(( H / 3 ))
until_tick 2500
alive "at the end of the recorded game"
no_box "at the end of the recorded game"
close_game
ticks=$(last_tick)
note "recorded $ticks ticks, $(wc -l <"$REC") lines, $(stat -c %s "$REC") bytes"
head -n 1 "$REC" | grep -qx 'vekorath-recording 1' || fail "the recording does not start as one"
for what in 'mouse-wheel' 'mouse-down left' 'mouse-down right' 'key-down 122' 'key-down 121' 'text "' \
            'start-timer' 'listed .*"replayed.gma"' 'loaded 2589366 '; do
    grep -q "^at [0-9]* $what" "$REC" || fail "the recording has no \"$what\" line"
done
grep -q '^at 1200 checkpoint ' "$REC" && grep -q '^at 2400 checkpoint ' "$REC" || fail "no checkpoints every 1200 ticks"
[ "$(grep -c ' start-timer$' "$REC")" = 2 ] || fail "the recording does not hold the title's and New's start timer"
tail -n 1 "$REC" | grep -qx "at $ticks end" || fail "the recording does not end at tick $ticks: $(tail -n 1 "$REC" | cut -c 1-80)"
final=$(grep ' checkpoint ' "$REC" | tail -n 1)
[ "${final%% checkpoint*}" = "at $ticks" ] || fail "no checkpoint at the end: $final"
final=${final##* }

# The replays read nothing of the folder: the saved game is gone.
rm "$GAMEDIR/replayed.gma"
before=$(ls -A "$GAMEDIR" | sort)

# ---- The headless replay ------------------------------------------------------------
"$BUILD/vekorath-headless" --replay "$REC" --save "$TMP/replayed.gma" >"$TMP/replay.out" 2>"$TMP/replay.err"
status=$?
cat "$TMP/replay.out"
[ "$status" = 0 ] || { cat "$TMP/replay.err"; fail "the headless replay ended with $status"; }
[ "$(grep -c ' matches$' "$TMP/replay.out")" = "$(grep -c ' checkpoint ' "$REC")" ] ||
    fail "not every checkpoint matched"
grep -qx "checkpoint $ticks $final matches" "$TMP/replay.out" || fail "the final checkpoint did not match"
grep -q "replayed to the end at tick $ticks" "$TMP/replay.out" || fail "the replay did not reach the end"
[ "$(sha256sum <"$TMP/replayed.gma" | cut -d' ' -f1)" = "$final" ] || fail "--save of the replay is not the final state"

# ---- Cut after half its lines ----------------------------------------------------------
half=$(( $(wc -l <"$REC") / 2 ))
head -n "$half" "$REC" >"$TMP/half.rec"
lastcp=$(grep ' checkpoint ' "$TMP/half.rec" | tail -n 1 | cut -d' ' -f2)
[ -n "$lastcp" ] || fail "half the recording holds no checkpoint"
lastline=$(tail -n 1 "$TMP/half.rec" | cut -d' ' -f2)
"$BUILD/vekorath-headless" --replay "$TMP/half.rec" >"$TMP/half.out" 2>&1
status=$?
cat "$TMP/half.out"
[ "$status" = 0 ] || fail "the cut recording ended with $status"
grep -q "cut at line $half, tick $lastline without its end: replayed up to its last checkpoint, at tick $lastcp " \
    "$TMP/half.out" || fail "the cut recording does not say where it ends"

# ---- One changed digit in an order ------------------------------------------------------
n=$(grep -n ' mouse-down right ' "$REC" | head -n 1 | cut -d: -f1)
order=$(sed -n "${n}p" "$REC")
changed=$(awk '{ $5 = ($5 >= 100 ? substr($5, 1, 1) - 1 substr($5, 2) : $5 + 100); print }' <<<"$order")
sed "${n}s/.*/$changed/" "$REC" >"$TMP/changed.rec"
[ "$(cmp -l "$REC" "$TMP/changed.rec" | wc -l)" = 1 ] || fail "the change is not one byte: $order -> $changed"
# Caught by the first digest after it, within 20 ticks.
next=$(tail -n +"$n" "$REC" | grep -m 1 ' digest ' | cut -d' ' -f2)
at=$(cut -d' ' -f2 <<<"$order")
[ "$next" -gt "$at" ] && [ "$next" -le $(( at + 20 )) ] || fail "the digest after tick $at is at $next"
"$BUILD/vekorath-headless" --replay "$TMP/changed.rec" >"$TMP/changed.out" 2>&1
status=$?
note "\"$order\" -> \"$changed\": $(tail -n 1 "$TMP/changed.out" | cut -c 1-100)"
[ "$status" = 3 ] || fail "the changed recording ended with $status, not 3"
grep -q "^mismatch at tick $next " "$TMP/changed.out" || fail "the mismatch is not named at tick $next"

# ---- Files that are no recording ----------------------------------------------------------
head -c $(( $(head -n 6 "$REC" | wc -c) + 5 )) "$REC" >"$TMP/midline.rec"
"$BUILD/vekorath-headless" --replay "$TMP/midline.rec" >/dev/null 2>"$TMP/midline.err"
status=$?
[ "$status" = 2 ] || fail "a recording cut inside a line ended with $status, not 2"
grep -q "midline.rec:7: " "$TMP/midline.err" || fail "the cut line is not named: $(cat "$TMP/midline.err")"
printf 'at 0 mouse-move 5 5\n' >"$TMP/events.txt"
"$BUILD/vekorath-headless" --replay "$TMP/events.txt" >/dev/null 2>"$TMP/events.err"
status=$?
[ "$status" = 2 ] || fail "an events file as a recording ended with $status, not 2"
grep -q "events.txt:1: not a recording" "$TMP/events.err" || fail "not refused as no recording: $(cat "$TMP/events.err")"

# ---- The replay in the real window ----------------------------------------------------------
start_game SDL_AUDIODRIVER=dummy -- --replay "$REC" --speed 8
for _ in $(seq 600); do [ -n "$(all_windows | awk '$3 == "\"VEKorath\""')" ] && break; alive "before its window"; sleep 0.1; done
sleep 1
# The player's own input is not heard: a New, a pause, the save panel, clicks.
xdotool mousemove 100 100 click 1 mousemove 600 500 click 3
xdotool key F2 key Pause key F11 key Escape
xdotool mousemove $(( W - 60 )) $(( H - 100 )) click 1
wait_exit 300
[ "$status" = 0 ] || { cat "$TMP/err" "$TMP/out"; fail "the window's replay ended with $status"; }
cat "$TMP/out"
grep -qx "checkpoint $ticks $final matches" "$TMP/out" || fail "the window's replay did not end in the final hash"
grep -q "replayed to the end at tick $ticks" "$TMP/out" || fail "the window's replay did not reach the end"
[ "$(ls -A "$GAMEDIR" | sort)" = "$before" ] || fail "the replay changed the folder: $(ls -A "$GAMEDIR")"

# ---- record-dir from the settings file ------------------------------------------------------
mkdir -p "$XDG_CONFIG_HOME/vekorath" "$TMP/recs"
printf 'record-dir = %s\n' "$TMP/recs" >"$XDG_CONFIG_HOME/vekorath/settings.ini"
rm -f "$TMP/ticks.log"
start_game SDL_AUDIODRIVER=dummy VEKORATH_TICK_LOG="$TMP/ticks.log" -- --speed 8
wait_window 120 || { cat "$TMP/err"; fail "no game window with record-dir"; }
until_tick 30
close_game
dated=$(ls "$TMP/recs")
note "record-dir: $dated"
[[ "$dated" =~ ^vekorath-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\.rec$ ]] || fail "no recording named by the date: $dated"
"$BUILD/vekorath-headless" --replay "$TMP/recs/$dated" >"$TMP/dated.out" 2>&1 || fail "the dated recording: $(cat "$TMP/dated.out")"
grep -q "replayed to the end" "$TMP/dated.out" || fail "the dated recording did not replay: $(cat "$TMP/dated.out")"
note "ok"
