#!/usr/bin/python3
"""Plays the game for the soak at a steady pace until asked to stop, and keeps it alive.

Usage: soak_player.py WINDOW_ID SECONDS LOG

Every cycle of about 20 s the game runs for a few seconds: the player finds the enemy and its
own ship on the screen, fires a few shots that surely miss (away from the enemy) and then one
aimed at it, which sends it back above the top edge. So the enemy never gets through, and the
score is known exactly and held near 50 (the misses make up for the hits). The rest of the
cycle the game is paused (so the enemy stays put) while the other commands take turns: arrows,
music, effects, planets, see-through, mouse mode with the pointer sweeping, minimize and
restore. The planets are off while the player looks for the enemy: the moon is grey too.
Before the SECONDS start, one round and every command once warm the game up, so that what it
loads only the first time (the nebula, painted again at the first restore) is in memory before
the soak measures; the line "warmed up" in LOG marks the end.
A line a cycle goes to LOG, and one for each surprise, starting "trouble:".
"""

import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

# Where a click hits each menu command, in window pixels (the window fills the screen).
MENU = {
    "pause": (20, 136), "music": (20, 160), "effects": (20, 184), "planets": (20, 208),
    "see-through": (20, 240), "mouse-mode": (20, 264 + 12), "minimize": (20, 312),
    "exit": (10, 336),
}
WIDTH, HEIGHT = 1024, 768
STEP_PX = 20  # an arrow moves the ship 300 twips
TARGET_SCORE = 50  # the enemy falls 25 + score twips a tick: 18 s from top to bottom at 50
CYCLE_SECONDS = 20
COMMANDS = ["music", "effects", "see-through", "mouse-mode", "minimize", "planets"]


def enemy_grey(r, g, b):
    return 70 < r < 230 and abs(r - g) < 20 and abs(r - b) < 30


def ship_green(r, g, b):
    # Not the planets' speed labels, which are pure green.
    return g > 120 and g > r + 40 and g > b + 40 and r + b > 0


class Player:
    def __init__(self, window, log):
        self.display = display.Display()
        self.root = self.display.screen().root
        # One key-down a press, however late a busy machine lets the key go: the score is
        # counted here, shot by shot.
        self.display.change_keyboard_control(auto_repeat_mode=X.AutoRepeatModeOff)
        self.window = window
        self.log = log
        self.paused = False
        self.planets = True
        self.score = 0
        self.hits = 0
        self.misses = 0
        self.failed_aims = 0

    def note(self, text):
        self.log.write(f"{time.strftime('%H:%M:%S')} {text}\n")
        self.log.flush()

    # Input, through the XTEST extension, as xdotool does it.
    def tap(self, key, hold=0.05, gap=0.05):
        code = self.display.keysym_to_keycode(XK.string_to_keysym(key))
        xtest.fake_input(self.display, X.KeyPress, code)
        self.display.sync()
        time.sleep(hold)
        xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()
        time.sleep(gap)

    def point(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        self.display.sync()

    def click(self, command):
        self.point(*MENU[command])
        time.sleep(0.05)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()
        time.sleep(0.05)
        self.point(600, 400)
        time.sleep(0.2)
        if command == "pause":
            self.paused = not self.paused
        elif command == "planets":
            self.planets = not self.planets

    # Looking at the screen.
    def grab(self):
        return self.root.get_image(0, 0, WIDTH, HEIGHT, X.ZPixmap, 0xFFFFFFFF).data

    @staticmethod
    def columns(data, rows, test):
        """Per column, how many of the given rows hold a pixel that passes test."""
        counts = [0] * WIDTH
        for y in rows:
            base = y * WIDTH * 4
            for x in range(WIDTH):
                i = base + 4 * x
                if test(data[i + 2], data[i + 1], data[i]):
                    counts[x] += 1
        return counts

    @staticmethod
    def widest_group(counts, least, gap):
        """(first, last) columns of the group with most hits, columns of fewer than least hits
        and gaps of up to gap columns bridged; None if there is none."""
        best, group = None, None
        for x, count in enumerate(counts):
            if count < least:
                continue
            if group and x - group[1] <= gap + 1:
                group = [group[0], x, group[2] + count]
            else:
                group = [x, x, count]
            if not best or group[2] > best[2]:
                best = list(group)
        return (best[0], best[1]) if best else None

    def enemy_span(self, data):
        # Rows four apart: the enemy is 75 rows tall, a star 8 at most.
        counts = self.columns(data, range(0, HEIGHT, 4), enemy_grey)
        span = self.widest_group(counts, 3, 4)
        return span if span and span[1] - span[0] >= 25 else None

    def ship_column(self, data):
        counts = self.columns(data, range(HEIGHT - 85, HEIGHT, 2), ship_green)
        span = self.widest_group(counts, 3, 6)
        if not span or span[1] - span[0] < 30:
            return None
        return (span[0] + span[1]) / 2  # the shot column is next to the ship's middle

    def box_showing(self):
        """Whether the game-over box's grey face fills the middle of the screen."""
        face = self.root.get_image(412, 334, 200, 100, X.ZPixmap, 0xFFFFFFFF).data
        return sum(1 for i in range(0, len(face), 4)
                   if (face[i + 2], face[i + 1], face[i]) == (212, 208, 200)) > 5000

    def look(self, seconds):
        """Waits until both ships show; returns (enemy span, ship column) or None."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            data = self.grab()
            enemy, ship = self.enemy_span(data), self.ship_column(data)
            if enemy and ship is not None:
                return enemy, ship
            time.sleep(0.1)
        return None

    def move_ship(self, steps):
        for _ in range(abs(steps)):
            self.tap("Left" if steps < 0 else "Right", hold=0.04, gap=0.04)

    def steer_to(self, column, within):
        """Moves the ship until its shot column is within `within` pixels of `column`."""
        for _ in range(4):
            ship = self.ship_column(self.grab())
            if ship is None:
                return None
            if abs(ship - column) <= within:
                return ship
            self.move_ship(round((column - ship) / STEP_PX))
            time.sleep(0.15)
        return None

    def fire(self):
        self.tap("space", hold=0.05, gap=0.1)

    def play(self):
        """One round of shooting while the game runs; the enemy is sent back up at its end."""
        if self.planets:
            self.click("planets")
        if self.paused:
            self.click("pause")
        if self.box_showing():
            self.note("trouble: the game is over, its box is showing")
            sys.exit(3)
        seen = self.look(12)
        if not seen:
            self.note("trouble: enemy or ship not found within 12 s")
            return
        (left, right), _ = seen
        middle = (left + right) / 2
        misses = max(0, min(15, self.score + 10 - TARGET_SCORE))
        if misses:
            # Far enough from the enemy for the beam to miss, and inside the field.
            away = middle + 120 if middle < WIDTH / 2 else middle - 120
            if self.steer_to(away, 50) is None:
                self.note("trouble: could not steer away from the enemy")
                return
            for _ in range(misses):
                self.fire()
            self.score -= misses
            self.misses += misses
        # The ship stands on a 20-pixel grid and the enemy is 37 wide: half a step off its
        # middle still hits.
        if self.steer_to(middle, 12) is None:
            self.note(f"trouble: could not steer under the enemy at {middle:.0f}")
            return
        self.fire()
        time.sleep(0.3)
        after = self.enemy_span(self.grab())
        if after and abs((after[0] + after[1]) / 2 - middle) < 4:
            self.failed_aims += 1
            self.score -= 1
            self.misses += 1
            self.note(f"trouble: the aimed shot at {middle:.0f} missed")
        else:
            self.score += 10
            self.hits += 1

    def command(self, name):
        """One menu command while paused; the switches go back to how they were."""
        if name == "minimize":
            # Minimizing runs the pause command: from paused it resumes, so resume first.
            self.click("pause")
            self.click("minimize")
            self.paused = True
            time.sleep(2)
            subprocess.run(["xdotool", "windowactivate", "--sync", str(self.window)],
                           check=False, timeout=20)
            time.sleep(0.5)
            return
        self.click(name)
        if name == "mouse-mode":
            for x in range(150, 900, 50):
                self.point(x, 500)
                time.sleep(0.1)
        else:
            time.sleep(1)
        if name != "planets":  # the planets go off again before the next look
            self.click(name)

    def warm_up(self):
        self.play()
        if not self.paused:
            self.click("pause")
        for name in COMMANDS:
            self.command(name)
        self.note("warmed up")

    def cycle(self, number):
        start = time.monotonic()
        self.play()
        if not self.paused:
            self.click("pause")
        self.command(COMMANDS[number % len(COMMANDS)])
        self.move_ship(-3)
        self.move_ship(3)
        self.note(f"cycle {number}: score {self.score}, hits {self.hits}, misses {self.misses}, "
                  f"aims that missed {self.failed_aims}")
        time.sleep(max(0.0, CYCLE_SECONDS - (time.monotonic() - start)))


def main():
    window, seconds, log_path = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
    with open(log_path, "a", encoding="utf-8") as log:
        player = Player(window, log)
        player.warm_up()
        end = time.monotonic() + seconds
        number = 0
        while time.monotonic() < end:
            player.cycle(number)
            number += 1
        player.note(f"done after {number} cycles: score {player.score}, hits {player.hits}, "
                    f"misses {player.misses}, aims that missed {player.failed_aims}")


if __name__ == "__main__":
    main()
