#!/usr/bin/env python3
"""Drives the real program in a real X window, only from outside: X input
through xdotool, and what it shows read back from screenshots.

  endtoend.py play --program PATH [--artifacts DIR]
  endtoend.py bare --program PATH [--artifacts DIR]
  endtoend.py install --build-dir DIR [--artifacts DIR]

'play' plays a game as a user would: the first move by hand, the settings
dialog (its frame centred on the screen at its first showing), a fresh game
of computers, and both answers to the exit question.
'bare' starts the program on an X server without a window manager, where
no window is ever activated, and sees the first game start all the same.
'install' installs into a temporary prefix and starts the installed program
once from another current directory.
"""

import argparse
import contextlib
import os
import subprocess
import sys
import time
import traceback

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import RUSSIAN, HANG_LIMIT, SCREEN_H, SCREEN_W, Failure, XSession, exit_status, wait_until  # noqa: E402

# Cell rectangles on the board: column lefts and row tops, 35 x 35 each.
LEFTS = [30, 75, 120, 165, 210, 254, 299, 344, 389, 434]
TOPS = [25, 70, 115, 159, 204, 249, 294, 339, 383, 428]
START_CELLS = {1: (10, 1), 2: (1, 10), 3: (1, 1), 4: (10, 10), 5: (5, 5)}
# Direction of each player's colour, for telling the balls apart.
PLAYER_TINTS = {1: (0.05, 0.05, 1.0), 2: (1.0, 0.1, 0.05), 3: (1.0, 0.05, 1.0),
                4: (0.05, 1.0, 0.1), 5: (1.0, 0.95, 0.05)}
# The score panels' text colours: clBlue, clRed, clFuchsia, clLime, clYellow.
SCORE_COLOURS = {1: (0, 0, 255), 2: (255, 0, 0), 3: (255, 0, 255), 4: (0, 255, 0), 5: (255, 255, 0)}
MAIN_TITLE = "^Ovilane$"
DIALOG_TITLE = "^Настройка игроков$"


def is_field(p):
    # The field's greens and the window colour under a clip's transparent parts.
    r, g, b = p
    return r <= 12 and b <= 12 and 90 <= g <= 116


def is_ring(p):
    r, g, b = p
    return r >= 235 and g >= 235 and b <= 40


def read_cell(image, ox, oy, x, y, step=1):
    """The value a cell shows (0 empty, 1..5 a player's piece) and how many
    pixels of the target ring lie on it; with a step, from every step-th
    pixel across and down only."""
    left, top = ox + LEFTS[x - 1], oy + TOPS[y - 1]
    points = [(i, j, image.pixel(left + i, top + j)) for j in range(0, 35, step) for i in range(0, 35, step)]
    whole = [p for _, _, p in points]
    inner = [p for i, j, p in points if 6 <= i < 29 and 6 <= j < 29]
    rings = sum(1 for p in whole if is_ring(p))
    field = sum(1 for p in inner if is_field(p))
    if field * 2 >= len(inner):
        return 0, rings
    rest = [p for p in inner if not is_field(p) and not is_ring(p)] or inner
    mean = [sum(p[c] for p in rest) / len(rest) for c in range(3)]
    top_value = max(mean) or 1.0
    tint = [v / top_value for v in mean]
    best = min(PLAYER_TINTS, key=lambda k: sum((a - b) ** 2 for a, b in zip(tint, PLAYER_TINTS[k])))
    return best, rings


class Board:
    """What the board shows in one screenshot."""

    def __init__(self, image, origin):
        self.image, self.ox, self.oy = image, origin[0], origin[1]
        self.cells = {}
        self.rings = {}
        for y in range(1, 11):
            for x in range(1, 11):
                self.cells[(x, y)], self.rings[(x, y)] = read_cell(image, self.ox, self.oy, x, y)

    def region(self, x, y):
        left, top = self.ox + LEFTS[x - 1], self.oy + TOPS[y - 1]
        return self.image.region(left, top, 35, 35)

    def pieces(self, player):
        return {c for c, v in self.cells.items() if v == player}

    def text(self):
        return "\n".join("".join("." if self.cells[(x, y)] == 0 else str(self.cells[(x, y)])
                                 for x in range(1, 11)) for y in range(1, 11))

    def is_start_position(self, players=(1, 2, 3, 4, 5)):
        wanted = {START_CELLS[p]: p for p in players}
        return all(self.cells[c] == wanted.get(c, 0) for c in self.cells)


class Program:
    """The program under test in its own X session."""

    def __init__(self, session, argv, cwd):
        self.s = session
        self.proc = session.spawn(argv, "program.log", cwd=cwd)
        self.window = None
        self.origin = None
        self.client = None

    def check_running(self, when):
        """A wait for the program's windows fails at once, with the status,
        when the program has ended (a negative status is the signal)."""
        if self.proc.poll() is not None:
            raise Failure("the program ended %s with status %s" % (when, self.proc.returncode))

    def wait_main_window(self, timeout=HANG_LIMIT):
        """The main window once it has taken the available area, frame
        included, as it does at its first showing: from then on its place and
        size stay, and the board's origin is known."""
        area = self.s.available_area()
        seen = [None]

        def find():
            self.check_running("at start")
            for w in self.s.windows(MAIN_TITLE):
                outer = self.s.frame_geometry(w) if self.s.with_wm else self.s.client_geometry(w)
                seen[0] = outer
                if outer == area:
                    x, y, width, height = self.s.client_geometry(w)
                    return w, (x, y), (width, height)
            return None
        try:
            self.window, self.origin, self.client = wait_until("the main window to fill %s" % (area,), find, timeout)
        except Failure as failure:
            if seen[0] is None:
                raise
            raise Failure("%s; it took %s" % (failure, seen[0])) from None
        return self.window

    def wait_first_game(self):
        """The first game started: the start position, player 1 to move."""
        return self.wait_board("the first game", lambda b: b.is_start_position() and blue_to_move(self, b) > 500)

    def wait_loop(self, cell):
        """The cell shows at least two different frames of a clip."""
        looks = set()

        def changed():
            looks.add(self.board().region(*cell))
            return len(looks) >= 2
        wait_until("the clip on %s to play" % (cell,), changed, HANG_LIMIT, interval=0.08)

    def other_windows(self):
        return [w for w in self.s.visible_windows() if w != self.window]

    def board(self):
        return Board(self.s.screenshot(), self.origin)

    def at(self, cx, cy):
        return self.origin[0] + cx, self.origin[1] + cy

    def click_cell(self, cell):
        x, y = cell
        self.s.click(*self.at(LEFTS[x - 1] + 17, TOPS[y - 1] + 17))

    def park_pointer(self):
        # Outside the board, so no cursor is drawn over a cell in a screenshot.
        self.s.move_pointer(*self.at(self.client[0] - 5, self.client[1] - 5))

    def wait_board(self, what, predicate, timeout=HANG_LIMIT):
        last = [None]

        def check():
            self.check_running("waiting for %s" % what)
            last[0] = self.board()
            return last[0] if predicate(last[0]) else None
        try:
            return wait_until(what, check, timeout, interval=0.1)
        except Failure as failure:
            if last[0] is not None:
                raise Failure("%s; the board showed\n%s" % (failure, last[0].text())) from None
            raise

    def cells_show(self, wanted):
        """Whether each cell shows the value wanted of it."""
        image = self.s.screenshot()
        return all(read_cell(image, self.origin[0], self.origin[1], *c)[0] == v for c, v in wanted.items())

    def sample_cell(self, cell, samples=10):
        """The distinct looks of one cell over about a second."""
        looks = set()
        for _ in range(samples):
            looks.add(self.board().region(*cell))
            time.sleep(0.08)
        return looks

    def find_ring(self, samples=12):
        """The cell that carries the pulsing ring, seen over several frames."""
        seen = {}
        for _ in range(samples):
            board = self.board()
            for cell, n in board.rings.items():
                seen[cell] = max(seen.get(cell, 0), n)
            time.sleep(0.07)
        cell = max(seen, key=seen.get)
        return cell if seen[cell] >= 8 else None

    def wait_question_box(self, timeout=HANG_LIMIT):
        def find():
            self.check_running("waiting for the exit question")
            for w in self.other_windows():
                if self.s.window_name(w) == "Ovilane":
                    return w
            return None
        return wait_until("the exit question", find, timeout)

    def press_escape(self):
        self.s.activate(self.window)
        self.s.key("Escape")

    def wait_exit(self, timeout=HANG_LIMIT):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within %d s" % timeout) from None

    def quit_with_yes(self):
        """Esc, then Yes (the default button) to the exit question: the exit status."""
        self.press_escape()
        self.wait_question_box()
        self.s.key("Return")
        return self.wait_exit()


def check(condition, message):
    if not condition:
        raise Failure(message)


def blue_to_move(program, board):
    """How many pixels of player 1's blue show under "Играют"."""
    image = board.image
    ox, oy = program.origin
    turn_panel_left = (program.client[0] - 500) // 2 - 133 // 2 + 500
    blue = 0
    for y in range(30 + 55, 30 + 55 + 72):
        for x in range(turn_panel_left + 6, turn_panel_left + 6 + 121):
            r, g, b = image.pixel(ox + x, oy + y)
            blue += b > 120 and r < 80 and g < 80
    return blue


def check_panels(program, board):
    """The player to move shows under "Играют" and every score in its colour."""
    width = program.client[0]
    image = board.image
    ox, oy = program.origin
    score_panel_left = (width - 500) // 2 - 263 // 2 + 500
    blue = blue_to_move(program, board)
    check(blue > 500, "the piece of player 1 does not show under the caption (%d blue pixels)" % blue)
    top = 193 + 47 + 4
    for player, colour in SCORE_COLOURS.items():
        left = score_panel_left + 6 + [7, 55, 103, 151, 199][player - 1]
        ink = sum(1 for y in range(top, top + 32) for x in range(left, left + 45)
                  if image.pixel(ox + x, oy + y) == colour)
        check(ink > 20, "the score panel of player %d shows no text in its colour" % player)


def check_centred(s, window):
    """The window's frame, not just its client area, comes to the screen's
    middle (to the pixel, as the odd sizes allow)."""
    def off_centre():
        frame = s.frame_geometry(window)
        if frame is None:
            return None
        x, y, width, height = frame
        return x + width / 2 - SCREEN_W / 2, y + height / 2 - SCREEN_H / 2

    def centred():
        offset = off_centre()
        return offset is not None and abs(offset[0]) <= 1 and abs(offset[1]) <= 1
    try:
        wait_until("the dialog's frame to be centred", centred, HANG_LIMIT)
    except Failure:
        raise Failure("the dialog's frame is off the screen's centre by %s" % (off_centre(),)) from None


@contextlib.contextmanager
def reported_session(name, artifacts):
    """An X session whose failure is reported with the program's output and
    a screenshot before it is closed."""
    with XSession(name, locale=RUSSIAN) as s:
        try:
            yield s
        except Exception:
            report_failure(s, artifacts)
            raise


def start_program(s, program, with_wm=True):
    """The program started in the session from a folder of its own, its
    main window at its place, the pointer off the board."""
    s.start(with_wm=with_wm)
    workdir = os.path.join(s.dir, "elsewhere")
    os.makedirs(workdir)
    started = Program(s, [os.path.abspath(program)], workdir)
    started.wait_main_window()
    started.park_pointer()
    return started


def first_game_shows(program):
    """The first showing starts a game: five start pieces, player 1 (a
    person) to move, no message box."""
    first = program.wait_first_game()
    check(not program.other_windows(), "a message box came up at start")
    check_panels(program, first)
    print("start position and panels: ok")


def suggestion_shows(program):
    """The selection loop on player 1's piece and the ring on its target,
    while the other pieces stand still. Returns the ringed cell."""
    ring = program.find_ring()
    check(ring is not None, "no target ring shows")
    sx, sy = START_CELLS[1]
    check(max(abs(ring[0] - sx), abs(ring[1] - sy)) in (1, 2), "the ring %s is no target of %s" % (ring, (sx, sy)))
    program.wait_loop((sx, sy))
    still = program.sample_cell(START_CELLS[2], 3)
    check(len(still) == 1, "a piece that is not selected changes")
    print("suggested piece %s and ring %s: ok" % ((sx, sy), ring))
    return ring


def cancel_while_person_thinks(program, ring):
    """Esc and Cancel while the person thinks: nothing changes."""
    before = program.board()
    program.press_escape()
    box = program.wait_question_box()
    program.s.key("Escape")
    program.s.wait_window_gone(box)
    time.sleep(0.3)
    after = program.board()
    check(program.proc.poll() is None, "Esc and Cancel ended the program")
    check(after.cells == before.cells, "Esc and Cancel changed the board:\n%s" % after.text())
    check(program.find_ring() == ring, "Esc and Cancel took the suggestion away")
    print("Esc and Cancel: ok")


def move_by_hand(program, ring):
    """Presses player 1's piece, then the ringed cell. Returns the board
    that shows the move."""
    source = START_CELLS[1]
    program.click_cell(source)
    time.sleep(0.2)
    program.click_cell(ring)
    program.park_pointer()
    jump = max(abs(ring[0] - source[0]), abs(ring[1] - source[1])) == 2
    moved = program.wait_board("player 1's move to show",
                               lambda b: b.cells[ring] == 1 and b.cells[source] == (0 if jump else 1))
    print("player 1 %s to %s: ok" % ("jumped" if jump else "stepped", ring))
    return moved


def computers_answer(program, moved):
    """The computers answer, each in turn, and the move comes back to player
    1. (A computer's pieces alone say too little: one that moved may have
    lost its new piece to the next, as its start set again.)"""
    answered = program.wait_board(
        "the computer players to answer",
        lambda b: b.cells != moved.cells and blue_to_move(program, b) > 500)
    check(len(answered.pieces(1)) >= len(moved.pieces(1)) - 1, "player 1 lost more than was possible")
    check(program.find_ring() is not None, "player 1 is not shown a suggestion again")
    print("computers answered:\n" + answered.text())


def five_computers(program):
    """A fresh game of five computers: in the settings from "Настройка",
    two clicks on player 1's picture make the person a computer, then
    "Новая игра"."""
    s = program.s
    s.click(*program.at(512 + 48, 332 + 18))
    dialog = s.wait_window(DIALOG_TITLE)
    dx, dy, _, _ = s.client_geometry(dialog)
    time.sleep(0.5)
    for _ in range(2):
        s.click(dx + 9 + 30, dy + 65 + 25)
        time.sleep(0.3)
    s.click(dx + 120 + 60, dy + 200 + 20)
    s.wait_window_gone(dialog)
    program.park_pointer()


def player_1_made_a_computer(program):
    """The settings dialog from "Настройка", centred at its first showing;
    two clicks on player 1's picture make the person a computer. Returns
    the dialog and its client area's place."""
    s = program.s
    s.click(*program.at(512 + 48, 332 + 18))
    dialog = s.wait_window(DIALOG_TITLE)
    # Centred already on this first showing; only then is it clicked.
    check_centred(s, dialog)
    dx, dy, dw, dh = s.client_geometry(dialog)
    check((dw, dh) == (382, 244), "the dialog's client area is %dx%d" % (dw, dh))

    def kind_picture(column):
        return s.window_shot(dialog).region(9 + (column - 1) * 76, 65, 60, 50)

    def painted():
        # The dialog is drawn once its face shows and stays the same.
        a = s.window_shot(dialog).rgb
        time.sleep(0.1)
        return a.count(0) < len(a) // 2 and a == s.window_shot(dialog).rgb
    wait_until("the dialog to be drawn", painted, HANG_LIMIT)
    check(kind_picture(1) != kind_picture(2), "player 1 shows the same kind as player 2")
    for _ in range(2):  # a person becomes nobody, then a computer
        s.click(dx + 9 + 30, dy + 65 + 25)
        time.sleep(0.3)
        wait_until("the dialog to be drawn", painted, HANG_LIMIT)
    check(kind_picture(1) == kind_picture(2), "two clicks did not make player 1 a computer")
    print("dialog: player 1 is a computer: ok")
    return dialog, (dx, dy)


def fresh_game_of_computers(program, dialog, at):
    """"Новая игра": a fresh game of five computers that plays by itself.
    The fresh board holds only the start pieces, until player 1 moves half
    a second later: watch just the cells that tell, to be quick."""
    s = program.s
    old = program.board()
    telling = {START_CELLS[p]: p for p in START_CELLS}
    telling.update({c: 0 for c, v in old.cells.items() if v and c not in telling})
    s.click(at[0] + 120 + 60, at[1] + 200 + 20)
    program.park_pointer()
    wait_until("the fresh start position", lambda: program.cells_show(telling), HANG_LIMIT, interval=0.01)
    s.wait_window_gone(dialog)
    playing = program.wait_board(
        "the fresh game to play by itself",
        lambda b: sum(1 for v in b.cells.values() if v) >= 12)
    print("fresh game plays by itself:\n" + playing.text())


def cancel_while_computers_play(program):
    """Esc and Cancel while computers play: they go on moving during the
    question and after it."""
    program.press_escape()
    box = program.wait_question_box()
    during = program.board()
    program.wait_board("the computers to move while the question shows",
                       lambda b: b.cells != during.cells)
    program.s.key("Escape")
    program.s.wait_window_gone(box)
    check(program.proc.poll() is None, "Esc and Cancel ended the program")
    later = program.board()
    program.wait_board("the game to go on after Cancel", lambda b: b.cells != later.cells)
    print("Esc and Cancel during the computer game: ok")


def quit_with_yes(program):
    """Esc and Yes end the program with status 0."""
    status = program.quit_with_yes()
    check(status == 0, "the program ended with status %d" % status)
    print("Esc and Yes: exit status 0: ok")


def play(args):
    with reported_session("endtoend", args.artifacts) as s:
        program = start_program(s, args.program)
        first_game_shows(program)
        ring = suggestion_shows(program)
        cancel_while_person_thinks(program, ring)
        moved = move_by_hand(program, ring)
        computers_answer(program, moved)
        dialog, at = player_1_made_a_computer(program)
        fresh_game_of_computers(program, dialog, at)
        cancel_while_computers_play(program)
        quit_with_yes(program)


def bare(args):
    """Nothing activates the window without a window manager; its first
    showing starts the game all the same."""
    with reported_session("bare", args.artifacts) as s:
        program = start_program(s, args.program, with_wm=False)
        first = program.wait_first_game()
        check_panels(program, first)
        check(not program.other_windows(), "a message box came up at start")
        print("start position and panels without a window manager: ok")


def report_failure(s, artifacts):
    traceback.print_exc()
    print("--- program output ---\n" + s.log("program.log"))
    if artifacts and s.display:
        os.makedirs(artifacts, exist_ok=True)
        try:
            path = os.path.join(artifacts, "failure-%d.png" % os.getpid())
            s.screenshot().save_png(path)
            print("screenshot of the failure: " + path)
            with open(os.path.join(artifacts, "failure-%d.log" % os.getpid()), "w") as f:
                f.write(s.log("program.log"))
        except Exception as error:  # a dead X server cannot be photographed
            print("no screenshot: %s" % error)


def start_installed(s, launcher):
    """Starts an installed program by its launcher from a folder that holds
    no clips, sees its first game and its selection loop, and quits it."""
    program = start_program(s, launcher)
    program.wait_first_game()
    # The selection loop plays from the clip in the program's data folder.
    program.wait_loop(START_CELLS[1])
    check(not program.other_windows(), "a message box came up: %s"
          % [s.window_name(w) for w in program.other_windows()])
    print("installed program came up from another folder: ok")
    status = program.quit_with_yes()
    check(status == 0, "the installed program ended with status %d" % status)


def install_into(build_dir, prefix):
    """The build installed under prefix, as a packager installs it."""
    proc = subprocess.run(["cmake", "--install", build_dir, "--prefix", prefix],
                          capture_output=True, text=True, timeout=240)
    check(proc.returncode == 0, "cmake --install failed:\n" + proc.stdout + proc.stderr)


def check_installed_layout(prefix):
    """The program with its decoder in lib/games/ovilane and its clips in
    share/games/ovilane, the launcher leading to it, the icons, and desktop
    files that their validators accept. Returns the launcher."""
    program_dir = os.path.join(prefix, "lib", "games", "ovilane")
    exe = os.path.join(program_dir, "ovilane")
    check(os.access(exe, os.X_OK), "no executable in lib/games/ovilane")
    check(os.path.getsize(os.path.join(program_dir, "libovilane-clips.so")) > 0, "no decoder beside the program")
    for clip in ("allColors.avi", "allSelected.avi"):
        check(os.path.getsize(os.path.join(prefix, "share", "games", "ovilane", clip)) > 0,
              "%s is not in share/games/ovilane" % clip)
        check(not os.path.exists(os.path.join(program_dir, clip)), "%s is beside the program too" % clip)
    launcher = os.path.join(prefix, "games", "ovilane")
    check(os.path.islink(launcher), "games/ovilane is no link")
    check(os.path.realpath(launcher) == os.path.realpath(exe), "games/ovilane does not lead to the program")
    app_id = "org.ovilane.Ovilane"
    desktop = os.path.join(prefix, "share", "applications", app_id + ".desktop")
    metainfo = os.path.join(prefix, "share", "metainfo", app_id + ".metainfo.xml")
    for size in (16, 22, 24, 32, 48, 64, 128, 256):
        icon = os.path.join(prefix, "share", "icons", "hicolor", "%dx%d" % (size, size), "apps", app_id + ".png")
        check(os.path.isfile(icon), "no %dx%d icon" % (size, size))
    for argv in (["desktop-file-validate", desktop], ["appstreamcli", "validate", "--no-net", metainfo]):
        proc = subprocess.run(argv, capture_output=True, text=True, timeout=60)
        check(proc.returncode == 0, "%s rejects the installed file:\n%s%s" % (argv[0], proc.stdout, proc.stderr))
    print("installed layout: ok")
    return launcher


def install(args):
    with reported_session("install", args.artifacts) as s:
        prefix = os.path.join(s.dir, "prefix")
        install_into(args.build_dir, prefix)
        start_installed(s, check_installed_layout(prefix))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("play")
    p.add_argument("--program", required=True)
    p.add_argument("--artifacts")
    b = sub.add_parser("bare")
    b.add_argument("--program", required=True)
    b.add_argument("--artifacts")
    i = sub.add_parser("install")
    i.add_argument("--build-dir", required=True)
    i.add_argument("--artifacts")
    args = parser.parse_args()
    return exit_status(lambda: {"play": play, "bare": bare, "install": install}[args.command](args))


if __name__ == "__main__":
    sys.exit(main())
