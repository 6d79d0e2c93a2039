#!/usr/bin/env bash
# Installs the built packages on this machine and runs their autopkgtests (debian/tests/) with
# the null runner, from the source package of the same build; then removes the game again
# unless it was installed before. Needs root (or sudo).
#   scripts/autopkgtest.sh path/to/starzap_VERSION_ARCH.changes
set -euo pipefail
changes=$(realpath "$1")
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
installed_before=no
dpkg-query -W -f='${Status}' starzap 2>/dev/null | grep -q 'install ok installed' && installed_before=yes

status=0
$sudo autopkgtest "$changes" -- null || status=$?
if [ "$installed_before" = no ]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq starzap >/dev/null
fi
exit "$status"
