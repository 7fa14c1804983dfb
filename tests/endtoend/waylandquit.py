#!/usr/bin/env python3
"""Quits in a row natively on Wayland, by real keys: weston on its X11
backend in an Xvfb of its own, as waylandinput.py plays it. Each time the
installed program starts and shows its first game (the board animating),
Esc asks the exit question and Return answers Yes, its default; the
process must then be gone within a second, with status 0 and nothing
printed. A quit that hangs stays for ever, so one in a few dozen is caught
by twenty in a row.

The first start also shows the cursor where it belongs from the start: the
pointer waits off the board, where the window's own cursor shows, not the
board's, just as after the pointer has been over the board and come back.

  waylandquit.py --build-dir DIR [--artifacts DIR] [--quits N] [--keep-going]

--keep-going runs all N quits whatever happens and ends with the count of
those that did not end in time (for measuring, not for the test suite).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from endtoend import check, install_into  # noqa: E402
from wayland import Installed, Weston, report_failure  # noqa: E402
from waylandinput import SCREEN, Seat  # noqa: E402
from xsession import RUSSIAN, HANG_LIMIT, Failure, XSession, exit_status, wait_until  # noqa: E402

# From Return to the process gone. The sanitizer build also checks for
# leaks on its way out, which takes longer.
QUIT_LIMIT = 5.0 if any(k.endswith("SAN_OPTIONS") for k in os.environ) else 1.0
# Inside the maximised window, right of the buttons and below the panels;
# and over the board.
OFF_BOARD, ON_BOARD = (700, 600), (200, 300)


class Started(Installed):
    """The program installed once under prefix, started again on weston
    from a folder of its own, with nothing but WAYLAND_DISPLAY and
    XDG_RUNTIME_DIR (Installed installs it for every start)."""

    def __init__(self, prefix, work, weston):
        self.work, self.weston = work, weston
        self.program_dir = os.path.join(prefix, "lib", "games", "ovilane")
        os.mkdir(work)
        self.out, self.err = open(os.path.join(work, "stdout"), "w"), open(os.path.join(work, "stderr"), "w")
        env = {"WAYLAND_DISPLAY": weston.socket, "XDG_RUNTIME_DIR": weston.runtime, "LANG": RUSSIAN}
        env.update({k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")})
        self.proc = subprocess.Popen([os.path.join(prefix, "games", "ovilane")], cwd=work, env=env,
                                     stdout=self.out, stderr=self.err, start_new_session=True)
        self.rect = self.origin = self.surface = None


def cursor_at(seat, program, point):
    """The program's cursor surface at point, as its size and its offset
    from the pointer, once weston shows it there."""
    def shown():
        c = seat.cursor()
        if c and c.pid == program.proc.pid and c.rect[0] <= point[0] < c.rect[2] and c.rect[1] <= point[1] < c.rect[3]:
            return (c.rect[2] - c.rect[0], c.rect[3] - c.rect[1]), (c.rect[0] - point[0], c.rect[1] - point[1])
        return None
    return wait_until("the program's cursor at %s" % (point,), shown, HANG_LIMIT)


def check_cursor_from_start(seat, program):
    """Off the board, the cursor the window shows right after its start is
    the one it shows there once the pointer has crossed the board."""
    first = cursor_at(seat, program, OFF_BOARD)
    seat.move(*ON_BOARD)
    board = cursor_at(seat, program, ON_BOARD)
    seat.move(*OFF_BOARD)
    later = cursor_at(seat, program, OFF_BOARD)
    check(board != later, "the board's cursor %s shows off the board too" % (board,))
    check(first == later, "off the board the cursor was %s at the start, %s once the pointer had crossed the board"
          % (first, later))
    print("off the board the window's own cursor from the start, %s; the board's over the board, %s: ok"
          % (first, board))


def quit_once(seat, program):
    """Esc, the question, Return: how long the process took to end from
    the Return, or None if it had not ended within HANG_LIMIT."""
    seat.key("Escape")
    program.wait_dialog("the exit question")
    # From the Return's press: xdotool returns once it has let go, and the
    # program may be gone by then.
    asked = time.monotonic()
    seat.key("Return")
    try:
        program.proc.wait(timeout=HANG_LIMIT)
    except subprocess.TimeoutExpired:
        return None
    return time.monotonic() - asked


def run(args):
    work = tempfile.mkdtemp(prefix="ovilane-wayland-quit-")
    x = XSession("wayland-quit", locale=RUSSIAN)
    weston = Weston(work, x)
    program = None
    late = []
    try:
        x.start(with_wm=False, size=SCREEN)
        weston.start()
        seat = Seat(x, weston)
        seat.enter()
        seat.move(*OFF_BOARD)
        prefix = os.path.join(work, "prefix")
        install_into(args.build_dir, prefix)
        times = []
        for n in range(1, args.quits + 1):
            program = Started(prefix, os.path.join(work, "run%d" % n), weston)
            program.wait_first_game()
            if n == 1:
                check_cursor_from_start(seat, program)
            took = quit_once(seat, program)
            if took is None or took > QUIT_LIMIT:
                late.append(n)
                what = "still there after %d s" % HANG_LIMIT if took is None else "gone after %.2f s" % took
                print("quit %d: the process was %s" % (n, what), flush=True)
                if not args.keep_going:
                    raise Failure("quit %d of %d: the process was %s of Yes, not within %g s%s"
                                  % (n, args.quits, what, QUIT_LIMIT, program.said()))
                program.stop()
                program = None
                continue
            times.append(took)
            check(program.proc.returncode == 0, "quit %d: the program ended with status %d%s"
                  % (n, program.proc.returncode, program.said()))
            program.check_silent()
            program.stop()
            program = None
            print("quit %d: gone %.3f s after Yes, status 0" % (n, took), flush=True)
        print("%d quits, %d not gone within %g s; the slowest of the others %.3f s"
              % (args.quits, len(late), QUIT_LIMIT, max(times) if times else float("nan")))
    except Exception:
        report_failure(weston, args.artifacts, "wayland-quit")
        raise
    finally:
        if program:
            program.stop()
        weston.close()
        x.close()
        shutil.rmtree(work, ignore_errors=True)
    return 1 if late else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--artifacts")
    parser.add_argument("--quits", type=int, default=20)
    parser.add_argument("--keep-going", action="store_true")
    args = parser.parse_args()
    return exit_status(lambda: run(args))


if __name__ == "__main__":
    sys.exit(main())
