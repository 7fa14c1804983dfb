#!/usr/bin/env python3
"""The game's processor time while a screen reader listens.

  cost.py --program PATH [--listener orca|atspi] [--seconds N]

On a private X display with a window manager and a private D-Bus session
with at-spi2-core's accessibility bus, the program runs with its
accessibility on; a listener is registered for every event: Orca when it is
installed (or --listener orca), else a small AT-SPI client that, as a
screen reader does, reads the name, role and states of each event's source.
A game of five computers (made in the settings dialog with real clicks) is
measured over N seconds; the program's, the listener's and the
accessibility bus's share of one core are printed. Not a test: figures.
"""

import argparse
import os
import shutil
import sys
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "endtoend"))
from xsession import RUSSIAN, HANG_LIMIT, Failure, XSession, wait_until  # noqa: E402
from endtoend import Program, five_computers  # noqa: E402
from atspi import start_session_bus  # noqa: E402

TICK = os.sysconf("SC_CLK_TCK")

# Registered for everything, and reading what a screen reader reads of each source.
LISTENER = r"""
import gi, sys
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
import collections
count = [0]
kinds = collections.Counter()
def heard(event):
    count[0] += 1
    try:
        source = event.source
        source.get_name(); source.get_state_set()
        kinds[(event.type, source.get_role_name())] += 1
    except Exception:
        kinds[(event.type, None)] += 1
listener = Atspi.EventListener.new(heard)
for kind in ("object:", "window:", "focus:", "document:", "mouse:"):
    listener.register(kind)
def report():
    print("events", count[0], flush=True)
    for (kind, role), n in kinds.most_common(12):
        print("  %6d %s on %s" % (n, kind, role), flush=True)
    return True
from gi.repository import GLib
GLib.timeout_add_seconds(5, report)
Atspi.event_main()
"""


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK  # utime + stime


def processes_named(name):
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/cmdline" % entry, "rb") as f:
                    if name.encode() in f.read():
                        found.append(int(entry))
            except OSError:
                pass
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--listener", choices=("orca", "atspi"), default=None)
    parser.add_argument("--seconds", type=float, default=40.0)
    args = parser.parse_args()
    listener_kind = args.listener or ("orca" if shutil.which("orca") else "atspi")

    with XSession("access-cost", locale=RUSSIAN) as s:
        s.start()
        start_session_bus(s)
        # Qt 6.4 asks the session bus for the accessibility bus.
        s.env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
        if listener_kind == "orca":
            # Not --replace: it would kill every other Orca of the user on the machine.
            listener = s.spawn(["orca"], "orca.log",
                               extra_env={"XDG_CONFIG_HOME": os.path.join(s.dir, "config")})
        else:
            # The system Python, which has the AT-SPI bindings.
            listener = s.spawn(["/usr/bin/python3", "-c", LISTENER], "listener.log")
        time.sleep(2.0)
        if listener.poll() is not None:
            log = os.path.join(s.dir, "orca.log" if listener_kind == "orca" else "listener.log")
            with open(log, errors="replace") as f:
                raise Failure("the listener (%s) ended at start:\n%s" % (listener_kind, f.read()[-2000:]))

        program = Program(s, [os.path.abspath(args.program)], None)
        program.wait_main_window()
        program.park_pointer()
        program.wait_first_game()
        five_computers(program)
        time.sleep(2.0)

        bus = [pid for pid in processes_named("dbus-daemon") if pid != os.getpid()]
        watched = {"game": program.proc.pid, "listener": listener.pid}
        before = {k: cpu_seconds(p) for k, p in watched.items()}
        bus_before = {p: cpu_seconds(p) for p in bus}
        start = time.monotonic()
        time.sleep(args.seconds)
        elapsed = time.monotonic() - start
        share = {k: (cpu_seconds(p) - before[k]) / elapsed * 100.0 for k, p in watched.items()}
        bus_share = sum(cpu_seconds(p) - t for p, t in bus_before.items() if os.path.exists("/proc/%d" % p))
        bus_share = bus_share / elapsed * 100.0
        filled = sum(1 for v in program.board().cells.values() if v)
        heard = ""
        if listener_kind == "atspi":
            with open(os.path.join(s.dir, "listener.log")) as f:
                lines = f.read().splitlines()
            last = max((i for i, line in enumerate(lines) if line.startswith("events ")), default=None)
            heard = " (it heard no events)" if last is None else " (it heard %s events in all, most:)\n%s" % (
                lines[last].split()[1], "\n".join(line for line in lines[last + 1:last + 13] if line.startswith("  ")))

    print("five computers under %s, %.0f s (%d of 100 cells filled at the end):" % (listener_kind, elapsed, filled))
    print("  game           %6.2f %% of a core   target at most 2 %%" % share["game"])
    print("  listener       %6.2f %%%s" % (share["listener"], heard))
    print("  D-Bus daemons  %6.2f %%   (every dbus-daemon on the machine)" % bus_share)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
