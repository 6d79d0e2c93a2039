#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage from a clean copy of the
# tree (the files git tracks or would track) in OUT/starzap/; the packages, the .changes and
# the build log land in OUT (default build-deb/). Prints the .changes file's path last.
#   scripts/deb.sh [OUT] [dpkg-buildpackage option...]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-deb}")
shift || true

rm -rf "$out"
mkdir -p "$out/starzap"
git ls-files -z --cached --others --exclude-standard |
  xargs -0 -I{} find {} -maxdepth 0 -print0 2>/dev/null |
  tar --null -cf - -T - | tar -xf - -C "$out/starzap"
# A checkout's file times say when it was made; as in an unpacked source package, every file
# takes the changelog's time; dpkg-deb clamps whatever the build makes later to it.
find "$out/starzap" -exec touch --no-dereference \
  --date="@$(dpkg-parsechangelog -l debian/changelog -S Timestamp)" {} +
(cd "$out/starzap" && dpkg-buildpackage -us -uc "$@") >"$out/build.log" 2>&1 || {
  tail -n 60 "$out/build.log"
  echo "FAIL: dpkg-buildpackage, the whole log is $out/build.log" >&2
  exit 1
}
tail -n 12 "$out/build.log" >&2
ls "$out"/starzap_*.changes
