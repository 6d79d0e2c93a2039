#!/usr/bin/env bash
# With only a pad the game-over box can be closed: 26 missed shots from the south button bring
# the box up; P does nothing while it is open (nor does a south button held as it opened);
# Start pressed and released closes it, and the game ends with status 0.
set -u
STARZAP_BIN=${STARZAP_VIRTUAL_PAD_BIN:-}
source "$(dirname "$0")/lib.sh"

BOX_REGION="312 284 400 200"

e2e_start_with_pad

# The enemy starts left of the ship's column: every shot misses, and the 26th ends the game.
# The last press is held while the box comes up.
box_or_end() {
  kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended without its box"
  e2e_box_showing $BOX_REGION
}
for shots in $(seq 25); do
  e2e_pad press a
  e2e_pad release a
done
e2e_pad press a
shots=26
e2e_wait_for 10 "the game-over box after $shots shots" box_or_end
e2e_pad release a
e2e_key p
sleep 0.5
box_or_end || e2e_fail "the box closed on the release of a press from play, or on P"
e2e_pad press start
sleep 0.3
box_or_end || e2e_fail "the box closed before Start was released"
e2e_pad release start
e2e_wait_exit 5
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "the game's exit status was $E2E_STATUS"
echo "PASS: game over after $shots shots from the pad; P and a held button leave the box; Start closes it"
