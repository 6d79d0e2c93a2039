# The sky moves in the real window: stars fall, the frame lines flicker away from their start
# blue, and the red instruction line slides once across the field and is gone.
source "$(dirname "$0")/lib.sh"

# Mean row of the pixels of a region (x y w h) that satisfy a condition on r, g, b, or "none".
mean_row() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 txt:- | tail -n +2 |
    sed -E 's/^[0-9]+,([0-9]+): \(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3 \4/' |
    awk -v top="$3" "{ y = \$1; r = \$2; g = \$3; b = \$4; if ($6) { n++; sum += y } }
      END { if (n) printf \"%d\n\", top + sum / n; else print \"none\" }"
}

e2e_start_x
STARZAP_FIRST_FRAME_STAMP=1 e2e_start_game
e2e_wait_window
e2e_wait_first_frame
started=$(e2e_now_ms)

first="$E2E_TMP/first.png"
second="$E2E_TMP/second.png"
sleep 1
first_at=$(e2e_now_ms)
e2e_screenshot "$first"
sleep 1
e2e_screenshot "$second"
# A busy machine may take the screenshots further apart than a second: the bound below is for
# the most time that can have passed between them.
apart=$(($(e2e_now_ms) - first_at))

# Two grey stars that keep their columns for their first seconds: 528 px, 25 twips a tick
# (5/3 px), and 792 px, 75 twips a tick (5 px). Ticks come 100 ms apart at the most often, and
# the game may tick less often than that, but not stop.
for row in "528 5" "792 15"; do
  read -r column px_per_3_ticks <<<"$row"
  grey='r == 128 && g == 128 && b == 128'
  before=$(mean_row "$first" "$column" 0 10 768 "$grey")
  after=$(mean_row "$second" "$column" 0 10 768 "$grey")
  [ "$before" != none ] && [ "$after" != none ] ||
    e2e_fail "no grey star in the column at $column px: rows $before, $after"
  fallen=$((after - before))
  most=$(((apart / 100 + 3) * px_per_3_ticks / 3))
  [ "$fallen" -ge 3 ] && [ "$fallen" -le "$most" ] ||
    e2e_fail "the star at $column px moved $fallen px in $apart ms (from row $before; at most $most)"
done
echo "ok: stars fall"

# The five frame lines, two pixels wide; each sample lies on one of them (x y w h).
for segment in "5 32 76 1" "88 40 1 60" "5 112 76 1" "88 120 1 200" "5 344 76 1"; do
  read -r x y w h <<<"$segment"
  blue=$(e2e_count "$second" "$x" "$y" "$w" "$h" 'r == 0 && g == 0 && b == 255')
  [ "$blue" -eq 0 ] || e2e_fail "frame line at $segment still has $blue start-blue pixels"
  mid_x=$((x + w / 2)) mid_y=$((y + h / 2))
  was=$(e2e_pixel "$first" "$mid_x" "$mid_y")
  now=$(e2e_pixel "$second" "$mid_x" "$mid_y")
  [ "$now" != "0 0 0" ] || e2e_fail "frame line at $segment is not drawn"
  [ "$was" != "$now" ] || e2e_fail "frame line at $segment kept its colour $now for a second"
done
echo "ok: frame flickers"

# The instruction line: red text in the band at 344 px, sliding 100 twips a tick. It leaves the
# window at the 229th tick, about 23 s after start-up, and never comes back.
red='r > 230 && g < 40 && b < 40'
shown=$(e2e_count "$second" 0 344 1024 34 "$red")
[ "$shown" -gt 50 ] || e2e_fail "no red instruction line at start-up: $shown pixels"
shot="$E2E_TMP/ticker.png"
sleep 17
while :; do
  e2e_screenshot "$shot"
  [ "$(e2e_count "$shot" 0 344 1024 34 "$red")" -eq 0 ] && break
  # 23 s at full speed; a busy machine ticks less often.
  [ $(($(e2e_now_ms) - started)) -lt 60000 ] || e2e_fail "the instruction line is still there at 60 s"
  sleep 0.5
done
gone_at=$(($(e2e_now_ms) - started))
[ "$gone_at" -ge 20000 ] || e2e_fail "the instruction line left too early, at $gone_at ms"
sleep 2
e2e_screenshot "$shot"
[ "$(e2e_count "$shot" 0 344 1024 34 "$red")" -eq 0 ] || e2e_fail "the instruction line came back"
echo "ok: instruction line gone at about $gone_at ms"

e2e_close_window
e2e_wait_exit 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS after a close: $(e2e_game_stderr)"
