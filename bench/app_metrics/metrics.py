#!/usr/bin/env python3
"""Application metrics of the game beside the yardstick window.

  metrics.py --program PATH --yardstick PATH [--runs N] [--minute SECONDS]
             [--scales 1,2]

Measures, on a private X display with a window manager:
- at each scale (QT_SCALE_FACTOR, on a screen of 1024 x 768 logical pixels
  at that scale, so that every scale lays out the same window), the time
  from launch to the first painted board (the yardstick: to its first
  painted window), the median of several launches, and the game's
  proportional set size (Pss) and peak resident memory once its selection
  loop plays;
- the processor time of the game and of the X server over a minute with a
  person to move, over a minute of a game of five computers (made in the
  settings dialog with real clicks) and after that game's end;
- the peak resident memory of each process, and the game's Pss at rest,
  once both clips are open. A --minute of 0 leaves this part out.
"""

import argparse
import os
import statistics
import sys
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "endtoend"))
import xread  # noqa: E402
from xsession import RUSSIAN, HANG_LIMIT, SCREEN_H, SCREEN_W, Failure, Image, XSession, wait_until  # noqa: E402
from endtoend import LEFTS, START_CELLS, TOPS, Program, five_computers, read_cell  # noqa: E402

TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK  # utime + stime


def peak_rss_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def pss_mb(pid):
    with open("/proc/%d/smaps_rollup" % pid) as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


class Area:
    """A logical rectangle of one window's content, read in one request of
    its device pixels: reading only what a check needs costs the same at
    every scale (a whole window at 2x takes four times as long, and the X
    server serves nothing else meanwhile). pixel() takes logical window
    coordinates and gives the device pixel at the top left of each."""

    def __init__(self, c, window, scale, x, y, w, h):
        self.scale, self.x, self.y = scale, x, y
        left, top = int(x * scale), int(y * scale)
        width, height = int((x + w) * scale) - left, int((y + h) * scale) - top
        self.image = Image(*c.image("reading window %d" % window, window, width, height, window, left, top))
        self.left, self.top = left, top

    def pixel(self, x, y):
        return self.image.pixel(int(x * self.scale) - self.left, int(y * self.scale) - self.top)


def launch(s, argv, painted, scale):
    """Starts a program and waits until painted(read) holds, where read(x,
    y, w, h) is an Area of its window: (seconds from launch, the process,
    and a read for later). One connection serves the whole wait, so that
    each look costs every program the same, well under a millisecond."""
    start = time.monotonic()
    proc = s.spawn(argv, "launch.log", extra_env={"QT_SCALE_FACTOR": "%g" % scale})
    with xread.Connection(s.display) as c:
        window = wait_until("the window", lambda: c.managed_window(proc.pid), HANG_LIMIT, interval=0.002)
        looked = [start]

        def look():
            # The figure is when the look that saw the paint began: a check
            # of five cells takes longer than one of a pixel.
            looked[0] = time.monotonic()
            return painted(lambda x, y, w, h: Area(c, window, scale, x, y, w, h))
        # (A window not mapped yet or changing size is not painted yet.)
        wait_until("the first paint", look, HANG_LIMIT, interval=0.002)
        elapsed = looked[0] - start

    def read(x, y, w, h):
        with xread.Connection(s.display) as later:
            return Area(later, window, scale, x, y, w, h)
    return elapsed, proc, read


def stop(s, proc):
    os.killpg(proc.pid, 15)
    proc.wait(timeout=10)
    s.procs.remove(proc)


def time_to_paint(s, argv, painted, scale):
    """Seconds from launch until painted(window image) holds."""
    elapsed, proc, _ = launch(s, argv, painted, scale)
    stop(s, proc)
    return elapsed


def cell_shows(read, cell):
    x, y = cell
    # Every fourth pixel across and down tells a piece as well, at a sixteenth of the cost.
    return read_cell(read(LEFTS[x - 1], TOPS[y - 1], 35, 35), 0, 0, x, y, step=4)[0]


def board_painted(read):
    # The board at the window's top left, the start pieces drawn.
    return all(cell_shows(read, START_CELLS[p]) == p for p in START_CELLS)


def start_figures(program_path, yard_path, scale, runs):
    """Launch to first paint, the game's and the yardstick's in turn so both
    see the same machine, and the game's memory once its selection loop
    (blue's only piece is the suggestion) plays."""
    size = (int(SCREEN_W * scale), int(SCREEN_H * scale))
    with XSession("metrics-%g" % scale, locale=RUSSIAN) as s:
        s.start(size=size)
        game_times, yard_times = [], []
        for _ in range(runs):
            yard_times.append(time_to_paint(s, [yard_path], yardstick_painted, scale))
            game_times.append(time_to_paint(s, [program_path], board_painted, scale))
        _, proc, read = launch(s, [program_path], board_painted, scale)
        looks = set()

        def loop_plays():
            looks.add(bytes(read(434, 25, 35, 35).image.rgb))
            return len(looks) >= 2
        wait_until("the selection loop", loop_plays, HANG_LIMIT, interval=0.05)
        time.sleep(1.0)
        memory = pss_mb(proc.pid), peak_rss_mb(proc.pid)
        stop(s, proc)
    return game_times, yard_times, memory


def yardstick_painted(read):
    return read(200, 200, 1, 1).pixel(200, 200) == (0, 108, 0)


def share_of_core(procs, seconds):
    """Each process's processor time over the same stretch, in % of one core."""
    before = [cpu_seconds(p.pid) for p in procs]
    time.sleep(seconds)
    return [(cpu_seconds(p.pid) - b) / seconds * 100.0 for p, b in zip(procs, before)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--yardstick", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--minute", type=float, default=60.0)
    parser.add_argument("--scales", default="1,2")
    args = parser.parse_args()
    program_path = os.path.abspath(args.program)
    yard_path = os.path.abspath(args.yardstick)

    scales = [float(v) for v in args.scales.split(",")]
    starts = {scale: start_figures(program_path, yard_path, scale, args.runs) for scale in scales}
    print("first painted window, median of %d launches, and the game's memory once its loop plays:" % args.runs)
    print("  scale    game     yardstick  ratio   Pss      peak resident")
    for scale, (game_times, yard_times, (pss, peak)) in starts.items():
        game_paint, yard_paint = statistics.median(game_times), statistics.median(yard_times)
        print("  %-5g %6.0f ms  %6.0f ms  %5.2f  %5.1f MB  %5.1f MB"
              % (scale, game_paint * 1000, yard_paint * 1000, game_paint / yard_paint, pss, peak))
        print("        game (%s), yardstick (%s)" % (", ".join("%.0f" % (t * 1000) for t in game_times),
                                                   ", ".join("%.0f" % (t * 1000) for t in yard_times)))
    if len(scales) > 1:
        first = statistics.median(starts[scales[0]][0])
        for scale in scales[1:]:
            print("  game at %g against %g: %.2f" % (scale, scales[0], statistics.median(starts[scale][0]) / first))
    print("  targets: the game at most 1.1 x the yardstick at 1, at 2 at most 1.25 x itself at 1")
    if args.minute <= 0:
        return 0

    with XSession("metrics", locale=RUSSIAN) as s:
        s.start()
        # A person to move: the first game starts with player 1 a person.
        yard = s.spawn([yard_path], "yardstick.log")
        program = Program(s, [program_path], None)
        program.wait_main_window()
        program.park_pointer()
        program.wait_first_game()
        time.sleep(1.0)
        rest_pss = pss_mb(program.proc.pid)
        human, yard_idle, x_human = share_of_core([program.proc, yard, s.xvfb], args.minute)

        five_computers(program)
        started = time.monotonic()
        computers, _, x_computers = share_of_core([program.proc, yard, s.xvfb], args.minute)
        final = program.board()
        filled = sum(1 for v in final.cells.values() if v)
        over = time.monotonic() - started

        # The end: the board stays the same for longer than a computer's
        # move and a message take together.
        last, still = final.text(), time.monotonic()
        deadline = time.monotonic() + 600
        while time.monotonic() - still < 8:
            if time.monotonic() > deadline:
                raise Failure("the five computers' game did not end within 10 minutes")
            time.sleep(1.0)
            now = program.board().text()
            if now != last:
                last, still = now, time.monotonic()
        ended = time.monotonic() - started
        after_end, _, x_after_end = share_of_core([program.proc, yard, s.xvfb], args.minute / 2)
        game_rss, yard_rss = peak_rss_mb(program.proc.pid), peak_rss_mb(yard.pid)

    print("memory:")
    print("  game, peak resident    %6.1f MB   target under 80 MB" % game_rss)
    print("  game, Pss at rest      %6.1f MB   target at most 40 MB" % rest_pss)
    print("  yardstick, peak        %6.1f MB" % yard_rss)
    print("processor time, share of one core:     game      X server")
    print("  a person to move, %3.0f s:          %5.2f %%   %5.2f %%   targets at most 0.3 %% and 0.1 %%"
          % (args.minute, human, x_human))
    print("  five computers, %3.0f s:            %5.2f %%   %5.2f %%   target at most 0.5 %%  "
          "(%d of 100 cells filled after %.0f s)" % (args.minute, computers, x_computers, filled, over))
    print("  after the end, %3.0f s:             %5.2f %%   %5.2f %%   target 0 %%  (the game ended by %.0f s)"
          % (args.minute / 2, after_end, x_after_end, ended))
    print("  yardstick idle, %3.0f s:            %5.2f %%" % (args.minute, yard_idle))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
