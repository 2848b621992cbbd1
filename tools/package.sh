#!/usr/bin/env bash
# Builds the Debian package OUT_DIR/vekorath_VERSION_ARCH.deb: a release build
# with Debian's build flags (build/package), installed in Debian's layout for
# games (/usr/games/vekorath a link to /usr/lib/games/vekorath/vekorath, which
# reads its files beside itself) into a staging folder, stripped, with the
# copyright file and changelog Debian asks for, the libraries the program links
# worked out by dpkg-shlibdeps, and the fonts and soundfont it reads at run time.
# Prints the package's path. Usage: tools/package.sh [OUT_DIR] (default: .)
set -euo pipefail
SRC=$(cd "$(dirname "$0")/.." && pwd)
OUT=$(cd "${1:-.}" && pwd)
BUILD=$SRC/build/package
# dpkg-shlibdeps reads the package's name from debian/control and takes the
# folder above DEBIAN/ for the package's root.
STAGE=$BUILD/debian/vekorath
"$SRC/tools/deps.sh" package >&2

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$SRC" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEK_TESTS=OFF -DVEK_SANITIZE=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DVEK_PROGRAM_DIR=lib/games/vekorath -DVEK_COMMAND_DIR=games \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >&2
cmake --build "$BUILD" >&2
rm -rf "$STAGE"
DESTDIR=$STAGE cmake --install "$BUILD" >&2

PROGRAM=$STAGE/usr/lib/games/vekorath/vekorath
VERSION=$("$PROGRAM" --version | awk '{ print $2 }')
ARCH=$(dpkg --print-architecture)
# As Debian's own packaging strips a program (the debugging symbols would be a package of their own).
strip --remove-section=.comment --remove-section=.note --strip-unneeded "$PROGRAM"
DOC=$STAGE/usr/share/doc/vekorath
install -d -m 755 "$DOC"
install -m 644 "$SRC/tools/debian/copyright" "$DOC/copyright"
gzip -9n <"$SRC/tools/debian/changelog" >"$DOC/changelog.gz"
# Whatever the umask: folders and the program 755, files 644.
find "$STAGE" -type d -exec chmod 755 {} +
find "$STAGE" -type f -exec chmod 644 {} +
chmod 755 "$PROGRAM"

install -d -m 755 "$STAGE/DEBIAN"
printf 'Source: vekorath\n\nPackage: vekorath\nArchitecture: any\n' >"$BUILD/debian/control"
SHLIBS=$(cd "$BUILD" && dpkg-shlibdeps -O "${PROGRAM#"$BUILD"/}" | sed -n 's/^shlibs:Depends=//p')
[ -n "$SHLIBS" ] || { echo "package.sh: dpkg-shlibdeps found no libraries" >&2; exit 1; }

SIZE=$(du -sk --apparent-size --exclude=DEBIAN "$STAGE" | cut -f1)
sed -e "s/@VERSION@/$VERSION/" -e "s/@ARCH@/$ARCH/" -e "s/@SIZE@/$SIZE/" -e "s/@SHLIBS@/$SHLIBS/" \
  "$SRC/tools/debian/control" >"$STAGE/DEBIAN/control"
(cd "$STAGE" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$STAGE/DEBIAN/md5sums"
chmod 644 "$STAGE/DEBIAN/control" "$STAGE/DEBIAN/md5sums"
DEB=$OUT/vekorath_${VERSION}_${ARCH}.deb
dpkg-deb --root-owner-group -Zxz --build "$STAGE" "$DEB" >&2
echo "$DEB"
