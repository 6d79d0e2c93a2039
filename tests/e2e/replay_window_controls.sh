#!/bin/bash
# A replay in the window answers its viewer: Escape and the window's close end a ten-minute
# journal at once, and 100,000 resizes at one instant play through in moments.
source "$(dirname "$0")/lib.sh"

export STARZAP_FIRST_FRAME_STAMP=1
long="$E2E_TMP/long.journal"
resizes="$E2E_TMP/resizes.journal"
"$E2E_PYTHON" - "$long" "$resizes" <<'PY'
import sys
head = "starzap-journal 1\n0 size 1024 768\n0 start\n"
with open(sys.argv[1], "w") as out:
    out.write(head + "".join(f"{t} ticks\n" for t in range(100, 600001, 100)))
with open(sys.argv[2], "w") as out:
    out.write(head + "100 resize\n" * 100000 + "200 ticks\n300 close\n")
PY

# Starts a replay of the journal in the window and waits for its first frame.
start_replay() {
  e2e_start_game "$E2E_TMP/work" --replay "$1"
  e2e_wait_window
  e2e_wait_first_frame
}

# Ends the replay the given way and checks it ended at once, cleanly.
end_replay_by() {
  local before
  before=$(e2e_now_ms)
  "$@"
  e2e_wait_exit 3
  [ "$E2E_STATUS" = 0 ] || e2e_fail "$* did not end the replay (status $E2E_STATUS): $(e2e_game_stderr)"
  grep -q '^ended: the replay was stopped before its end$' "$E2E_TMP/game.out" ||
    e2e_fail "$* ended the replay otherwise: $(cat "$E2E_TMP/game.out")"
  echo "$*: replay ended in $(($(e2e_now_ms) - before)) ms"
}

escape() {
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
  e2e_key Escape
}

e2e_start_x
start_replay "$long"
end_replay_by escape
start_replay "$long"
end_replay_by e2e_close_window

before=$(e2e_now_ms)
e2e_start_game "$E2E_TMP/work" --replay "$resizes"
e2e_wait_exit 30
[ "$E2E_STATUS" = 0 ] || e2e_fail "100,000 resizes: status $E2E_STATUS: $(e2e_game_stderr)"
grep -q '^ended: the desktop closed the window$' "$E2E_TMP/game.out" ||
  e2e_fail "100,000 resizes ended otherwise: $(cat "$E2E_TMP/game.out")"
echo "100,000 resizes replayed in the window in $(($(e2e_now_ms) - before)) ms"
echo "PASS"
