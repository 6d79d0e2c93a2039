#!/bin/bash
# Regenerates every picture and sound in assets/ from scratch.
# Needs Debian's python3 with PIL, and sox with its format plugins:
#   apt-get install -y python3-pil sox libsox-fmt-all
# Output is deterministic: a re-run writes byte-identical files.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
out="$(cd "$here/.." && pwd)"
py=/usr/bin/python3   # Debian's python, where python3-pil lives
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# -R keeps sox repeatable (fixed dither and Ogg serial seeds).
sx() { sox -R -V1 "$@"; }

echo "== pictures"
"$py" "$here/make_pictures.py" "$out"

echo "== sounds"
"$py" "$here/make_sounds.py" "$work"

# Effects: 16-bit 44.1 kHz WAV, peaks at -3 dBFS so they sit above the music.
# A high-pass keeps DC and sub rumble out; short fades guarantee no clicks.
sx "$work/zp_raw.wav" -b 16 -r 44100 -t wav "$out/zp.zunt" \
    highpass 180 fade t 0.003 0 0.02 gain -n -3
sx "$work/bm_raw.wav" -b 16 -r 44100 -t wav "$out/bm.zunt" \
    highpass 30 fade t 0.002 0 0.06 gain -n -3

# Music: the reverb must not cut off at the loop point, so it runs over three
# back-to-back copies of the loop and only the middle one is kept: its start
# carries the tail of the copy before, just as it will when the game loops.
loop=$(soxi -s "$work/gm_dry.wav")
flt=(-e floating-point -b 32)
sx "$work/gm_send.wav" "${flt[@]}" "$work/send3.wav" repeat 2
sx "$work/gm_dry.wav" "${flt[@]}" "$work/dry3.wav" repeat 2
sx "$work/send3.wav" "${flt[@]}" "$work/wet3.wav" \
    reverb -w 60 45 90 100 12 0
# A gentle compressor evens out the kick peaks; it also runs before the trim
# so its state at the loop point is the same on both sides.
sx -m -v 1 "$work/dry3.wav" -v 0.9 "$work/wet3.wav" "${flt[@]}" "$work/mix3.wav" \
    compand 0.005,0.2 -90,-90,-20,-20,0,-10 0 -20 0 trim "${loop}s" "${loop}s"
sx "$work/mix3.wav" -t ogg -C 3 "$out/gm.zunt" gain -n -6

echo "== checks"
"$py" - "$out" "$loop" <<'EOF'
import math
import subprocess
import sys
from PIL import Image

out, loop = sys.argv[1], int(sys.argv[2])
bad = []

pictures = {  # name: (format, size, needs one transparent index)
    'beam.gif': ('GIF', (12, 400), True),
    'ship.gif': ('GIF', (63, 125), True),
    'enemy.gif': ('GIF', (91, 198), True),
    'moon.gif': ('GIF', (79, 79), True),
    'nebula.jpg': ('JPEG', (800, 600), False),
    'planet.gif': ('GIF', (436, 435), True),
    'gas_giant.gif': ('GIF', (307, 304), True),
    'icon.png': ('PNG', (32, 32), False),
}
for name, (fmt, size, keyed) in pictures.items():
    im = Image.open(f'{out}/{name}')
    if im.format != fmt or im.size != size:
        bad.append(f'{name}: {im.format} {im.size}, want {fmt} {size}')
    if fmt in ('GIF', 'PNG') and im.mode != 'P':
        bad.append(f'{name}: mode {im.mode}, want a palette')
    if keyed:
        t = im.info.get('transparency')
        used = set(im.getdata())
        if getattr(im, 'n_frames', 1) != 1 or t is None or t not in used:
            bad.append(f'{name}: needs one frame and a used transparent index')
        elif im.getpixel((0, 0)) != t:
            bad.append(f'{name}: corner pixel is not transparent')
    if name == 'icon.png' and im.convert('RGBA').getpixel((0, 0))[3] != 0:
        bad.append('icon.png: corner pixel is not transparent')

for size, name in [(size, f'icons/hicolor/{size}x{size}/apps/starzap.png')
                   for size in (16, 24, 32, 48, 64, 128, 256)] + [(64, 'icon-64.png'),
                                                                   (128, 'icon-128.png')]:
    im = Image.open(f'{out}/{name}')
    if im.format != 'PNG' or im.size != (size, size) or im.mode != 'RGBA':
        bad.append(f'{name}: {im.format} {im.size} {im.mode}, want PNG {size}x{size} RGBA')
    elif im.getpixel((0, 0))[3] != 0 or im.getpixel((size // 2, size // 2))[3] != 255:
        bad.append(f'{name}: want a transparent corner and an opaque middle')
svg = open(f'{out}/icons/hicolor/scalable/apps/starzap.svg').read()
if '<svg' not in svg or 'viewBox="0 0 32 32"' not in svg:
    bad.append('starzap.svg: not the 32-unit drawing')

def sox_stat(path, kind):
    r = subprocess.run(['sox', '-t', kind, path, '-n', 'stat'],
                       capture_output=True, text=True, check=True)
    vals = {}
    for line in r.stderr.splitlines():
        if ':' in line:
            k, v = line.split(':', 1)
            try:
                vals[k.strip()] = float(v)
            except ValueError:
                pass
    return vals

sounds = {  # name: (sox type, min seconds, max seconds, peak dBFS range)
    'gm.zunt': ('ogg', 30.0, 60.0, (-8.0, -4.5)),
    'zp.zunt': ('wav', 0.15, 0.25, (-4.0, -2.5)),
    'bm.zunt': ('wav', 0.5, 0.9, (-4.0, -2.5)),
}
for name, (kind, lo, hi, (plo, phi)) in sounds.items():
    st = sox_stat(f'{out}/{name}', kind)
    secs = st['Length (seconds)']
    peak = 20 * math.log10(max(st['Maximum amplitude'], -st['Minimum amplitude']))
    if not lo <= secs <= hi:
        bad.append(f'{name}: {secs:.3f} s, want {lo}..{hi}')
    if not plo <= peak <= phi:
        bad.append(f'{name}: peak {peak:.1f} dBFS, want {plo}..{phi}')
    if st['RMS     amplitude'] < 0.01:
        bad.append(f'{name}: nearly silent')
r = subprocess.run(['soxi', '-s', f'{out}/gm.zunt'], capture_output=True,
                   text=True, check=True)
if int(r.stdout) != loop:
    bad.append(f'gm.zunt: {r.stdout.strip()} samples, the loop is {loop}')

for b in bad:
    print('FAIL', b)
if bad:
    sys.exit(1)
print('all assets check out')
EOF
