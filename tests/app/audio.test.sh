#!/bin/bash
# Audio of the real program, listened to: on SDL's disk audio driver the game
# plays its music into a file, the HUD's pause button and the click that
# resumes the game each play the button click "Vek10.wav"; the recording must
# hold the calm music (not silence) before the clicks and the click's very
# waveform (normalised cross-correlation) where the clicks were made.
# KEEP_SHOTS=DIR keeps the screenshot and the recording (audio.raw).
# Usage: audio.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools
start_x
make_game_folder
[ -e "$GAMEDIR/Vek10.wav" ] || fail "no Vek10.wav beside the program"
[ -e "$GAMEDIR/Vek1.mid" ] || fail "no Vek1.mid beside the program"
cd "$TMP" || fail "cannot enter $TMP"
RAW=$TMP/audio.raw
LISTEN="python3 $HERE/listen.py"

size() { stat -c %s "$RAW" 2>/dev/null || echo 0; }
now() { date +%s.%N; }

start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$RAW"
wait_window 120 || { cat "$TMP/err"; fail "no game window"; }
sleep 5
alive "on the disk audio driver"
no_box "on the disk audio driver"

# ---- The rate the device runs at, from the growth of the file ---------------
b0=$(size); t0=$(now)
sleep 4
b1=$(size); t1=$(now)
measured=$(awk -v b="$(( b1 - b0 ))" -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%d", b / 8 / (t1 - t0) }')
# The nearest of the usual rates, when it is within 10 %.
rate=$(awk -v m="$measured" 'BEGIN {
    split("22050 44100 48000 96000", rs, " "); best = 0
    for (k in rs) if (best == 0 || (rs[k] - m) ^ 2 < (best - m) ^ 2) best = rs[k]
    print (m > best * 0.9 && m < best * 1.1) ? best : 0 }')
note "recording grows by $measured frames a second: the device runs at $rate Hz"
[ "$rate" -gt 0 ] || fail "the recording grows at $measured frames a second, no device rate"

# ---- Two clicks: the pause button, then the world (resume) ------------------
xdotool mousemove $(( W - 70 )) $(( H - 36 ))
sleep 0.5
c0=$(size)
xdotool click 1
sleep 0.4
c1=$(size)
sleep 1.5
shot paused
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
sleep 0.5
d0=$(size)
xdotool click 1
sleep 0.4
d1=$(size)
sleep 1
alive "after the clicks"
no_box "after the clicks"
close_game

# ---- What was heard -----------------------------------------------------------
buffer=$(( 4096 * 8 ))  # a few device buffers of slack round each click
for pair in "$c0 $c1 pause" "$d0 $d1 resume"; do
    read -r from to what <<<"$pair"
    result=$($LISTEN find "$RAW" "$rate" "$GAMEDIR/Vek10.wav" $(( from - buffer )) $(( to + buffer )))
    note "$what click: $result"
    read -r _ peak _ at _ _ elsewhere _ _ before <<<"$result"
    awk -v p="$peak" -v e="${elsewhere%;}" 'BEGIN { exit !(p >= 0.8 && p >= e + 0.3) }' ||
        fail "the $what click was not heard (match $peak, elsewhere ${elsewhere%;})"
    awk -v r="$before" 'BEGIN { exit !(r >= 0.005) }' || fail "silence before the $what click (rms $before)"
done
note "ok"
