#!/usr/bin/env bash
# Takes the screenshots from the real game under Xvfb (1024x768) into docs/screenshots/, for
# the AppStream data once the project has a public address to serve them from: play.png (the
# first hit scored) and paused.png (paused from the menu).
# Usage: scripts/screenshots.sh [path/to/starzap]   (default: build/app/starzap)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$PWD/docs/screenshots
mkdir -p "$out"
export STARZAP_BIN="${1:-build/app/starzap}"
export SCREENSHOTS="$out"
bash -s <<'SHOOT'
source tests/e2e/lib.sh
e2e_start_x
SDL_AUDIODRIVER=dummy STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
# Let the enemy come down into view and the instruction line slide in; three steps left put
# the ship's gun under the enemy's first column, and a shot scores.
sleep 2
e2e_key Left Left Left space
sleep 0.5
e2e_screenshot "$SCREENSHOTS/play.png"
e2e_click 30 135  # "Pause Game"
sleep 0.5
e2e_screenshot "$SCREENSHOTS/paused.png"
e2e_key Escape
e2e_wait_exit 10
SHOOT
# Smaller files for software centres; the pictures are the same.
for shot in "$out"/play.png "$out"/paused.png; do
  convert "$shot" -strip -define png:compression-level=9 "$shot"
done
ls -l "$out"
