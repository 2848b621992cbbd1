#!/bin/bash
# A window that scales (--resizable): a 640x480 game in a framed window is
# resized to 1400x1000; the frozen (paused) frame is then shown exactly twice
# as large, centred on black bars, and a click on the Help button where it now
# lies opens the help. Resized to 500x400, the frame is scaled down evenly.
# KEEP_SHOTS=DIR keeps the screenshots; RESIZE_OPTIONS replaces --resizable
# (give "" to see the test fail without it).
# Usage: resize.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"
W=1600
H=1200

need_tools
start_x
make_game_folder
cd "$TMP" || fail "cannot enter $TMP"

start_game SDL_AUDIODRIVER=dummy -- --windowed 640x480 ${RESIZE_OPTIONS---resizable}
id=
for _ in $(seq 600); do
    id=$(xdotool search --name '^VEKorath$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    alive "before its window"
    sleep 0.1
done
[ -n "$id" ] || fail "no game window"
# The window's client area on the screen: X Y W H.
geometry() {
    xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x, y, w, h}'
}
sleep 4
alive "after the title"
read -r wx wy ww wh <<<"$(geometry)"
note "window at $wx,$wy, ${ww}x$wh"
[ "$ww" = 640 ] && [ "$wh" = 480 ] || fail "the window is ${ww}x$wh, not 640x480"
xdotool mousemove $(( wx + 320 )) $(( wy + 200 ))
sleep 0.3
key Pause
sleep 0.5
shot small

# ---- 1400 x 1000: twice as large, bars of 60 and 20 pixels ---------------------
xdotool windowmove "$id" 0 0 windowsize "$id" 1400 1000
sleep 1
read -r wx2 wy2 ww wh <<<"$(geometry)"
[ "$ww" = 1400 ] && [ "$wh" = 1000 ] || fail "the window did not take 1400x1000 (${ww}x$wh)"
shot big
alive "after the resize"
bad=$($SHOT scaled "$TMP/small.png" "$wx" "$wy" 640 480 "$TMP/big.png" $(( wx2 + 60 )) $(( wy2 + 20 )) 2)
note "frame at 2x: $bad of 307200 pixels not shown as 2x2 blocks of their colour"
[ "$bad" = 0 ] || fail "the frozen frame is not shown exactly twice as large in the middle"
bars=0
for box in "0 0 60 1000" "1340 0 60 1000" "60 0 1280 20" "60 980 1280 20"; do
    read -r bx by bw bh <<<"$box"
    bars=$(( bars + $($SHOT count "$TMP/big.png" $(( wx2 + bx )) $(( wy2 + by )) "$bw" "$bh" 000000) ))
done
[ "$bars" = $(( 2 * 60 * 1000 + 2 * 1280 * 20 )) ] || fail "the bars are not all black ($bars pixels)"

# ---- A click lands where it is shown --------------------------------------------
key Pause
sleep 0.3
# The Help button's centre, (W - 30, H - 36) of the frame, lies at twice that past the bars.
click $(( wx2 + 60 + 2 * 610 )) $(( wy2 + 20 + 2 * 444 ))
xdotool mousemove $(( wx2 + 700 )) $(( wy2 + 500 ))
sleep 1
shot help
n=$($SHOT diff "$TMP/big.png" "$TMP/help.png" $(( wx2 + 60 )) $(( wy2 + 20 )) 1280 900)
note "after the click on Help: $n pixels changed"
[ "$n" -gt 500000 ] || fail "the click did not open the help"

# ---- 500 x 400: smaller than the frame, scaled down evenly ---------------------
xdotool windowsize "$id" 500 400
sleep 1
shot tiny
read -r wx3 wy3 ww wh <<<"$(geometry)"
# 640x480 at 500/640: 500x375, 12 rows of black above and 13 below.
top=$($SHOT count "$TMP/tiny.png" "$wx3" "$wy3" 500 12 000000)
bottom=$($SHOT count "$TMP/tiny.png" "$wx3" $(( wy3 + 387 )) 500 13 000000)
inside=$($SHOT bright "$TMP/tiny.png" "$wx3" $(( wy3 + 12 )) 500 375 60)
note "at 500x400: bars $top + $bottom black pixels, $inside bright inside"
[ "$top" = 6000 ] && [ "$bottom" = 6500 ] || fail "no even bars above and below the scaled-down frame"
[ "$inside" -gt 10000 ] || fail "no frame between the bars"
alive "after the resizes"
close_game
echo "PASS"
