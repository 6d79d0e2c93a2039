#!/usr/bin/env bash
# Builds the Debian packages (scripts/deb.sh) in OUT (default build-deb/) and checks them
# unpacked, never installed: the files and their place, Depends, the menu entry, AppStream data
# and manual page, the version everywhere it is written, the binary's hardening, and lintian on
# the source and both binaries. Prints the .changes file's path last.
#   scripts/check-deb.sh [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-deb}")

changes=$(scripts/deb.sh "$out" -jauto | tail -n 1)
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
deb="$out/starzap_${version}_amd64.deb"
[ -f "$out/starzap-dbgsym_${version}_amd64.deb" ] || { echo "FAIL: no starzap-dbgsym package" >&2; exit 1; }

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

contents=$(dpkg-deb -c "$deb" | awk '{print $1, $2, $NF}')
expected_files=(./usr/games/starzap ./usr/share/applications/starzap.desktop
  ./usr/share/icons/hicolor/scalable/apps/starzap.svg ./usr/share/man/man6/starzap.6.gz
  ./usr/share/metainfo/io.github.starzap.starzap.metainfo.xml
  ./usr/share/doc/starzap/copyright ./usr/share/doc/starzap/changelog.gz)
for asset in ship.gif beam.gif enemy.gif moon.gif planet.gif gas_giant.gif nebula.jpg icon.png \
  gm.zunt zp.zunt bm.zunt; do
  expected_files+=("./usr/share/games/starzap/$asset")
done
for size in 16 24 32 48 64 128 256; do
  expected_files+=("./usr/share/icons/hicolor/${size}x${size}/apps/starzap.png")
done
for file in "${expected_files[@]}"; do
  mode=-rw-r--r--
  [ "$file" != ./usr/games/starzap ] || mode=-rwxr-xr-x
  grep -qxF -- "$mode root/root $file" <<<"$contents" || fail "not in the package as $mode root/root: $file"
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
# The newest release of the AppStream data is the changelog's, on the changelog's day.
released=$(date -u -d "$(dpkg-parsechangelog -l debian/changelog -S Date)" +%F)
grep -m 1 '<release ' "$metainfo" | grep -qF "<release version=\"$version\" date=\"$released\"" ||
  fail "the AppStream data's newest release is not $version of $released: $(grep -m 1 '<release ' "$metainfo")"
zcat "$unpacked/usr/share/man/man6/starzap.6.gz" | grep -q "^\.TH STARZAP 6 .*\"starzap $version\"" ||
  fail "the manual page is not of version $version"
"$unpacked/usr/games/starzap" --version | grep -qx "starzap $version" || fail "--version is not $version"
file "$unpacked/usr/games/starzap" | grep -q 'pie executable.*, stripped' ||
  fail "not a stripped position-independent executable: $(file "$unpacked/usr/games/starzap")"
# Every protection dpkg-buildflags' hardening=+all gives a C++ program must be there.
# (Control-flow protection is not among them before dpkg 1.22.)
hardening-check --nocfprotection "$unpacked/usr/games/starzap" || fail "hardening-check"

lintian -EvIL +pedantic --fail-on error,warning,info,pedantic,experimental "$changes" || fail "lintian"

[ "$failed" -eq 0 ] || exit 1
echo "$changes"
