#!/usr/bin/env python3
"""Plays the program by keys as a blind user does, with Orca itself: the
program under Xvfb with a window manager, Orca and a speech-dispatcher of
the test's own on a private D-Bus session with the accessibility bus, keys
only through xdotool, and what Orca says read back from the output
module's file.

  orca.py --program PATH

Tab to the board and hear its focus cell, an arrow and hear the next cell,
Enter and hear the move and the computers' answers (and no cell read out at
the hand-over), G and hear the suggestion's cell, Esc and hear the exit
question.
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from endtoend import START_CELLS, Program, check  # noqa: E402
from screenreader import ScreenReader, wait_quiet  # noqa: E402
from xsession import RUSSIAN, XSession, exit_status  # noqa: E402

COLUMNS = "АБВГДЕЖЗИК"
CELL = re.compile(r"([%s])(10|[1-9]):" % COLUMNS)
COMPUTERS = ("Красные", "Фиолетовые", "Зелёные", "Жёлтые")


def label(cell):
    return "%s%d" % (COLUMNS[cell[0] - 1], cell[1])


def cell_said(utterance):
    """The cell whose name an utterance begins with ("И1: пусто ..."), if any."""
    m = CELL.match(utterance.text.strip())
    return (COLUMNS.index(m.group(1)) + 1, int(m.group(2))) if m else None


def start(s, program_path):
    s.start()
    reader = ScreenReader(s).start()
    # Qt asks the session bus whether a reader runs; it is told to serve one at once.
    s.env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
    program = Program(s, [os.path.abspath(program_path)], s.dir)
    program.wait_main_window()
    s.activate(program.window)
    reader.wait_heard("the focus on \"Настройка\" at start", lambda u: u.text.startswith("Настройка"))
    return reader, program


def tab_to_board(s, reader):
    """Tab, Tab: past "Подсказка" to the board. Orca reads the focus cell's
    row, as it does on entering a row of a table; the row is one of blue's
    targets."""
    since = reader.mark()
    s.key("Tab")
    reader.wait_heard("\"Подсказка\"", lambda u: u.text.startswith("Подсказка"), since)
    since = reader.mark()
    s.key("Tab")
    first = cell_said(reader.wait_heard("the board's cells", cell_said, since))
    wait_quiet(reader)
    check(first[1] <= 3, "the board's focus is in row %d, out of blue's reach from К1" % first[1])
    print("Tab, Tab: the board, its row %d read" % first[1])
    return first[1]


def arrow(s, reader, key, step, row, column=None):
    """An arrow along the row moves the focus cell one cell, and Orca says
    that cell alone: the cell it says, which is column's neighbour when given."""
    since = reader.mark()
    s.key(key)
    heard = reader.wait_heard("a cell of row %d after %s" % (row, key),
                              lambda u: cell_said(u) is not None and cell_said(u)[1] == row, since)
    cell = cell_said(heard)
    if column is not None:
        check(cell[0] == column + step, "after %s Orca said %r, not the cell next to column %d"
              % (key, heard.text, column))
    wait_quiet(reader)
    print("%s: %r" % (key, heard.text))
    return cell


def enter_plays_the_suggestion(s, reader, ring):
    """Enter on the ring cell plays blue's suggested move, said in one line
    ("Синие: копия К1–И1"); then each computer's answer is said, naming the
    player and where it landed (lines that waited are merged into one), and
    the move comes back to blue."""
    since = reader.mark()
    s.key("Return")
    move = reader.wait_heard("blue's move to %s" % label(ring),
                             lambda u: "Синие: " in u.text and "–" + label(ring) in u.text, since)
    print("Enter: %r" % move.text)
    after = reader.mark()
    for name in COMPUTERS:
        landed = re.compile(r"%s:? (?:копия |прыжок )?(?:[%s]\d+–)?[%s](?:10|[1-9])\b" % (name, COLUMNS, COLUMNS))
        answer = reader.wait_heard("the move of %s" % name, lambda u: landed.search(u.text), after)
        print("  then %r" % answer.text)
    reader.wait_heard("the move handed back to blue", lambda u: "Ходят Синие" in u.text, after)
    wait_quiet(reader)
    # The hand-over leaves the focus cell where blue landed: no cell, and no
    # row of cells, is read out between the move and the next key.
    cells = [u.text for u in reader.what_was_said()[after:] if cell_said(u)]
    check(not cells, "cells read out without a key: %r" % cells)


def hint_key_goes_to_the_suggestion(s, reader):
    """G takes the focus cell to the suggestion's ring, which Orca says."""
    since = reader.mark()
    s.key("g")
    heard = reader.wait_heard("the suggestion's cell after G", lambda u: "подсказка" in u.text, since)
    wait_quiet(reader)
    print("G: %r" % heard.text)


def escape_asks(s, reader, program):
    since = reader.mark()
    s.key("Escape")
    reader.wait_heard("the exit question", lambda u: "Желаете выйти из программы?" in u.text, since)
    program.wait_question_box()
    print("Esc: the exit question is said")


def run(args):
    with XSession("orca", locale=RUSSIAN) as s:
        reader = None
        try:
            reader, program = start(s, args.program)
            row = tab_to_board(s, reader)
            # Blue's targets lie in the three right columns, so Left has room.
            left = arrow(s, reader, "Left", -1, row)
            ring = arrow(s, reader, "Right", 1, row, left[0])
            sx, sy = START_CELLS[1]
            check(max(abs(ring[0] - sx), abs(ring[1] - sy)) in (1, 2),
                  "the focus cell %s the board took is no target of blue's piece at К1" % label(ring))
            enter_plays_the_suggestion(s, reader, ring)
            hint_key_goes_to_the_suggestion(s, reader)
            escape_asks(s, reader, program)
        except Exception:
            import traceback
            traceback.print_exc()
            if reader is not None:
                print("--- what Orca said ---\n%s" % "\n".join(u.text for u in reader.what_was_said()))
                print(reader.failure_logs())
            print("--- program output ---\n" + s.log("program.log"))
            raise
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    return exit_status(lambda: run(args))


if __name__ == "__main__":
    sys.exit(main())
