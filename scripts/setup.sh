#!/usr/bin/env bash
# Installs from Debian's archive what playing needs (setup.sh play) or what building, testing
# and packaging need as well (setup.sh test, the default); skips what is there.
set -euo pipefail

play=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libsndfile1-dev libxext-dev libfontconfig-dev
  fonts-liberation2
)
test=(
  "${play[@]}"
  libgtest-dev libbenchmark-dev
  xvfb xdotool imagemagick openbox xcompmgr x11-utils python3 python3-xlib sox libsox-fmt-all
  weston libegl-mesa0 libgl1-mesa-dri
  build-essential debhelper dpkg-dev git file lintian desktop-file-utils appstream autopkgtest
  devscripts
  clang libclang-rt-14-dev
  libxtst-dev libxdamage-dev
)

case "${1:-test}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${test[@]}") ;;
  *) echo "usage: $0 [play|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
