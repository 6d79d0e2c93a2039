#!/usr/bin/python3
"""Synthesises the raw sounds; make_assets.sh finishes them with sox.

Usage: make_sounds.py WORKDIR
Writes, as 16-bit 44.1 kHz WAV:
  gm_dry.wav, gm_send.wav  one loop of the music (stereo), and what should
                           go through the reverb; both exactly one loop long
  zp_raw.wav               the laser shot (mono)
  bm_raw.wav               the explosion (mono)
Everything is seeded, so a re-run writes identical files.
"""

import array
import math
import os
import random
import sys
import wave

SR = 44100
STEP = 5250              # one sixteenth at 126 BPM, a whole number of samples
BAR = 16 * STEP
BARS = 24
N = BARS * BAR           # the loop: 45.7 s
TAU = 2 * math.pi


def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


def write_wav(path, channels, scale=None):
    """channels: list of float lists. Without a scale the loudest sample
    lands at 0.89 of full scale."""
    if scale is None:
        scale = 0.89 / (max(max(abs(v) for v in ch) for ch in channels) or 1.0)
    k = scale * 32767
    n = len(channels[0])
    data = array.array('h', [0]) * (n * len(channels))
    for c, ch in enumerate(channels):
        data[c::len(channels)] = array.array('h', [int(round(v * k)) for v in ch])
    with wave.open(path, 'wb') as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


# ------------------------------------------------------------ oscillators

TABLE = 4096
_tables = {}


def saw_table(harmonics):
    """One cycle of a saw holding only the harmonics that fit below Nyquist,
    so high notes don't alias."""
    if harmonics not in _tables:
        t = [0.0] * TABLE
        for h in range(1, harmonics + 1):
            a = 1.0 / h
            w = TAU * h / TABLE
            for k in range(TABLE):
                t[k] += a * math.sin(w * k)
        top = max(abs(v) for v in t)
        _tables[harmonics] = [v / top for v in t]
    return _tables[harmonics]


def saw(freq, n, phase=0.0):
    limit = int(17000.0 / freq)
    h = 1
    for cand in (2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96):
        if cand <= limit:
            h = cand
    tab = saw_table(h)
    inc = freq * TABLE / SR
    p0 = phase * TABLE
    m = TABLE - 1
    return [tab[int(p0 + inc * k) & m] for k in range(n)]


def svf_lowpass(x, cutoff, q=0.7):
    """State-variable low-pass. cutoff is a function of the sample index."""
    low = band = 0.0
    out = [0.0] * len(x)
    damp = 1.0 / q
    for i, v in enumerate(x):
        f = 2.0 * math.sin(math.pi * min(cutoff(i), SR / 6.5) / SR)
        low += f * band
        high = v - low - damp * band
        band += f * high
        out[i] = low
    return out


# ---------------------------------------------------------------- voices

def bass_note(m, n):
    f = midi_hz(m)
    a = saw(f, n)
    b = saw(f * 1.004, n, 0.3)
    sub = [math.sin(TAU * f * 0.5 * k / SR) for k in range(n)]
    x = [0.45 * a[k] + 0.35 * b[k] + 0.6 * sub[k] for k in range(n)]
    # Plucky filter: opens on the attack, closes quickly.
    y = svf_lowpass(x, lambda i: 260.0 + 1900.0 * math.exp(-i / 2600.0), 1.2)
    rel = int(0.01 * SR)
    out = []
    for k in range(n):
        env = min(1.0, k / 60.0) * (0.75 + 0.25 * math.exp(-k / 4000.0))
        if k > n - rel:
            env *= (n - k) / rel
        out.append(y[k] * env)
    return out


def pad_note(m, hold, release):
    """Two slightly detuned saws, one leaning left and one right."""
    f = midi_hz(m)
    n = hold + release
    a = saw(f * 2 ** (-8 / 1200.0), n, 0.1)
    b = saw(f * 2 ** (8 / 1200.0), n, 0.6)
    att = int(0.35 * SR)
    left, right = [0.0] * n, [0.0] * n
    for k in range(n):
        if k < att:
            e = k / att
            e = e * e * (3 - 2 * e)
        elif k < hold:
            e = 1.0
        else:
            e = 1.0 - (k - hold) / release
            e *= e
        left[k] = (0.68 * a[k] + 0.32 * b[k]) * e
        right[k] = (0.32 * a[k] + 0.68 * b[k]) * e
    return left, right


def arp_note(m, accent):
    f = midi_hz(m)
    n = int(0.22 * SR)
    a = saw(f, n)
    b = saw(f, n, 0.5)
    # Saw minus a half-cycle-shifted saw is a square: hollow, glassy.
    x = [0.6 * a[k] - 0.4 * b[k] for k in range(n)]
    top = 2400.0 + 1800.0 * accent
    y = svf_lowpass(x, lambda i: 500.0 + top * math.exp(-i / 2200.0), 1.6)
    return [y[k] * math.exp(-k / (0.07 * SR)) * min(1.0, k / 40.0)
            * (1.0 - k / n) for k in range(n)]


def lead_note(m, n):
    """A soft triangle-ish lead with a vibrato that blooms as it holds."""
    f = midi_hz(m)
    rel = int(0.18 * SR)
    total = n + rel
    tri = [0.0] * TABLE
    for h in (1, 3, 5, 7, 9):
        s = 1.0 if (h // 2) % 2 == 0 else -1.0
        for k in range(TABLE):
            tri[k] += s * math.sin(TAU * h * k / TABLE) / (h * h)
    mask = TABLE - 1
    ph = 0.0
    out = [0.0] * total
    for k in range(total):
        t = k / SR
        vib = 1.0 + 0.006 * min(1.0, t / 0.4) * math.sin(TAU * 5.2 * t)
        ph += f * vib * TABLE / SR
        s = tri[int(ph) & mask] + 0.18 * math.sin(2 * ph * TAU / TABLE)
        e = min(1.0, k / (0.03 * SR))
        if k >= n:
            e *= 1.0 - (k - n) / rel
        out[k] = s * e * 0.9
    return out


def kick():
    n = int(0.42 * SR)
    out = []
    ph = 0.0
    for k in range(n):
        t = k / SR
        f = 46.0 + 110.0 * math.exp(-t / 0.035)
        ph += TAU * f / SR
        # The click ramps in over a third of a millisecond: punch, no tick.
        click = (1.0 - math.exp(-t / 0.0003)) * math.exp(-t / 0.002) * 0.3
        out.append((math.sin(ph) * math.exp(-t / 0.16) + click) * (1 - k / n))
    return out


def snare(rng):
    n = int(0.30 * SR)
    out = []
    lp = hp_prev = hp = 0.0
    for k in range(n):
        t = k / SR
        w = rng.uniform(-1, 1)
        lp += 0.45 * (w - lp)          # take the fizz off the top
        hp = 0.92 * (hp + lp - hp_prev)  # and the mud off the bottom
        hp_prev = lp
        tone = math.sin(TAU * 185 * t) * math.exp(-t / 0.04) * 0.6
        out.append((hp * math.exp(-t / 0.075) * 1.3 + tone) * (1 - k / n))
    return out


def hat(rng, length, decay):
    n = int(length * SR)
    out = []
    prev = 0.0
    for k in range(n):
        w = rng.uniform(-1, 1)
        v = w - prev                    # crude high-pass: keep the hiss
        prev = w
        out.append(v * math.exp(-k / (decay * SR)) * (1 - k / n))
    return out


# ---------------------------------------------------------------- music

CHORDS = {
    'Am': (45, [57, 60, 64, 67]),
    'F': (41, [53, 57, 60, 64]),
    'C': (36, [55, 60, 62, 64]),
    'G': (43, [55, 59, 62, 67]),
    'Dm': (38, [53, 57, 60, 62]),
    'E': (40, [56, 59, 62, 64]),
}
PROGRESSION = (['Am', 'Am', 'F', 'F', 'C', 'C', 'G', 'G'] * 2 +
               ['Dm', 'Dm', 'F', 'F', 'Am', 'Am', 'E', 'E'])

# (bar, sixteenth, midi note, length in sixteenths)
MELODY = [
    (8, 0, 76, 6), (8, 6, 74, 2), (8, 8, 72, 4), (8, 12, 74, 4),
    (9, 0, 76, 12), (9, 12, 79, 4),
    (10, 0, 81, 6), (10, 6, 79, 2), (10, 8, 77, 4), (10, 12, 76, 4),
    (11, 0, 72, 12), (11, 12, 74, 4),
    (12, 0, 76, 6), (12, 6, 74, 2), (12, 8, 72, 4), (12, 12, 67, 4),
    (13, 0, 72, 8), (13, 8, 74, 4), (13, 12, 76, 4),
    (14, 0, 74, 12), (14, 12, 71, 4),
    (15, 0, 74, 8), (15, 8, 79, 8),
    (16, 0, 77, 16), (17, 0, 76, 8), (17, 8, 74, 8),
    (18, 0, 72, 16), (19, 0, 74, 16),
    (20, 0, 76, 24), (21, 8, 72, 8),
    (22, 0, 71, 16), (23, 0, 68, 16),
]


def add(buf, start, samples, gain):
    """Mixes samples in at start, wrapping past the end so tails that ring
    over the loop point land at its beginning."""
    n = len(buf)
    start %= n
    first = min(len(samples), n - start)
    for k in range(first):
        buf[start + k] += samples[k] * gain
    for k in range(first, len(samples)):
        buf[(start + k) % n] += samples[k] * gain


def music(workdir):
    rng = random.Random(7)
    L = {name: [0.0] * N for name in ('drums', 'bass', 'pad', 'arp', 'lead')}
    R = {name: [0.0] * N for name in L}
    send_l = [0.0] * N

    k_smp, s_smp = kick(), snare(rng)
    ch_smp = [hat(rng, 0.05, 0.012) for _ in range(4)]
    oh_smp = hat(rng, 0.28, 0.07)
    kicks = []
    for bar in range(BARS):
        b0 = bar * BAR
        section = bar // 8
        # Kick: half time in the opening section, four on the floor after.
        beats = (0, 8) if section == 0 else (0, 4, 8, 12)
        for s in beats:
            add(L['drums'], b0 + s * STEP, k_smp, 0.75)
            kicks.append(b0 + s * STEP)
        if section == 1 or (section == 2 and bar >= 20):
            for s in (4, 12):
                add(L['drums'], b0 + s * STEP, s_smp, 0.42)
                add(send_l, b0 + s * STEP, s_smp, 0.12)
        if section == 0 and bar % 2 == 1:
            add(L['drums'], b0 + 12 * STEP, s_smp, 0.22)
        # Hats: offbeat eighths, then sixteenths once things get going.
        for s in range(16):
            if s % 2 == 1 and section == 0:
                continue
            vel = 0.16 if s % 4 == 2 else 0.08
            add(L['drums'], b0 + s * STEP, ch_smp[s % 4], vel)
        if section > 0:
            add(L['drums'], b0 + 14 * STEP, oh_smp, 0.10)
        # A snare run in the last bar leads back to the top.
        if bar == BARS - 1:
            for s in range(8, 16):
                add(L['drums'], b0 + s * STEP, s_smp, 0.10 + 0.04 * (s - 8))
                add(send_l, b0 + s * STEP, s_smp, 0.05)

    # Pump: everything melodic ducks under the kick.
    duck = [1.0] * N
    for kpos in kicks:
        for k in range(int(0.3 * SR)):
            i = (kpos + k) % N
            d = 1.0 - 0.5 * math.exp(-k / (0.085 * SR)) * min(1.0, k / 200.0 + 0.2)
            duck[i] = min(duck[i], d)

    # Bass: galloping eighths, root and octave.
    cache = {}
    for bar, name in enumerate(PROGRESSION):
        root = CHORDS[name][0]
        for s in range(0, 16, 2):
            m = root + (12 if s in (2, 6, 10, 14) else 0)
            if bar % 2 == 1 and s == 14:
                m = root + 7         # a fifth on the way to the next chord
            if m not in cache:
                cache[m] = bass_note(m, int(STEP * 1.8))
            add(L['bass'], bar * BAR + s * STEP, cache[m], 0.5)

    # Pads: each chord held for two bars, overlapping into the next.
    for bar in range(0, BARS, 2):
        notes = CHORDS[PROGRESSION[bar]][1]
        for m in notes:
            pl, pr = pad_note(m, 2 * BAR, int(0.8 * SR))
            add(L['pad'], bar * BAR, pl, 0.16)
            add(R['pad'], bar * BAR, pr, 0.16)

    # Arpeggio: chord tones over two octaves in sixteenths.
    cache = {}
    up_down = [0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 4, 5, 6, 5]
    leaps = [0, 2, 4, 6, 1, 3, 5, 7, 2, 4, 6, 4, 3, 5, 7, 5]
    for bar, name in enumerate(PROGRESSION):
        section = bar // 8
        tones = CHORDS[name][1] + [m + 12 for m in CHORDS[name][1]]
        pattern = leaps if section == 2 else up_down
        level = 0.20 if section == 0 else 0.27
        for s in range(16):
            m = tones[pattern[s]] + 12
            accent = 1.0 if s % 4 == 0 else 0.4
            key = (m, accent)
            if key not in cache:
                cache[key] = arp_note(m, accent)
            pos = bar * BAR + s * STEP
            add(L['arp'], pos, cache[key], level)
            add(R['arp'], pos, cache[key], level)
            # Ping-pong echoes, three and six sixteenths later.
            add(L['arp'], pos + 3 * STEP, cache[key], level * 0.38)
            add(R['arp'], pos + 6 * STEP, cache[key], level * 0.26)
            add(send_l, pos, cache[key], level * 0.5)

    for bar, s, m, length in MELODY:
        note = lead_note(m, length * STEP - 400)
        gain = 0.16 if bar < 16 else 0.13
        add(L['lead'], bar * BAR + s * STEP, note, gain)
        add(send_l, bar * BAR + s * STEP, note, gain * 0.8)
    R['lead'] = L['lead']
    # Drums and bass sit in the middle.
    R['drums'] = L['drums']
    R['bass'] = L['bass']
    # Soften the pad with a slowly breathing low-pass; run the filter over
    # the loop twice so its state at the start matches the end.
    for ch in (L['pad'], R['pad']):
        lp = 0.0
        out = [0.0] * N
        for rep in range(2):
            for i in range(N):
                c = 900.0 + 700.0 * math.sin(TAU * 2 * i / N)
                lp += (1.0 - math.exp(-TAU * c / SR)) * (ch[i] - lp)
                if rep:
                    out[i] = lp
        ch[:] = out
    for i in range(N):
        send_l[i] += (L['pad'][i] + R['pad'][i]) * 0.25
    # The right send lags a few milliseconds so the reverb opens up wide.
    lag = int(0.009 * SR)
    send_r = send_l[-lag:] + send_l[:-lag]

    dry_l, dry_r = [0.0] * N, [0.0] * N
    for i in range(N):
        d = duck[i]
        dl = L['drums'][i] + L['bass'][i] * (0.6 + 0.4 * d) + \
            (L['pad'][i] + L['arp'][i]) * d + L['lead'][i]
        dr = R['drums'][i] + R['bass'][i] * (0.6 + 0.4 * d) + \
            (R['pad'][i] + R['arp'][i]) * d + R['lead'][i]
        dry_l[i], dry_r[i] = dl, dr
    # One shared scale keeps the dry/wet balance as mixed here.
    top = max(max(map(abs, dry_l)), max(map(abs, dry_r)), max(map(abs, send_l)))
    write_wav(os.path.join(workdir, 'gm_dry.wav'), [dry_l, dry_r], 0.89 / top)
    write_wav(os.path.join(workdir, 'gm_send.wav'), [send_l, send_r], 0.89 / top)


# -------------------------------------------------------------- effects

def laser(workdir):
    n = int(0.19 * SR)
    rng = random.Random(3)
    out = []
    ph = ph2 = 0.0
    for k in range(n):
        t = k / SR
        # Pitch falls fast at first, then glides.
        f = 260.0 + 2100.0 * math.exp(-t / 0.045)
        ph += TAU * f / SR
        ph2 += TAU * f * 1.5 / SR
        # A few harmonics make it buzz; fewer as it falls keeps it clean.
        s = math.sin(ph) + 0.45 * math.sin(2 * ph) + 0.25 * math.sin(3 * ph) \
            + 0.3 * math.sin(ph2)
        s *= 1.0 + 0.35 * math.sin(TAU * 55.0 * t)
        env = min(1.0, k / (0.004 * SR)) * math.exp(-t / 0.07)
        env *= min(1.0, (n - k) / (0.02 * SR))
        out.append(s * env + rng.uniform(-0.02, 0.02) * env)
    write_wav(os.path.join(workdir, 'zp_raw.wav'), [out])


def explosion(workdir):
    n = int(0.75 * SR)
    rng = random.Random(5)
    out = []
    l1 = l2 = 0.0
    ph = 0.0
    for k in range(n):
        t = k / SR
        w = rng.uniform(-1.0, 1.0)
        # Crackle: sparse sharp grains early on.
        if rng.random() < 0.004 * math.exp(-t / 0.15):
            w *= 3.0
        # The noise darkens as the blast dies away.
        c = 250.0 + 5200.0 * math.exp(-t / 0.09)
        a = 1.0 - math.exp(-TAU * c / SR)
        l1 += a * (w - l1)
        l2 += a * (l1 - l2)
        noise = l2 * math.exp(-t / 0.26)
        f = 38.0 + 80.0 * math.exp(-t / 0.05)
        ph += TAU * f / SR
        thump = math.sin(ph) * math.exp(-t / 0.14) * 0.9
        env = min(1.0, k / (0.002 * SR)) * min(1.0, (n - k) / (0.08 * SR))
        out.append((noise * 2.2 + thump) * env)
    write_wav(os.path.join(workdir, 'bm_raw.wav'), [out])


def main(argv):
    workdir = argv[1]
    laser(workdir)
    explosion(workdir)
    music(workdir)
    print('loop samples', N)


if __name__ == '__main__':
    main(sys.argv)
