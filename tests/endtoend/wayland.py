#!/usr/bin/env python3
"""The installed program on a real Wayland compositor, started here:
weston's headless backend with its desktop shell, whose panel takes 32
pixels of the output, as a desktop's panel does.

  wayland.py --build-dir DIR [--artifacts DIR]

The program gets only WAYLAND_DISPLAY and XDG_RUNTIME_DIR (no DISPLAY, no
QT_QPA_PLATFORM), so Qt chooses Wayland by itself. It must print nothing,
tell the compositor its app id (the desktop entry's name), lie inside the
output below the panel, filling the work area (maximised, as a Wayland
client cannot place itself), and start the first game.

weston, not mutter: Debian's weston is in scripts/install-deps.sh, runs
headless without a D-Bus session, takes screenshots (with --debug) and
reports every window's app id and place through its scene-graph debug
stream, which is the compositor's own word, not the program's.
"""

import argparse
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import traceback

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from endtoend import START_CELLS, Board, check, install_into  # noqa: E402
from xsession import HANG_LIMIT, Failure, Image, wait_until  # noqa: E402

WIDTH, HEIGHT = 1024, 768
APP_ID = "org.ovilane.Ovilane"
FIELD_GREEN = (0, 104, 0)
VIEW = re.compile(r"View \d+ \(role ([^,]*), PID \d+, surface ID \d+, (.*), 0x[0-9a-f]+\):\n"
                  r"\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")


class Weston:
    def __init__(self, dir):
        self.dir = dir
        self.runtime = os.path.join(dir, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.socket = "ovilane-wayland"
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "XDG_RUNTIME_DIR": self.runtime,
                    "WAYLAND_DISPLAY": self.socket, "HOME": dir}
        self.proc = None

    def start(self):
        if not shutil.which("weston") or not shutil.which("weston-screenshooter"):
            raise Failure("weston is not installed (scripts/install-deps.sh installs it)")
        self.proc = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--width=%d" % WIDTH,
             "--height=%d" % HEIGHT, "--socket=" + self.socket, "--no-config", "--idle-time=0", "--debug",
             "--log=" + os.path.join(self.dir, "weston.log")],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT, start_new_session=True)
        wait_until("weston's socket", self.answers, HANG_LIMIT)
        # The panel makes the work area; the game must not come before it.
        wait_until("weston's panel", lambda: self.panel_height(), HANG_LIMIT)

    def answers(self):
        if self.proc.poll() is not None:
            raise Failure("weston ended at start:\n" + self.log())
        with socket.socket(socket.AF_UNIX) as s:
            try:
                s.connect(os.path.join(self.runtime, self.socket))
                return True
            except OSError:
                return False

    def log(self):
        try:
            with open(os.path.join(self.dir, "weston.log"), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def views(self):
        """(role, description, (x1, y1, x2, y2)) of every view on the output."""
        proc = subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True, text=True,
                              timeout=HANG_LIMIT)
        return [(m.group(1), m.group(2), tuple(int(m.group(i)) for i in range(3, 7)))
                for m in VIEW.finditer(proc.stdout)]

    def panel_height(self):
        for role, description, (x1, y1, x2, y2) in self.views():
            if description.startswith("panel for output") and (x1, y1, x2) == (0, 0, WIDTH):
                return y2
        return None

    def screenshot(self):
        shots = os.path.join(self.dir, "shots")
        shutil.rmtree(shots, ignore_errors=True)
        os.mkdir(shots)
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=shots, capture_output=True, timeout=HANG_LIMIT)
        files = os.listdir(shots)
        if not files:
            return None
        path = os.path.join(shots, files[0])
        rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, timeout=30).stdout
        if len(rgb) != WIDTH * HEIGHT * 3:
            return None
        return Image(WIDTH, HEIGHT, rgb), path

    def close(self):
        if self.proc and self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait(timeout=5)


def board_origin(image):
    """The board's top left corner: the first row and column of the
    field's green (which the piece under "Играют" shows too, further right
    and lower), where the board's edges show that green again 500 pixels on."""
    left = top = None
    for y in range(image.height):
        row = image.region(0, y, image.width, 1)
        at = row.find(bytes(FIELD_GREEN))
        while at >= 0 and at % 3:
            at = row.find(bytes(FIELD_GREEN), at + 1)
        if at >= 0:
            top = y if top is None else top
            left = at // 3 if left is None else min(left, at // 3)
    if left is None or left + 500 > image.width or top + 500 > image.height:
        return None
    edges = [(left + 495, top + 250), (left + 250, top + 495), (left + 4, top + 250), (left + 250, top + 4)]
    return (left, top) if all(image.pixel(x, y) == FIELD_GREEN for x, y in edges) else None


def first_game(weston):
    """The screenshot and the board once they show the start position with
    player 1's suggestion ringed."""
    shot = weston.screenshot()
    if shot is None:
        return None
    image, path = shot
    origin = board_origin(image)
    if origin is None:
        return None
    board = Board(image, origin)
    sx, sy = START_CELLS[1]
    ringed = [c for c, n in board.rings.items() if n >= 8 and max(abs(c[0] - sx), abs(c[1] - sy)) in (1, 2)]
    return (board, origin, path) if board.is_start_position() and ringed else None


def run(args):
    work = tempfile.mkdtemp(prefix="ovilane-wayland-")
    weston = Weston(work)
    program = None
    try:
        prefix = os.path.join(work, "prefix")
        install_into(args.build_dir, prefix)
        weston.start()
        panel = weston.panel_height()
        print("weston with a panel of %d pixels: ok" % panel)

        elsewhere = os.path.join(work, "elsewhere")
        os.mkdir(elsewhere)
        out, err = open(os.path.join(work, "stdout"), "w"), open(os.path.join(work, "stderr"), "w")
        env = {"WAYLAND_DISPLAY": weston.socket, "XDG_RUNTIME_DIR": weston.runtime}
        # The sanitizer build's options reach the program under test.
        env.update({k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")})
        program = subprocess.Popen([os.path.join(prefix, "games", "ovilane")], cwd=elsewhere, env=env,
                                   stdout=out, stderr=err, start_new_session=True)

        def window():
            if program.poll() is not None:
                raise Failure("the program ended at start with status %s" % program.returncode)
            for role, description, rect in weston.views():
                if role == "xdg_toplevel" and "'Ovilane'" in description:
                    return description, rect
            return None
        description, rect = wait_until("the game's window", window, HANG_LIMIT)
        check(description.endswith("of " + APP_ID), "the window's app id is not %s: %s" % (APP_ID, description))
        print("app id %s: ok" % APP_ID)
        work_area = (0, panel, WIDTH, HEIGHT)
        try:
            rect = wait_until("the window to fill the work area",
                              lambda: window()[1] == work_area and window()[1], HANG_LIMIT)
        except Failure:
            raise Failure("the window lies at %s, the work area is %s" % (window()[1], work_area)) from None
        print("window %s inside the output, filling the work area: ok" % (rect,))

        board, origin, path = wait_until("the first game", lambda: first_game(weston), HANG_LIMIT, interval=0.2)
        check(rect[0] <= origin[0] and rect[1] <= origin[1] and origin[0] + 500 <= rect[2] and origin[1] + 500 <= rect[3],
              "the board at %s is not inside the window %s" % (origin, rect))
        print("first game started, board at %s:\n%s" % (origin, board.text()))

        check(program.poll() is None, "the program ended with status %s" % program.returncode)
        out.close()
        err.close()
        for name in ("stdout", "stderr"):
            with open(os.path.join(work, name), errors="replace") as f:
                text = f.read()
            check(not text, "the program wrote on its %s:\n%s" % (name, text))
        print("nothing printed: ok")
    except Exception:
        traceback.print_exc()
        print("--- weston log ---\n" + weston.log()[-4000:])
        if args.artifacts and weston.proc and weston.proc.poll() is None:
            shot = weston.screenshot()
            if shot:
                os.makedirs(args.artifacts, exist_ok=True)
                target = os.path.join(args.artifacts, "wayland-failure-%d.png" % os.getpid())
                shutil.copy(shot[1], target)
                print("screenshot of the failure: " + target)
        raise
    finally:
        if program and program.poll() is None:
            os.killpg(program.pid, signal.SIGTERM)
            program.wait(timeout=10)
        weston.close()
        shutil.rmtree(work, ignore_errors=True)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--artifacts")
    args = parser.parse_args()
    try:
        return run(args)
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
