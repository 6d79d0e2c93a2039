#!/bin/bash
# The start scene on three screens: 1024x768 and 1920x1080 at 96 dpi, 3840x2160 at 192 dpi
# (the desktop's Xft.dpi). Everywhere the ship stands at the bottom middle, the menu is
# readable at the left and no caption runs out of its label; the 192-dpi screen shows the
# 1920x1080 layout at exactly twice the size.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy

# Measures the scene in one screenshot: prints "name value..." lines, fails on what is wrong.
# Arguments: the picture, its width and height, and how many times the standard size it is.
measure() {
  convert "$1" -depth 8 rgb:"$E2E_TMP/shot.rgb" || e2e_fail "cannot read the screenshot"
  "$E2E_PYTHON" - "$E2E_TMP/shot.rgb" "$2" "$3" "$4" <<'PY'
import sys
path, W, H, s = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
data = open(path, "rb").read()
tpp = 15 / s
px = lambda twips: round(twips / tpp)
failed = []

def pixel(x, y):
    i = (y * W + x) * 3
    return data[i], data[i + 1], data[i + 2]

def bbox(x0, y0, x1, y1, test):
    xs, ys = [], []
    for y in range(max(0, y0), min(H, y1)):
        for x in range(max(0, x0), min(W, x1)):
            if test(*pixel(x, y)):
                xs.append(x); ys.append(y)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None

def count(x0, y0, x1, y1, test):
    return sum(1 for y in range(max(0, y0), min(H, y1)) for x in range(max(0, x0), min(W, x1))
               if test(*pixel(x, y)))

def check(ok, what):
    if not ok:
        failed.append(what)

green = lambda r, g, b: g > 120 and g > r + 40 and g > b + 40 and r + b > 0
yellow = lambda r, g, b: r > 180 and g > 180 and b < 100
bluish = lambda r, g, b: b > 50 and b > g + 20

# The ship: its picture's left edge at the middle, its bottom on the bottom row, 795 x 1275
# twips; the green hull lies a little inside the picture.
ship = bbox(W // 2 - px(1500), H - px(2000), W // 2 + px(1500), H, green)
check(ship is not None, "no ship near the bottom middle")
if ship:
    print("ship", ship[0] - W // 2, H - 1 - ship[3], ship[2] - ship[0] + 1, ship[3] - ship[1] + 1)
    check(0 <= ship[0] - W // 2 <= px(150), f"ship's hull from x {ship[0]}, not just right of {W // 2}")
    check(H - 1 - ship[3] <= px(200), f"ship's hull ends at y {ship[3]}, not near the bottom row {H - 1}")
    check(px(795) * 0.6 <= ship[2] - ship[0] + 1 <= px(795),
          f"ship's hull {ship[2] - ship[0] + 1} pixels wide, not most of {px(795)}")

# The yellow menu commands: each caption inside its label, none reaching past the column.
menu = [("Label10", 1920, 255), ("Label3", 2280, 255), ("Label9", 2640, 255),
        ("Label8", 3000, 255), ("Label21", 3360, 495), ("Label22", 3960, 375),
        ("Label12", 4560, 255), ("Label4", 4920, 225)]
# Exit's label reaches below the frame's bottom line (y 5160), whose random colour may be
# yellow: only the rows above that line are read.
for name, top, height in menu:
    box = bbox(0, px(top), px(1335), px(top + height), yellow)
    check(box is not None, f"{name}: no yellow text")
    if box:
        print(name, box[0], box[1] - px(top), box[2], box[3] - px(top))
        check(box[2] < px(1320) - 1, f"{name}: text reaches the frame at x {box[2]}")
        check(count(0, px(top), px(1335), px(top + height), yellow) > 20 * s * s,
              f"{name}: too little text to read")
spill = count(px(1335), px(1920), px(1335) + px(1500), px(5160), yellow)
check(spill == 0, f"{spill} yellow pixels right of the menu column")

# The nebula, painted from (1000, 1000) twips at its own 12000 x 9000 twips: its blue lies
# within that rectangle and spans as much of it as in the picture (0.77 x 0.41) (sampled every few pixels; the frame lines at
# the left and the ship's blue cockpit at the bottom left out).
step = round(3 * s)
blue = [(x, y) for y in range(0, min(H, px(10300)), step)
        for x in range(px(1400), min(W, px(15000)), step) if bluish(*pixel(x, y))]
check(len(blue) > 0, "no nebula")
if blue:
    x0, x1 = min(p[0] for p in blue), max(p[0] for p in blue)
    y0, y1 = min(p[1] for p in blue), max(p[1] for p in blue)
    check(px(1000) - 1 <= x0 and x1 <= px(13000) + 1 and px(1000) - 1 <= y0 and
          y1 <= px(10000) + 1, f"nebula's blue at x {x0}..{x1}, y {y0}..{y1}: outside its place")
    check(x1 - x0 > px(12000) * 0.65 and y1 - y0 > px(9000) * 0.33,
          f"nebula's blue spans only {x1 - x0} x {y1 - y0} pixels")

for what in failed:
    print("FAIL:", what, file=sys.stderr)
sys.exit(1 if failed else 0)
PY
}

run_phase() {
  local size="$1" dpi="$2" results="$3"
  local w="${size%x*}" h="${size#*x}"
  e2e_start_x "$size"
  e2e_set_dpi "$dpi"
  STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
  e2e_wait_window
  e2e_wait_first_frame
  local shot="$E2E_TMP/shot.png"
  e2e_screenshot "$shot"
  cp "$shot" "${E2E_KEEP_SHOTS:-/dev/null}/$size-$dpi.png" 2>/dev/null
  measure "$shot" "$w" "$h" "$(awk "BEGIN { print $dpi / 96 }")" >"$results/$size-$dpi" ||
    e2e_fail "the scene at $size, $dpi dpi (figures: $(tr '\n' ';' <"$results/$size-$dpi"))"
  echo "ok: the scene at $size, $dpi dpi"
}

if [ "${1:-}" = --phase ]; then
  run_phase "$2" "$3" "$4"
  exit
fi
# Each screen in a shell of its own, with its own X server.
bash "$0" --phase 1024x768 96 "$E2E_TMP" || exit 1
bash "$0" --phase 1920x1080 96 "$E2E_TMP" || exit 1
bash "$0" --phase 3840x2160 192 "$E2E_TMP" || exit 1

# Everything measured on the 192-dpi screen is twice what it is at 96 dpi, to a pixel or two
# (text is rendered at its size, not stretched, so it may differ by a pixel).
"$E2E_PYTHON" - "$E2E_TMP/1920x1080-96" "$E2E_TMP/3840x2160-192" <<'PY' || e2e_fail "not twice the size"
import sys
standard = {l.split()[0]: list(map(int, l.split()[1:])) for l in open(sys.argv[1])}
sharp = {l.split()[0]: list(map(int, l.split()[1:])) for l in open(sys.argv[2])}
bad = [(name, standard[name], sharp.get(name)) for name in standard
       if not sharp.get(name) or any(abs(b - 2 * a) > 3 for a, b in zip(standard[name], sharp[name]))]
for name, a, b in bad:
    print(f"FAIL: {name}: {a} at 96 dpi, {b} at 192 dpi", file=sys.stderr)
sys.exit(1 if bad else 0)
PY
echo "ok: 192 dpi is the 96-dpi scene at twice the size"
