#!/bin/bash
# Under a compositor (xcompmgr, with openbox) the full-screen window does not ask to be left
# alone by it, so see-through mode shows the window below through the black field; switched
# off, the window is opaque again.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

# The field's right edge beyond the nebula, where only a star or two passes.
FIELD="880 560 144 200"
RED='r > 60 && g < 40 && b < 40'
HELPER_PIDS=()
trap 'for pid in "${HELPER_PIDS[@]}"; do kill "$pid" 2>/dev/null; done; e2e_cleanup' EXIT

red_pixels() {
  e2e_screenshot "$E2E_TMP/shot.png"
  e2e_count "$E2E_TMP/shot.png" $FIELD "$RED"
}
field_red() { [ "$(red_pixels)" -gt 25000 ]; }
field_not_red() { [ "$(red_pixels)" -eq 0 ]; }

command -v xcompmgr >/dev/null || e2e_fail "xcompmgr is not installed (scripts/setup.sh)"
e2e_start_x
e2e_start_wm
xcompmgr >"$E2E_TMP/xcompmgr.log" 2>&1 &
HELPER_PIDS+=($!)
# A red window over the whole screen, below the game.
rm -f "$E2E_TMP/red-mapped"
"$E2E_PYTHON" - "$E2E_TMP/red-mapped" <<'PY' &
import sys
from Xlib import X, display
d = display.Display()
screen = d.screen()
window = screen.root.create_window(0, 0, screen.width_in_pixels, screen.height_in_pixels, 0,
                                   screen.root_depth, background_pixel=0xC00000,
                                   event_mask=X.StructureNotifyMask)
window.map()
d.sync()
while d.next_event().type != X.MapNotify:
    pass
open(sys.argv[1], "w").close()
while True:
    d.next_event()
PY
HELPER_PIDS+=($!)
e2e_wait_for 10 "the red window" test -e "$E2E_TMP/red-mapped"

STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
xprop -id "$E2E_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN ||
  e2e_fail "not full screen: $(xprop -id "$E2E_WINDOW" _NET_WM_STATE)"
# SDL asks compositors to leave its windows alone unless told otherwise; some do, and the
# see-through mode would show nothing there.
bypass=$(xprop -id "$E2E_WINDOW" _NET_WM_BYPASS_COMPOSITOR)
[[ $bypass == *"not found"* || $bypass == *"no such atom"* ]] || e2e_fail "the window asks to bypass the compositor: $bypass"
e2e_wait_for 10 "the black field, opaque" field_not_red

e2e_click_menu see-through
e2e_wait_for 10 "the red window to show through the field" field_red
echo "ok: see-through under a compositor shows the window below ($(red_pixels) of 28800)"

e2e_click_menu see-through
e2e_wait_for 10 "the field to be opaque again" field_not_red
echo "ok: switched off, the window is opaque again"
