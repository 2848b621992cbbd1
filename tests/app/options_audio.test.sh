#!/bin/bash
# The audio options, listened to on SDL's disk audio driver: with --no-music
# the recording is silence until the pause button's click, which is heard,
# and --sound-volume 40 makes that click 0.4 times as loud; --music-volume 40
# makes the music 0.4 times as loud as at 100, with no effect played under
# --no-sound (the click is not heard); with both off no audio device is
# opened at all.
# Usage: options_audio.test.sh BUILD_DIR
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

size() { stat -c %s "$1" 2>/dev/null || echo 0; }

# Plays a game on the disk driver into $1.raw with the options after it,
# clicks the pause button after 5 s and stops 2 s later. Sets C0, C1: the
# recording's size around the click.
record() {
    local raw=$TMP/$1.raw
    shift
    start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" -- --seed 5 "$@"
    wait_window 120 || { cat "$TMP/err"; fail "no game window with $*"; }
    sleep 5
    alive "with $*"
    xdotool mousemove $(( W - 70 )) $(( H - 36 ))
    sleep 0.5
    C0=$(size "$raw")
    xdotool click 1
    sleep 0.4
    C1=$(size "$raw")
    sleep 1.5
    close_game
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b > 0 ? a / b : 0) }'; }
near() { awk -v r="$1" -v w="$2" 'BEGIN { exit !(r >= w * 0.9 && r <= w * 1.1) }'; }
clicklen=$(( RATE / 10 * 8 ))  # the first 0.1 s of the click

# ---- Effects alone ----------------------------------------------------------------
record loud --no-music
on=$($LISTEN onset "$TMP/loud.raw")
note "--no-music: the first sound at byte $on; the click between $C0 and $C1"
[ "$on" -ge $(( C0 - 4096 * 8 )) ] || fail "something sounded before the click (at byte $on)"
result=$($LISTEN find "$TMP/loud.raw" "$RATE" "$GAMEDIR/Vek10.wav" $(( C0 - 4096 * 8 )) $(( C1 + 4096 * 8 )))
read -r _ peak _ <<<"$result"
awk -v p="$peak" 'BEGIN { exit !(p >= 0.9) }' || fail "the click was not heard: $result"
loud=$($LISTEN rms "$TMP/loud.raw" "$on" $(( on + clicklen )))
record soft --no-music --sound-volume 40
on2=$($LISTEN onset "$TMP/soft.raw")
soft=$($LISTEN rms "$TMP/soft.raw" "$on2" $(( on2 + clicklen )))
r=$(ratio "$soft" "$loud")
note "click: rms $loud at 100, $soft at 40: $r"
near "$r" 0.4 || fail "--sound-volume 40 gives $r of the level, not 0.4"

# ---- Music alone ----------------------------------------------------------------
record music --no-sound
on=$($LISTEN onset "$TMP/music.raw")
full=$($LISTEN rms "$TMP/music.raw" "$on" $(( on + 3 * RATE * 8 )))
result=$($LISTEN find "$TMP/music.raw" "$RATE" "$GAMEDIR/Vek10.wav" $(( C0 - 4096 * 8 )) $(( C1 + 4096 * 8 )))
read -r _ peak _ <<<"$result"
note "--no-sound: music rms $full; the click's best match $peak"
awk -v r="$full" 'BEGIN { exit !(r >= 0.005) }' || fail "no music with --no-sound (rms $full)"
awk -v p="$peak" 'BEGIN { exit !(p < 0.6) }' || fail "a click was heard with --no-sound: $result"
record quiet --no-sound --music-volume 40
on2=$($LISTEN onset "$TMP/quiet.raw")
quiet=$($LISTEN rms "$TMP/quiet.raw" "$on2" $(( on2 + 3 * RATE * 8 )))
r=$(ratio "$quiet" "$full")
note "music: rms $full at 100, $quiet at 40: $r"
near "$r" 0.4 || fail "--music-volume 40 gives $r of the level, not 0.4"

# ---- Neither ----------------------------------------------------------------------
start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$TMP/none.raw" -- --no-music --no-sound
wait_window 120 || { cat "$TMP/err"; fail "no game window with --no-music --no-sound"; }
sleep 3
close_game
[ ! -e "$TMP/none.raw" ] || fail "an audio device was opened with --no-music --no-sound ($(size "$TMP/none.raw") bytes)"
note "--no-music --no-sound: no audio device"
note "ok"
