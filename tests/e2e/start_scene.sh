# The scene right after start-up, on a bare X server and under a window manager: black field,
# nebula, ship on the bottom edge, menu at the left, enemy entering at the top; then a close
# from the desktop ends the program with status 0.
source "$(dirname "$0")/lib.sh"

check_scene() {
  local shot="$E2E_TMP/start.png"
  e2e_screenshot "$shot"
  cp "$shot" "${E2E_KEEP_SHOT:-/dev/null}" 2>/dev/null

  # Black field: the right edge beyond the nebula, where only a star or two may pass.
  local black
  black=$(e2e_count "$shot" 880 560 144 200 'r < 16 && g < 16 && b < 16')
  [ "$black" -gt 25000 ] || e2e_fail "field not black: $black of 28800 pixels"

  # The nebula Form_Resize paints at (1000, 1000) twips: blue and violet, right of the menu.
  local nebula
  nebula=$(e2e_count "$shot" 100 67 766 600 'b > 50 && b > g + 20')
  [ "$nebula" -gt 30000 ] || e2e_fail "no nebula: $nebula bluish pixels"

  # The ship's left edge at the middle (512 px), its bottom on the bottom row.
  local ship left_of_ship bottom
  ship=$(e2e_count "$shot" 512 682 53 86 'g > r + 30 && g > b + 30')
  left_of_ship=$(e2e_count "$shot" 440 682 72 86 'g > r + 30 && g > b + 30')
  bottom=$(e2e_count "$shot" 512 740 53 28 'r + g + b > 60')
  [ "$ship" -gt 300 ] || e2e_fail "no green ship at the bottom middle: $ship pixels"
  [ "$left_of_ship" -eq 0 ] || e2e_fail "ship reaches left of the middle: $left_of_ship pixels"
  [ "$bottom" -gt 30 ] || e2e_fail "ship does not reach the bottom edge: $bottom pixels"

  # Yellow menu commands in the left column.
  local menu
  menu=$(e2e_count "$shot" 0 128 90 213 'r > 180 && g > 180 && b < 100')
  [ "$menu" -gt 150 ] || e2e_fail "no yellow menu text: $menu pixels"

  # The enemy's lower part at the top edge: its bottom is at row 11 at start, and it falls
  # some 17 rows a second while a busy machine takes the screenshot.
  local enemy
  enemy=$(e2e_count "$shot" 456 0 37 30 'r > 60 && r < 230 && r - b < 40 && b - r < 40')
  [ "$enemy" -gt 10 ] || e2e_fail "no grey enemy at the top edge: $enemy pixels"
}

game_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$E2E_WINDOW" ]; }

run_phase() {
  e2e_start_x
  [ "$1" = openbox ] && e2e_start_wm
  STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
  e2e_wait_window
  e2e_wait_first_frame
  check_scene
  if [ "$1" = openbox ]; then
    # openbox gives alt+F4 to the focused window only.
    e2e_wait_for 10 "the game's window to take the focus" game_has_focus
    e2e_key alt+F4
  else
    e2e_close_window
  fi
  e2e_wait_exit 10
  [ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS after a close: $(e2e_game_stderr)"
  echo "ok: start scene ($1)"
}

if [ "${1:-}" = --phase ]; then
  run_phase "$2"
else
  # Each phase in a shell of its own, with its own X server.
  bash "$0" --phase bare || exit 1
  bash "$0" --phase openbox || exit 1
fi
