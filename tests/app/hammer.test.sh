#!/bin/bash
# The real window hammered: the game under a virtual X display driven for
# VEK_HAMMER_SECONDS (default 90) by random clicks, right clicks, drags,
# minimap clicks, HUD buttons, the help button and its Close, keys (F2, F10,
# F11, Esc, Enter, Pause, digits with and without Ctrl, arrows) and typed
# letters. It must stay alive, show no box but the game's own "I cannot :-<"
# (which a refused load shows, drawn in the game window, and which is answered
# with its OK button), end by Alt+F4
# with status 0, and its resident memory at the end must lie within 10 % of
# what it was after the first minute. Never sent: Alt+F4 during the run, a
# click on the exit button. VEK_HAMMER_SEED repeats a run.
# Usage: hammer.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

DURATION=${VEK_HAMMER_SECONDS:-90}
SEED=${VEK_HAMMER_SEED:-$$}
RANDOM=$SEED
# The memory is first read after a minute (or half the run when it is short).
REF_AT=60
[ "$DURATION" -ge 90 ] || REF_AT=$(( DURATION / 2 ))
note "hammering for $DURATION s, seed $SEED"

need_tools
start_x
make_game_folder
cd "$TMP" || fail "cannot enter $TMP"

# A small quarantine, so that freed memory held back by AddressSanitizer does
# not pass for growth.
start_game SDL_AUDIODRIVER=dummy "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8"
wait_window 120 || { cat "$TMP/err"; fail "no game window"; }
sleep 4
alive "after the title"

# ---- The game's own box, as a reference ---------------------------------------
# A load of "*.gma" (the field's first text) is refused with "I cannot :-<",
# which the game draws in its own window, the reason on a second line. The box
# is found by its title bar (navy, in the middle of the screen: its width
# follows the reason, its height does not); the picture of its first line is
# kept.
BOXY=$(( H / 2 - 150 ))
# "X Y W" of the title bar in screenshot $1 ("-1 -1 0": no box).
box_bar() {
    local x y n
    read -r x y <<<"$($SHOT find "$TMP/$1.png" 0 "$BOXY" "$W" 300 000080)"
    n=0
    [ "$x" -ge 0 ] && n=$($SHOT count "$TMP/$1.png" "$x" "$y" $(( W - x )) 1 000080)
    echo "$x $y $n"
}
# The first line of text of the box whose title bar starts at ($2, $3) in
# screenshot $1, cut out as $TMP/$1-line.png.
first_line() { convert "$TMP/$1.png" -crop 120x24+$(( $2 + 15 ))+$(( $3 + 30 )) +repage "$TMP/$1-line.png"; }
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
sleep 0.2
key F10
key Return
REF_BAR=
for _ in $(seq 30); do
    shot refbox
    read -r bx by bw <<<"$(box_bar refbox)"
    [ "$bx" -ge 0 ] && { REF_BAR="$by"; first_line refbox "$bx" "$by"; break; }
    sleep 0.1
done
[ -n "$REF_BAR" ] || fail "a refused load showed no box"
no_box "with the game's box up"
note "the game's box: title bar at $REF_BAR"

# Answers the game's box with its OK button; fails on any other box or window.
boxes=0
answer_boxes() {
    local bx by bw
    no_box "during the hammering (seed $SEED)"
    for _ in 1 2 3; do
        shot box
        read -r bx by bw <<<"$(box_bar box)"
        [ "$bx" -lt 0 ] && return 0
        [ "$by" = "$REF_BAR" ] && [ "$bw" -ge 200 ] ||
            { cp "$TMP/box.png" "$TMP/strange-box.png"; fail "a box besides the game's: $bx $by $bw"; }
        local d
        first_line box "$bx" "$by"
        d=$($SHOT diff "$TMP/refbox-line.png" "$TMP/box-line.png")
        [ "$d" -le 24 ] || { cp "$TMP/box.png" "$TMP/strange-box.png"; fail "a box with another text ($d pixels differ)"; }
        # Its OK button is centred under the two lines.
        xdotool mousemove $(( W / 2 )) $(( by + 100 ))
        sleep 0.1
        xdotool click 1
        boxes=$(( boxes + 1 ))
        sleep 0.3
    done
    shot box
    read -r bx _ <<<"$(box_bar box)"
    [ "$bx" -lt 0 ] || fail "the box did not go away"
}
answer_boxes

# ---- The hammering ----------------------------------------------------------------
rnd() { echo $(( RANDOM % ($2 - $1 + 1) + $1 )); }
# A point anywhere but on the exit button (W-24, H-204, 16 x 16) and its surround.
point() {
    local x y
    while :; do
        x=$(rnd 0 $(( W - 1 ))); y=$(rnd 0 $(( H - 1 )))
        if [ "$x" -ge $(( W - 30 )) ] && [ "$y" -ge $(( H - 210 )) ] && [ "$y" -le $(( H - 182 )) ]; then continue; fi
        echo "$x $y"
        return
    done
}
KEYS=(F2 F10 F11 Escape Return Pause 0 1 2 3 4 5 6 7 8 9 ctrl+1 ctrl+2 ctrl+5 F4 F5 shift+F6 F6 BackSpace)
ARROWS=(Left Right Up Down)
LETTERS=(a b g m q s x z 1 2 period)
start=$(date +%s)
actions=0
ref_rss=
while :; do
    elapsed=$(( $(date +%s) - start ))
    [ "$elapsed" -ge "$DURATION" ] && break
    if [ -z "$ref_rss" ] && [ "$elapsed" -ge "$REF_AT" ]; then
        ref_rss=$(rss)
        note "after $elapsed s: VmRSS $ref_rss kB, $actions actions"
    fi
    case $(rnd 0 13) in
    0|1) read -r x y <<<"$(point)"; xdotool mousemove "$x" "$y" click 1 ;;
    2) read -r x y <<<"$(point)"; xdotool mousemove "$x" "$y" click 3 ;;
    3|4)
        read -r x y <<<"$(point)"; read -r x2 y2 <<<"$(point)"
        xdotool mousemove "$x" "$y" mousedown 1
        sleep 0.1
        xdotool mousemove $(( (x + x2) / 2 )) $(( (y + y2) / 2 ))
        sleep 0.1
        xdotool mousemove "$x2" "$y2" mouseup 1 ;;
    5) # the minimap: a click, a right click or a drag out over the world
        x=$(rnd $(( W - 137 )) $(( W - 9 ))); y=$(rnd $(( H - 177 )) $(( H - 49 )))
        case $(rnd 0 2) in
        0) xdotool mousemove "$x" "$y" click 1 ;;
        1) xdotool mousemove "$x" "$y" click 3 ;;
        2) xdotool mousemove "$x" "$y" mousedown 1; sleep 0.1; read -r x y <<<"$(point)"
           xdotool mousemove "$x" "$y"; sleep 0.1; xdotool mouseup 1 ;;
        esac ;;
    6) # a HUD button of the two rows or the planet navigation, never the exit
        case $(rnd 0 2) in
        0) x=$(( W - 138 + 20 * $(rnd 0 5) + 8 )); y=$(( H - 36 )) ;;
        1) x=$(( W - 138 + 20 * $(rnd 0 5) + 8 )); y=$(( H - 16 )) ;;
        2) x=$(( W - 74 + 16 * $(rnd 0 3) + 8 )); y=134 ;;
        esac
        xdotool mousemove "$x" "$y"; sleep 0.1; xdotool click 1 ;;
    7) # the help: open it, maybe scroll and click in it, close it
        xdotool mousemove $(( W - 30 )) $(( H - 36 )); sleep 0.1; xdotool click 1
        sleep 0.$(rnd 2 9)
        [ $(rnd 0 1) = 1 ] && { read -r x y <<<"$(point)"; xdotool mousemove "$x" "$(( y % (H - 40) ))" click 1; }
        xdotool mousemove $(( 8 + 72 * $(rnd 0 2) + 10 )) $(( H - 16 )) click 1
        sleep 0.2
        xdotool mousemove 270 $(( H - 16 )); sleep 0.1; xdotool click 1 ;;
    8|9|10) xdotool key "${KEYS[$(rnd 0 $(( ${#KEYS[@]} - 1 )))]}" ;;
    11) k=${ARROWS[$(rnd 0 3)]}; xdotool keydown "$k"; sleep 0.$(rnd 1 6); xdotool keyup "$k" ;;
    12) xdotool type --delay 30 "${LETTERS[$(rnd 0 10)]}${LETTERS[$(rnd 0 10)]}" ;;
    13) read -r x y <<<"$(point)"; xdotool mousemove "$x" "$y" ;;
    esac
    actions=$(( actions + 1 ))
    sleep 0.0$(rnd 2 9)
    if (( actions % 5 == 0 )); then
        alive "after $actions actions (seed $SEED)"
        answer_boxes
    fi
done
alive "at the end of the hammering (seed $SEED)"
answer_boxes
shot end
end_rss=$(rss)
[ -n "$ref_rss" ] || ref_rss=$end_rss
note "after $DURATION s: VmRSS $end_rss kB, $actions actions, $boxes boxes answered"
awk -v a="$ref_rss" -v b="$end_rss" 'BEGIN { exit !(b <= a * 1.1 && b >= a * 0.9) }' ||
    fail "resident memory went from $ref_rss kB to $end_rss kB (seed $SEED)"

# The help or a pause may be up: Alt+F4 ends the game from any of them.
close_game
note "ok"
