#!/usr/bin/env bash
# The frame at the left: by default it takes a new colour at every tick, many times a second;
# with --calm at most three times a second, and still changing. The colour of one pixel of the
# frame line between the two boxes is read from the X server for 5 s in each game.
set -u
source "$(dirname "$0")/lib.sh"

# A pixel of Line6 (y 1680 twips, 112 pixels), left of the menu captions' reach.
FRAME_PIXEL="44 112"

# Plays a game with the options given and writes "CHANGES READS" over 5 s of its frame to
# the file NAME.
frame_changes() {
  local name=$1
  shift
  STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game "$E2E_TMP/work" "$@"
  e2e_wait_window
  e2e_wait_first_frame
  "$E2E_PYTHON" "$E2E_SCREEN" colour-changes 5 $FRAME_PIXEL >"$E2E_TMP/$name"
  kill "$E2E_GAME_PID"
  wait "$E2E_GAME_PID" 2>/dev/null
}

e2e_start_x
frame_changes fast.count
frame_changes calm.count --calm
read -r fast fast_reads <"$E2E_TMP/fast.count"
read -r calm calm_reads <"$E2E_TMP/calm.count"
echo "frame colour changes in 5 s: $fast by default ($fast_reads reads), $calm calm ($calm_reads reads)"
[ "$fast" -ge 50 ] || e2e_fail "the default frame changed colour only $fast times in 5 s"
[ "$calm" -le 16 ] || e2e_fail "the calm frame changed colour $calm times in 5 s"
[ "$calm" -ge 5 ] || e2e_fail "the calm frame changed colour only $calm times in 5 s"
echo "PASS: the frame flickers $fast times in 5 s by default, $calm times calm"
