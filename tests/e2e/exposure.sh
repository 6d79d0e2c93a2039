#!/bin/bash
# Under openbox, a small window opened over the field for a moment and closed again takes the
# painted nebula with it only where it lay: the rest of the picture stays.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

NEBULA='b > 50 && b > g + 20'
# The small window: 200x80 at (400, 300), in the nebula's middle, mid grey.
COVER="400 300 200 80"
COVER_GREY='r == 96 && g == 96 && b == 96'
COVER_PID=""
trap '[ -n "$COVER_PID" ] && kill "$COVER_PID" 2>/dev/null; e2e_cleanup' EXIT

# Nebula pixels of the picture's area (x 67 to 867, y 67 to 667) outside the cover, and inside.
nebula_outside() {
  echo $(($(e2e_count "$1" 67 67 800 600 "$NEBULA") - $(e2e_count "$1" $COVER "$NEBULA")))
}
cover_shows() {
  e2e_screenshot "$E2E_TMP/covered.png"
  [ "$(e2e_count "$E2E_TMP/covered.png" $COVER "$COVER_GREY")" -gt 15000 ]
}
cover_gone() {
  e2e_screenshot "$E2E_TMP/after.png"
  [ "$(e2e_count "$E2E_TMP/after.png" $COVER "$COVER_GREY")" -eq 0 ]
}

e2e_start_x
e2e_start_wm
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
e2e_screenshot "$E2E_TMP/before.png"
before=$(nebula_outside "$E2E_TMP/before.png")
[ "$before" -gt 25000 ] || e2e_fail "no nebula at start: $before bluish pixels"
covered=$(e2e_count "$E2E_TMP/before.png" $COVER "$NEBULA")
[ "$covered" -gt 4000 ] || e2e_fail "little nebula where the window will lie: $covered pixels"

"$E2E_PYTHON" - $COVER <<'PY' &
import sys
from Xlib import X, display
x, y, w, h = map(int, sys.argv[1:5])
d = display.Display()
screen = d.screen()
# Override-redirect: it lies on top at once, wherever the window manager would put it.
window = screen.root.create_window(x, y, w, h, 0, screen.root_depth,
                                   background_pixel=0x606060, override_redirect=True)
window.map()
d.sync()
while True:
    d.next_event()
PY
COVER_PID=$!
e2e_wait_for 10 "the small window over the field" cover_shows
kill "$COVER_PID"
wait "$COVER_PID" 2>/dev/null
COVER_PID=""
e2e_wait_for 10 "the small window to go" cover_gone

# Stars and planets crossing the picture black out their tracks meanwhile: a few thousand
# pixels on a busy machine. Redrawing the whole window would take all of it.
after=$(nebula_outside "$E2E_TMP/after.png")
[ "$after" -gt $((before * 2 / 3)) ] ||
  e2e_fail "the nebula outside the uncovered area went: $before bluish pixels, then $after"
inside=$(e2e_count "$E2E_TMP/after.png" $COVER "$NEBULA")
[ "$inside" -lt 1500 ] || e2e_fail "the nebula is still painted where the window lay: $inside"
echo "ok: only the uncovered area lost the painted picture ($before, then $after bluish pixels)"
