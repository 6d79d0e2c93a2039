#!/bin/bash
# What the program prints on request (--scores, --help, --version) into a full disk is said to
# have failed, with status 1, rather than lost with status 0.
source "$(dirname "$0")/lib.sh"

for option in --scores --help --version; do
  status=0
  "$STARZAP_BIN" "$option" >/dev/full 2>"$E2E_TMP/err" || status=$?
  [ "$status" = 1 ] || e2e_fail "$option >/dev/full: status $status: $(cat "$E2E_TMP/err")"
  grep -qF "starzap: cannot write to standard output: No space left on device" "$E2E_TMP/err" ||
    e2e_fail "$option >/dev/full said: $(cat "$E2E_TMP/err")"
  echo "$option >/dev/full: status 1, $(cat "$E2E_TMP/err")"
done
echo "PASS"
