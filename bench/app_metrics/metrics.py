#!/usr/bin/env python3
"""Application metrics of the game beside the yardstick window.

  metrics.py --program PATH --yardstick PATH [--runs N] [--minute SECONDS]

Measures, on a private X display with a window manager:
- the time from launch to the first painted board (the yardstick: to its
  first painted window), the median of several launches;
- the processor time of the game and of the X server over a minute with a
  person to move, over a minute of a game of five computers (made in the
  settings dialog with real clicks) and after that game's end;
- the peak resident memory of each process, and the game's proportional
  set size (Pss) at rest, once both clips are open.
"""

import argparse
import os
import statistics
import sys
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "endtoend"))
from xsession import HANG_LIMIT, Failure, XSession, wait_until  # noqa: E402
from endtoend import DIALOG_TITLE, START_CELLS, Program, read_cell  # noqa: E402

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


def time_to_paint(s, argv, title, painted):
    """Seconds from launch until painted(window image) holds."""
    start = time.monotonic()
    proc = s.spawn(argv, "launch.log")
    window = wait_until("the window", lambda: s.windows(title), HANG_LIMIT, interval=0.005)[0]
    # (A window not mapped yet or changing size is not painted yet.)
    wait_until("the first paint", lambda: painted(s.window_shot(window)), HANG_LIMIT, interval=0.005)
    elapsed = time.monotonic() - start
    os.killpg(proc.pid, 15)
    proc.wait(timeout=10)
    s.procs.remove(proc)
    return elapsed


def board_painted(image):
    # The window's own image: the board at its top left, the start pieces drawn.
    return all(read_cell(image, 0, 0, *START_CELLS[p])[0] == p for p in START_CELLS)


def yardstick_painted(image):
    return image.pixel(image.width // 2, image.height // 2) == (0, 108, 0)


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
    args = parser.parse_args()
    program_path = os.path.abspath(args.program)
    yard_path = os.path.abspath(args.yardstick)

    with XSession("metrics") as s:
        s.start()
        # Launch to first paint, the two programs in turn so both see the same machine.
        game_times, yard_times = [], []
        for _ in range(args.runs):
            yard_times.append(time_to_paint(s, [yard_path], "^Yardstick$", yardstick_painted))
            game_times.append(time_to_paint(s, [program_path], "^Ovilane$", board_painted))
        game_paint, yard_paint = statistics.median(game_times), statistics.median(yard_times)

        # A person to move: the first game starts with player 1 a person.
        yard = s.spawn([yard_path], "yardstick.log")
        program = Program(s, [program_path], None)
        program.wait_main_window()
        program.park_pointer()
        program.wait_first_game()
        time.sleep(1.0)
        rest_pss = pss_mb(program.proc.pid)
        human, yard_idle, x_human = share_of_core([program.proc, yard, s.xvfb], args.minute)

        # Five computers: two clicks on player 1's kind picture, then "Новая игра".
        program.s.click(*program.at(512 + 48, 332 + 18))
        dialog = s.wait_window(DIALOG_TITLE)
        dx, dy, _, _ = s.client_geometry(dialog)
        time.sleep(0.5)
        for _ in range(2):
            s.click(dx + 9 + 30, dy + 65 + 25)
            time.sleep(0.3)
        s.click(dx + 120 + 60, dy + 200 + 20)
        s.wait_window_gone(dialog)
        program.park_pointer()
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

    print("first painted window, median of %d launches:" % args.runs)
    print("  game       %6.0f ms   (%s)" % (game_paint * 1000, ", ".join("%.0f" % (t * 1000) for t in game_times)))
    print("  yardstick  %6.0f ms   (%s)" % (yard_paint * 1000, ", ".join("%.0f" % (t * 1000) for t in yard_times)))
    print("  ratio      %6.2f      target at most 1.2" % (game_paint / yard_paint))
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
