#!/usr/bin/env python3
"""The main window exactly on the work area under X11 at every scale: the
program in an Xvfb with openbox at QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75 and 2,
where its frame must cover the window manager's work area to the device
pixel (at 1.5 and above, Qt's logical geometry alone puts it one pixel off).

  workarea.py --program PATH
"""

import argparse
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, __file__.rsplit("/", 1)[0])
from endtoend import MAIN_TITLE  # noqa: E402
from xsession import HANG_LIMIT, Failure, XSession, exit_status, wait_until  # noqa: E402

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
        print("scale %s: frame %s on the work area: ok" % (scale, area))


def run(args):
    for scale in SCALES:
        fits(XSession("workarea"), scale, args.program)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    return exit_status(lambda: run(args))


if __name__ == "__main__":
    sys.exit(main())
