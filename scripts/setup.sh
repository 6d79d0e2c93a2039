#!/usr/bin/env bash
# Installs from Debian's archive what playing needs (setup.sh play), what building, testing
# and packaging need as well (setup.sh test, the default), or that and the clean-chroot build's
# tools (setup.sh package); skips what is there, and never
# removes a package the machine has: when apt could only make room by removing one, it says so
# and installs nothing.
#   scripts/setup.sh [play|test|package] [--simulate]
# --simulate prints what apt would do and changes nothing. apt and dpkg read the machine's state
# where APT_CONFIG and DPKG_ADMINDIR say, as they always do.
set -euo pipefail

play=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libsndfile1-dev libx11-dev
  libxext-dev libfontconfig-dev
  fonts-liberation2
)
test=(
  "${play[@]}"
  libgtest-dev libbenchmark-dev
  xvfb xdotool imagemagick openbox xcompmgr x11-utils python3 python3-xlib sox libsox-fmt-all
  weston libegl-mesa0 libgl1-mesa-dri
  build-essential debhelper dpkg-dev git file lintian desktop-file-utils appstream autopkgtest
  devscripts diffoscope-minimal
  clang libclang-rt-14-dev
  libxtst-dev libxdamage-dev
)
package=("${test[@]}" debootstrap pbuilder piuparts)
# Where the packages above pull in one of several alternatives, the one that goes with what the
# machine has, as "HAS WANTS": the SDL development packages ask for libjack-dev, which apt
# takes as JACK 1's, whose library conflicts with JACK 2's.
matching_alternatives=(
  "libjack-jackd2-0 libjack-jackd2-dev"
)

simulate=no
kind="test"
for argument in "$@"; do
  case "$argument" in
    play | test | package) kind=$argument ;;
    --simulate) simulate=yes ;;
    *) echo "usage: $0 [play|test|package] [--simulate]" >&2; exit 2 ;;
  esac
done
declare -n packages=$kind

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
for pair in "${matching_alternatives[@]}"; do
  read -r has wants <<<"$pair"
  if installed "$has" && ! installed "$wants"; then missing+=("$wants"); fi
done

apt_install=(apt-get install -y -q --no-install-recommends --no-remove)
if [ "$simulate" = yes ]; then
  echo "Would install: ${missing[*]}"
  apt_install+=(--simulate)
else
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  apt_install=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${apt_install[@]}")
fi
if ! "${apt_install[@]}" "${missing[@]}"; then
  # Ask apt, without doing it, what it would have removed, to name it.
  removals=$(apt-get install --simulate -q --no-install-recommends "${missing[@]}" 2>/dev/null |
    sed -n 's/^Remv \([^ ]*\).*/\1/p' | paste -sd ' ')
  echo "setup: nothing was installed. Still missing: ${missing[*]}" >&2
  if [ -n "$removals" ]; then
    echo "setup: apt could install them only by removing what this machine has: $removals;" \
      "this script removes nothing. Install them by hand, choosing what you want to keep." >&2
  fi
  exit 1
fi
