#!/usr/bin/env bash
# Builds the Debian source and binary packages from a clean copy of the tree (the files git
# tracks or would track): the upstream tarball starzap_VERSION.orig.tar.xz of that copy without
# debian/, then dpkg-buildpackage in OUT/starzap-VERSION/. The tarballs, .dsc, packages, .changes
# and the build log land in OUT (default build-deb/). Prints the .changes file's path last.
#   scripts/deb.sh [OUT] [dpkg-buildpackage option...]     (-S for the source package alone)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-deb}")
shift || true

# The game owns its version; the package's is that version and a Debian revision.
upstream=$(sed -n 's/^project(starzap VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
package_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
package_upstream=${package_version#*:}
package_upstream=${package_upstream%-*}
if [ "$package_upstream" != "$upstream" ]; then
  echo "FAIL: debian/changelog packages $package_version, the game is $upstream" >&2
  exit 1
fi

tree="$out/starzap-$upstream"
rm -rf "$out"
mkdir -p "$tree"
git ls-files -z --cached --others --exclude-standard |
  xargs -0 -I{} find {} -maxdepth 0 -print0 2>/dev/null |
  tar --null -cf - -T - | tar -xf - -C "$tree"
# A checkout's modes follow the umask and its file times say when it was made; as in an
# unpacked source package, modes are the plain ones and every file takes the changelog's time
# (dpkg-deb clamps whatever the build makes later to it).
epoch=$(dpkg-parsechangelog -l debian/changelog -S Timestamp)
chmod -R u=rwX,go=rX "$tree"
find "$tree" -exec touch --no-dereference --date="@$epoch" {} +
# The upstream tarball: the game's own files, in name order, owned by root, one time, one mode.
tar -C "$out" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$epoch" --format=gnu \
  --exclude="starzap-$upstream/debian" -cf - "starzap-$upstream" |
  xz -6 --threads=1 >"$out/starzap_$upstream.orig.tar.xz"

(cd "$tree" && dpkg-buildpackage -us -uc "$@") >"$out/build.log" 2>&1 || {
  tail -n 60 "$out/build.log"
  echo "FAIL: dpkg-buildpackage, the whole log is $out/build.log" >&2
  exit 1
}
tail -n 12 "$out/build.log" >&2
ls "$out"/starzap_*.changes
