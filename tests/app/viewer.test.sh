#!/bin/bash
# The replay viewer in the real window. A headless recording of 6000 ticks
# (five checkpoints) plays in the window at speed 1 with the bar over the
# frame; the bar's marker (white, on the timeline) and the ticks the game runs
# show each control at work: Space pauses (no tick runs, the marker stays),
# Right seeks 600 ticks on (the marker moves on by 600 ticks' worth, and the
# ticks go on from there once resumed), Home goes back to the start, a click
# on the timeline at three quarters seeks there, and + raises the speed to
# 16x. The replay then ends with every checkpoint matched, status 0. The
# timeline's index part grows to the end first.
# KEEP_SHOTS=DIR keeps the screenshots.
# Usage: viewer.test.sh BUILD_DIR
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
TICKS=6000
"$BUILD/vekorath-headless" --seed 5 --ticks $TICKS --record "$REC" || fail "no recording"

# The timeline as the bar draws it: from x 236 to W - 10 on the bar's rows.
LEFT=236
RIGHT=$(( W - 10 ))
x_of() { echo $(( LEFT + (RIGHT - 1 - LEFT) * $1 / TICKS )); }
# The marker's middle on the timeline of screenshot $1 (it is 3 pixels wide).
marker() {
    local x
    read -r x _ <<<"$($SHOT find "$TMP/$1.png" $(( LEFT - 2 )) $(( H - 15 )) $(( W - LEFT + 2 )) 12 ffffff 0)"
    [ "$x" -ge 0 ] || fail "no marker on the timeline in $1"
    echo $(( x + 1 ))
}
last_tick() { local t; t=$(tail -n 1 "$TMP/ticks.log" 2>/dev/null); echo "${t:-0}"; }
until_tick() {  # $1: a test on the last tick, e.g. "-ge 20"
    for _ in $(seq 600); do
        [ "$(last_tick)" $1 ] && return 0
        alive "waiting for a tick $1"
        sleep 0.05
    done
    fail "no tick $1 (at $(last_tick))"
}
near() { [ $(( $1 - $2 )) -le $3 ] && [ $(( $2 - $1 )) -le $3 ]; }

start_game SDL_AUDIODRIVER=dummy VEKORATH_TICK_LOG="$TMP/ticks.log" -- --replay "$REC" --speed 1
for _ in $(seq 600); do [ -n "$(all_windows | awk '$3 == "\"VEKorath\""')" ] && break; alive "before its window"; sleep 0.1; done
until_tick "-ge 40"
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
# The index runs through the whole recording in the time between frames:
# the timeline's grey part (not indexed yet) goes.
for _ in $(seq 120); do
    shot indexing
    [ "$($SHOT count "$TMP/indexing.png" $LEFT $(( H - 10 )) $(( RIGHT - LEFT )) 3 303038 0)" = 0 ] && break
    alive "while indexing"
    sleep 0.5
done
[ "$($SHOT count "$TMP/indexing.png" $LEFT $(( H - 10 )) $(( RIGHT - LEFT )) 3 303038 0)" = 0 ] ||
    fail "the index did not reach the end of the recording"

# Space: paused, nothing runs and the marker stays where the tick is.
key space
sleep 0.3
paused=$(last_tick)
sleep 1
[ "$(last_tick)" = "$paused" ] || fail "ticks ran while paused ($paused, then $(last_tick))"
shot paused
m=$(marker paused)
near "$m" "$(x_of "$paused")" 2 || fail "the marker at $m is not at tick $paused ($(x_of "$paused"))"
note "paused at tick $paused, marker at x $m"

# Right: 600 ticks on, still paused.
key Right
sleep 0.5
shot right
m2=$(marker right)
near "$m2" "$(x_of $(( paused + 600 )))" 2 || fail "after Right the marker is at $m2, not at tick $(( paused + 600 ))"
[ "$(last_tick)" = "$paused" ] || fail "a tick ran while paused"
# Resumed, the ticks go on from there.
key space
until_tick "-gt $(( paused + 600 ))"
near "$(last_tick)" $(( paused + 601 )) 40 || fail "after the seek the game ran on from tick $(last_tick)"

# Home: back to the start.
key Home
until_tick "-lt $(( paused + 100 ))"
shot home
[ "$(marker home)" -lt $(( LEFT + 10 )) ] || fail "after Home the marker is at $(marker home)"

# A click on the timeline at three quarters.
click "$(x_of 4500)" $(( H - 9 ))
until_tick "-ge 4400"
[ "$(last_tick)" -lt 4700 ] || fail "the click on the timeline went to tick $(last_tick)"
shot clicked
near "$(marker clicked)" "$(x_of 4500)" 6 || fail "after the click the marker is at $(marker clicked)"
no_box "during the replay"

# Faster: 16x plays the last quarter in a few seconds, and the replay ends.
key plus plus plus plus plus
wait_exit 120
[ "$status" = 0 ] || { cat "$TMP/err" "$TMP/out"; fail "the replay ended with $status"; }
cat "$TMP/out"
[ "$(grep -c ' matches$' "$TMP/out")" = 5 ] || fail "not every checkpoint matched"
grep -q "replayed to the end at tick $TICKS: 5 checkpoints match" "$TMP/out" || fail "the replay did not reach its end"
if grep -qiE 'error|runtime|sanitizer' "$TMP/err"; then cat "$TMP/err"; fail "errors on stderr"; fi
echo "PASS"
