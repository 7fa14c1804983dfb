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
stream, which is the compositor's own word, not the program's. The same
weston on its X11 backend, with a pointer and keys, is waylandinput.py's.
"""

import argparse
import collections
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import traceback

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xread  # noqa: E402
from endtoend import START_CELLS, Board, check, install_into  # noqa: E402
from xsession import RUSSIAN, HANG_LIMIT, Failure, Image, NotReady, exit_status, stop_group, wait_until  # noqa: E402

WIDTH, HEIGHT = 1024, 768
APP_ID = "org.ovilane.Ovilane"
FIELD_GREEN = (0, 104, 0)
WINDOW_GREEN = (0, 108, 0)
VIEW = re.compile(r"View \d+ \(role ([^,]*), PID (\d+), surface ID (\d+), (.*), 0x[0-9a-f]+\):\n"
                  r"\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")
# One view of the scene graph, listed from the top of the stack down;
# rect is (x1, y1, x2, y2), x2 and y2 outside.
View = collections.namedtuple("View", "role pid surface description rect")


class Weston:
    """weston with its desktop shell on an output of WIDTH x HEIGHT: headless,
    or in a window of the X session x (one without a window manager), whose
    pointer and keys become weston's seat."""

    def __init__(self, dir, x=None):
        self.dir = dir
        self.x = x
        self.runtime = os.path.join(dir, "runtime")
        os.mkdir(self.runtime, 0o700)
        # The socket lies in a runtime folder of this run's own.
        self.socket = "ovilane-wayland"
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "XDG_RUNTIME_DIR": self.runtime,
                    "WAYLAND_DISPLAY": self.socket, "HOME": dir}
        self.proc = None
        self.window = None

    def start(self):
        if not shutil.which("weston") or not shutil.which("weston-screenshooter"):
            raise Failure("weston is not installed (scripts/install-deps.sh installs it)")
        env = dict(self.env)
        if self.x:
            env["DISPLAY"] = self.x.display
        self.proc = subprocess.Popen(
            ["weston", "--backend=%s-backend.so" % ("x11" if self.x else "headless"), "--use-pixman",
             "--width=%d" % WIDTH, "--height=%d" % HEIGHT, "--socket=" + self.socket, "--no-config",
             "--idle-time=0", "--debug", "--log=" + os.path.join(self.dir, "weston.log")],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT, start_new_session=True)
        wait_until("weston's socket", self.answers, HANG_LIMIT)
        if self.x:
            found = wait_until("weston's X window in its log",
                               lambda: re.search(r"x11 output \d+x\d+, window id (\d+)", self.log()), HANG_LIMIT)
            self.window = int(found.group(1))
            # Output and X coordinates are one where the window lies at the X screen's corner.
            place = wait_until("weston's X window to map", lambda: self.x.client_geometry(self.window), HANG_LIMIT)
            check(place == (0, 0, WIDTH, HEIGHT), "weston's X window lies at %s" % (place,))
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
        """Every view on the output, top of the stack first."""
        proc = subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True, text=True,
                              timeout=HANG_LIMIT)
        return [View(m.group(1), int(m.group(2)), int(m.group(3)), m.group(4), tuple(int(m.group(i)) for i in range(5, 9)))
                for m in VIEW.finditer(proc.stdout)]

    def toplevels(self, title):
        """The program's windows titled so, top of the stack first."""
        return [v for v in self.views()
                if v.role == "xdg_toplevel" and "top-level window '%s' of " % title in v.description]

    def panel_height(self):
        for view in self.views():
            x1, y1, x2, y2 = view.rect
            if view.description.startswith("panel for output") and (x1, y1, x2) == (0, 0, WIDTH):
                return y2
        return None

    def shoot(self):
        """Has weston's screenshooter render the output as it is now: the file."""
        shots = os.path.join(self.dir, "shots")
        shutil.rmtree(shots, ignore_errors=True)
        os.mkdir(shots)
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=shots, capture_output=True, timeout=HANG_LIMIT)
        files = os.listdir(shots)
        if not files:
            raise NotReady("weston-screenshooter wrote no file")
        return os.path.join(shots, files[0])

    def screenshooter(self):
        """The output as weston's screenshooter renders it."""
        rgb = subprocess.run(["convert", self.shoot(), "-depth", "8", "rgb:-"], capture_output=True, timeout=30).stdout
        if len(rgb) != WIDTH * HEIGHT * 3:
            raise NotReady("weston-screenshooter's file holds %d bytes" % len(rgb))
        return Image(WIDTH, HEIGHT, rgb)

    def settle(self):
        """Waits for a repaint of the output: its scene graph may run a frame
        ahead of it. The screenshooter answers after a repaint, and weston's
        X11 backend has its X window drawn before a repaint ends."""
        self.shoot()

    def screenshot(self):
        """The output as weston last showed it: in one read of its X window,
        or from the screenshooter when headless."""
        if not self.x:
            return self.screenshooter()
        image = Image(*xread.read_window(self.x.display, self.window))
        if (image.width, image.height) != (WIDTH, HEIGHT):
            raise NotReady("weston's X window is %dx%d" % (image.width, image.height))
        return image

    def close(self):
        if self.proc:
            stop_group(self.proc, grace=10)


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
    """The board and its origin once they show the start position with
    player 1's suggestion ringed."""
    image = weston.screenshot()
    origin = board_origin(image)
    if origin is None:
        return None
    board = Board(image, origin)
    sx, sy = START_CELLS[1]
    ringed = [c for c, n in board.rings.items() if n >= 8 and max(abs(c[0] - sx), abs(c[1] - sy)) in (1, 2)]
    return (board, origin) if board.is_start_position() and ringed else None


def client_area(rect, origin):
    """The main window's client area in the output, (x1, y1, x2, y2): the
    board lies at its top left corner, and Qt's decoration, where it draws
    one, is as wide at the bottom as at either side."""
    x1, _, x2, y2 = rect
    side = origin[0] - x1
    return origin[0], origin[1], x2 - side, y2 - side


def find_frame(image, area, min_width=120, min_height=60):
    """The largest rectangle inside area whose one-pixel outline is of one
    colour other than the field's green: a dialog's frame, (x1, y1, x2, y2)
    with x2 and y2 outside; None if there is none."""
    ax1, ay1, ax2, ay2 = area
    greens = {bytes(FIELD_GREEN), bytes(WINDOW_GREEN)}
    runs = collections.defaultdict(list)  # (x1, x2, colour) -> rows
    for y in range(ay1, ay2):
        row = image.region(ax1, y, ax2 - ax1, 1)
        x = 0
        while x < len(row) // 3:
            colour = row[3 * x:3 * x + 3]
            end = x + 1
            while end < len(row) // 3 and row[3 * end:3 * end + 3] == colour:
                end += 1
            if end - x >= min_width and colour not in greens:
                runs[(ax1 + x, ax1 + end, colour)].append(y)
            x = end
    best = None
    for (x1, x2, colour), rows in runs.items():
        for top in rows:
            for bottom in reversed(rows):
                if bottom - top + 1 < min_height:
                    break
                # An outline round something else, not a face of one colour.
                sides = (bytes(image.pixel(x1 + 1, top + 1)) != colour and bytes(image.pixel(x1 + 1, bottom - 1)) != colour
                         and all(bytes(image.pixel(x, y)) == colour for x in (x1, x2 - 1) for y in range(top, bottom + 1)))
                if sides:
                    rect = (x1, top, x2, bottom + 1)
                    if not best or (x2 - x1) * (bottom - top) > (best[2] - best[0]) * (best[3] - best[1]):
                        best = rect
                    break
    return best


def check_centred(frame, area, what):
    """The frame centred over the client area, to the pixel (a difference of
    one in its own size or the area's leaves half a pixel either way)."""
    off_x, off_y = (frame[0] + frame[2] - area[0] - area[2]) / 2, (frame[1] + frame[3] - area[1] - area[3]) / 2
    print("%s at %s, %d x %d, off the middle of the client area %s by (%+.1f, %+.1f)"
          % (what, frame[:2], frame[2] - frame[0], frame[3] - frame[1], area, off_x, off_y))
    check(abs(off_x) <= 0.5 and abs(off_y) <= 0.5, "%s is not centred over the game" % what)


class Installed:
    """The build installed under work and started on weston from another
    folder, with nothing but WAYLAND_DISPLAY and XDG_RUNTIME_DIR."""

    def __init__(self, build_dir, work, weston):
        self.work, self.weston = work, weston
        prefix = os.path.join(work, "prefix")
        install_into(build_dir, prefix)
        self.program_dir = os.path.join(prefix, "lib", "games", "ovilane")
        elsewhere = os.path.join(work, "elsewhere")
        os.mkdir(elsewhere)
        self.out, self.err = open(os.path.join(work, "stdout"), "w"), open(os.path.join(work, "stderr"), "w")
        env = {"WAYLAND_DISPLAY": weston.socket, "XDG_RUNTIME_DIR": weston.runtime, "LANG": RUSSIAN}
        # The sanitizer build's options reach the program under test.
        env.update({k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")})
        self.proc = subprocess.Popen([os.path.join(prefix, "games", "ovilane")], cwd=elsewhere, env=env,
                                     stdout=self.out, stderr=self.err, start_new_session=True)
        self.rect = self.origin = self.surface = self.client = None

    def window(self):
        """The main window's view, or None before it maps."""
        if self.proc.poll() is not None:
            raise Failure("the program ended with status %s%s" % (self.proc.returncode, self.said()))
        views = self.weston.toplevels("Ovilane")
        # The exit question has the same title; the main window came first.
        if self.surface is None and views:
            self.surface = views[-1].surface
        return next((v for v in views if v.surface == self.surface), None)

    def wait_first_game(self):
        """The main window, maximised in weston's work area, and the first
        game in it; the board's origin is known from then on."""
        view = wait_until("the game's window", self.window, HANG_LIMIT)
        check(view.description.endswith("of " + APP_ID), "the window's app id is not %s: %s" % (APP_ID, view.description))
        print("app id %s: ok" % APP_ID)
        work_area = (0, self.weston.panel_height(), WIDTH, HEIGHT)
        try:
            self.rect = wait_until("the window to fill the work area",
                                   lambda: self.window().rect == work_area and self.window().rect, HANG_LIMIT)
        except Failure:
            raise Failure("the window lies at %s, the work area is %s" % (self.window().rect, work_area)) from None
        print("window %s inside the output, filling the work area: ok" % (self.rect,))
        board, self.origin = wait_until("the first game", lambda: first_game(self.weston), HANG_LIMIT, interval=0.2)
        x1, y1, x2, y2 = self.rect
        check(x1 <= self.origin[0] and y1 <= self.origin[1] and self.origin[0] + 500 <= x2 and self.origin[1] + 500 <= y2,
              "the board at %s is not inside the window %s" % (self.origin, self.rect))
        self.client = client_area(self.rect, self.origin)
        print("first game started, board at %s:\n%s" % (self.origin, board.text()))
        return board

    def dialog(self):
        """The frame of the dialog that shows over the game, or None. The
        program shows no window besides the main one: its dialogs show
        inside it."""
        others = [v for v in self.weston.views() if v.role == "xdg_toplevel" and v.pid == self.proc.pid
                  and v.surface != self.surface]
        check(not others, "the program shows a window besides the main one: %s" % (others,))
        return find_frame(self.weston.screenshot(), self.client)

    def wait_dialog(self, what, width=None):
        """The frame of the dialog once it shows (as wide as given), checked
        centred over the game."""
        frame = wait_until(what, lambda: (lambda f: f if f and (width is None or f[2] - f[0] == width) else None)(
            self.dialog()), HANG_LIMIT, interval=0.2)
        check_centred(frame, self.client, what)
        return frame

    def wait_no_dialog(self, what):
        wait_until(what, lambda: self.dialog() is None, HANG_LIMIT, interval=0.2)

    def printed(self, name):
        """What the program wrote on its stdout or stderr so far."""
        with open(os.path.join(self.work, name), errors="replace") as f:
            return f.read()

    def said(self):
        """Its output, for a failure's message."""
        return "".join(":\n--- its %s ---\n%s" % (name, self.printed(name)[-6000:])
                       for name in ("stdout", "stderr") if self.printed(name))

    def quit_by_keys(self, press):
        """Esc and Return (Yes, the default), pressed through press(key),
        end the program with status 0 and nothing printed."""
        press("Escape")
        self.wait_dialog("the exit question")
        press("Return")
        try:
            status = self.proc.wait(timeout=HANG_LIMIT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within %d s of Yes" % HANG_LIMIT) from None
        check(status == 0, "the program ended with status %d%s" % (status, self.said()))
        print("Esc and Yes: exit status 0: ok")
        self.check_silent()

    def check_silent(self):
        """Nothing on the program's stdout and stderr so far."""
        for name in ("stdout", "stderr"):
            text = self.printed(name)
            check(not text, "the program wrote on its %s:\n%s" % (name, text))
        print("nothing printed: ok")

    def stop(self):
        stop_group(self.proc, grace=10)
        self.out.close()
        self.err.close()


def report_failure(weston, artifacts, name):
    """The weston log and, while weston runs, a screenshot of its output."""
    traceback.print_exc()
    print("--- weston log ---\n" + weston.log()[-4000:])
    if artifacts and weston.proc and weston.proc.poll() is None:
        try:
            image = weston.screenshot()
        except Failure as error:
            print("no screenshot: %s" % error)
            return
        os.makedirs(artifacts, exist_ok=True)
        target = os.path.join(artifacts, "%s-failure-%d.png" % (name, os.getpid()))
        image.save_png(target)
        print("screenshot of the failure: " + target)


def start_weston(weston):
    weston.start()
    print("weston with a panel of %d pixels: ok" % weston.panel_height())


def check_still_running(program):
    check(program.proc.poll() is None, "the program ended with status %s" % program.proc.returncode)
    program.check_silent()


def run(args):
    work = tempfile.mkdtemp(prefix="ovilane-wayland-")
    weston = Weston(work)
    program = None
    try:
        start_weston(weston)
        program = Installed(args.build_dir, work, weston)
        program.wait_first_game()
        check_still_running(program)
    except Exception:
        report_failure(weston, args.artifacts, "wayland")
        raise
    finally:
        if program:
            program.stop()
        weston.close()
        shutil.rmtree(work, ignore_errors=True)
    return 0


def main(run=run, doc=__doc__):
    """The entry of both Wayland runs, which take the same arguments."""
    parser = argparse.ArgumentParser(description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--artifacts")
    args = parser.parse_args()
    return exit_status(lambda: run(args))


if __name__ == "__main__":
    sys.exit(main())
