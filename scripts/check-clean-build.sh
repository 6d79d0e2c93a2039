#!/usr/bin/env bash
# A packager's check before an upload, too long for CI: builds the source package
# (scripts/deb.sh -S) and then, in a clean Debian 12 chroot that has only the Build-Depends,
# the package as uploaded (its Debian revision) and as a binNMU of it (+b1, binary only);
# runs lintian on the .changes and the .dsc, and piuparts (install, upgrade and removal in a
# clean chroot) on the binary package. The results land in OUT (default build-clean/).
# Needs root and scripts/setup.sh package; the chroot's base is made once, in
# STARZAP_CHROOT_BASE (default /var/cache/pbuilder/starzap-bookworm.tgz).
#   scripts/check-clean-build.sh [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-clean}")
base=${STARZAP_CHROOT_BASE:-/var/cache/pbuilder/starzap-bookworm.tgz}
step() { echo "==== $* ($(date -u +%T))"; }

if [ ! -f "$base" ]; then
  step "the chroot's base: $base"
  pbuilder create --distribution bookworm --basetgz "$base" --debootstrapopts --variant=buildd \
    >"$(dirname "$base")/$(basename "$base" .tgz).log" 2>&1
fi

step "source package"
scripts/deb.sh "$out/source" -S -d >/dev/null
dsc=$(ls "$out"/source/starzap_*.dsc)
version=$(dpkg-parsechangelog -l debian/changelog -S Version)

build() {  # NAME [pbuilder option...]
  local name=$1
  shift
  mkdir -p "$out/$name"
  pbuilder build --basetgz "$base" --buildresult "$out/$name" "$@" "$dsc" \
    >"$out/$name.log" 2>&1 || {
    tail -n 40 "$out/$name.log"
    echo "FAIL: the $name build, the whole log is $out/$name.log" >&2
    exit 1
  }
}

step "build of $version in a clean chroot"
build revision
# A binNMU rebuilds the same source with a version of its own, +b1, written in the changelog
# only in the build; the game's own version must not change with it.
hooks=$(mktemp -d)
trap 'rm -rf "$hooks"' EXIT
cat >"$hooks/A10binnmu" <<HOOK
#!/bin/sh
set -e
cd /build/starzap-*/
{
  printf 'starzap ($version+b1) unstable; urgency=low, binary-only=yes\n\n'
  printf '  * Binary-only non-maintainer upload for amd64; no source changes.\n'
  printf '  * A rebuild, to check that a binNMU builds.\n\n'
  printf ' -- Starzap packaging check <starzap@users.noreply.github.com>  %s\n\n' "\$(date -R)"
  cat debian/changelog
} >debian/changelog.binnmu
mv debian/changelog.binnmu debian/changelog
HOOK
chmod +x "$hooks/A10binnmu"
step "binNMU build of $version+b1 in a clean chroot"
# pbuilder copies the results the .changes of the source's version lists, so the binNMU's
# .changes takes that name.
build binnmu --binary-arch --hookdir "$hooks" \
  --debbuildopts "--changes-file=../starzap_${version}_amd64.changes"

failed=0
for deb in "$out/revision/starzap_${version}_amd64.deb" "$out/binnmu/starzap_${version}+b1_amd64.deb"; do
  [ -f "$deb" ] || { echo "FAIL: no $deb" >&2; failed=1; continue; }
  unpacked=$(mktemp -d)
  dpkg-deb -x "$deb" "$unpacked"
  echo "$(basename "$deb"): $("$unpacked/usr/games/starzap" --version)"
  rm -rf "$unpacked"
done

step lintian
# As in check-deb.sh, the missing ITP bug is the maintainer's to answer (docs/packaging.md).
lintian -EvIL +pedantic --fail-on error,warning,info,pedantic,experimental \
  --suppress-tags initial-upload-closes-no-bugs \
  "$out/revision/starzap_${version}_amd64.changes" "$out/revision/starzap_$version.dsc" ||
  failed=1

step piuparts
piuparts --basetgz "$base" --distribution bookworm \
  "$out/revision/starzap_${version}_amd64.deb" >"$out/piuparts.log" 2>&1 || {
  tail -n 40 "$out/piuparts.log"
  echo "FAIL: piuparts, the whole log is $out/piuparts.log" >&2
  failed=1
}
grep -h 'INFO: PASS' "$out/piuparts.log" || true
[ "$failed" -eq 0 ] || exit 1
step finished
