#!/bin/bash
# A copy of the program without its pictures, or with one of them gone, says which files are
# missing and where it looked, and ends with status 1 before it opens any window (there is no
# display here to open one on).
source "$(dirname "$0")/lib.sh"

copy="$E2E_TMP/copy"
mkdir -p "$copy"
cp "$STARZAP_BIN" "$copy/starzap"

expect_refusal() {  # what, missing-files text
  local status=0
  (cd "$E2E_TMP" && "$copy/starzap") >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
  [ "$status" = 1 ] || e2e_fail "$1: exit status $status, not 1: $(cat "$E2E_TMP/err")"
  grep -qF "starzap: broken install: $2 not found in " "$E2E_TMP/err" ||
    e2e_fail "$1: the missing files are not named: $(cat "$E2E_TMP/err")"
  grep -qF "looked in $copy/assets/, $copy/../share/games/starzap/, $copy/../share/starzap/, " \
    "$E2E_TMP/err" ||
    e2e_fail "$1: where it looked is not said: $(cat "$E2E_TMP/err")"
  if grep -q "display" "$E2E_TMP/err"; then e2e_fail "$1: it tried to open a window"; fi
  echo "$1: $(cat "$E2E_TMP/err")"
}

expect_refusal "no pictures at all" \
  "beam.gif, enemy.gif, gas_giant.gif, moon.gif, nebula.jpg, planet.gif, ship.gif"

cp -r "$(dirname "$STARZAP_BIN")/assets" "$copy/assets"
rm "$copy/assets/ship.gif"
mkdir "$copy/assets/enemy.gif.tmp" && rm "$copy/assets/enemy.gif" && mv "$copy/assets/enemy.gif.tmp" "$copy/assets/enemy.gif"
expect_refusal "the ship gone, the enemy a folder" "enemy.gif, ship.gif"
echo "PASS"
