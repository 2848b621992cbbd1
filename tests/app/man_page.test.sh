#!/bin/bash
# The manual page and the program's options cannot drift apart: every option
# that "vekorath --help" prints heads an item of the page's OPTIONS, and every
# item there is an option the program prints. The page formats without a
# warning from groff (which Debian's checker reports too), and its heading
# names the program's version.
# Usage: man_page.test.sh BUILD_DIR
set -u
BUILD=$1
PAGE=$(dirname "$0")/../../resources/install/vekorath.6
fail() { echo "FAIL: $*"; exit 1; }

# The first column of the help's option lines: "-h,--help", "--seed N", ...
help=$("$BUILD/vekorath" --help) || fail "vekorath --help failed"
printed=$(awk '/^Options:/ { on = 1; next } on && /^ +-/ { print $1 } on && /^$/ { on = 0 }' <<<"$help" |
          tr ',' '\n' | sort -u)
[ -n "$printed" ] || fail "no options in the help: $help"

# The page's items: the line after each .TP or .TQ of OPTIONS, with the font
# changes and roff's escapes taken out.
documented=$(awk '/^\.SH/ { on = ($0 ~ /^\.SH OPTIONS/) } on && head { print } { head = on && /^\.T[PQ]/ }' "$PAGE" |
             sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' -e 's/\\[&%c]//g' -e 's/"//g' |
             grep -oE '(^|[ ,])--?[a-z][a-z0-9-]*' | tr -d ' ,' | sort -u)

missing=$(comm -23 <(echo "$printed") <(echo "$documented"))
[ -z "$missing" ] || fail "options that --help prints and the manual page does not list:" $missing
stale=$(comm -13 <(echo "$printed") <(echo "$documented"))
[ -z "$stale" ] || fail "options the manual page lists and --help does not print:" $stale

version=$("$BUILD/vekorath" --version | awk '{ print $2 }')
grep -qE "^\.TH VEKORATH 6 [0-9-]+ \"VEKorath $version\"" "$PAGE" ||
    fail "the page's heading does not name version $version: $(grep '^\.TH' "$PAGE")"

warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$PAGE" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "groff warns about the page: $warnings"
# The installed page is the compressed copy of this one.
cmp -s <(gzip -dc "$BUILD/vekorath.6.gz") "$PAGE" || fail "$BUILD/vekorath.6.gz is not the page"
echo "-- $(wc -w <<<"$printed") options, all in the page"
