#!/usr/bin/python3
"""Reads regions of the screen straight from the X server for the window tests: many times a
second, where a screenshot tool takes a good part of a second on a busy machine.

  screen.py caption X Y W H
      prints the caption mask of the region once two reads 150 ms apart agree on it (nothing
      was passing behind the text: whatever moves does so at every 100-ms tick), 5 s at most
  screen.py await-caption other|same MASK SECONDS X Y W H
      until the region's caption mask differs steadily from MASK in at least 6 pixels (other;
      "Off" and "On" differ in 9) or is MASK again within a pixel (same); exit status 1 if that
      does not happen within SECONDS. Prints how many pixels differed last.
  screen.py watch SECONDS X Y W H EXPR MIN READY
      until at least MIN pixels of the region satisfy EXPR (on r, g, b, with && and || as in
      C); creates the file READY once it watches. Prints the most it saw at once.

  screen.py colour-changes SECONDS X Y
      reads one pixel as often as it can for SECONDS; prints how many times its colour changed
      from one read to the next, and how many reads there were.

A caption mask is a string of 0 and 1, one a pixel: 1 where the menu's yellow covers most of
the pixel. A thin font has few fully covered pixels, and the edges blend with whatever passes
behind the text.
"""

import sys
import time

from Xlib import X, display

ROOT = display.Display().screen().root


def pixels(x, y, w, h):
    """(r, g, b) of each pixel of the region, row by row."""
    data = ROOT.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data  # B G R x
    return [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]


def mask(region):
    return "".join("1" if r > 150 and g > 150 and b < 100 else "0" for r, g, b in pixels(*region))


def steady_mask(region, seconds=5):
    deadline = time.monotonic() + seconds
    last = mask(region)
    while True:
        time.sleep(0.15)
        now = mask(region)
        if now == last or time.monotonic() > deadline:
            return now
        last = now


def differ(a, b):
    return sum(x != y for x, y in zip(a, b)) + abs(len(a) - len(b))


def await_caption(mode, before, seconds, region):
    deadline = time.monotonic() + seconds
    while True:
        now = steady_mask(region) if mode == "other" else mask(region)
        count = differ(before, now)
        if (count >= 6) if mode == "other" else (count <= 1):
            print(count)
            return 0
        if time.monotonic() > deadline:
            print(count)
            return 1
        time.sleep(0.05)


def watch(seconds, region, expr, wanted, ready):
    test = eval("lambda r, g, b: " + expr.replace("&&", " and ").replace("||", " or "))
    open(ready, "w", encoding="utf-8").close()
    deadline, best = time.monotonic() + seconds, 0
    while time.monotonic() < deadline and best < wanted:
        best = max(best, sum(1 for r, g, b in pixels(*region) if test(r, g, b)))
        time.sleep(0.005)
    print(best)
    return 0


def colour_changes(seconds, x, y):
    deadline, reads, changes = time.monotonic() + seconds, 1, 0
    last = pixels(x, y, 1, 1)
    while time.monotonic() < deadline:
        now = pixels(x, y, 1, 1)
        reads += 1
        changes += now != last
        last = now
    print(changes, reads)
    return 0


def main(args):
    command = args[0]
    if command == "caption":
        print(steady_mask(tuple(int(v) for v in args[1:5])))
        return 0
    if command == "await-caption":
        return await_caption(args[1], args[2], float(args[3]), tuple(int(v) for v in args[4:8]))
    if command == "watch":
        return watch(float(args[1]), tuple(int(v) for v in args[2:6]), args[6], int(args[7]),
                     args[8])
    if command == "colour-changes":
        return colour_changes(float(args[1]), int(args[2]), int(args[3]))
    sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
