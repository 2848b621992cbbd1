#!/usr/bin/env bash
# CI's check of the Debian package, on a machine where the package is not
# installed: builds it (tools/package.sh), checks it with lintian (no error,
# no warning), desktop-file-validate and appstreamcli, installs it with
# apt-get, runs the installed game for a few seconds under Xvfb as a player
# who cannot write the installed folder (as root, the nobody account) and
# checks that its autosave lands in the player's XDG data folder, checks
# --version and the manual page, then purges the package and checks that no
# file of it is left. Usage: tools/package_check.sh
set -euo pipefail
SRC=$(cd "$(dirname "$0")/.." && pwd)
if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
TMP=$(mktemp -d)
XPID=
GAME=
cleanup() {
  [ -n "$GAME" ] && kill -KILL "$GAME" 2>/dev/null
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$TMP"
}
trap cleanup EXIT
# apt-get's lines, indented, without its progress counts.
apt_log() { sed -e 's/\r$//' -e 's/.*\r//' -e 's/^/  /'; }
fail() { echo "package_check: FAIL: $*" >&2; exit 1; }
note() { echo "package_check: $*"; }
source "$SRC/tests/app/xvfb.sh"

# Installing would replace a vekorath the machine has, and purging would remove it.
installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' vekorath 2>/dev/null)" = installed ]; }
if installed; then
  fail "the package vekorath is installed here already; remove it first"
fi

# ---- The package and Debian's checkers -------------------------------------
DEB=$("$SRC/tools/package.sh" "$TMP" | tail -n 1)
note "built $(basename "$DEB"), $(stat -c %s "$DEB") bytes"
rc=0
lintian --display-info --fail-on error,warning "$DEB" >"$TMP/lintian" 2>&1 || rc=$?
grep -v 'running with root privileges' "$TMP/lintian" | sed 's/^/  /' || true
[ "$rc" = 0 ] || fail "lintian reports an error or a warning"
note "lintian: no error, no warning (the notes above are explained in the README)"
dpkg-deb -x "$DEB" "$TMP/content"
desktop-file-validate "$TMP/content/usr/share/applications/org.vekorath.VEKorath.desktop" ||
  fail "the menu entry is not valid"
appstreamcli validate --no-net "$TMP/content/usr/share/metainfo/org.vekorath.VEKorath.metainfo.xml" ||
  fail "the metainfo is not valid"
dpkg-deb -c "$DEB" | awk '{ print substr($6, 2) }' | sed 's:/$::' | grep . >"$TMP/files"

# ---- Install ------------------------------------------------------------
note "install: apt-get install -y $(basename "$DEB")"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "$DEB" 2>&1 | apt_log
installed || fail "the package did not install"
version=$(/usr/games/vekorath --version)
[ "$version" = "vekorath $(dpkg-query -W -f='${Version}' vekorath)" ] || fail "vekorath --version says \"$version\""
note "installed: $version"
if [ -e /usr/share/man/man6/vekorath.6.gz ]; then
  page=$(man -w vekorath) || fail "man finds no page vekorath"
  [ "$page" = /usr/share/man/man6/vekorath.6.gz ] || fail "man -w vekorath gives $page"
  note "man -w vekorath: $page"
else
  # dpkg leaves manual pages out where it is told so (small container images).
  grep -qsE '^path-exclude[= ]+/usr/share/man/' /etc/dpkg/dpkg.cfg.d/* || fail "the manual page was not installed"
  grep -qx /usr/share/man/man6/vekorath.6.gz "$TMP/files" || fail "the package holds no manual page"
  note "this dpkg skips manual pages; the package holds /usr/share/man/man6/vekorath.6.gz"
fi

# ---- Run: a player with a home of their own --------------------------------
chmod 755 "$TMP"
PLAYER_HOME=$TMP/home
mkdir -p "$PLAYER_HOME"
as_player=()
if [ "$(id -u)" = 0 ]; then
  chown 65534:65534 "$PLAYER_HOME"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
start_xvfb 1024x768
(cd "$PLAYER_HOME" && exec "${as_player[@]}" env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$PLAYER_HOME" \
  PATH=/usr/local/bin:/usr/bin:/bin:/usr/games SDL_AUDIODRIVER=dummy vekorath --autosave 0.02 \
  >"$TMP/out" 2>"$TMP/err") &
GAME=$!
WIN=
for _ in $(seq 600); do
  WIN=$(xwininfo -root -children 2>/dev/null | awk '/"VEKorath"/ { print $1; exit }')
  [ -n "$WIN" ] && break
  kill -0 "$GAME" 2>/dev/null || break
  sleep 0.1
done
[ -n "$WIN" ] || { cat "$TMP/err" >&2; fail "the installed game shows no window"; }
note "run: the installed game shows its window as uid $("${as_player[@]}" id -u)"
SAVE=$PLAYER_HOME/.local/share/vekorath/autosave.gma
for _ in $(seq 300); do [ -e "$SAVE" ] && break; sleep 0.1; done
sleep 3
kill -0 "$GAME" 2>/dev/null || { cat "$TMP/err" >&2; fail "the installed game ended by itself"; }
[ "$(stat -c %s "$SAVE" 2>/dev/null)" = 2589366 ] || fail "no autosave in $(dirname "$SAVE")"
note "run: the autosave is in ~/.local/share/vekorath (mode $(stat -c %a "$(dirname "$SAVE")"))"
xprop -id "$WIN" WM_CLASS _NET_WM_ICON | head -n 2 | sed 's/^/  /'
xdotool mousemove 512 384
sleep 0.3
xdotool key alt+F4
for _ in $(seq 200); do kill -0 "$GAME" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$GAME" || status=$?
GAME=
[ "$status" = 0 ] || { cat "$TMP/err" >&2; fail "after Alt+F4 the game's status is $status"; }
note "run: closed with Alt+F4, status 0"

# ---- Purge: nothing of the package is left --------------------------------
note "purge: apt-get purge -y vekorath"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y vekorath 2>&1 | apt_log
! installed || fail "vekorath is still installed"
left=()
while read -r f; do
  [ -e "$f" ] || [ -L "$f" ] || continue
  # A folder the package shared with others stays.
  if [ -d "$f" ] && [ ! -L "$f" ] && dpkg-query -S "$f" >/dev/null 2>&1; then continue; fi
  left+=("$f")
done <"$TMP/files"
((${#left[@]} == 0)) || fail "left after the purge: ${left[*]}"
stray=$(find /usr /etc /var /opt \( -iname '*vekorath*' -o -name '*.gma' \) 2>/dev/null || true)
[ -z "$stray" ] || fail "left after the purge: $stray"
note "purge: none of the package's $(wc -l <"$TMP/files") paths is left but folders of other packages; only the player's ~/.local/share/vekorath remains"
