#!/usr/bin/env bash
# A pad's Back (Select) button ends the game as Escape does: the program ends with status 0,
# and its kept game replays to the same end.
set -u
STARZAP_BIN=${STARZAP_VIRTUAL_PAD_BIN:-}
source "$(dirname "$0")/lib.sh"

e2e_start_with_pad
# Not e2e_pad: the game ends on Back before its pump says it took the command.
echo "press back" >&7
e2e_wait_exit 5
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Back did not end the game (status $E2E_STATUS)"
ended=$("$STARZAP_BIN" --replay-last --headless 2>"$E2E_TMP/replay.err") ||
  e2e_fail "the kept game did not replay: $(cat "$E2E_TMP/replay.err")"
echo "$ended" | grep -q '^ended: unloaded' || e2e_fail "the kept game replayed to: $ended"
echo "PASS: Back ended the game; its replay: $(echo "$ended" | grep "^ended")"
