#!/usr/bin/env python3
"""Takes the README's screenshot: a game in progress in the real program,
on a private X server with a window manager.

  scripts/screenshot.py [--program build/app/ovilane] [--output doc/screenshot.png] [--moves 6]
                        [--scale 2] [--crop X,Y,W,H]

Player 1 (the person) makes its moves by clicks, each from one of its pieces
to the cell the computer suggests; the computer players answer. Then, with
player 1 to move again and its suggestion showing, the window is captured
with its frame (ImageMagick's import).

--scale runs the program at that scale factor (QT_SCALE_FACTOR); the screen
is then read at the logical pixels the board is laid out in. --crop takes
only that rectangle of the window's client area, in logical pixels.
"""

import argparse
import os
import sys
import time

sys.dont_write_bytecode = True
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "endtoend"))
from endtoend import Board, Program, blue_to_move  # noqa: E402
from xsession import RUSSIAN, HANG_LIMIT, Failure, XSession, wait_until  # noqa: E402


def players_turn(program, board):
    """Player 1 is to move and the computer has found it a move."""
    return blue_to_move(program, board) > 500


def suggested_target(program, samples=12):
    """The cell that carries the pulsing ring: an empty one that player 1
    can reach (a yellow piece, still or turning, looks like the ring too)."""
    seen = {}
    for _ in range(samples):
        board = program.board()
        for cell, n in board.rings.items():
            if board.cells[cell] == 0 and source_for(board, cell):
                seen[cell] = max(seen.get(cell, 0), n)
        time.sleep(0.07)
    cell = max(seen, key=seen.get, default=None)
    return cell if cell and seen[cell] >= 8 else None


def source_for(board, target):
    """One of player 1's pieces that can reach the target: a neighbour if
    there is one (a copy), else one two cells away (a jump)."""
    ours = sorted(board.pieces(1), key=lambda c: max(abs(c[0] - target[0]), abs(c[1] - target[1])))
    for cell in ours:
        if max(abs(cell[0] - target[0]), abs(cell[1] - target[1])) in (1, 2):
            return cell
    return None


def play_moves(program, moves):
    if moves == 0:  # the start position, whatever of it the screen holds
        return
    program.wait_first_game()
    for n in range(moves):
        target = wait_until("a suggestion for player 1", lambda: suggested_target(program), HANG_LIMIT)
        board = program.board()
        source = source_for(board, target)
        if source is None:
            raise Failure("no piece of player 1 reaches the suggested cell %s" % (target,))
        program.click_cell(source)
        program.click_cell(target)
        program.park_pointer()
        moved = program.wait_board("player 1's move to show", lambda b: b.cells[target] == 1)
        program.wait_board("the computers to answer",
                           lambda b: b.cells != moved.cells and players_turn(program, b))
        print("move %d: %s to %s" % (n + 1, source, target))


class LogicalShot:
    """A screenshot of a window drawn at a scale, read at logical pixels
    of its client area; what lies off the screen reads black."""

    def __init__(self, shot, origin, scale):
        self.shot, self.origin, self.scale = shot, origin, scale

    def pixel(self, x, y):
        ox, oy = self.origin
        dx, dy = ox + int((x - ox + 0.5) * self.scale), oy + int((y - oy + 0.5) * self.scale)
        if 0 <= dx < self.shot.width and 0 <= dy < self.shot.height:
            return self.shot.pixel(dx, dy)
        return 0, 0, 0


class ScaledProgram(Program):
    """The program at a scale factor: its board is read, and clicked, at the
    logical pixels of its layout."""

    def __init__(self, session, argv, cwd, scale):
        self.scale = scale
        super().__init__(session, argv, cwd)

    def wait_main_window(self, timeout=HANG_LIMIT):
        window = super().wait_main_window(timeout)
        self.device_client = self.client
        self.client = (int(self.client[0] / self.scale), int(self.client[1] / self.scale))
        return window

    def board(self):
        return Board(LogicalShot(self.s.screenshot(), self.origin, self.scale), self.origin)

    def at(self, cx, cy):
        return self.origin[0] + int(cx * self.scale), self.origin[1] + int(cy * self.scale)


def capture(session, program, output, crop=None):
    wait_until("the suggestion to show", lambda: suggested_target(program), HANG_LIMIT)
    frame = session.frame_geometry(program.window) or session.client_geometry(program.window)
    if crop:
        scale = getattr(program, "scale", 1)
        cx, cy, cw, ch = crop
        frame = (program.origin[0] + int(cx * scale), program.origin[1] + int(cy * scale),
                 int(cw * scale), int(ch * scale))
    x, y, width, height = frame
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    session.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage",
                 "-strip", os.path.abspath(output)], timeout=60)
    print("wrote %s (%dx%d)" % (output, width, height))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "app", "ovilane"))
    parser.add_argument("--output", default=os.path.join(ROOT, "doc", "screenshot.png"))
    parser.add_argument("--moves", type=int, default=6)
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("--crop", type=lambda text: tuple(int(v) for v in text.split(",")))
    # The README's pictures show the game as designed, in Russian.
    parser.add_argument("--locale", default=RUSSIAN)
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        print("screenshot.py: no program at %s (build the project first)" % args.program, file=sys.stderr)
        return 1
    with XSession("screenshot", locale=args.locale) as session:
        try:
            session.start()
            argv = [os.path.abspath(args.program)]
            if args.scale != 1:
                session.env["QT_SCALE_FACTOR"] = "%g" % args.scale
                program = ScaledProgram(session, argv, session.dir, args.scale)
            else:
                program = Program(session, argv, session.dir)
            program.wait_main_window()
            program.park_pointer()
            play_moves(program, args.moves)
            capture(session, program, args.output, args.crop)
        except Failure as failure:
            print("screenshot.py: %s\n%s" % (failure, session.log("program.log")), file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
