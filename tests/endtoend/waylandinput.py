#!/usr/bin/env python3
"""The installed program natively on Wayland, played with a real pointer
and keys: weston on its X11 backend, in an Xvfb of its own without a window
manager. Pointer and keys sent to that X display with xdotool reach
weston's X window and become wl_pointer and wl_keyboard input for the
program, which gets only WAYLAND_DISPLAY and XDG_RUNTIME_DIR.

  waylandinput.py --build-dir DIR [--artifacts DIR]

Everything is read from weston: its output (its X window, or its own
screenshooter) and its scene graph. The run plays:
- the first game, as wayland.py sees it;
- the game's cursors: with player 1's piece pressed, the plus over an empty
  cell one away and the minus two away: the program's 32 x 32 cursor
  surface at the pointer less its hot spot (6, 0), and its opaque pixels in
  weston's output just as the installed program's pictures have them;
- the first move by hand, a copy, and the computers' answer;
- the settings dialog from "Настройка": inside the main window (the program
  shows no other window), centred over its client area to the pixel, in the
  game's frame (a 1 px border, a title bar with a close box, 382 x 244 of
  client area); a drag of its title bar moves it by as much; Esc closes it;
  the second time it is centred again, its kind picture takes presses and
  the close box closes it;
- the exit question from Esc, centred too, in the same frame, whose close
  box answers Cancel; the game then goes on with a move by hand; Esc and
  Return end the program with status 0, and it has printed nothing.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from endtoend import LEFTS, START_CELLS, TOPS, Board, Program, blue_to_move, check  # noqa: E402
import wayland  # noqa: E402
from wayland import HEIGHT, WIDTH, Installed, Weston, report_failure  # noqa: E402
from xsession import RUSSIAN, HANG_LIMIT, Failure, XSession, wait_until  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(HERE))
# The X screen reaches past weston's window, so the pointer can leave it.
SCREEN = (WIDTH + 64, HEIGHT + 64)
# The game's cursors at 1x: 32 x 32, the fingertip at 6, 0.
CURSOR_SIDE, HOT_SPOT = 32, (6, 0)
# The dialogs' frame on Wayland: a 1 px border round a title bar and the
# client area; the close box square, 2 px inside the bar's top and right
# edges. The bar's height is the style's.
BORDER, CLOSE_GAP = 1, 2
SETTINGS_CLIENT = (382, 244)
SETTINGS_WIDTH = SETTINGS_CLIENT[0] + 2 * BORDER


class Seat:
    """The X pointer and keys, which weston takes for its seat's. Its X11
    backend moves its own pointer by the steps of the X pointer and puts it
    where the X pointer is only when that enters its window; so the pointer
    enters once from the X screen's margin, and each move then waits for
    weston's cursor surface to come under it and the output to show it."""

    def __init__(self, x, weston):
        self.x, self.weston = x, weston

    def enter(self):
        # Keys go to weston's window wherever the pointer is.
        self.x.run(["xdotool", "windowfocus", "--sync", str(self.weston.window)])
        self.x.run(["xdotool", "mousemove", str(SCREEN[0] - 8), str(SCREEN[1] - 8)])
        self.move(WIDTH // 2, HEIGHT // 2)

    def cursor(self):
        return next((v for v in self.weston.views() if v.role == "wl_pointer-cursor"), None)

    def cursor_client(self):
        """The process whose surface shows the cursor, or None."""
        cursor = self.cursor()
        return cursor and cursor.pid

    def move(self, x, y):
        self.x.run(["xdotool", "mousemove", str(x), str(y)])

        def under():
            c = self.cursor()
            return c and c.rect[0] <= x < c.rect[2] and c.rect[1] <= y < c.rect[3]
        try:
            wait_until("weston's pointer at %d, %d" % (x, y), under, HANG_LIMIT)
        except Failure:
            raise Failure("weston's cursor lies at %s, the X pointer at %d, %d"
                          % (self.cursor() and self.cursor().rect, x, y)) from None
        # Screenshots from now on show the cursor here.
        self.weston.settle()

    def click(self, x, y):
        self.move(x, y)
        self.x.run(["xdotool", "click", "1"])

    def park(self):
        # On weston's panel: no cursor over the board or a dialog in a screenshot.
        self.move(WIDTH // 2, self.weston.panel_height() // 2)

    def key(self, name):
        self.x.key(name)

    def drag(self, start, by):
        """Presses at start, moves by (dx, dy) in four steps and lets go."""
        x, y = start
        self.move(x, y)
        self.x.run(["xdotool", "mousedown", "1"])
        try:
            for step in range(1, 5):
                self.move(x + by[0] * step // 4, y + by[1] * step // 4)
        finally:
            self.x.run(["xdotool", "mouseup", "1"])


class Game(Program):
    """endtoend's reading of the board and the panels, from weston's output."""

    def __init__(self, installed):
        self.proc, self.weston = installed.proc, installed.weston
        self.origin = installed.origin
        # The client area's width: Qt's decoration is as wide on either side.
        x1, _, x2, _ = installed.rect
        self.client = (x2 - x1 - 2 * (self.origin[0] - x1), None)

    def board(self):
        return Board(self.weston.screenshot(), self.origin)

    def cell_centre(self, cell):
        return self.at(LEFTS[cell[0] - 1] + 17, TOPS[cell[1] - 1] + 17)


def cursor_picture(name, program_dir):
    """The opaque pixels of one of the game's cursors at 1x, {(x, y): rgb}:
    the picture that the installed program carries byte for byte among its
    resources (inside the executable)."""
    path = os.path.join(SOURCE, "resources", "cursors", name + ".png")
    with open(path, "rb") as f:
        png = f.read()
    with open(os.path.join(program_dir, "ovilane"), "rb") as f:
        check(png in f.read(), "the installed program does not carry %s" % path)
    rgba = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True, timeout=30).stdout
    check(len(rgba) == CURSOR_SIDE * CURSOR_SIDE * 4, "%s is not %d x %d" % (path, CURSOR_SIDE, CURSOR_SIDE))
    pixels = {}
    for i in range(0, len(rgba), 4):
        if rgba[i + 3] == 255:
            pixels[((i // 4) % CURSOR_SIDE, (i // 4) // CURSOR_SIDE)] = tuple(rgba[i:i + 3])
    return pixels


def mismatches(image, at, picture):
    return sum(1 for (x, y), rgb in picture.items() if image.pixel(at[0] + x, at[1] + y) != rgb)


def check_cursor(seat, program, point, name, pictures):
    """weston shows the program's cursor `name` at point: its surface, and its
    opaque pixels in the output, which no other of the game's cursors has."""
    at = (point[0] - HOT_SPOT[0], point[1] - HOT_SPOT[1])
    wanted = at + (at[0] + CURSOR_SIDE, at[1] + CURSOR_SIDE)

    def surface():
        c = seat.cursor()
        return c and c.pid == program.proc.pid and c.rect == wanted
    try:
        wait_until("the program's cursor surface at the pointer", surface, HANG_LIMIT)
    except Failure:
        raise Failure("weston shows the cursor %s, not the program's %s" % (seat.cursor(), wanted)) from None
    last = [None]

    def shown():
        image = program.weston.screenshot()
        last[0] = mismatches(image, at, pictures[name])
        return image if last[0] == 0 else None
    try:
        image = wait_until("the %s cursor in weston's output" % name, shown, HANG_LIMIT)
    except Failure:
        raise Failure("the cursor at %s differs from %s in %d of its %d opaque pixels"
                      % (at, name, last[0], len(pictures[name]))) from None
    for other, picture in pictures.items():
        if other != name:
            check(mismatches(image, at, picture) > 0, "the %s cursor shows as %s too" % (name, other))
    # weston's own rendering of its output, not only what reached the X window.
    check(mismatches(program.weston.screenshooter(), at, pictures[name]) == 0,
          "weston's screenshooter does not show the %s cursor" % name)


def frame_parts(frame, title_bar):
    """Where the game's frame puts the client area's corner, the close box's
    centre and a grip on the title bar, in a frame (x1, y1, x2, y2)."""
    x1, y1, x2, _ = frame
    side = title_bar - 2 * CLOSE_GAP
    client = (x1 + BORDER, y1 + BORDER + title_bar)
    close = (x2 - BORDER - CLOSE_GAP - side // 2, y1 + BORDER + CLOSE_GAP + side // 2)
    grip = (x1 + BORDER + 12, y1 + BORDER + title_bar // 2)
    return client, close, grip


def frame_corner(image, frame, title_bar):
    """The title bar's right end with its close box and the border round it."""
    x1, y1, x2, _ = frame
    width = BORDER + CLOSE_GAP + title_bar
    return image.region(x2 - width, y1, width, BORDER + title_bar)


def copy_by_hand(seat, game, piece=None, target=None):
    """Player 1 presses its piece and an empty cell one away (the first such,
    unless given): the board once the copy shows."""
    if piece is None:
        board = game.board()
        piece, target = next((p, (p[0] + dx, p[1] + dy)) for p in sorted(board.pieces(1))
                             for dx in (-1, 0, 1) for dy in (-1, 0, 1)
                             if board.cells.get((p[0] + dx, p[1] + dy)) == 0)
    seat.click(*game.cell_centre(piece))
    seat.click(*game.cell_centre(target))
    seat.park()
    moved = game.wait_board("player 1's copy from %s to %s" % (piece, target),
                            lambda b: b.cells[target] == 1 and b.cells[piece] == 1)
    print("player 1 copied %s to %s: ok" % (piece, target))
    return moved


def check_unchanged(game, board, what):
    """The board as it was, player 1 still to move with a suggestion."""
    game.wait_board("the board as it was %s" % what, lambda b: b.cells == board.cells)
    check(game.find_ring() is not None and blue_to_move(game, game.board()) > 500,
          "player 1 lost the move or its suggestion %s" % what)


def start(x, weston):
    x.start(with_wm=False, size=SCREEN)
    weston.start()
    seat = Seat(x, weston)
    seat.enter()
    print("weston in X display %s, its pointer at the X pointer: ok" % x.display)
    return seat


def check_suggestion(seat, game):
    """Player 1's suggestion: its piece pulses and its landing cell is ringed."""
    seat.park()
    piece = START_CELLS[1]
    ring = game.find_ring()
    check(ring is not None and max(abs(ring[0] - piece[0]), abs(ring[1] - piece[1])) in (1, 2),
          "no target of %s is ringed: %s" % (piece, ring))
    game.wait_loop(piece)
    print("suggested piece %s and ring %s: ok" % (piece, ring))
    return piece, ring


def check_cursors(seat, game, program, first, piece, ring):
    """The piece pressed, the pointer over an empty cell one away, then two
    away: the plus and the minus. The cell one away, for the move."""
    pictures = {name: cursor_picture(name, program.program_dir) for name in ("CURPLUS", "CURMINUS")}
    step = ring if max(abs(ring[0] - piece[0]), abs(ring[1] - piece[1])) == 1 else (piece[0] - 1, piece[1] + 1)
    jump = (piece[0] - 2, piece[1] + 2)
    check(first.cells[step] == 0 and first.cells[jump] == 0, "the cells %s and %s are not empty" % (step, jump))
    seat.click(*game.cell_centre(piece))
    for cell, name in ((step, "CURPLUS"), (jump, "CURMINUS"), (step, "CURPLUS")):
        seat.move(*game.cell_centre(cell))
        check_cursor(seat, game, game.cell_centre(cell), name, pictures)
        print("%s over %s: weston shows the program's %s: ok" % ("one away" if cell == step else "two away",
                                                                  cell, name))
    return step


def first_move(seat, game, piece, step):
    """The press on the cell one away copies the piece. The computers
    answer, and the move comes back to player 1 once it is shown a new
    suggestion (its colour under "Играют" alone shows while its move's
    messages do too). None of them comes near it in one round."""
    moved = copy_by_hand(seat, game, piece, step)
    answered = game.wait_board("the computer players to answer",
                               lambda b: b.cells != moved.cells and blue_to_move(game, b) > 500
                               and max(b.rings.values()) >= 8)
    check(game.find_ring() is not None, "player 1 is not shown a suggestion again")
    print("computers answered:\n" + answered.text())
    return answered


def open_settings(seat, game, program, what):
    """"Настройка" pressed: the dialog's frame, centred, and its title bar's height."""
    seat.click(*game.at(512 + 48, 332 + 18))
    seat.park()
    frame = program.wait_dialog(what, SETTINGS_WIDTH)
    title_bar = frame[3] - frame[1] - SETTINGS_CLIENT[1] - 2 * BORDER
    check(16 <= title_bar <= 40, "the settings dialog's frame is %d x %d: a title bar of %d px"
          % (frame[2] - frame[0], frame[3] - frame[1], title_bar))
    return frame, title_bar


def settings_moved_and_closed(seat, game, program, answered):
    """Its frame; a drag of its title bar moves it as far, towards the
    window's middle; Esc closes it, and player 1, a person, still has the move."""
    frame, title_bar = open_settings(seat, game, program, "the settings dialog")
    print("settings dialog inside the main window, in the game's frame with a title bar of %d px: ok" % title_bar)
    corner = frame_corner(program.weston.screenshot(), frame, title_bar)
    by = (60, -40)
    seat.drag(frame_parts(frame, title_bar)[2], by)
    seat.park()
    wanted = (frame[0] + by[0], frame[1] + by[1], frame[2] + by[0], frame[3] + by[1])
    wait_until("the dialog to follow the drag of its title bar", lambda: program.dialog() == wanted, HANG_LIMIT)
    print("title bar dragged by %s: the dialog moved from %s to %s: ok" % (by, frame[:2], wanted[:2]))
    seat.key("Escape")
    program.wait_no_dialog("Esc to close the settings dialog")
    check_unchanged(game, answered, "after Esc closed the dialog")
    print("Esc closed the dialog, player 1 still to move: ok")
    return corner, title_bar


def settings_pressed_and_closed(seat, game, program, answered):
    """Once more, centred again: player 1's kind picture pressed round
    (nobody, computer, person again), then the close box; the game waits
    for player 1."""
    frame, title_bar = open_settings(seat, game, program, "the settings dialog again")
    client, close, _ = frame_parts(frame, title_bar)

    def kind_picture(column):
        return program.weston.screenshot().region(client[0] + 9 + (column - 1) * 76, client[1] + 65, 60, 50)
    person = kind_picture(1)
    check(person != kind_picture(2), "player 1 shows the same kind as player 2")
    for press in range(3):
        shown = kind_picture(1)
        seat.click(client[0] + 9 + 30, client[1] + 65 + 25)
        seat.park()
        wait_until("player 1's kind picture to change", lambda: kind_picture(1) != shown, HANG_LIMIT)
        if press == 1:
            check(kind_picture(1) == kind_picture(2), "two presses did not make player 1 a computer")
    check(kind_picture(1) == person, "three presses did not make player 1 a person again")
    seat.click(*close)
    seat.park()
    program.wait_no_dialog("the close box to close the dialog")
    check_unchanged(game, answered, "after the close box closed the dialog")
    print("the dialog took the presses, its close box closed it: ok")


def exit_question_cancelled(seat, game, program, answered, corner, title_bar):
    """The exit question: centred, the same frame; its close box answers Cancel."""
    seat.key("Escape")
    frame = program.wait_dialog("the exit question")
    # The same bar's end as the settings dialog's, as high.
    check(frame_corner(program.weston.screenshot(), frame, title_bar) == corner,
          "the exit question's title bar does not end as the settings dialog's does")
    seat.click(*frame_parts(frame, title_bar)[1])
    seat.park()
    program.wait_no_dialog("the close box to answer the question")
    check(program.proc.poll() is None, "the close box of the exit question ended the program")
    check_unchanged(game, answered, "after the exit question")
    print("exit question in the game's frame, its close box answered Cancel: ok")


def game_goes_on(seat, game):
    """After the dialogs: a copy by hand, and the move passes on to the computers, who move."""
    moved = copy_by_hand(seat, game)
    game.wait_board("the move to pass on", lambda b: blue_to_move(game, b) < 100)
    game.wait_board("the computers to move", lambda b: b.cells != moved.cells)
    print("the game goes on after the dialogs: ok")


def run(args):
    work = tempfile.mkdtemp(prefix="ovilane-wayland-input-")
    x = XSession("wayland-input", locale=RUSSIAN)
    weston = Weston(work, x)
    program = None
    try:
        seat = start(x, weston)
        program = Installed(args.build_dir, work, weston)
        first = program.wait_first_game()
        game = Game(program)
        piece, ring = check_suggestion(seat, game)
        step = check_cursors(seat, game, program, first, piece, ring)
        answered = first_move(seat, game, piece, step)
        corner, title_bar = settings_moved_and_closed(seat, game, program, answered)
        settings_pressed_and_closed(seat, game, program, answered)
        exit_question_cancelled(seat, game, program, answered, corner, title_bar)
        game_goes_on(seat, game)
        program.quit_by_keys(seat.key)
    except Exception:
        report_failure(weston, args.artifacts, "wayland-input")
        raise
    finally:
        if program:
            program.stop()
        weston.close()
        x.close()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(wayland.main(run, __doc__))
