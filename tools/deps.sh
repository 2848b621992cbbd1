#!/usr/bin/env bash
# Installs the Debian packages the build (and, with "test", the tests; with
# "clang", the second compiler CI builds with; with "package", the Debian
# package's tools) need, when any is missing.
# Runs apt-get as root, or through sudo.
set -euo pipefail
want=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev
      fonts-liberation fonts-dejavu-core libfluidsynth-dev timgm6mb-soundfont liblitehtml-dev libcli11-dev libx11-dev zlib1g-dev
      python3-dev pybind11-dev python3-numpy)
for extra in "$@"; do
  case "$extra" in
    test) want+=(googletest libgtest-dev xvfb xdotool xfonts-base x11-apps x11-utils x11-xkb-utils imagemagick python3 python3-pytest libbenchmark-dev chromium
                 desktop-file-utils appstream) ;;
    clang) want+=(clang) ;;
    package) want+=(dpkg-dev binutils lintian man-db desktop-file-utils appstream) ;;
  esac
done
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq || true
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
