#!/usr/bin/env bash
# Builds the Debian packages a second time, in another folder at another depth, later, under
# another umask, time zone and locale, and without the tests, and checks that the source
# package (upstream tarball, Debian tarball, .dsc) and both .debs are byte for byte those of the
# first build. On a difference it shows it with diffoscope (or tar's and dpkg-deb's listings
# where diffoscope is missing).
#   scripts/check-reproducible.sh [FIRST_OUT] [SECOND_OUT]
# FIRST_OUT (default build-deb/) is built first unless it holds a build already.
set -euo pipefail
cd "$(dirname "$0")/.."
first=$(realpath -m "${1:-build-deb}")
second=$(realpath -m "${2:-build-deb-again/elsewhere}")

compgen -G "$first/starzap_*.changes" >/dev/null || scripts/deb.sh "$first" >/dev/null
(umask 0002 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS=nocheck \
  scripts/deb.sh "$second" -jauto >/dev/null)

status=0
listing() {
  case "$1" in
    *.deb) dpkg-deb -c "$1" ;;
    *.tar.*) tar -tvf "$1" ;;
    *) cat "$1" ;;
  esac
}
for file in "$first"/*.orig.tar.xz "$first"/*.debian.tar.xz "$first"/*.dsc "$first"/*.deb; do
  other="$second/$(basename "$file")"
  if cmp -s "$file" "$other"; then
    echo "identical: $(basename "$file") ($(sha256sum <"$file" | cut -c1-16))"
    continue
  fi
  status=1
  echo "FAIL: $(basename "$file") differs between $first and $second" >&2
  if [ ! -f "$other" ]; then
    echo "(no $other)" >&2
  elif command -v diffoscope >/dev/null; then
    diffoscope "$file" "$other" || true
  else
    diff <(listing "$file") <(listing "$other") || true
  fi
done
exit "$status"
