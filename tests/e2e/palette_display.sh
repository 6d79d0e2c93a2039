#!/bin/bash
# On a display of 8-bit colour, which SDL cannot draw the game into, the game says what depth it
# needs and exits with status 1 instead of staying alive drawing nothing.
source "$(dirname "$0")/lib.sh"

e2e_start_x 1024x768 8
e2e_start_game
e2e_wait_exit 20
[ "$E2E_STATUS" = 1 ] || e2e_fail "exit status $E2E_STATUS on an 8-bit display: $(e2e_game_stderr)"
grep -qF "starzap: the display has no true-colour visual; the game needs a display of 16-bit colour or more" \
  "$E2E_TMP/game.err" || e2e_fail "no word of the depth needed: $(e2e_game_stderr)"
echo "PASS"
