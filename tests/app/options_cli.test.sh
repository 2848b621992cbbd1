#!/bin/bash
# The real program's options before any window: --help and --version print
# and end with 0, and every kind of bad input (an unknown option, a value out
# of range or of the wrong form, a --load file that is missing or that the
# load refuses, a settings file that cannot be read or holds a bad line) ends
# with 2 and one short line on standard error, in the game's own words,
# naming the option or the file and line, however long the value. No window
# may appear in any of them: xev watches the root window for every window
# created.
# Usage: options_cli.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools xev
[ -x "$BUILD/vekorath-headless" ] || fail "no headless driver in $BUILD"
start_x
make_game_folder
cd "$TMP" || fail "cannot enter $TMP"
# Settings of its own, so that the machine's do not count.
export XDG_CONFIG_HOME=$TMP/config
mkdir -p "$XDG_CONFIG_HOME/vekorath"

xev -root -event substructure >"$TMP/xev.log" 2>&1 &
XEV=$!
PIDS+=("$XEV")
sleep 0.5

# Runs the game with the arguments; sets status, out and err.
run() {
    (cd "$GAMEDIR" && SDL_AUDIODRIVER=dummy timeout 60 ./vekorath "$@" >"$TMP/out" 2>"$TMP/err")
    status=$?
    out=$(cat "$TMP/out")
    # Without the sanitizers' note on the suppressed leaks (once SDL was started).
    err=$(sed '/^-\{20,\}$/,/^-\{20,\}$/d; /^$/d' "$TMP/err")
}

# ---- --help and --version ---------------------------------------------------
run --help
[ "$status" = 0 ] || fail "--help ended with $status"
for o in --windowed --scale --speed --music-volume --sound-volume --no-music --no-sound --load --seed --autosave \
         --record --record-dir --replay --config; do
    [ "$(grep -c -- "^ *$o " <<<"$out")" = 1 ] || fail "--help has no line for $o: $out"
done
run -h
[ "$status" = 0 ] && [ -n "$out" ] || fail "-h ended with $status"
run --version
[ "$status" = 0 ] || fail "--version ended with $status"
[[ "$out" =~ ^vekorath\ [0-9]+\.[0-9]+ ]] || fail "--version printed \"$out\""
note "help and version: ok"

# ---- Bad input ----------------------------------------------------------------
"$BUILD/vekorath-headless" --seed 2 --ticks 1 --save "$TMP/good.gma" >/dev/null || fail "no headless save"
head -c 1000 "$TMP/good.gma" >"$TMP/short.gma"
# A camera no pointer can give: 2^30 in the first field.
python3 -c "
import struct, sys
d = bytearray(open('$TMP/good.gma', 'rb').read())
struct.pack_into('<i', d, 0, 1 << 30)
open('$TMP/far.gma', 'wb').write(d)"
printf 'scale = 2\nspeed = 2\nbogus = 1\n' >"$TMP/unknown.ini"
printf 'scale = 2\n\nmusic-volume = 140\n' >"$TMP/range.ini"
printf '# mine\nwindowed 1280x720\n' >"$TMP/form.ini"
mkdir "$TMP/folder.ini"
printf 'at 0 mouse-move 1 1\n' >"$TMP/events.rec"
printf 'scale = 9 # nine\n' >"$TMP/hash.ini"
# A value of 5 MB: not echoed whole.
{ printf 'speed = '; head -c 5000000 /dev/zero | tr '\0' 7; printf '\n'; } >"$TMP/huge.ini"
{ printf 'speed = '; head -c 5000 /dev/zero | tr '\0' 7; printf '\n'; } >"$TMP/long.ini"
printf 'vekorath-recording 1\nseed 1\nscreen 300x200\nscale 1\nspeed 1\nat 0 end\n' >"$TMP/small.rec"
printf 'vekorath-recording 1\nseed 1\nscreen 4000x3000\nscale 4\nspeed 1\nat 0 end\n' >"$TMP/huge.rec"
mkfifo "$TMP/pipe.rec"
mkdir "$TMP/folder.rec"

# args | what the line must say
cases=(
    "--frobnicate|\"--frobnicate\" is not an option of this game"
    "extra|\"extra\" belongs to no option"
    "--scale|--scale needs a value: --scale N (1 to 4 or auto)"
    "--scale 1 --scale 2|--scale is given 2 times; it takes one value: --scale N (1 to 4 or auto)"
    "--no-sound=maybe|--no-sound: \"maybe\" is not true or false"
    "--no-sound --no-sound=maybe|--no-sound: \"maybe\" is not true or false"
    "--scale 7|--scale: \"7\""
    "--scale two|--scale: \"two\""
    "--windowed 1280|--windowed: \"1280\" is not of the form WxH"
    "--windowed 100x100|--windowed: \"100x100\" is not from"
    "--windowed 2000x700|--windowed: \"2000x700\" is larger than the desktop; the largest window that fits is 1024x768"
    "--speed 3|--speed: \"3\""
    "--music-volume 101|--music-volume: \"101\""
    "--sound-volume -5|--sound-volume"
    "--seed minus|--seed: \"minus\""
    "--autosave -1|--autosave"
    "--load $TMP/missing.gma|there is no such file"
    "--load $TMP/short.gma|it is 1000 bytes long, not 2589366"
    "--load $TMP/far.gma|its cameraX is out of range"
    "--config $TMP/none.ini|--config $TMP/none.ini: cannot be read"
    "--config $TMP/folder.ini|$TMP/folder.ini: cannot be read"
    "--config $TMP/unknown.ini|$TMP/unknown.ini:3: \"bogus\" is not a setting"
    "--config $TMP/range.ini|$TMP/range.ini:3: music-volume: \"140\""
    "--config $TMP/form.ini|$TMP/form.ini:2: not of the form key = value"
    "--config $TMP/hash.ini|$TMP/hash.ini:1: scale: \"9\" is not"
    "--config $TMP/huge.ini|$TMP/huge.ini:1: the line is longer than 65536 bytes"
    "--config $TMP/long.ini|$TMP/long.ini:1: speed: \"777777777777777777777777777777...77777777777777777777777777\" (5000 bytes)"
    "--replay $TMP/events.rec|--replay: $TMP/events.rec:1: not a recording"
    "--replay $TMP/missing.rec|--replay: cannot read the recording"
    "--replay $TMP/small.rec|--replay: $TMP/small.rec:3: screen: \"300x200\""
    "--replay $TMP/huge.rec|--replay: $TMP/huge.rec:4: scale: the screen 4000x3000 at scale 4 needs a window of"
    "--record $TMP/pipe.rec|--record: \"$TMP/pipe.rec\": it is not a plain file"
    "--record $TMP/folder.rec|--record: \"$TMP/folder.rec\": it is not a plain file"
    "--record /dev/null|--record: \"/dev/null\": it is not a plain file"
)
for c in "${cases[@]}"; do
    IFS='|' read -r args says <<<"$c"
    # shellcheck disable=SC2086
    run $args
    [ "$status" = 2 ] || fail "$args ended with $status, not 2: $err"
    [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "$args printed more than one line: $err"
    grep -qF -- "$says" <<<"$err" || fail "$args said \"$err\", not \"$says\""
    [ "${#err}" -lt 300 ] || fail "$args printed a line of ${#err} characters"
    grep -qE 'required|Could not convert|not expected' <<<"$err" && fail "$args said it in CLI11's words: $err"
    [ -z "$out" ] || fail "$args printed on standard output: $out"
done
note "${#cases[@]} kinds of bad input: status 2 and one line each"
# An empty name is no name, as the headless driver says.
run --config ""
[ "$status" = 2 ] && [ "$err" = 'vekorath: --config needs a file name' ] || fail "--config \"\": status $status, $err"

# The default settings file is read too, and a bad line there stops the game.
printf 'scale = 5\n' >"$XDG_CONFIG_HOME/vekorath/settings.ini"
run
[ "$status" = 2 ] || fail "a bad default settings file: status $status"
grep -qF "$XDG_CONFIG_HOME/vekorath/settings.ini:1: scale" <<<"$err" || fail "the default file's line was not named: $err"
# The scale a screen cannot take is found only with the screen: still no window.
printf 'scale = 4\n' >"$XDG_CONFIG_HOME/vekorath/settings.ini"
run --windowed 1024x768
[ "$status" = 2 ] || fail "scale 4 of 1024x768: status $status"
grep -qF "256x192" <<<"$err" || fail "scale 4 of 1024x768 said: $err"
note "the default settings file: ok"

sleep 0.5
n=$(grep -c CreateNotify "$TMP/xev.log")
[ "$n" = 0 ] || fail "$n windows were created: $(grep -A2 CreateNotify "$TMP/xev.log" | head -20)"
note "no window was created"

# The control: good options open the window, and xev sees it made.
rm "$XDG_CONFIG_HOME/vekorath/settings.ini"
start_game SDL_AUDIODRIVER=dummy -- --windowed 640x480
for _ in $(seq 300); do grep -q CreateNotify "$TMP/xev.log" && break; sleep 0.1; done
grep -q CreateNotify "$TMP/xev.log" || fail "xev saw no window of a good start either"
note "control: a good start's window was seen"
note "ok"
