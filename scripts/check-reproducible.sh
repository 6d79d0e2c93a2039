#!/usr/bin/env bash
# Builds the Debian packages a second time, in another folder at another depth, later, under
# another umask, time zone and locale, and without the tests, and checks that both .debs are
# byte for byte those of the first build. On a difference it shows it with diffoscope (or
# dpkg-deb's listings where diffoscope is missing).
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
for deb in "$first"/*.deb; do
  other="$second/$(basename "$deb")"
  if cmp -s "$deb" "$other"; then
    echo "identical: $(basename "$deb") ($(sha256sum <"$deb" | cut -c1-16))"
    continue
  fi
  status=1
  echo "FAIL: $(basename "$deb") differs between $first and $second" >&2
  if command -v diffoscope >/dev/null; then
    diffoscope "$deb" "$other" || true
  else
    diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$other") || true
  fi
done
exit "$status"
