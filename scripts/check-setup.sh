#!/usr/bin/env bash
# The setup never removes a package the machine has. A desktop with JACK 2's library
# (libjack-jackd2-0), on which the SDL development packages once pulled JACK 1's and removed
# it, is made from this machine's package state with apt's own simulation: the setup's
# packages taken away, JACK 2's library put in. The setup's install step, simulated against
# that state, must then install everything and remove nothing. Changes nothing on the machine.
#   scripts/check-setup.sh
set -euo pipefail
cd "$(dirname "$0")/.."
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
cp /var/lib/dpkg/status "$state/status"
printf 'Dir::State::status "%s";\n' "$state/status" >"$state/apt.conf"
export APT_CONFIG="$state/apt.conf" DPKG_ADMINDIR="$state"

# Applies apt's simulated ACTION of PACKAGES to the state: the packages it would remove leave
# the status file, those it would install enter it as installed.
apply() {
  local plan
  plan=$(apt-get --simulate -q "$@")
  awk -v gone="$(sed -n 's/^Remv \([^ :]*\).*/\1/p' <<<"$plan" | tr '\n' ' ')" '
    BEGIN { RS = ""; ORS = "\n\n"; split(gone, list, " "); for (i in list) drop[list[i]] = 1 }
    { match($0, /^Package: [^\n]*/); if (!(substr($0, 10, RLENGTH - 9) in drop)) print }
  ' "$state/status" >"$state/status.new"
  sed -n 's/^Inst \([^ :]*\)[^ ]* (\([^ ]*\) .*/\1=\2/p' <<<"$plan" | while read -r wanted; do
    # The archive's record of that version, with the fields dpkg keeps for an installed package.
    apt-cache show "$wanted" | awk '
      /^[A-Za-z-]+:/ { keep = $1 ~ /^(Package|Version|Architecture|Multi-Arch|Essential|Depends|Pre-Depends|Provides|Conflicts|Breaks|Replaces|Maintainer|Description):$/ }
      keep' | sed '/^Package:/a Status: install ok installed'
    echo
  done >>"$state/status.new"
  mv "$state/status.new" "$state/status"
}

setup_packages=$(bash -c 'source <(sed -n "/^play=(/,/^)/p; /^test=(/,/^)/p" scripts/setup.sh); echo "${test[@]}"')
# shellcheck disable=SC2086
apply remove $setup_packages
apply install libjack-jackd2-0
dpkg-query -W -f='${Status}' libjack-jackd2-0 | grep -q 'install ok installed' ||
  { echo "FAIL: the made state lacks libjack-jackd2-0" >&2; exit 1; }

failed=0
for kind in play test; do
  if ! scripts/setup.sh "$kind" --simulate >"$state/$kind.out" 2>&1; then
    echo "FAIL: setup.sh $kind refused, on a machine with libjack-jackd2-0:" >&2
    tail -n 20 "$state/$kind.out" >&2
    failed=1
  elif grep '^Remv ' "$state/$kind.out" >&2; then
    echo "FAIL: setup.sh $kind would remove the packages above" >&2
    failed=1
  elif ! grep -q '^Inst libsdl2-mixer-dev ' "$state/$kind.out"; then
    echo "FAIL: setup.sh $kind would not install the SDL development packages" >&2
    failed=1
  else
    echo "ok: setup.sh $kind installs $(grep -c '^Inst ' "$state/$kind.out") packages" \
      "beside libjack-jackd2-0 and removes none"
  fi
done
exit "$failed"
