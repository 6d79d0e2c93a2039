#!/usr/bin/env bash
# Builds the Debian package in build-deb/ (cpack -G DEB) and checks it unpacked, never
# installed: its files, its Depends, its menu entry and AppStream data, and lintian.
# Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-deb -G Ninja -DSTARZAP_PACKAGE=ON
ninja -C build-deb
rm -f build-deb/starzap_*.deb
(cd build-deb && cpack -G DEB)
deb=$(ls build-deb/starzap_*_amd64.deb)

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

contents=$(dpkg-deb -c "$deb" | awk '{print $1, $NF}')
expected_files=(
  "-rwxr-xr-x ./usr/games/starzap"
  "-rw-r--r-- ./usr/share/games/starzap/ship.gif"
  "-rw-r--r-- ./usr/share/games/starzap/nebula.jpg"
  "-rw-r--r-- ./usr/share/games/starzap/icon.png"
  "-rw-r--r-- ./usr/share/games/starzap/gm.zunt"
  "-rw-r--r-- ./usr/share/games/starzap/zp.zunt"
  "-rw-r--r-- ./usr/share/games/starzap/bm.zunt"
  "-rw-r--r-- ./usr/share/applications/starzap.desktop"
  "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/starzap.svg"
  "-rw-r--r-- ./usr/share/man/man6/starzap.6.gz"
  "-rw-r--r-- ./usr/share/metainfo/io.github.starzap.starzap.metainfo.xml"
  "-rw-r--r-- ./usr/share/doc/starzap/copyright"
  "-rw-r--r-- ./usr/share/doc/starzap/changelog.gz"
)
for size in 16 24 32 48 64 128 256; do
  expected_files+=("-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/starzap.png")
done
for line in "${expected_files[@]}"; do
  grep -qxF -- "$line" <<<"$contents" || fail "missing from the package: $line"
done
# Nothing of a plain install or of the build may slip in.
grep -E ' \./usr/(bin|share/starzap)/|/generate/|\.desktop\.in$' <<<"$contents" &&
  fail "files outside the games layout"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 \
  libsndfile1 libfontconfig1 fonts-liberation2; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
grep -qx 'Exec=/usr/games/starzap' "$unpacked/usr/share/applications/starzap.desktop" ||
  fail "the menu entry does not start /usr/games/starzap"
desktop-file-validate "$unpacked/usr/share/applications/starzap.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/io.github.starzap.starzap.metainfo.xml" ||
  fail "appstreamcli validate"
zcat "$unpacked/usr/share/man/man6/starzap.6.gz" | grep -q '^\.SH EXIT STATUS' ||
  fail "the manual page is not readable"
file "$unpacked/usr/games/starzap" | grep -q 'pie executable.*, stripped' ||
  fail "the binary is not a stripped position-independent executable: $(file "$unpacked/usr/games/starzap")"

lintian --fail-on error,warning "$deb" || fail "lintian"

[ "$failed" -eq 0 ] || exit 1
echo "$deb"
