#!/usr/bin/python3
"""Draws every picture the game uses, from nothing but fixed random seeds.

Run with Debian's python3 (needs python3-pil). Usage:
    make_pictures.py OUTDIR [name ...]
With no names it draws them all; the name "icons" stands for the menu icons
(icons/hicolor/SIZE/apps/starzap.png and the scalable SVG). Sprites are drawn at several times their
final size and averaged down so edges come out anti-aliased; GIFs then get a
palette of at most 255 colours plus one transparent index.
"""

import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageMath

SS = 4  # supersampling factor for the sprites

# Light comes from the upper left and a little in front, for every picture,
# so the sprites look like they live in the same scene.
_l = (-0.50, -0.62, 0.60)
_n = math.sqrt(sum(c * c for c in _l))
LIGHT = tuple(c / _n for c in _l)
_h = (LIGHT[0], LIGHT[1], LIGHT[2] + 1.0)
_n = math.sqrt(sum(c * c for c in _h))
HALF = tuple(c / _n for c in _h)


# ---------------------------------------------------------------- helpers

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def mixc(c1, c2, t):
    return (c1[0] + (c2[0] - c1[0]) * t,
            c1[1] + (c2[1] - c1[1]) * t,
            c1[2] + (c2[2] - c1[2]) * t)


def ramp(stops, t, sharp=0.0):
    """Colour at t along a list of (position, colour) stops; sharp > 0
    holds each colour longer and narrows the blends between them."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            f = (t - p0) / (p1 - p0)
            if sharp:
                f = smoothstep(sharp, 1.0 - sharp, f)
            return mixc(c0, c1, f)
    return stops[-1][1]


def value_noise(w, h, cx, cy, rng):
    """One octave: a grid of random values, smoothed bicubically up to w x h."""
    small = Image.new('F', (cx + 3, cy + 3))
    small.putdata([rng.random() for _ in range((cx + 3) * (cy + 3))])
    # Crop one cell of margin so the borders don't clamp.
    return small.resize((w, h), Image.BICUBIC, box=(1, 1, cx + 1, cy + 1))


def fbm(w, h, seed, cells=4, octaves=5, gain=0.5, stretch=(1.0, 1.0)):
    """Fractal value noise as a flat list of floats in 0..1."""
    rng = random.Random(seed)
    acc = None
    amp = 1.0
    for o in range(octaves):
        c = cells * (2 ** o)
        layer = value_noise(w, h, max(1, int(c * stretch[0])),
                            max(1, int(c * stretch[1])), rng)
        if acc is None:
            acc = layer
        else:
            acc = ImageMath.eval('a + b * k', a=acc, b=layer, k=amp)
        amp *= gain
    lo, hi = acc.getextrema()
    span = (hi - lo) or 1.0
    return [(v - lo) / span for v in acc.getdata()]


def rgba_from_premultiplied(w, h, r, g, b, a):
    """Builds an 'RGBa' image from float lists (0..1, colour premultiplied)."""
    data = bytearray(w * h * 4)
    for i in range(w * h):
        al = clamp(a[i])
        j = i * 4
        data[j] = int(clamp(r[i], 0.0, al) * 255 + 0.5)
        data[j + 1] = int(clamp(g[i], 0.0, al) * 255 + 0.5)
        data[j + 2] = int(clamp(b[i], 0.0, al) * 255 + 0.5)
        data[j + 3] = int(al * 255 + 0.5)
    return Image.frombytes('RGBa', (w, h), bytes(data))


def save_gif(img, size, path, threshold=0.3):
    """Writes a premultiplied 'RGBa' picture as a one-frame GIF.

    Colour is already blended toward black, so pixels over the alpha threshold
    become opaque with their darkened colour (a clean edge on the black field)
    and the rest take the single transparent index 255.
    """
    if img.size != size:
        f = img.size[0] // size[0]
        img = img.reduce(f)
    assert img.size == size, (img.size, size)
    r, g, b, a = img.split()
    keep = a.point(lambda v: 255 if v >= threshold * 255 else 0)
    rgb = Image.composite(Image.merge('RGB', (r, g, b)),
                          Image.new('RGB', size, (0, 0, 0)), keep)
    pal = rgb.quantize(255, method=Image.Quantize.MEDIANCUT, kmeans=4)
    colours = pal.getpalette()[:255 * 3]
    colours += [0] * (255 * 3 - len(colours))
    # Index 255 holds a copy of index 0 while mapping, so nothing opaque can
    # land on the transparent slot.
    pal.putpalette(colours + colours[:3])
    q = rgb.quantize(palette=pal, dither=Image.Dither.FLOYDSTEINBERG)
    idx = [0 if p == 255 else p for p in q.getdata()]
    idx = [p if k else 255 for p, k in zip(idx, keep.getdata())]
    # Opaque colours never equal the transparent one, so a colour-key
    # conversion can't punch holes.
    for i in range(255):
        if colours[i * 3:i * 3 + 3] == [0, 0, 0]:
            colours[i * 3:i * 3 + 3] = [1, 1, 1]
    out = Image.new('P', size)
    out.putdata(idx)
    out.putpalette(colours + [0, 0, 0])
    out.save(path, 'GIF', transparency=255, optimize=False)


# ------------------------------------------------------- sprite painting

class Sprite:
    """A height-field sprite: parts are painted as masks carrying colour,
    height and shininess, then lit as one surface so every panel edge,
    groove and rivet picks up the same light."""

    def __init__(self, w, h):
        self.W, self.H = w, h
        self.w, self.h = w * SS, h * SS
        n = self.w * self.h
        self.a = [0.0] * n
        self.hgt = [0.0] * n
        self.r = [0.0] * n
        self.g = [0.0] * n
        self.b = [0.0] * n
        self.gloss = [0.0] * n
        self.er = [0.0] * n
        self.eg = [0.0] * n
        self.eb = [0.0] * n
        self.ea = [0.0] * n

    def mask(self, draw_fn, blur=0.0):
        """draw_fn(draw, s) draws in final-pixel units scaled by s."""
        img = Image.new('L', (self.w, self.h), 0)
        draw_fn(ImageDraw.Draw(img), SS)
        if blur:
            img = img.filter(ImageFilter.GaussianBlur(blur * SS))
        return img

    def _cells(self, m):
        box = m.getbbox()
        if not box:
            return
        data = m.getdata()
        w = self.w
        x0, y0, x1, y1 = box
        for y in range(y0, y1):
            row = y * w
            fy = (y + 0.5) / SS
            for x in range(x0, x1):
                v = data[row + x]
                if v:
                    yield row + x, (x + 0.5) / SS, fy, v / 255.0

    def paint(self, m, colour, height=0.0, gloss=0.5, bevel=0.0, bevel_r=1.0):
        """Lays a part over what is there. colour and height may be
        functions of (x, y) in final pixels; bevel rounds the part's edges."""
        bl = None
        if bevel:
            bl = m.filter(ImageFilter.GaussianBlur(bevel_r * SS)).getdata()
        cfn = colour if callable(colour) else None
        hfn = height if callable(height) else None
        for i, x, y, t in self._cells(m):
            c = cfn(x, y) if cfn else colour
            hv = hfn(x, y) if hfn else height
            if bl is not None:
                hv += bevel * (bl[i] / 255.0)
            self.r[i] += (c[0] / 255.0 - self.r[i]) * t
            self.g[i] += (c[1] / 255.0 - self.g[i]) * t
            self.b[i] += (c[2] / 255.0 - self.b[i]) * t
            self.hgt[i] += (hv - self.hgt[i]) * t
            self.gloss[i] += (gloss - self.gloss[i]) * t
            if t > self.a[i]:
                self.a[i] = t

    def groove(self, m, depth=0.6, darken=0.35):
        """Engraved lines: lower the surface and darken it a little."""
        for i, _x, _y, t in self._cells(m):
            if self.a[i] <= 0.0:
                continue
            self.hgt[i] -= depth * t
            k = 1.0 - darken * t
            self.r[i] *= k
            self.g[i] *= k
            self.b[i] *= k

    def bump(self, m, amount):
        for i, _x, _y, t in self._cells(m):
            if self.a[i] > 0.0:
                self.hgt[i] += amount * t

    def tint(self, m, fn):
        """fn(r, g, b, t, x, y) -> new (r, g, b), colours as 0..1."""
        for i, x, y, t in self._cells(m):
            if self.a[i] > 0.0:
                self.r[i], self.g[i], self.b[i] = fn(
                    self.r[i], self.g[i], self.b[i], t, x, y)

    def emit(self, fn, box):
        """Adds light that shines on its own (engines, lamps): fn(x, y)
        returns (r, g, b) in 0..1 or None, evaluated inside box (final px)."""
        x0, y0, x1, y1 = [int(v * SS) for v in box]
        x0, y0 = max(0, x0), max(0, y0)
        x1, y1 = min(self.w, x1), min(self.h, y1)
        for y in range(y0, y1):
            fy = (y + 0.5) / SS
            row = y * self.w
            for x in range(x0, x1):
                c = fn((x + 0.5) / SS, fy)
                if c is None:
                    continue
                i = row + x
                self.er[i] += c[0]
                self.eg[i] += c[1]
                self.eb[i] += c[2]
                self.ea[i] = max(self.ea[i], max(c))

    def render(self, bump=1.0, ambient=0.16, diffuse=0.95, shine=28.0,
               gloss_tint=0.35, env=0.22):
        w, h = self.w, self.h
        lx, ly, lz = LIGHT
        hx, hy, hz = HALF
        hgt = self.hgt
        n = w * h
        outr, outg, outb, outa = [0.0] * n, [0.0] * n, [0.0] * n, [0.0] * n
        k = bump * SS * 0.5
        for y in range(h):
            for x in range(w):
                i = y * w + x
                a = self.a[i]
                ea = self.ea[i]
                if a <= 0.0 and ea <= 0.0:
                    continue
                r = g = b = 0.0
                if a > 0.0:
                    xl = i - 1 if x > 0 else i
                    xr = i + 1 if x < w - 1 else i
                    yu = i - w if y > 0 else i
                    yd = i + w if y < h - 1 else i
                    gx = (hgt[xr] - hgt[xl]) * k
                    gy = (hgt[yd] - hgt[yu]) * k
                    inv = 1.0 / math.sqrt(gx * gx + gy * gy + 1.0)
                    nx, ny, nz = -gx * inv, -gy * inv, inv
                    ndl = nx * lx + ny * ly + nz * lz
                    dif = ndl if ndl > 0.0 else 0.0
                    ndh = nx * hx + ny * hy + nz * hz
                    sp = (ndh ** shine) * self.gloss[i] if ndh > 0.0 else 0.0
                    # Metal reflects a bright sky above and a dark floor below.
                    sky = (0.5 - 0.5 * ny) * env
                    lit = ambient + diffuse * dif + sky
                    cr, cg, cb = self.r[i], self.g[i], self.b[i]
                    st = gloss_tint
                    r = (cr * lit + sp * (1.0 - st + st * cr)) * a
                    g = (cg * lit + sp * (1.0 - st + st * cg)) * a
                    b = (cb * lit + sp * (1.0 - st + st * cb)) * a
                r += self.er[i]
                g += self.eg[i]
                b += self.eb[i]
                al = a if a > ea else ea
                # Keep bright highlights from turning into flat white blobs.
                outr[i] = 1.0 - math.exp(-r * 1.1) if r > 0.8 * al else r
                outg[i] = 1.0 - math.exp(-g * 1.1) if g > 0.8 * al else g
                outb[i] = 1.0 - math.exp(-b * 1.1) if b > 0.8 * al else b
                outa[i] = al
        return rgba_from_premultiplied(w, h, outr, outg, outb, outa)


def poly(pts, s):
    return [(x * s, y * s) for x, y in pts]


def mirror(pts, cx):
    return [(2 * cx - x, y) for x, y in pts]


def profile(points, y):
    """Piecewise-smooth half-width along the body from (y, half_width) pairs."""
    if y <= points[0][0]:
        return points[0][1]
    for (y0, w0), (y1, w1) in zip(points, points[1:]):
        if y <= y1:
            t = (y - y0) / (y1 - y0)
            t = t * t * (3 - 2 * t)
            return w0 + (w1 - w0) * t
    return points[-1][1]


def body_outline(points, cx, step=0.25):
    ys = []
    y = points[0][0]
    while y <= points[-1][0]:
        ys.append(y)
        y += step
    ys.append(points[-1][0])
    right = [(cx + profile(points, y), y) for y in ys]
    left = [(cx - profile(points, y), y) for y in reversed(ys)]
    return right + left


def brushed_metal(sp, brushed, default_var):
    """Makes metal(base, var): a colour function that varies base by the
    brushed-grain noise, by up to var either way."""
    def metal(base, var=default_var):
        def f(x, y):
            i = int(y * SS) * sp.w + int(x * SS)
            k = 1.0 - var + 2 * var * brushed[i]
            return (base[0] * k, base[1] * k, base[2] * k)
        return f
    return metal


# ------------------------------------------------------------------ beam

def make_beam(path):
    W, H = 12, 400
    w, h = W * SS, H * SS
    n = w * h
    r, g, b, a = [0.0] * n, [0.0] * n, [0.0] * n, [0.0] * n
    cx = W / 2.0
    for y in range(h):
        fy = (y + 0.5) / SS
        # Two slow waves of different length so it never looks mechanical.
        c = cx + 0.9 * math.sin(fy * 2 * math.pi / 97.0) \
            + 0.35 * math.sin(fy * 2 * math.pi / 31.0 + 1.3)
        pulse = 0.85 + 0.15 * math.sin(fy * 2 * math.pi / 23.0)
        # Round the two ends off.
        ends = smoothstep(0.0, 5.0, fy) * smoothstep(0.0, 5.0, H - fy)
        for x in range(w):
            d = abs((x + 0.5) / SS - c)
            core = math.exp(-(d / (0.85 * pulse)) ** 2) * ends
            mid = math.exp(-(d / 1.9) ** 2) * ends
            glow = math.exp(-(d / 3.4) ** 2) * ends * pulse
            i = y * w + x
            r[i] = core * 1.0 + mid * 0.55 + glow * 0.55
            g[i] = core * 0.98 + mid * 0.38 + glow * 0.22
            b[i] = core * 0.80 + mid * 0.05 + glow * 0.02
            a[i] = min(1.0, core + mid * 0.9 + glow * 0.75)
            # Nothing brighter than its own coverage.
            m = max(r[i], g[i], b[i])
            if m > a[i]:
                a[i] = min(1.0, m)
    img = rgba_from_premultiplied(w, h, r, g, b, a)
    save_gif(img, (W, H), path, threshold=0.32)


# ------------------------------------------------------------------ ship

def make_ship(path):
    W, H = 63, 125
    cx = W / 2.0
    sp = Sprite(W, H)
    brushed = fbm(sp.w, sp.h, 12, cells=3, octaves=4, stretch=(0.4, 3.0))

    metal = brushed_metal(sp, brushed, 0.10)

    # Engine flames go in first so the nozzles sit over their roots.
    def flame(x0):
        def f(x, y):
            t = (y - 109.0) / 15.5
            if t < 0.0 or t > 1.0:
                return None
            width = 2.9 * (1.0 - t) ** 0.6 + 0.2
            d = abs(x - x0) / width
            core = math.exp(-d * d * 2.0) * (1.0 - t) ** 1.2 * 1.6
            halo = math.exp(-d * d * 0.45) * (1.0 - t) ** 1.8 * 0.8
            v = core + halo
            if v < 0.01:
                return None
            return (min(1.0, 1.0 * v), min(1.0, 0.95 * core + 0.35 * halo),
                    min(1.0, 0.75 * core ** 2 + 0.08 * halo))
        return f
    for ex in (cx - 7.0, cx + 7.0):
        sp.emit(flame(ex), (ex - 8, 104, ex + 8, H))

    # Swept wings, lower than the fuselage.
    wing = [(cx - 7.5, 48.0), (cx - 12, 56.0), (4.5, 84.0), (2.0, 90.0),
            (2.0, 98.0), (6.0, 100.0), (cx - 9.0, 98.0)]
    for pts in (wing, mirror(wing, cx)):
        m = sp.mask(lambda d, s, p=pts: d.polygon(poly(p, s), fill=255))
        sp.paint(m, metal((52, 150, 70)), height=1.2, gloss=0.8,
                 bevel=1.6, bevel_r=1.2)
    # Darker camouflage plates on the wings.
    plate = [(cx - 12.5, 62.0), (9.0, 86.0), (8.0, 92.0), (cx - 11.5, 82.0)]
    for pts in (plate, mirror(plate, cx)):
        m = sp.mask(lambda d, s, p=pts: d.polygon(poly(p, s), fill=255), 0.2)
        sp.tint(m, lambda r, g, b, t, x, y: (r * (1 - 0.3 * t), g * (1 - 0.22 * t),
                                             b * (1 - 0.3 * t)))
    # Yellow warning stripe near each tip.
    stripe = [(8.5, 80.0), (11.0, 78.5), (11.0, 99.4), (8.5, 99.6)]
    for pts in (stripe, mirror(stripe, cx)):
        m = sp.mask(lambda d, s, p=pts: d.polygon(poly(p, s), fill=255), 0.15)
        sp.tint(m, lambda r, g, b, t, x, y: (r + (0.85 - r) * t * 0.8,
                                             g + (0.72 - g) * t * 0.8,
                                             b + (0.15 - b) * t * 0.8))
    # Wing panel lines parallel to the leading edge.
    for off in (5.0, 10.0):
        ln = [(cx - 11.0, 50.0 + off), (4.5 + off * 0.25, 84.0 + off * 0.5)]
        for pts in (ln, mirror(ln, cx)):
            m = sp.mask(lambda d, s, p=pts: d.line(poly(p, s), fill=255,
                                                    width=int(0.45 * s)), 0.1)
            sp.groove(m, 0.5, 0.3)

    # Wingtip cannons pointing forward.
    for gx in (3.9, W - 3.9):
        m = sp.mask(lambda d, s, g=gx: d.rectangle(
            poly([(g - 0.75, 66.0), (g + 0.75, 76.0)], s), fill=255))
        sp.paint(m, (150, 160, 155), height=lambda x, y, g=gx:
                 2.4 + 0.9 * math.sqrt(max(0.0, 1 - ((x - g) / 0.75) ** 2)),
                 gloss=1.2)
        m = sp.mask(lambda d, s, g=gx: d.rounded_rectangle(
            poly([(g - 2.2, 73.0), (g + 2.2, 101.0)], s), radius=2.0 * s,
            fill=255))
        sp.paint(m, metal((105, 125, 112), 0.05), height=lambda x, y, g=gx:
                 1.5 + 2.6 * math.sqrt(max(0.0, 1 - ((x - g) / 2.25) ** 2)),
                 gloss=1.2)

    # Small tail fins.
    fin = [(cx - 8.0, 96.0), (cx - 17.0, 109.0), (cx - 16.0, 112.0),
           (cx - 8.0, 109.0)]
    for pts in (fin, mirror(fin, cx)):
        m = sp.mask(lambda d, s, p=pts: d.polygon(poly(p, s), fill=255))
        sp.paint(m, metal((45, 130, 62)), height=1.6, gloss=0.8, bevel=1.0,
                 bevel_r=0.8)

    # Engine pods either side of the tail.
    for ex in (cx - 7.0, cx + 7.0):
        m = sp.mask(lambda d, s, e=ex: d.rounded_rectangle(
            poly([(e - 3.3, 84.0), (e + 3.3, 111.0)], s), radius=2.6 * s,
            fill=255))
        sp.paint(m, metal((88, 108, 96), 0.06), height=lambda x, y, e=ex:
                 3.0 + 3.3 * math.sqrt(max(0.0, 1 - ((x - e) / 3.4) ** 2)),
                 gloss=1.2)
        for yy in (100.0, 102.0, 104.0):
            m = sp.mask(lambda d, s, e=ex, yy=yy: d.line(
                poly([(e - 3.3, yy), (e + 3.3, yy)], s), fill=255,
                width=int(0.4 * s)), 0.1)
            sp.groove(m, 0.5, 0.4)
        m = sp.mask(lambda d, s, e=ex: d.ellipse(
            poly([(e - 2.4, 108.4), (e + 2.4, 111.6)], s), fill=255))
        sp.paint(m, (40, 30, 25), height=4.0, gloss=0.3)
        sp.emit(lambda x, y, e=ex: (lambda d: None if d > 1 else
                (1.0 * (1 - d * d), 0.75 * (1 - d * d), 0.35 * (1 - d)))(
                math.hypot((x - e) / 2.1, (y - 110.0) / 1.4)),
                (ex - 3, 107, ex + 3, 112))

    # Fuselage: a long rounded body, tallest along its spine.
    fus = [(2.0, 0.0), (6.0, 2.2), (14.0, 4.4), (26.0, 6.6), (42.0, 8.3),
           (62.0, 9.4), (84.0, 9.2), (100.0, 7.0), (109.0, 5.6)]
    outline = body_outline(fus, cx)
    m = sp.mask(lambda d, s: d.polygon(poly(outline, s), fill=255))

    def fus_height(x, y):
        hw = max(0.5, profile(fus, y))
        u = (x - cx) / hw
        return 4.5 + 8.0 * math.sqrt(max(0.0, 1 - u * u)) * min(1.0, hw / 6.0)
    def fus_colour(x, y):
        c = metal((58, 168, 80), 0.08)(x, y)
        # A darker belly toward the edges, like painted metal.
        u = abs(x - cx) / max(0.5, profile(fus, y))
        k = 1.0 - 0.25 * u * u
        return (c[0] * k, c[1] * k, c[2] * k)
    sp.paint(m, fus_colour, height=fus_height, gloss=1.0)

    # Pale spine stripe.
    m = sp.mask(lambda d, s: d.polygon(poly(
        [(cx - 0.8, 50.0), (cx + 0.8, 50.0), (cx + 1.3, 100.0),
         (cx - 1.3, 100.0)], s), fill=255), 0.15)
    sp.tint(m, lambda r, g, b, t, x, y: (r + (0.75 - r) * 0.6 * t,
                                         g + (0.92 - g) * 0.6 * t,
                                         b + (0.70 - b) * 0.6 * t))

    # Panel seams across the fuselage.
    for yy in (16.0, 49.0, 68.0, 88.0):
        hw = profile(fus, yy)
        m = sp.mask(lambda d, s, yy=yy, hw=hw: d.arc(
            poly([(cx - hw, yy - 3.0), (cx + hw, yy + 3.0)], s),
            start=200, end=340, fill=255, width=int(0.5 * s)), 0.1)
        sp.groove(m, 0.6, 0.35)
    # Air intakes beside the cockpit.
    for sx in (-1, 1):
        m = sp.mask(lambda d, s, sx=sx: d.polygon(poly(
            [(cx + sx * 6.0, 50.0), (cx + sx * 8.6, 52.0),
             (cx + sx * 8.8, 64.0), (cx + sx * 6.4, 62.0)], s), fill=255), 0.15)
        sp.paint(m, (18, 38, 24), height=lambda x, y: fus_height(x, y) - 1.2,
                 gloss=0.2)
    # Rivets along the seams.
    riv = []
    for yy in (49.0, 68.0, 88.0):
        hw = profile(fus, yy)
        for k in range(-3, 4):
            if k:
                riv.append((cx + k * hw / 4.0, yy + 1.4 - abs(k) * 0.15))
    m = sp.mask(lambda d, s: [d.ellipse(poly([(x - 0.35, y - 0.35),
                                              (x + 0.35, y + 0.35)], s),
                                        fill=255) for x, y in riv], 0.1)
    sp.bump(m, 0.35)

    # Cockpit canopy: dark tinted glass with a sky reflection.
    can = [(20.0, 0.0), (24.0, 2.3), (32.0, 4.3), (40.0, 4.6), (47.0, 3.6),
           (51.0, 0.0)]
    outline = body_outline(can, cx, 0.2)
    m = sp.mask(lambda d, s: d.polygon(poly(outline, s), fill=255))
    frame = sp.mask(lambda d, s: d.line(poly(outline + outline[:1], s),
                                         fill=255, width=int(0.9 * s)))

    def can_height(x, y):
        hw = max(0.4, profile(can, y))
        u = (x - cx) / hw
        return fus_height(x, y) + 2.2 * math.sqrt(max(0.0, 1 - u * u))
    def can_colour(x, y):
        t = (y - 20.0) / 31.0
        return mixc((70, 190, 230), (10, 40, 80), t ** 0.7)
    sp.paint(m, can_colour, height=can_height, gloss=1.6)
    sp.paint(frame, (150, 175, 160), height=lambda x, y: can_height(x, y) + 0.2,
             gloss=1.0)
    # A soft window reflection, brighter than the highlight alone.
    sp.emit(lambda x, y: (lambda d: None if d > 1 else
            (0.35 * (1 - d), 0.55 * (1 - d), 0.6 * (1 - d)))(
            math.hypot((x - (cx - 1.6)) / 1.0, (y - 31.0) / 6.0)),
            (cx - 4, 24, cx + 2, 38))

    # Navigation lamps on the tail fins.
    for lx, col in ((cx - 15.5, (1.0, 0.25, 0.2)), (cx + 15.5, (0.3, 0.8, 1.0))):
        sp.emit(lambda x, y, lx=lx, col=col: (lambda d: None if d > 1.6 else
                tuple(c * math.exp(-d * d * 1.8) for c in col))(
                math.hypot(x - lx, y - 109.6)), (lx - 2, 107, lx + 2, 112))

    img = sp.render(bump=0.9, ambient=0.14, diffuse=0.95, shine=26.0,
                    gloss_tint=0.45, env=0.25)
    save_gif(img, (W, H), path, threshold=0.3)


# ----------------------------------------------------------------- enemy

def make_enemy(path):
    W, H = 91, 198
    cx = W / 2.0
    sp = Sprite(W, H)
    brushed = fbm(sp.w, sp.h, 21, cells=3, octaves=4, stretch=(3.0, 0.5))

    metal = brushed_metal(sp, brushed, 0.08)

    # Exhaust at the top, behind the engines.
    def exhaust(x0, y0, width):
        def f(x, y):
            t = (y0 - y) / 14.0
            if t < -0.05 or t > 1.0:
                return None
            t = max(0.0, t)
            d = abs(x - x0) / (width * (1.0 - 0.5 * t))
            core = math.exp(-d * d * 2.2) * (1.0 - t) ** 1.3 * 1.5
            halo = math.exp(-d * d * 0.5) * (1.0 - t) ** 2.0 * 0.7
            v = core + halo
            if v < 0.01:
                return None
            return (min(1.0, 0.55 * core + 0.25 * halo),
                    min(1.0, 0.85 * core + 0.45 * halo),
                    min(1.0, 1.0 * core + 0.9 * halo))
        return f
    engines = [(cx, 13.0, 6.5), (cx - 25.0, 34.0, 5.0), (cx + 25.0, 34.0, 5.0)]
    for ex, ey, er in engines:
        sp.emit(exhaust(ex, ey, er * 0.9), (ex - er - 5, 0, ex + er + 5, ey + 2))

    # Wings, swept back toward the engines at the top.
    wing = [(cx - 14.0, 62.0), (cx - 30.0, 56.0), (3.0, 60.0), (2.0, 70.0),
            (3.0, 84.0), (cx - 14.0, 128.0)]
    for pts in (wing, mirror(wing, cx)):
        m = sp.mask(lambda d, s, p=pts: d.polygon(poly(p, s), fill=255))
        sp.paint(m, metal((118, 122, 128)), height=1.5, gloss=0.9,
                 bevel=1.8, bevel_r=1.4)
    # Plates on the wings in slightly different greys.
    wplates = [
        [(cx - 15.0, 66.0), (cx - 29.0, 62.0), (cx - 29.0, 98.0), (cx - 15.0, 110.0)],
        [(cx - 30.5, 62.0), (6.0, 64.0), (5.5, 80.5), (cx - 30.5, 96.0)],
    ]
    for k, pts in enumerate(wplates):
        for q in (pts, mirror(pts, cx)):
            m = sp.mask(lambda d, s, p=q: d.polygon(poly(p, s), fill=255), 0.25)
            f = 0.86 if k == 0 else 1.08
            sp.tint(m, lambda r, g, b, t, x, y, f=f: (r * (1 + (f - 1) * t),
                                                      g * (1 + (f - 1) * t),
                                                      b * (1 + (f - 1) * t)))
            lines = sp.mask(lambda d, s, p=q: d.line(poly(p + p[:1], s),
                            fill=255, width=int(0.45 * s)), 0.1)
            sp.groove(lines, 0.6, 0.35)
    # Rivet rows along the wing plates.
    riv = []
    for pts in wplates:
        for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
            L = math.hypot(x1 - x0, y1 - y0)
            nseg = int(L / 3.2)
            for j in range(1, nseg):
                t = j / nseg
                x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
                # Sit the rivet just inside the plate.
                mx = sum(p[0] for p in pts) / 4.0
                my = sum(p[1] for p in pts) / 4.0
                dx, dy = mx - x, my - y
                dl = math.hypot(dx, dy)
                riv.append((x + dx / dl * 1.1, y + dy / dl * 1.1))
    riv += [(2 * cx - x, y) for x, y in riv]

    # Cannons under the wings, pointing down.
    for gx in (9.0, W - 9.0):
        m = sp.mask(lambda d, s, g=gx: d.rounded_rectangle(
            poly([(g - 3.0, 66.0), (g + 3.0, 98.0)], s), radius=2.8 * s,
            fill=255))
        sp.paint(m, metal((84, 88, 98), 0.05), height=lambda x, y, g=gx:
                 3.5 + 5.0 * math.sqrt(max(0.0, 1 - ((x - g) / 3.1) ** 2)),
                 gloss=1.1)
        m = sp.mask(lambda d, s, g=gx: d.rectangle(
            poly([(g - 1.0, 95.0), (g + 1.0, 110.0)], s), fill=255))
        sp.paint(m, (150, 155, 162), height=lambda x, y, g=gx:
                 4.0 + 1.2 * math.sqrt(max(0.0, 1 - ((x - g) / 1.0) ** 2)),
                 gloss=1.2)
        sp.emit(lambda x, y, g=gx: (lambda d: None if d > 1.8 else
                tuple(c * math.exp(-d * d * 0.9) for c in (0.3, 1.0, 0.4)))(
                math.hypot(x - g, y - 110.2)), (gx - 2.5, 108, gx + 2.5, 113))

    # Side engine nacelles on the wing roots.
    for ex, ey, er in engines[1:]:
        m = sp.mask(lambda d, s, e=ex, y0=ey, r=er: d.rounded_rectangle(
            poly([(e - r, y0 - 1.0), (e + r, y0 + 34.0)], s), radius=r * 0.8 * s,
            fill=255))
        sp.paint(m, metal((100, 104, 110), 0.05), height=lambda x, y, e=ex, r=er:
                 3.0 + 3.5 * math.sqrt(max(0.0, 1 - ((x - e) / (r + 0.1)) ** 2)),
                 gloss=1.1)
        for k in range(4):
            yy = ey + 6.0 + k * 2.2
            m = sp.mask(lambda d, s, e=ex, r=er, yy=yy: d.line(
                poly([(e - r, yy), (e + r, yy)], s), fill=255,
                width=int(0.5 * s)), 0.1)
            sp.groove(m, 0.5, 0.4)

    # Main hull: faceted, a flat top plate with chamfered sides.
    hull = [(cx - 13.0, 9.0), (cx + 13.0, 9.0), (cx + 17.0, 26.0),
            (cx + 17.0, 112.0), (cx + 12.0, 148.0), (cx + 4.5, 186.0),
            (cx, 196.0), (cx - 4.5, 186.0), (cx - 12.0, 148.0),
            (cx - 17.0, 112.0), (cx - 17.0, 26.0)]
    mh = sp.mask(lambda d, s: d.polygon(poly(hull, s), fill=255))
    edge_dist = mh.filter(ImageFilter.GaussianBlur(3.0 * SS)).getdata()

    def hull_height(x, y):
        i = int(y * SS) * sp.w + int(x * SS)
        e = edge_dist[i] / 255.0
        # Distance-like ramp from the blurred mask gives chamfered sides.
        return 4.0 + 7.0 * min(1.0, e * 1.6)
    def hull_colour(x, y):
        c = metal((132, 136, 142))(x, y)
        i = int(y * SS) * sp.w + int(x * SS)
        k = 0.72 + 0.28 * min(1.0, edge_dist[i] / 255.0 * 1.6)
        return (c[0] * k, c[1] * k, c[2] * k)
    sp.paint(mh, hull_colour, height=hull_height, gloss=1.0)

    # Top deck plate and the armoured nose.
    deck = [(cx - 9.0, 26.0), (cx + 9.0, 26.0), (cx + 10.0, 110.0),
            (cx + 6.0, 140.0), (cx - 6.0, 140.0), (cx - 10.0, 110.0)]
    m = sp.mask(lambda d, s: d.polygon(poly(deck, s), fill=255))
    sp.paint(m, metal((150, 154, 160)),
             height=lambda x, y: hull_height(x, y) + 1.0, gloss=1.0, bevel=0.9,
             bevel_r=0.7)
    lines = sp.mask(lambda d, s: d.line(poly(deck + deck[:1], s), fill=255,
                                         width=int(0.5 * s)), 0.1)
    sp.groove(lines, 0.7, 0.4)
    for yy in (48.0, 70.0, 92.0):
        m = sp.mask(lambda d, s, yy=yy: d.line(
            poly([(cx - 9.2, yy), (cx + 9.2, yy)], s), fill=255,
            width=int(0.5 * s)), 0.1)
        sp.groove(m, 0.6, 0.35)
    m = sp.mask(lambda d, s: d.line(poly([(cx, 26.0), (cx, 48.0)], s),
                                    fill=255, width=int(0.5 * s)), 0.1)
    sp.groove(m, 0.5, 0.3)
    # A dark insignia plate in the middle of the deck.
    m = sp.mask(lambda d, s: d.polygon(poly(
        [(cx - 6.0, 73.0), (cx + 6.0, 73.0), (cx + 4.0, 89.0), (cx, 91.5),
         (cx - 4.0, 89.0)], s), fill=255), 0.2)
    sp.tint(m, lambda r, g, b, t, x, y: (r * (1 - 0.45 * t), g * (1 - 0.42 * t),
                                         b * (1 - 0.40 * t)))
    # Vents along the hull sides.
    for sx in (-1, 1):
        for k in range(7):
            yy = 36.0 + k * 3.0
            m = sp.mask(lambda d, s, sx=sx, yy=yy: d.line(
                poly([(cx + sx * 11.2, yy), (cx + sx * 15.0, yy)], s),
                fill=255, width=int(0.9 * s)), 0.1)
            sp.groove(m, 1.0, 0.6)
    # Deck rivets.
    for yy in (48.0, 70.0, 92.0):
        for k in range(-3, 4):
            riv.append((cx + k * 2.6, yy + 1.3))
    for k in range(12):
        yy = 30.0 + k * 7.0
        riv.append((cx - 12.5, yy))
        riv.append((cx + 12.5, yy))
    m = sp.mask(lambda d, s: [d.ellipse(poly([(x - 0.42, y - 0.42),
                                              (x + 0.42, y + 0.42)], s),
                                        fill=255) for x, y in riv], 0.1)
    sp.bump(m, 0.45)

    # Main engine block at the top, nozzle facing up.
    ex, ey, er = engines[0]
    m = sp.mask(lambda d, s: d.rounded_rectangle(poly(
        [(ex - er - 2.0, ey - 1.0), (ex + er + 2.0, ey + 14.0)], s),
        radius=2.5 * s, fill=255))
    sp.paint(m, metal((96, 100, 106), 0.05), height=lambda x, y:
             10.0 + 3.0 * math.sqrt(max(0.0, 1 - ((x - ex) / (er + 2.1)) ** 2)),
             gloss=1.1)
    for e_x, e_y, e_r in engines:
        m = sp.mask(lambda d, s, e=e_x, y0=e_y, r=e_r: d.ellipse(poly(
            [(e - r * 0.8, y0 - 1.6), (e + r * 0.8, y0 + 1.6)], s), fill=255))
        sp.paint(m, (35, 38, 48), height=8.0, gloss=0.2)
        sp.emit(lambda x, y, e=e_x, y0=e_y, r=e_r: (lambda d: None if d > 1 else
                (0.45 * (1 - d * d), 0.75 * (1 - d * d), 1.0 * (1 - d)))(
                math.hypot((x - e) / (r * 0.7), (y - y0) / 1.3)),
                (e_x - e_r, e_y - 2, e_x + e_r, e_y + 2))

    # Nose: a dark sensor slit and a green edge trim.
    nose_l = [(cx - 12.0, 148.0), (cx - 4.5, 186.0), (cx, 196.0)]
    nose_r = mirror(nose_l, cx)
    for pts in (nose_l, nose_r):
        m = sp.mask(lambda d, s, p=pts: d.line(poly(p, s), fill=255,
                                                width=int(2.2 * s), joint='curve'))
        m = Image.composite(m, Image.new('L', m.size, 0), mh)
        sp.paint(m, (40, 200, 70), height=lambda x, y: hull_height(x, y) + 0.3,
                 gloss=1.2)
    def trim_glow(x, y):
        best = 9.0
        for (x0, y0), (x1, y1) in ((nose_l[0], nose_l[1]), (nose_l[1], nose_l[2]),
                                   (nose_r[0], nose_r[1]), (nose_r[1], nose_r[2])):
            vx, vy = x1 - x0, y1 - y0
            t = clamp(((x - x0) * vx + (y - y0) * vy) / (vx * vx + vy * vy))
            best = min(best, math.hypot(x - x0 - vx * t, y - y0 - vy * t))
        v = math.exp(-best * best * 0.9) * 0.35
        return None if v < 0.01 else (0.1 * v, 0.9 * v, 0.25 * v)
    sp.emit(trim_glow, (cx - 15, 145, cx + 15, H))
    slit = [(cx - 6.5, 146.0), (cx + 6.5, 146.0), (cx + 3.5, 158.0),
            (cx - 3.5, 158.0)]
    m = sp.mask(lambda d, s: d.polygon(poly(slit, s), fill=255))
    sp.paint(m, lambda x, y: mixc((30, 90, 60), (5, 25, 15), (y - 146) / 12.0),
             height=lambda x, y: hull_height(x, y) + 0.6, gloss=1.8, bevel=0.6,
             bevel_r=0.5)
    sp.emit(lambda x, y: (lambda d: None if d > 1 else
            (0.1 * (1 - d), 0.55 * (1 - d), 0.25 * (1 - d)))(
            math.hypot((x - cx) / 4.0, (y - 152.0) / 2.0)),
            (cx - 5, 149, cx + 5, 155))

    for lx in (3.2, W - 3.2):
        sp.emit(lambda x, y, lx=lx: (lambda d: None if d > 2.2 else
                tuple(c * math.exp(-d * d * 1.1) for c in (0.3, 1.0, 0.4)))(
                math.hypot(x - lx, y - 64.0)), (lx - 3, 61, lx + 3, 67))
    img = sp.render(bump=0.9, ambient=0.10, diffuse=0.95, shine=22.0,
                    gloss_tint=0.2, env=0.22)
    save_gif(img, (W, H), path, threshold=0.3)


# --------------------------------------------------------- round bodies

def sphere_map(W, H, ss, margin=0.8):
    """For every supersampled pixel: coverage and sphere coordinates.

    Returns (w, h, cells) where cells[i] is None outside or
    (cov, x, y, z, tu, tv) with (tu, tv) an azimuthal-equidistant position
    in radians around the disc centre: free of seams on the visible side,
    and naturally squeezed toward the limb.
    """
    w, h = W * ss, H * ss
    rx, ry = (W / 2.0 - margin) * ss, (H / 2.0 - margin) * ss
    cx, cy = w / 2.0, h / 2.0
    rpix = min(rx, ry)
    cells = [None] * (w * h)
    for py in range(h):
        y = (py + 0.5 - cy) / ry
        for px in range(w):
            x = (px + 0.5 - cx) / rx
            rr = math.sqrt(x * x + y * y)
            cov = clamp((1.0 - rr) * rpix + 0.5)
            if cov <= 0.0:
                continue
            if rr > 1.0:
                x, y, rr = x / rr, y / rr, 1.0
            z = math.sqrt(max(0.0, 1.0 - rr * rr))
            theta = math.acos(min(1.0, z))
            k = theta / rr if rr > 1e-9 else 1.0
            cells[py * w + px] = (cov, x, y, z, x * k, y * k)
    return w, h, cells


class Relief:
    """Height and albedo textures over the visible hemisphere, in the
    azimuthal-equidistant coordinates of sphere_map."""

    def __init__(self, radius_px, seed):
        self.R = int(radius_px * math.pi / 2) + 2
        self.T = 2 * self.R + 1
        self.scale = self.R / (math.pi / 2)
        self.seed = seed
        n = self.T * self.T
        self.height = [0.0] * n
        self.shade = [1.0] * n  # albedo multiplier

    def height_at(self, tu, tv):
        # Bilinear, so the lighting has no stair steps where texels repeat.
        u = self.R + tu * self.scale - 0.5
        v = self.R + tv * self.scale - 0.5
        iu, iv = int(u), int(v)
        fu, fv = u - iu, v - iv
        T = self.T
        iu = min(max(iu, 0), T - 2)
        iv = min(max(iv, 0), T - 2)
        i = iv * T + iu
        hh = self.height
        top = hh[i] + (hh[i + 1] - hh[i]) * fu
        bot = hh[i + T] + (hh[i + T + 1] - hh[i + T]) * fu
        return top + (bot - top) * fv

    def index(self, tu, tv):
        u = int(self.R + tu * self.scale)
        v = int(self.R + tv * self.scale)
        return v * self.T + u

    def crater(self, tu, tv, radius, depth, rim=0.35, peak=0.0, ray=0.0):
        """radius in radians of arc; depth in the same units as heights."""
        T, R, sc = self.T, self.R, self.scale
        cu, cv = R + tu * sc, R + tv * sc
        rp = radius * sc
        reach = rp * (2.2 if ray else 1.8)
        for v in range(max(0, int(cv - reach)), min(T, int(cv + reach) + 1)):
            for u in range(max(0, int(cu - reach)), min(T, int(cu + reach) + 1)):
                d = math.hypot(u + 0.5 - cu, v + 0.5 - cv) / rp
                if d > reach / rp:
                    continue
                i = v * T + u
                if d < 1.0:
                    hgt = depth * (d * d - 1.0) + rim * depth * smoothstep(0.55, 1.0, d)
                    if peak:
                        hgt += peak * depth * math.exp(-(d / 0.16) ** 2)
                    self.height[i] += hgt
                    self.shade[i] *= 0.86 + 0.14 * d * d
                else:
                    self.height[i] += rim * depth * math.exp(-((d - 1.0) / 0.3) ** 2)
                    if ray:
                        self.shade[i] *= 1.0 + ray * math.exp(-(d - 1.0) * 2.2)


def light_body(w, h, cells, height_at, colour_at, bump, ambient,
               rim_colour=None, rim_power=3.0, wrap=0.0):
    """Lights a sphere whose surface carries a height field, returning a
    premultiplied 'RGBa' image. height_at/colour_at take the cell index."""
    n = w * h
    hgt = [0.0] * n
    for i, c in enumerate(cells):
        if c is not None:
            hgt[i] = height_at(i, c)
    lx, ly, lz = LIGHT
    outr, outg, outb, outa = [0.0] * n, [0.0] * n, [0.0] * n, [0.0] * n
    for i, c in enumerate(cells):
        if c is None:
            continue
        cov, x, y, z, tu, tv = c
        px = i % w
        il = i - 1 if px > 0 and cells[i - 1] else i
        ir = i + 1 if px < w - 1 and cells[i + 1] else i
        iu = i - w if i >= w and cells[i - w] else i
        idn = i + w if i + w < n and cells[i + w] else i
        gx = (hgt[ir] - hgt[il]) / max(1, ir - il)
        gy = (hgt[idn] - hgt[iu]) / max(1, (idn - iu) // w)
        # Fade the bumps toward the limb where the map is squeezed.
        k = bump * z
        nx, ny, nz = x - gx * k, y - gy * k, z
        inv = 1.0 / math.sqrt(nx * nx + ny * ny + nz * nz)
        nx, ny, nz = nx * inv, ny * inv, nz * inv
        d = nx * lx + ny * ly + nz * lz
        d = clamp((d + wrap) / (1.0 + wrap))
        base = colour_at(i, c)
        lit = ambient + d
        r, g, b = base[0] * lit, base[1] * lit, base[2] * lit
        if rim_colour:
            s = x * lx + y * ly + z * lz
            rim = (1.0 - z) ** rim_power * clamp(s * 1.4 + 0.25)
            r += rim_colour[0] * rim
            g += rim_colour[1] * rim
            b += rim_colour[2] * rim
        outr[i] = clamp(r) * cov
        outg[i] = clamp(g) * cov
        outb[i] = clamp(b) * cov
        outa[i] = cov
    return rgba_from_premultiplied(w, h, outr, outg, outb, outa)


def make_moon(path):
    W = H = 79
    ss = SS
    w, h, cells = sphere_map(W, H, ss)
    rpx = (W / 2.0 - 0.8) * ss
    rel = Relief(rpx, 31)
    rng = random.Random(31)
    T = rel.T
    spots = fbm(T, T, 32, cells=3, octaves=6)
    grain = fbm(T, T, 33, cells=20, octaves=3)
    for i in range(T * T):
        rel.height[i] = (grain[i] - 0.5) * 1.5 + (spots[i] - 0.5) * 5.0
    # A few big craters, then a scatter of small ones.
    big = [(-0.55, -0.35, 0.30, 14.0, 0.0), (0.45, 0.50, 0.24, 12.0, 0.5),
           (0.25, -0.65, 0.16, 9.0, 0.0), (-0.35, 0.70, 0.15, 8.0, 0.0),
           (0.70, -0.05, 0.18, 9.0, 0.0), (-0.05, 0.05, 0.13, 8.0, 0.4)]
    for tu, tv, r, dpt, ray in big:
        rel.crater(tu, tv, r, dpt, rim=0.4, peak=0.35 if r > 0.2 else 0.0, ray=ray)
    for _ in range(26):
        a = rng.random() * 2 * math.pi
        d = math.sqrt(rng.random()) * 1.45
        r = 0.03 + 0.07 * rng.random() ** 2
        rel.crater(d * math.cos(a), d * math.sin(a), r, r * 35.0, rim=0.45)

    def colour_at(i, c):
        j = rel.index(c[4], c[5])
        s = spots[j]
        # Dark lowland patches where the spot noise is high.
        mare = smoothstep(0.55, 0.72, s)
        v = (0.72 - 0.26 * mare + 0.08 * (grain[j] - 0.5)) * rel.shade[j]
        return (v * 0.98, v * 0.96, v * 0.93)

    img = light_body(w, h, cells, lambda i, c: rel.height_at(c[4], c[5]),
                     colour_at, bump=0.9, ambient=0.05, wrap=0.05,
                     rim_colour=(0.15, 0.15, 0.17), rim_power=4.0)
    save_gif(img, (W, H), path, threshold=0.35)


def make_planet(path):
    W, H = 436, 435
    ss = 2
    w, h, cells = sphere_map(W, H, ss)
    rpx = (min(W, H) / 2.0 - 0.8) * ss
    rel = Relief(rpx, 41)
    T = rel.T
    rng = random.Random(41)
    land = fbm(T, T, 42, cells=4, octaves=8, gain=0.52)
    fine = fbm(T, T, 43, cells=28, octaves=3)
    wx = fbm(T, T, 44, cells=3, octaves=3)
    wy = fbm(T, T, 45, cells=3, octaves=3)
    vein = fbm(T, T, 46, cells=3, octaves=6, gain=0.55)
    tint = fbm(T, T, 47, cells=2, octaves=3)
    canyon = [0.0] * (T * T)
    warp = T * 0.05
    for v in range(T):
        for u in range(T):
            i = v * T + u
            # Warp the lookup so canyons wander instead of following contours.
            su = int(clamp(u + (wx[i] - 0.5) * warp, 0, T - 1))
            sv = int(clamp(v + (wy[i] - 0.5) * warp, 0, T - 1))
            j = sv * T + su
            ridge = 1.0 - abs(2.0 * vein[j] - 1.0)
            cny = smoothstep(0.955, 0.995, ridge)
            canyon[i] = cny
            rel.height[i] = (land[j] - 0.5) * 40.0 + (fine[i] - 0.5) * 4.0 - cny * 7.0
    for _ in range(60):
        a = rng.random() * 2 * math.pi
        d = math.sqrt(rng.random()) * 1.5
        r = 0.012 + 0.09 * rng.random() ** 2.5
        rel.crater(d * math.cos(a), d * math.sin(a), r, r * 160.0, rim=0.45,
                   peak=0.3 if r > 0.06 else 0.0, ray=0.12 if r < 0.04 else 0.0)
    rel.crater(-0.40, -0.30, 0.19, 30.0, rim=0.4, peak=0.35)
    rel.crater(0.50, 0.35, 0.14, 24.0, rim=0.45, peak=0.3, ray=0.10)

    stops = [(0.0, (0.22, 0.09, 0.05)), (0.30, (0.48, 0.20, 0.10)),
             (0.50, (0.68, 0.34, 0.17)), (0.68, (0.80, 0.50, 0.28)),
             (0.85, (0.87, 0.63, 0.40)), (1.0, (0.93, 0.76, 0.56))]

    def colour_at(i, c):
        j = rel.index(c[4], c[5])
        t = clamp(land[j] * 0.55 + 0.26 + (fine[j] - 0.5) * 0.14)
        col = ramp(stops, t)
        # Some regions lean redder, others more toward dusty tan.
        k = tint[j] - 0.5
        col = (col[0] * (1.0 + 0.12 * k), col[1] * (1.0 - 0.05 * k),
               col[2] * (1.0 - 0.15 * k))
        s = rel.shade[j] * (1.0 - 0.35 * canyon[j])
        return (col[0] * s, col[1] * s, col[2] * s)

    img = light_body(w, h, cells, lambda i, c: rel.height_at(c[4], c[5]),
                     colour_at, bump=0.9, ambient=0.025, wrap=0.08,
                     rim_colour=(1.0, 0.55, 0.35), rim_power=3.0)
    save_gif(img, (W, H), path, threshold=0.35)


def make_gas_giant(path):
    W, H = 307, 304
    ss = 2
    w, h, cells = sphere_map(W, H, ss)
    TW, TH = 1200, 700
    streak = fbm(TW, TH, 51, cells=2, octaves=6, gain=0.55, stretch=(1.0, 6.0))
    swirl = fbm(TW, TH, 52, cells=3, octaves=5, gain=0.55, stretch=(1.2, 2.5))
    eddy = fbm(TW, TH, 53, cells=10, octaves=4, gain=0.6, stretch=(1.0, 3.0))
    bands = [(-1.60, (0.80, 0.72, 0.60)), (-1.20, (0.70, 0.58, 0.45)),
             (-0.95, (0.88, 0.80, 0.66)), (-0.72, (0.72, 0.48, 0.30)),
             (-0.52, (0.93, 0.86, 0.70)), (-0.36, (0.82, 0.56, 0.32)),
             (-0.20, (0.62, 0.38, 0.22)), (-0.06, (0.95, 0.90, 0.78)),
             (0.10, (0.90, 0.80, 0.62)), (0.24, (0.70, 0.45, 0.26)),
             (0.38, (0.86, 0.64, 0.40)), (0.55, (0.95, 0.88, 0.74)),
             (0.74, (0.66, 0.50, 0.36)), (0.98, (0.84, 0.76, 0.62)),
             (1.25, (0.64, 0.56, 0.46)), (1.60, (0.72, 0.66, 0.58))]
    spot_lon, spot_lat, spot_a, spot_b = 0.38, -0.30, 0.26, 0.12

    def colour_at(i, c):
        cov, x, y, z, tu, tv = c
        lat = -math.asin(clamp(y, -1.0, 1.0))
        lon = math.atan2(x, z)
        su = int(clamp((lon / math.pi + 0.5) * (TW - 1), 0, TW - 1))
        sv = int(clamp((0.5 - lat / math.pi) * (TH - 1), 0, TH - 1))
        n = streak[sv * TW + su]
        sw = swirl[sv * TW + su]
        ed = eddy[sv * TW + su]
        la = lat + (sw - 0.5) * 0.10 + (ed - 0.5) * 0.05 \
            + 0.02 * math.sin(lon * 5.0 + lat * 14.0)
        # The storm: rotate the band lookup around its centre.
        dl = (lon - spot_lon) / spot_a
        dt = (lat - spot_lat) / spot_b
        rr = math.hypot(dl, dt)
        storm = 0.0
        if rr < 1.8:
            ang = 2.6 * (1.0 - rr / 1.8) ** 2
            ca, sa = math.cos(ang), math.sin(ang)
            rl, rt = dl * ca - dt * sa, dl * sa + dt * ca
            # Blend the swirl in so the storm has no visible border.
            wgt = smoothstep(1.8, 1.1, rr)
            la += (spot_lat + rt * spot_b + (ed - 0.5) * 0.02 - la) * wgt
            storm = smoothstep(1.0, 0.55, rr)
            n += (0.5 + 0.5 * math.sin(rl * 6.0 + rt * 3.0) * (1 - storm) - n) * wgt
        col = ramp(bands, la, 0.22)
        k = 0.80 + 0.40 * n
        col = (col[0] * k, col[1] * k, col[2] * k)
        if storm:
            inner = ramp([(0.0, (0.62, 0.26, 0.14)), (0.5, (0.80, 0.42, 0.22)),
                          (1.0, (0.95, 0.82, 0.66))], clamp(rr / 1.0))
            col = mixc(col, inner, storm)
        # Gas giants darken toward the limb.
        ld = 0.55 + 0.45 * z ** 0.5
        return (col[0] * ld, col[1] * ld, col[2] * ld)

    img = light_body(w, h, cells, lambda i, c: 0.0, colour_at, bump=0.0,
                     ambient=0.03, wrap=0.15, rim_colour=(0.55, 0.45, 0.32),
                     rim_power=4.0)
    save_gif(img, (W, H), path, threshold=0.35)


# ---------------------------------------------------------------- nebula

def make_nebula(path):
    W, H = 800, 600
    main = fbm(W, H, 61, cells=3, octaves=7, gain=0.55)
    second = fbm(W, H, 62, cells=3, octaves=7, gain=0.55)
    dust = fbm(W, H, 63, cells=5, octaves=6, gain=0.5)
    shape = fbm(W, H, 64, cells=2, octaves=3)
    wx = fbm(W, H, 65, cells=2, octaves=4)
    wy = fbm(W, H, 66, cells=2, octaves=4)
    rng = random.Random(67)
    n = W * H
    r, g, b = [0.0] * n, [0.0] * n, [0.0] * n
    for y in range(H):
        for x in range(W):
            i = y * W + x
            sx = int(clamp(x + (wx[i] - 0.5) * 160, 0, W - 1))
            sy = int(clamp(y + (wy[i] - 0.5) * 160, 0, H - 1))
            j = sy * W + sx
            # Dark toward the edges so it settles into the black field.
            ex = (x - W * 0.52) / (W * 0.50)
            ey = (y - H * 0.47) / (H * 0.50)
            vig = smoothstep(1.0, 0.25, math.sqrt(ex * ex + ey * ey))
            body = smoothstep(0.22, 0.70, shape[i]) * vig
            blue = smoothstep(0.36, 0.88, main[j]) ** 1.5 * body
            violet = smoothstep(0.42, 0.90, second[j]) ** 1.5 * body
            lanes = smoothstep(0.50, 0.78, dust[i])
            fade = 1.0 - 0.75 * lanes
            core = (blue * violet) ** 0.8
            rr = (0.10 * blue + 0.75 * violet + 0.9 * core) * fade
            gg = (0.30 * blue + 0.18 * violet + 0.55 * core) * fade
            bb = (1.00 * blue + 0.95 * violet + 0.8 * core) * fade
            # A faint blue haze under it all.
            haze = 0.10 * vig * vig * main[i] * shape[i]
            r[i] = rr + haze * 0.3
            g[i] = gg + haze * 0.5
            b[i] = bb + haze
    # Stars: mostly faint pinpricks, a few brighter with a soft glow.
    for s in range(230):
        x = rng.random() * W
        y = rng.random() * H
        mag = rng.random() ** 6
        bright = 0.18 + 1.5 * mag
        tintc = rng.choice([(1.0, 1.0, 1.0), (0.8, 0.88, 1.0), (1.0, 0.92, 0.8),
                            (0.9, 0.9, 1.0)])
        rad = 0.55 + 1.3 * mag
        reach = int(rad * 4 + 2)
        for yy in range(max(0, int(y) - reach), min(H, int(y) + reach + 1)):
            for xx in range(max(0, int(x) - reach), min(W, int(x) + reach + 1)):
                d = math.hypot(xx + 0.5 - x, yy + 0.5 - y)
                v = bright * (math.exp(-(d / rad) ** 2) +
                              0.12 * mag * math.exp(-d / (rad * 2.5)))
                if mag > 0.75:
                    # Faint cross spikes on the brightest stars.
                    dx, dy = abs(xx + 0.5 - x), abs(yy + 0.5 - y)
                    v += 0.5 * mag * (math.exp(-dy * 1.8) * math.exp(-dx / 7.0) +
                                      math.exp(-dx * 1.8) * math.exp(-dy / 7.0))
                i = yy * W + xx
                r[i] += v * tintc[0]
                g[i] += v * tintc[1]
                b[i] += v * tintc[2]
    data = bytearray(n * 3)
    for i in range(n):
        for k, ch in enumerate((r[i], g[i], b[i])):
            # Soft shoulder so bright cores glow instead of clipping flat.
            data[i * 3 + k] = int(255 * (1.0 - math.exp(-ch * 1.5)) + 0.5)
    img = Image.frombytes('RGB', (W, H), bytes(data))
    img.save(path, 'JPEG', quality=85, optimize=True)


# ------------------------------------------------------------------ icon

# The icon is drawn on a 32-unit grid; larger sizes scale the grid, and the
# edge blends stay about a pixel wide whatever the size.
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
ICON_CENTRE = 16.0
ICON_RING = (11.9, 15.6)  # inner and outer radius of the red ring
ICON_EYES = ((12.5, 12.8), (19.5, 12.8))
ICON_EYE_RADII = (1.55, 2.35)
ICON_CHEEKS = ((9.6, 18.0), (22.4, 18.0))
ICON_SMILE = (15.0, 6.4, 0.95, 0.45)  # centre y, radius, half width, end angle


def draw_icon(W, ss):
    """The face in a red ring, W pixels square, as an 'RGBA' image."""
    unit = W / 32.0   # pixels per grid unit
    px_w = 1.0 / unit  # one pixel, in grid units
    w = W * ss
    n = w * w
    r, g, b, a = [0.0] * n, [0.0] * n, [0.0] * n, [0.0] * n
    c = ICON_CENTRE
    ring_in, ring_out = ICON_RING
    smile_y, smile_r, smile_half, smile_end = ICON_SMILE
    for py in range(w):
        y = (py + 0.5) / ss / unit
        for px in range(w):
            x = (px + 0.5) / ss / unit
            d = math.hypot(x - c, y - c)
            if d > ring_out:
                continue
            i = py * w + px
            if d >= ring_in:
                # Glossy red ring: a tube lit from the upper left.
                t = (d - ring_in) / (ring_out - ring_in) * 2.0 - 1.0
                nz = math.sqrt(max(0.0, 1 - t * t))
                ux, uy = (x - c) / d, (y - c) / d
                nx, ny = ux * t, uy * t
                lit = 0.35 + 0.75 * max(0.0, nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2])
                gloss = max(0.0, nx * HALF[0] + ny * HALF[1] + nz * HALF[2]) ** 18
                col = (0.88 * lit + gloss, 0.10 * lit + gloss * 0.8, 0.10 * lit + gloss * 0.8)
                edge = min(d - ring_in, ring_out - d)
                k = 0.55 + 0.45 * smoothstep(0.0, 0.6 * px_w, edge)
            else:
                # Face: a lit yellow ball.
                u, v = (x - c) / ring_in, (y - c) / ring_in
                nz = math.sqrt(max(0.0, 1 - u * u - v * v))
                lit = 0.70 + 0.42 * max(0.0, u * LIGHT[0] + v * LIGHT[1] + nz * LIGHT[2])
                col = (1.0 * lit, 0.86 * lit, 0.24 * lit)
                cheek = min(math.hypot(x - cx, y - cy) for cx, cy in ICON_CHEEKS)
                col = mixc(col, (1.0, 0.55, 0.35), 0.45 * math.exp(-(cheek / 1.8) ** 2))
                for ex, ey in ICON_EYES:
                    e = math.hypot((x - ex) / ICON_EYE_RADII[0], (y - ey) / ICON_EYE_RADII[1])
                    if e < 1.0:
                        col = (0.12, 0.07, 0.03)
                        if math.hypot(x - (ex - 0.45), y - (ey - 0.8)) < 0.6:
                            col = (1.0, 1.0, 1.0)
                # Smile: a thick arc below the middle.
                dm = math.hypot(x - c, y - smile_y)
                ang = math.atan2(y - smile_y, x - c)
                if smile_end < ang < math.pi - smile_end and abs(dm - smile_r) < smile_half:
                    col = (0.45, 0.10, 0.05)
                # Dark line where the face meets the ring.
                k = 0.6 + 0.4 * smoothstep(0.0, 0.5 * px_w, ring_in - d)
            # Coverage fades across the outer edge.
            cov = clamp((ring_out - d) / (0.7 * px_w))
            r[i] = col[0] * k * cov
            g[i] = col[1] * k * cov
            b[i] = col[2] * k * cov
            a[i] = cov
    return rgba_from_premultiplied(w, w, r, g, b, a).reduce(ss).convert('RGBA')


def make_icon(path):
    """The window's own icon: 32 pixels, 256 colours."""
    q = draw_icon(32, 8).quantize(256, method=Image.Quantize.FASTOCTREE)
    q.save(path, 'PNG', optimize=True)


def make_large_icon(size):
    """The window's icon at a larger size, for task bars and window switchers."""
    return lambda path: draw_icon(size, 8 if size <= 64 else 4).save(path, 'PNG', optimize=True)


def make_desktop_icons(folder):
    """The menu's icons: the same face at every hicolor size, and as SVG."""
    for size in ICON_SIZES:
        apps = os.path.join(folder, f'{size}x{size}', 'apps')
        os.makedirs(apps, exist_ok=True)
        draw_icon(size, 8 if size <= 64 else 4).save(
            os.path.join(apps, 'starzap.png'), 'PNG', optimize=True)
    apps = os.path.join(folder, 'scalable', 'apps')
    os.makedirs(apps, exist_ok=True)
    with open(os.path.join(apps, 'starzap.svg'), 'w') as f:
        f.write(icon_svg())


def icon_svg():
    """The icon as vector shapes: gradients stand in for the ring's and the
    face's lighting."""
    c = ICON_CENTRE
    ring_in, ring_out = ICON_RING
    smile_y, smile_r, smile_half, smile_end = ICON_SMILE
    sx0, sy0 = c + smile_r * math.cos(math.pi - smile_end), smile_y + smile_r * math.sin(smile_end)
    sx1 = c + smile_r * math.cos(smile_end)
    eyes = ''.join(
        f'  <ellipse cx="{ex}" cy="{ey}" rx="{ICON_EYE_RADII[0]}" ry="{ICON_EYE_RADII[1]}"'
        f' fill="#1f1208"/>\n'
        f'  <circle cx="{ex - 0.45:.2f}" cy="{ey - 0.8:.2f}" r="0.6" fill="#ffffff"/>\n'
        for ex, ey in ICON_EYES)
    cheeks = ''.join(
        f'  <circle cx="{cx}" cy="{cy}" r="3.2" fill="url(#cheek)"/>\n'
        for cx, cy in ICON_CHEEKS)
    ring_mid = (ring_in + ring_out) / 2
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">
  <defs>
    <radialGradient id="ring" cx="{c}" cy="{c}" r="{ring_out}" gradientUnits="userSpaceOnUse">
      <stop offset="{ring_in / ring_out:.3f}" stop-color="#8c0f0f"/>
      <stop offset="{ring_mid / ring_out:.3f}" stop-color="#e62a22"/>
      <stop offset="1" stop-color="#7a0c0c"/>
    </radialGradient>
    <linearGradient id="gloss" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>
      <stop offset="0.45" stop-color="#ffffff" stop-opacity="0"/>
    </linearGradient>
    <radialGradient id="face" cx="{c - 3.5}" cy="{c - 4.3}" r="{ring_in * 1.5:.2f}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#fff06a"/>
      <stop offset="0.55" stop-color="#f4cf3c"/>
      <stop offset="1" stop-color="#b39023"/>
    </radialGradient>
    <radialGradient id="cheek">
      <stop offset="0" stop-color="#ff8c59" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#ff8c59" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <circle cx="{c}" cy="{c}" r="{ring_out}" fill="url(#ring)"/>
  <circle cx="{c}" cy="{c}" r="{ring_mid:.2f}" fill="none" stroke="url(#gloss)" stroke-width="{ring_out - ring_in:.2f}"/>
  <circle cx="{c}" cy="{c}" r="{ring_in}" fill="url(#face)" stroke="#6b4e10" stroke-width="0.35"/>
{cheeks}{eyes}  <path d="M {sx0:.2f} {sy0:.2f} A {smile_r} {smile_r} 0 0 0 {sx1:.2f} {sy0:.2f}"
        fill="none" stroke="#731a0d" stroke-width="{2 * smile_half}" stroke-linecap="butt"/>
</svg>
"""


MAKERS = {
    'beam.gif': make_beam,
    'ship.gif': make_ship,
    'enemy.gif': make_enemy,
    'moon.gif': make_moon,
    'nebula.jpg': make_nebula,
    'planet.gif': make_planet,
    'gas_giant.gif': make_gas_giant,
    'icon.png': make_icon,
    'icon-64.png': make_large_icon(64),
    'icon-128.png': make_large_icon(128),
}


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), '..')
    names = argv[2:] or list(MAKERS) + ['icons']
    for name in names:
        if name == 'icons':
            make_desktop_icons(os.path.join(out, 'icons', 'hicolor'))
        else:
            MAKERS[name](os.path.join(out, name))
        print('drew', name)


if __name__ == '__main__':
    main(sys.argv)
