#!/bin/bash
# The installed game: cmake --install into a prefix with a space in its name
# gives the program with its files, the menu entry, the icon, the manual page
# and the metainfo (validated when the validators are there); its window
# carries the menu entry's class and the icon; started through bin/ from
# another folder by a player who cannot write the installed folder (as root,
# the nobody account), it finds its files (the manual opens), and its
# autosave and a save from the panel land in ~/.local/share/vekorath/, not
# beside the program nor in the current folder. KEEP_SHOTS=DIR keeps the shots.
# Usage: install.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
source "$(dirname "$0")/real_window.sh"

need_tools
start_x
P="$TMP/pre fix"
cmake --install "$BUILD" --prefix "$P" >"$TMP/install.log" 2>&1 || { cat "$TMP/install.log"; fail "cmake --install failed"; }
ID=org.vekorath.VEKorath
for f in bin/vekorath lib/vekorath/vekorath lib/vekorath/Vekorath.unt lib/vekorath/Vek10.wav lib/vekorath/Vek1.mid \
         lib/vekorath/Help/Help.htm lib/vekorath/Help/options.htm "share/applications/$ID.desktop" \
         "share/icons/hicolor/128x128/apps/$ID.png" "share/metainfo/$ID.metainfo.xml" share/man/man6/vekorath.6.gz; do
    [ -e "$P/$f" ] || fail "nothing installed at $f"
done
[ "$(identify -format '%wx%h %[channels]' "$P/share/icons/hicolor/128x128/apps/$ID.png")" = "128x128 srgba" ] ||
    fail "the icon is not a 128x128 picture with alpha: $(identify "$P/share/icons/hicolor/128x128/apps/$ID.png")"
grep -qx "Exec=\"$P/bin/vekorath\"" "$P/share/applications/$ID.desktop" ||
    fail "the menu entry does not start the installed program: $(grep Exec "$P/share/applications/$ID.desktop")"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$P/share/applications/$ID.desktop" || fail "the menu entry is not valid"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$P/share/metainfo/$ID.metainfo.xml" >"$TMP/as.log" 2>&1 ||
        { cat "$TMP/as.log"; fail "the metainfo is not valid"; }
fi
note "installed under \"$P\""

# ---- The player: a home of their own, a current folder elsewhere ---------------
chmod 755 "$TMP"
PLAYER_HOME=$TMP/home
mkdir -p "$PLAYER_HOME" "$TMP/elsewhere"
as_player=()
if [ "$(id -u)" = 0 ]; then
    # Root may write anywhere: the player is the nobody account, for whom the
    # installed folder (root's) is read-only as it is for any user.
    chown -R 65534:65534 "$PLAYER_HOME" "$TMP/elsewhere"
    as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    chmod -R a-w "$P/lib/vekorath"
fi
(cd "$TMP/elsewhere" && exec "${as_player[@]}" env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$PLAYER_HOME" \
    SDL_AUDIODRIVER=dummy "$P/bin/vekorath" --autosave 0.02 >"$TMP/out" 2>"$TMP/err") &
GAME=$!
PIDS+=("$GAME")
wait_window 120 || { cat "$TMP/err"; fail "the installed game shows no window"; }

# The desktop ties the window to the menu entry: its class is the entry's
# StartupWMClass, and its icon is the installed one, pixel for pixel.
WIN=$(game_windows | awk '{ print $1; exit }')
CLASS=$(sed -n 's/^StartupWMClass=//p' "$P/share/applications/$ID.desktop")
[ -n "$CLASS" ] || fail "the menu entry names no StartupWMClass"
xprop -id "$WIN" WM_CLASS | grep -qxF "WM_CLASS(STRING) = \"$CLASS\", \"$CLASS\"" ||
    fail "the window's class is not $CLASS: $(xprop -id "$WIN" WM_CLASS)"
# (SDL sets the icon a moment after the window shows.)
for _ in $(seq 50); do
    xprop -id "$WIN" -notype 32c _NET_WM_ICON >"$TMP/icon.txt" 2>&1
    grep -q = "$TMP/icon.txt" && break
    sleep 0.1
done
convert "$P/share/icons/hicolor/128x128/apps/$ID.png" -depth 8 "rgba:$TMP/icon.rgba"
python3 - "$TMP/icon.txt" "$TMP/icon.rgba" <<'EOF_PY' || fail "the window's icon is not the program's: $(head -c 200 "$TMP/icon.txt")"
import sys
text = open(sys.argv[1]).read()
got = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()] if "=" in text else []
p = open(sys.argv[2], "rb").read()
want = [128, 128] + [p[i + 3] << 24 | p[i] << 16 | p[i + 1] << 8 | p[i + 2] for i in range(0, len(p), 4)]
sys.exit(got != want)
EOF_PY
note "window class $CLASS, the 128x128 icon shown"
DATA=$PLAYER_HOME/.local/share/vekorath
for _ in $(seq 300); do [ -e "$DATA/autosave.gma" ] && break; sleep 0.1; done
[ -e "$DATA/autosave.gma" ] || { ls -la "$PLAYER_HOME" "$TMP/elsewhere"; fail "no autosave in $DATA"; }
[ "$(stat -c %a "$DATA")" = 700 ] || fail "$DATA was made with mode $(stat -c %a "$DATA")"
note "autosave in $DATA"

# A save through the panel: F11, the name typed over "*.gma", Enter.
xdotool mousemove $(( W / 2 )) $(( H / 2 ))
sleep 0.3
key F11
key BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 60 "war.gma"
key Return
for _ in $(seq 50); do [ -e "$DATA/war.gma" ] && break; sleep 0.1; done
[ "$(stat -c %s "$DATA/war.gma" 2>/dev/null)" = 2589366 ] || fail "the panel's save is not in $DATA"
no_box "after the save"
for d in "$P/lib/vekorath" "$TMP/elsewhere"; do
    [ -z "$(find "$d" -name '*.gma*')" ] || fail "a save landed in $d: $(find "$d" -name '*.gma*')"
done
note "the panel saved war.gma in $DATA"

# The manual, from the installed Help folder: its dark page over the screen.
click $(( W - 38 + 8 )) $(( H - 44 + 8 ))
sleep 1
shot manual
n=$($SHOT count "$TMP/manual.png" 0 0 "$W" $(( H - 29 )) 060914 2)
note "manual: $n pixels of its page colour"
[ "$n" -gt $(( W * H / 3 )) ] || fail "the installed manual did not open"
alive "with the manual open"
close_game
note "ok"
