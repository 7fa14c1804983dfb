#!/usr/bin/env python3
"""The main window exactly on the work area under X11 at every scale: the
program in an Xvfb with openbox at QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75 and 2,
where its frame must cover the window manager's work area to the device
pixel (at 1.5 and above, Qt's logical geometry alone puts it one pixel off).
The window shows at its final size from the moment openbox manages it
(it is not resized once framed, which would paint it twice); at the
fractional scales one step of under a logical pixel is allowed.

  workarea.py --program PATH
"""

import argparse
import math
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, __file__.rsplit("/", 1)[0])
import xread  # noqa: E402
from endtoend import MAIN_TITLE  # noqa: E402
from xsession import RUSSIAN, HANG_LIMIT, Failure, XSession, exit_status, wait_until  # noqa: E402

SCALES = ("1", "1.25", "1.5", "1.75", "2")
# Odd sizes: every scale above rounds somewhere.
SCREEN = (1366, 767)


def work_area(s):
    """The window manager's work area, once it has set one."""
    out = s.run(["xprop", "-root", "_NET_WORKAREA"], check=False).stdout
    return "=" in out and tuple(int(v) for v in out.partition("=")[2].split(",")[:4])


def fits(s, scale, program):
    with s:
        s.start(with_wm=True, size=SCREEN)
        proc = s.spawn([program], "program.log", extra_env={"QT_SCALE_FACTOR": scale})
        area = wait_until("openbox's work area", lambda: work_area(s), HANG_LIMIT)
        sizes = client_sizes(s, proc, scale)
        seen = [None]

        def framed():
            if proc.poll() is not None:
                raise Failure("at %s the program ended with status %s:\n%s" % (scale, proc.returncode,
                                                                               s.log("program.log")))
            windows = s.windows(MAIN_TITLE)
            seen[0] = windows and s.frame_geometry(windows[0])
            return seen[0] == area
        try:
            wait_until("the frame to cover the work area at %s" % scale, framed, HANG_LIMIT)
        except Failure:
            raise Failure("at scale %s the frame lies at %s, the work area is %s" % (scale, seen[0], area)) from None
        final = s.client_geometry(s.windows(MAIN_TITLE)[0])[2:]
        if sizes[-1] != final:
            sizes.append(final)
        steps = [(abs(a[0] - b[0]), abs(a[1] - b[1])) for a, b in zip(sizes, sizes[1:])]
        # Qt's logical size cannot say every device size at a fractional
        # scale: there the one exact placement may still move an edge by
        # less than a logical pixel.
        allowed = 0 if float(scale).is_integer() else 1
        if len(steps) > allowed or any(max(step) > math.ceil(float(scale)) for step in steps):
            raise Failure("at scale %s the window was resized after it showed: client sizes %s" % (scale, sizes))
        print("scale %s: frame %s on the work area, client sizes %s: ok" % (scale, area, sizes))


def client_sizes(s, proc, scale):
    """The client sizes the window takes from the moment the window manager
    manages it, looked at every 2 ms until it has kept one for half a second."""
    sizes = []
    with xread.Connection(s.display) as c:
        def managed():
            if proc.poll() is not None:
                raise Failure("the program ended with status %s:\n%s" % (proc.returncode, s.log("program.log")))
            return c.managed_window(proc.pid)
        try:
            window = wait_until("the window managed", managed, HANG_LIMIT, interval=0.002)
        except Failure as failure:
            windows = s.run(["xdotool", "search", "--pid", str(proc.pid)], check=False).stdout.split()
            raise Failure("at scale %s %s; the program's windows: %s" % (scale, failure, windows)) from None

        def settled():
            ok, _, width, height = c.geometry(window)
            c.check("the size of window %d" % window, window)
            if ok and (not sizes or sizes[-1] != (width, height)):
                sizes.append((width, height))
                steady_since[0] = time.monotonic()
            return sizes and time.monotonic() - steady_since[0] > 0.5
        steady_since = [time.monotonic()]
        wait_until("the window's size to settle", settled, HANG_LIMIT, interval=0.002)
    return sizes


def run(args):
    for scale in SCALES:
        fits(XSession("workarea", locale=RUSSIAN), scale, args.program)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    return exit_status(lambda: run(args))


if __name__ == "__main__":
    sys.exit(main())
