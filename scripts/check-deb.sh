#!/usr/bin/env bash
# Builds the Debian packages (scripts/deb.sh) in OUT (default build-deb/) and checks them
# unpacked, never installed: the files and their place, Depends and the libraries the binary
# names for loading at run time, the menu entry, AppStream data and manual page, the version
# everywhere it is written, the binary's hardening, and lintian on the source package and both
# binaries. Prints the .changes file's path last.
#   scripts/check-deb.sh [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-deb}")

changes=$(scripts/deb.sh "$out" -jauto | tail -n 1)
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
upstream=$(sed -n 's/^project(starzap VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
deb="$out/starzap_${version}_amd64.deb"
[ -f "$out/starzap-dbgsym_${version}_amd64.deb" ] || { echo "FAIL: no starzap-dbgsym package" >&2; exit 1; }
for file in "starzap_$upstream.orig.tar.xz" "starzap_$version.debian.tar.xz" "starzap_$version.dsc"; do
  [ -f "$out/$file" ] || { echo "FAIL: no $file: not a source package with an upstream tarball" >&2; exit 1; }
done

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

contents=$(dpkg-deb -c "$deb" | awk '{print $1, $2, $NF}')
expected_files=(./usr/games/starzap ./usr/share/applications/starzap.desktop
  ./usr/share/icons/hicolor/scalable/apps/starzap.svg ./usr/share/man/man6/starzap.6.gz
  ./usr/share/metainfo/io.github.starzap.starzap.metainfo.xml
  ./usr/share/doc/starzap/copyright ./usr/share/doc/starzap/changelog.Debian.gz)
for asset in ship.gif beam.gif enemy.gif moon.gif planet.gif gas_giant.gif nebula.jpg icon.png \
  gm.zunt zp.zunt bm.zunt; do
  expected_files+=("./usr/share/games/starzap/$asset")
done
for size in 16 24 32 48 64 128 256; do
  expected_files+=("./usr/share/icons/hicolor/${size}x${size}/apps/starzap.png")
done
# The README and docs/, which the manual page points to (compressed where they are large).
expected_files+=(./usr/share/doc/starzap/README.md.gz ./usr/share/doc/starzap/docs/player-files.md.gz)
for file in "${expected_files[@]}"; do
  mode=-rw-r--r--
  [ "$file" != ./usr/games/starzap ] || mode=-rwxr-xr-x
  grep -qxF -- "$mode root/root $file" <<<"$contents" || fail "not in the package as $mode root/root: $file"
done
# The window icon's larger sizes are the menu's icons of those sizes, installed once.
for size in 64 128; do
  grep -qxF -- "lrwxrwxrwx root/root ../../icons/hicolor/${size}x${size}/apps/starzap.png" \
    <<<"$(dpkg-deb -c "$deb" | awk -v f="./usr/share/games/starzap/icon-$size.png" '$6 == f {print $1, $2, $NF}')" ||
    fail "icon-$size.png is not a link to the ${size}x${size} menu icon"
done
# Nothing of a plain install or of the build may slip in.
grep -E ' \./usr/(bin|share/starzap|lib|include)/|/generate/|\.(in|a|o)$' <<<"$contents" &&
  fail "files outside the games layout"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 \
  libsndfile1 libfontconfig1 libx11-6 libxext6 fonts-liberation2; do
  grep -qF "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
grep -qx 'Exec=/usr/games/starzap' "$unpacked/usr/share/applications/starzap.desktop" ||
  fail "the menu entry does not start /usr/games/starzap"
desktop-file-validate "$unpacked/usr/share/applications/starzap.desktop" || fail "desktop-file-validate"
metainfo=$unpacked/usr/share/metainfo/io.github.starzap.starzap.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# The game's version is everywhere it is written; the package's begins with it.
package_upstream=${version#*:}
[ "${package_upstream%-*}" = "$upstream" ] ||
  fail "the package's version $version is not of the game's $upstream"
grep -m 1 '<release ' "$metainfo" | grep -qF "<release version=\"$upstream\"" ||
  fail "the AppStream data's newest release is not $upstream: $(grep -m 1 '<release ' "$metainfo")"
zcat "$unpacked/usr/share/man/man6/starzap.6.gz" | grep -q "^\.TH STARZAP 6 .*\"starzap $upstream\"" ||
  fail "the manual page is not of version $upstream"
"$unpacked/usr/games/starzap" --version | grep -qx "starzap $upstream" || fail "--version is not $upstream"
# The libraries loaded at run time are those the binary's .note.dlopen names, and Depends names
# their packages.
loaded=$(grep -rhoE 'SDL_LoadObject\("[^"]+"\)' platform app | sed 's/.*("\(.*\)")/\1/' | LC_ALL=C sort -u)
noted=$(scripts/dlopen-sonames.py "$unpacked/usr/games/starzap") || fail "no readable .note.dlopen"
[ "$loaded" = "$noted" ] || fail "the binary loads $(echo $loaded) at run time, its .note.dlopen names $(echo $noted)"
file "$unpacked/usr/games/starzap" | grep -q 'pie executable.*, stripped' ||
  fail "not a stripped position-independent executable: $(file "$unpacked/usr/games/starzap")"
# Every protection dpkg-buildflags' hardening=+all gives a C++ program must be there.
# (Control-flow protection is not among them before dpkg 1.22.)
hardening-check --nocfprotection "$unpacked/usr/games/starzap" || fail "hardening-check"

# Every tag fails but one, which only the maintainer can answer: the ITP bug the first upload
# closes (docs/packaging.md). It is suppressed here, not overridden in the package, so that the
# maintainer's own lintian still shows it.
lintian -EvIL +pedantic --fail-on error,warning,info,pedantic,experimental \
  --suppress-tags initial-upload-closes-no-bugs "$changes" || fail "lintian"

[ "$failed" -eq 0 ] || exit 1
echo "$changes"
