#!/bin/bash
# The window options in the real program on a 1920x1080 screen:
# --windowed 1280x720 gives a framed, fixed-size window (size hints, no
# borderless hint) with a 1280x720 client area whose HUD buttons sit in its
# bottom-right corner exactly as a 1280x720 game draws them; --scale 2 gives a
# screen whose pixels come in 2x2 blocks, with the HUD of a 960x540 game, and a
# click on the enlarged exit button ends the game. A window larger than the
# desktop's usable area (the display less a panel, _NET_WORKAREA) is refused
# before any window is made, and one that fits is placed wholly on that area.
# KEEP_SHOTS=DIR keeps them.
# Usage: options_window.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"
W=1920
H=1080

need_tools xprop
[ -x "$BUILD/vekorath-headless" ] || fail "no headless driver in $BUILD"
start_x
make_game_folder
cd "$TMP" || fail "cannot enter $TMP"
export XDG_CONFIG_HOME=$TMP/config

# The six main buttons of a game of w x h: 116 x 16 pixels at (w - 138, h - 44).
buttons() { echo "$(( $1 - 138 )) $(( $2 - 44 )) 116 16"; }
headless_frame() {
    "$BUILD/vekorath-headless" --seed 1 --screen "$1" --ticks 3 --frame "$TMP/$2.bmp" >/dev/null ||
        fail "no headless frame at $1"
    convert "$TMP/$2.bmp" "$TMP/$2.png"
}
the_window() { all_windows | awk '$3 == "\"VEKorath\"" { print $1, $2 }' | head -1; }
wait_named() {
    for _ in $(seq "$(( $1 * 10 ))"); do
        [ -n "$(the_window)" ] && return 0
        kill -0 "$GAME" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
# Waits until the game's HUD (the buttons' row) is drawn at ($1, $2).
wait_hud() {
    for _ in $(seq 60); do
        shot hud
        [ "$($SHOT bright "$TMP/hud.png" "$1" "$2" 116 16 60)" -gt 300 ] && return 0
        sleep 0.5
    done
    fail "no HUD at ($1, $2)"
}

# ---- --windowed 1280x720 --------------------------------------------------------
start_game SDL_AUDIODRIVER=dummy -- --windowed 1280x720
wait_named 120 || { cat "$TMP/err"; fail "no window with --windowed"; }
read -r id geom <<<"$(the_window)"
note "window $id: $geom"
[ "${geom%%+*}" = 1280x720 ] || fail "the client area is $geom, not 1280x720"
pos=${geom#*+}
WX=${pos%%+*}
WY=${pos#*+}
hints=$(xprop -id "$id" WM_NORMAL_HINTS _MOTIF_WM_HINTS)
grep -q "program specified minimum size: 1280 by 720" <<<"$hints" || fail "no fixed minimum size: $hints"
grep -q "program specified maximum size: 1280 by 720" <<<"$hints" || fail "no fixed maximum size: $hints"
grep -qE "_MOTIF_WM_HINTS: +(not found|no such atom)" <<<"$hints" || fail "the window asks for no title bar: $hints"
read -r bx by bw bh <<<"$(buttons 1280 720)"
wait_hud $(( WX + bx )) $(( WY + by ))
xdotool mousemove $(( WX + 300 )) $(( WY + 300 ))
sleep 0.5
shot windowed
convert "$TMP/windowed.png" -crop "1280x720+$WX+$WY" +repage "$TMP/client.png"
headless_frame 1280x720 at1280
n=$($SHOT diff "$TMP/client.png" "$TMP/at1280.png" "$bx" "$by" "$bw" "$bh")
note "windowed: the buttons differ from a 1280x720 game's in $n pixels"
[ "$n" = 0 ] || fail "the HUD's buttons are not in the window's bottom-right corner ($n pixels differ)"
alive "in a window"
close_game

# ---- --scale 2 on 1920x1080 -------------------------------------------------------
start_game SDL_AUDIODRIVER=dummy -- --scale 2
wait_window 120 || { cat "$TMP/err"; fail "no full-screen window with --scale 2"; }
read -r bx by bw bh <<<"$(buttons 960 540)"
wait_hud $(( 2 * bx )) $(( 2 * by ))
xdotool mousemove 600 600
sleep 0.5
shot scaled
read -r total mixed <<<"$($SHOT blocks "$TMP/scaled.png" 2)"
note "scale 2: $mixed of $total 2x2 blocks hold more than one colour"
[ "$total" = $(( 960 * 540 )) ] || fail "the screenshot has $total 2x2 blocks"
[ "$mixed" = 0 ] || fail "$mixed 2x2 blocks are not one colour"
convert "$TMP/scaled.png" -sample 50% "$TMP/halved.png"
headless_frame 960x540 at960
n=$($SHOT diff "$TMP/halved.png" "$TMP/at960.png" "$bx" "$by" "$bw" "$bh")
note "scale 2: the buttons differ from a 960x540 game's in $n pixels"
[ "$n" = 0 ] || fail "the HUD is not where a 960x540 game has it ($n pixels differ)"
# The exit button of a 960x540 game is at (936, 336): clicked at twice that.
click $(( 2 * 941 )) $(( 2 * 341 ))
wait_exit 20
[ "$status" = 0 ] || { cat "$TMP/err"; fail "the click on the enlarged exit button did not end the game ($status)"; }
note "the click on the exit button at (1882, 682) ended the game"

# ---- Windows larger than the desktop, and where a window goes -------------------
need_tools xev
xev -root -event substructure >"$TMP/xev.log" 2>&1 &
PIDS+=("$!")
sleep 0.5
refused() {  # $1: what the line must say; the rest: the options
    local says=$1
    shift
    (cd "$GAMEDIR" && SDL_AUDIODRIVER=dummy timeout 60 ./vekorath "$@" >"$TMP/out" 2>"$TMP/err")
    status=$?
    [ "$status" = 2 ] || fail "$* ended with $status, not 2: $(cat "$TMP/err")"
    # Without the sanitizers' note on the suppressed leaks (once SDL was started).
    local err
    err=$(sed '/^-\{20,\}$/,/^-\{20,\}$/d; /^$/d' "$TMP/err")
    [ "$(wc -l <<<"$err")" = 1 ] && grep -qF -- "$says" <<<"$err" || fail "$* said: $err"
    note "$*: $err"
}
refused 'vekorath: --windowed: "4000x3000" is larger than the desktop; the largest window that fits is 1920x1080' \
    --windowed 4000x3000
# A panel of 60 pixels at the top: the desktop's usable area is 1920x1020 from
# y = 60 (the property lasts while a client, the xev above, is connected).
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 60, 1920, 1020" || fail "cannot set the work area"
mkdir -p "$XDG_CONFIG_HOME/vekorath"
printf 'windowed = 1920x1080\n' >"$XDG_CONFIG_HOME/vekorath/settings.ini"
refused "settings.ini:1: windowed: \"1920x1080\" is larger than the desktop; the largest window that fits is 1920x1020"
rm "$XDG_CONFIG_HOME/vekorath/settings.ini"
sleep 0.5
n=$(grep -c CreateNotify "$TMP/xev.log")
[ "$n" = 0 ] || fail "$n windows were created for the refused sizes"
note "no window was created for them"
# An accepted window lies wholly on the usable area: centred there, below the
# panel (centred on the whole display it was at y = 40, under it).
start_game SDL_AUDIODRIVER=dummy -- --windowed 1900x1000
wait_named 120 || { cat "$TMP/err"; fail "no window of 1900x1000"; }
sleep 1
read -r id geom <<<"$(the_window)"
size=${geom%%+*}
pos=${geom#*+}
WX=${pos%%+*}
WY=${pos#*+}
note "1900x1000 beside a 60-pixel panel: window $id at $geom"
[ "$size" = 1900x1000 ] || fail "the window is $size"
[ "$WX" -ge 0 ] && [ "$WY" -ge 60 ] && [ $(( WX + 1900 )) -le 1920 ] && [ $(( WY + 1000 )) -le 1080 ] ||
    fail "the window at $geom is not wholly on the usable area (0,60 1920x1020)"
[ "$WX" = 10 ] && [ "$WY" = 70 ] || fail "the window at $geom is not centred on the usable area"
alive "in a window beside the panel"
close_game
note "ok"
