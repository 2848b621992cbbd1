#!/bin/bash
# Files at the edges of what the system allows, through the headless driver:
# a save under a file-size limit (ulimit -f) fails with "I cannot :-<" (and
# "File too large" with the file below it, and on standard error) and
# the driver runs to its end instead of being killed by SIGXFSZ, the old save
# intact and no partial file left; a save removes the partial file a killed
# save left (".vekorath-PID-N.tmp"), and nothing that only looks like one. --events and --load read
# only plain files: a folder, /dev/zero and a pipe are refused with status 2,
# and so is an events file above 64 MiB. The game's own --load refuses
# /dev/zero and a folder before it opens anything.
# Usage: file_limits.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
H=$BUILD/vekorath-headless
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
cd "$TMP" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }
boxes() { /usr/bin/python3 -c 'import json,sys; print(",".join(b["text"] for b in json.load(open(sys.argv[1]))["messageBoxes"]))' "$1"; }
details() { /usr/bin/python3 -c 'import json,sys; print(",".join(b["detail"] for b in json.load(open(sys.argv[1]))["messageBoxes"]))' "$1"; }

# ---- a save under a file-size limit ----------------------------------------
"$H" --seed 1 --ticks 2 --save game.gma >/dev/null 2>&1 || fail "the first save"
cp game.gma before.gma
# A process that is gone: its partial save is stale.
dead=$(sh -c 'echo $$')
head -c 1000 game.gma > ".vekorath-$dead-0.tmp"
# Look-alikes, a player's file of the name older saves used, and the file of
# a process that still runs (this shell).
: > ".vekorath-$dead-0.tmp.bak"
: > ".vekorath-$dead.tmp"
echo data > "notes.txt.tmp-$dead-0"
: > ".vekorath-$$-0.tmp"
(
    ulimit -f 1000  # 1000 blocks of 1 KiB: less than a saved game
    exec "$H" --seed 2 --ticks 3 --save game.gma --report limited.json
) >limited.out 2>&1
status=$?
[ "$status" = 2 ] || fail "the save past the limit ends with status $status, not 2 (153 is SIGXFSZ): $(cat limited.out)"
grep -q 'cannot save "game.gma"' limited.out || fail "no word of the failed save: $(cat limited.out)"
[ -f limited.json ] && [ "$(boxes limited.json)" = "I cannot :-<" ] || fail "the message box was not shown"
# The box's second line says why and which file, and so does standard error.
reason="File too large: $TMP/game.gma"
[ "$(details limited.json)" = "$reason" ] || fail "the box's detail is \"$(details limited.json)\", not \"$reason\""
grep -qxF "$reason" limited.out || fail "standard error does not say \"$reason\": $(cat limited.out)"
cmp -s game.gma before.gma || fail "the old save changed"
[ -e ".vekorath-$dead-0.tmp" ] && fail "the stale partial save stays"
for f in ".vekorath-$dead-0.tmp.bak" ".vekorath-$dead.tmp" "notes.txt.tmp-$dead-0" ".vekorath-$$-0.tmp"; do
    [ -e "$f" ] || fail "$f was removed"
done
[ "$(cat "notes.txt.tmp-$dead-0")" = data ] || fail "the player's notes.txt.tmp-$dead-0 changed"
left=$(ls -A | grep -c '^\.vekorath-[0-9]*-[0-9]*\.tmp$')
[ "$left" = 1 ] || fail "$left temporary files of the pattern are left, not only this shell's"
# Without the limit the same save goes through.
"$H" --seed 2 --ticks 3 --save game.gma >/dev/null 2>&1 || fail "the save without a limit"
[ "$(stat -c %s game.gma)" = 2589366 ] || fail "the save without a limit is not whole"

# ---- input files that are no plain files -----------------------------------
mkdir folder
mkfifo pipe
truncate -s 65M huge.events
printf 'at 0 mouse-move 10 10\n' > small.events
check_refused() {  # what expected-text args...
    local what=$1 want=$2
    shift 2
    local out st
    out=$(timeout 60 "$H" --seed 1 --ticks 1 "$@" 2>&1)
    st=$?
    [ "$st" = 2 ] || fail "$what: status $st, not 2"
    case "$out" in *"$want"*) ;; *) fail "$what: \"$want\" not said: $out" ;; esac
}
check_refused "events folder" "it is not a plain file" --events folder
check_refused "events /dev/zero" "it is not a plain file" --events /dev/zero
check_refused "events pipe" "it is not a plain file" --events pipe
check_refused "events above 64 MiB" "larger than 64 MiB" --events huge.events
check_refused "events missing" "No such file" --events missing.events
check_refused "load folder" "is not a plain file" --load folder
check_refused "load /dev/zero" "is not a plain file" --load /dev/zero
check_refused "load pipe" "is not a plain file" --load pipe
timeout 60 "$H" --seed 1 --ticks 1 --events small.events --load before.gma >/dev/null 2>&1 ||
    fail "plain files are read"

# A replay reads its recording line by line: 56 MB of short lines (4
# million, which as parsed records once took 0.75 GB) replay in the memory of
# the game, and a tick far past the last checkpoint is refused, not run. (The
# sanitizer's quarantine of freed blocks is kept small: it is no memory of ours.)
header='vekorath-recording 1\nseed 1\nscreen 1024x768\nscale 1\nspeed 1\n'
{ printf "$header"; yes 'at 0 key-up 0' | head -n 4000000; echo 'at 0 end'; } > short-lines.rec
peak=$(/usr/bin/python3 -c '
import resource, subprocess, sys
r = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(r.returncode, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024)' \
    env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16" timeout 600 "$H" --replay short-lines.rec)
read -r st mib <<<"$peak"
[ "$st" = 0 ] || fail "the recording of short lines replays with status $st"
[ "$mib" -lt 200 ] || fail "the recording of short lines took $mib MiB to replay"
echo "56 MB of short lines replayed in $mib MiB"
printf "${header}at 0 start-timer\nat 2147483647 end\n" > far.rec
out=$(timeout 60 "$H" --replay far.rec 2>&1)
st=$?
[ "$st" = 2 ] || fail "a tick far past the checkpoints: status $st, not 2"
case "$out" in *"far.rec:7: tick 2147483647 is more than 1200 ticks after the last checkpoint"*) ;;
    *) fail "a tick far past the checkpoints: $out" ;; esac
rm -f short-lines.rec

# The game's --load is checked before any window opens, and so is --record.
for f in /dev/zero folder; do
    out=$(timeout 60 env -u DISPLAY "$BUILD/vekorath" --load "$f" 2>&1)
    st=$?
    [ "$st" = 2 ] || fail "the game's --load $f: status $st, not 2"
    case "$out" in *"not a plain file"*) ;; *) fail "the game's --load $f: $out" ;; esac
done

[ "$failed" = 0 ] && echo "PASS"
exit "$failed"
