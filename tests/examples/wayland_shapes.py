#!/usr/bin/env python3
"""What each example's shaped window shows under Wayland.

Runs weston with its headless backend (pixman renderer) and Xwayland, starts
each example as a native Wayland client and through Xwayland, and reads
weston's screenshots: which pixels of the window's rectangle show the
example's colour, which the desktop behind it. The README's table states
these results; this test keeps it true.

    wayland_shapes.py CLI EXAMPLES_BUILD_FOLDER SHAPE

SDL 2's own Wayland driver is left out: SDL_Init crashes on the headless
backend, so it cannot be measured there.
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

from PyQt6.QtGui import QImage

# The examples' window colour, as the first three bytes of a screenshot's
# 32-bit pixel hold it (blue, green, red).
RED = bytes((46, 16, 200))
LONGEST_WAIT = 10.0

SHAPED = "shaped: the desktop shows around the shape"
OPAQUE = "the shape in colour, the rest of its rectangle neither that nor the desktop"
RECTANGLE = "the whole rectangle in colour: the shape is not applied"
NOT_SHOWN = "no pixel on the screen"

EXPECTED = {
    ("Qt", "Wayland"): RECTANGLE,
    ("Qt", "Xwayland"): OPAQUE,
    ("Python", "Wayland"): RECTANGLE,
    ("Python", "Xwayland"): OPAQUE,
    ("GTK 3", "Wayland"): OPAQUE,
    ("GTK 3", "Xwayland"): OPAQUE,
    ("Xlib", "Xwayland"): OPAQUE,
    ("SDL 2", "Xwayland"): NOT_SHOWN,
}


def shape_rows(cli, shape):
    """The shape's pixels as {y: [(left, right), ...]}, and its right and
    bottom edges: the examples' window size, which the red box of a shape
    reaching from (0, 0) to those edges gives on the screen."""
    words = subprocess.run([cli, "rects", shape], check=True, capture_output=True,
                           text=True).stdout.split()
    rows = {}
    for word in words[2:]:
        left, top, right, bottom = map(int, word.split(","))
        for y in range(top, bottom):
            rows.setdefault(y, []).append((left, right))
    width = max(right for spans in rows.values() for _, right in spans)
    return rows, width, max(rows) + 1


class Weston:
    """weston on its headless backend with Xwayland, in a folder of its own."""

    def __init__(self, folder):
        self.folder = folder
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        self.environment = dict(os.environ, XDG_RUNTIME_DIR=runtime,
                                WAYLAND_DISPLAY="morvane-shapes")
        self.environment.pop("DISPLAY", None)
        self.log = os.path.join(folder, "weston.log")
        with open(self.log, "w") as log:
            self.process = subprocess.Popen(
                ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=640",
                 "--height=480", "--xwayland", "--debug", "--idle-time=0",
                 "--socket=morvane-shapes"],
                env=self.environment, stdout=log, stderr=subprocess.STDOUT,
                start_new_session=True)
        self.x_display = self._wait_for_x_display()

    def _wait_for_x_display(self):
        deadline = time.monotonic() + LONGEST_WAIT
        while time.monotonic() < deadline:
            with open(self.log) as log:
                found = re.search(r"xserver listening on display (:\d+)", log.read())
            if found:
                return found.group(1)
            time.sleep(0.1)
        with open(self.log) as log:
            sys.exit("weston did not start:\n" + log.read())

    def desktop(self):
        """The screen once the shell has drawn it: two like screenshots, not black."""
        deadline = time.monotonic() + LONGEST_WAIT
        previous = None
        while time.monotonic() < deadline:
            shot = self.screenshot()
            if previous and shot.rows == previous.rows and shot.at(0, shot.height - 1) != bytes(3):
                return shot
            previous = shot
            time.sleep(0.3)
        sys.exit("weston's desktop was not drawn")

    def screenshot(self):
        shots = os.path.join(self.folder, "shots")
        os.makedirs(shots, exist_ok=True)
        for name in os.listdir(shots):
            os.remove(os.path.join(shots, name))
        subprocess.run(["weston-screenshooter"], cwd=shots, env=self.environment, check=True)
        return Pixels(QImage(os.path.join(shots, os.listdir(shots)[0])))

    def stop(self):
        os.killpg(self.process.pid, signal.SIGTERM)
        self.process.wait()


class Pixels:
    """A screenshot's pixels, three bytes each (blue, green, red)."""

    def __init__(self, image):
        image = image.convertToFormat(QImage.Format.Format_RGB32)
        self.width = image.width()
        self.height = image.height()
        self.rows = []
        for y in range(self.height):
            line = image.constScanLine(y)
            line.setsize(image.bytesPerLine())
            self.rows.append(bytes(line))

    def at(self, x, y):
        return self.rows[y][4 * x:4 * x + 3]

    def red_box(self):
        """The smallest box holding the red pixels, or None."""
        box = None
        for y, row in enumerate(self.rows):
            xs = [x for x in range(self.width) if row[4 * x:4 * x + 3] == RED]
            if xs:
                left, top, right, _ = box or (xs[0], y, xs[-1] + 1, y + 1)
                box = (min(left, xs[0]), top, max(right, xs[-1] + 1), y + 1)
        return box


def classify(shot, desktop, rows, width, height):
    box = shot.red_box()
    if box is None:
        return NOT_SHOWN
    if (box[2] - box[0], box[3] - box[1]) != (width, height):
        return "a red box of %dx%d where the window is %dx%d" % (
            box[2] - box[0], box[3] - box[1], width, height)
    counts = {"in red": 0, "in other": 0, "out red": 0, "out desktop": 0, "out other": 0}
    for y in range(height):
        for x in range(width):
            inside = any(left <= x < right for left, right in rows.get(y, ()))
            colour = shot.at(box[0] + x, box[1] + y)
            if inside:
                counts["in red" if colour == RED else "in other"] += 1
            elif colour == RED:
                counts["out red"] += 1
            elif colour == desktop.at(box[0] + x, box[1] + y):
                counts["out desktop"] += 1
            else:
                counts["out other"] += 1
    if counts["in other"]:
        return "%d pixels of the shape not in colour" % counts["in other"]
    outside = counts["out red"] + counts["out desktop"] + counts["out other"]
    if counts["out red"] == outside:
        return RECTANGLE
    if counts["out desktop"] == outside:
        return SHAPED
    if counts["out other"] == outside:
        return OPAQUE
    return "outside the shape %d pixels in colour, %d the desktop, %d other" % (
        counts["out red"], counts["out desktop"], counts["out other"])


def measure(weston, command, environment, rows, width, height, desktop):
    """What the example shows once its picture holds still."""
    example = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + LONGEST_WAIT
        previous = None
        while time.monotonic() < deadline:
            time.sleep(0.5)
            found = classify(weston.screenshot(), desktop, rows, width, height)
            if found == previous and found != NOT_SHOWN:
                return found
            if example.poll() is not None:
                return "ended with code %d" % example.returncode
            previous = found
        return previous
    finally:
        example.kill()
        example.wait()
        time.sleep(0.5)


def main(cli, examples, shape):
    rows, width, height = shape_rows(cli, shape)
    with tempfile.TemporaryDirectory() as folder:
        weston = Weston(folder)
        try:
            desktop = weston.desktop()
            native = dict(weston.environment, QT_QPA_PLATFORM="wayland",
                          GDK_BACKEND="wayland", NO_AT_BRIDGE="1")
            through_x = dict(weston.environment, DISPLAY=weston.x_display,
                             QT_QPA_PLATFORM="xcb", GDK_BACKEND="x11",
                             SDL_VIDEODRIVER="x11", NO_AT_BRIDGE="1")
            through_x.pop("WAYLAND_DISPLAY")
            programs = {
                "Qt": [os.path.join(examples, "example_qt", "example_qt")],
                "Python": [sys.executable, os.path.join(examples, "example_pyqt", "main.py")],
                "GTK 3": [os.path.join(examples, "example_gtk3", "example_gtk3")],
                "Xlib": [os.path.join(examples, "example_x11", "example_x11")],
                "SDL 2": [os.path.join(examples, "example_sdl2", "example_sdl2")],
            }
            found = {}
            for toolkit, way in EXPECTED:
                environment = native if way == "Wayland" else through_x
                found[(toolkit, way)] = measure(weston, programs[toolkit], environment, rows,
                                                width, height, desktop)
        finally:
            weston.stop()
    for (toolkit, way), result in found.items():
        mark = "" if result == EXPECTED[(toolkit, way)] else "   <- expected: " + EXPECTED[(toolkit, way)]
        print("%-7s %-9s %s%s" % (toolkit, way, result, mark))
    return 0 if found == EXPECTED else 1


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
