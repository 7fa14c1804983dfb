#!/usr/bin/python3
"""How far speech falls behind the game under Orca. Not a test: figures to read.

  bench/speech_delay.py --program build/app/ovilane

A game of one person (blue) and four computers to its end, under Xvfb with a
window manager, with Orca speaking through an output module that speaks each
utterance with espeak-ng into a file and waits as long as it plays. The
person plays by keys where the board takes the focus (Tab, Tab to the
board and Enter for the first move, then G and Enter each turn play the
suggestion); a program whose board takes no focus is played through the
ring cell's action on the bus instead, as the reader's mouse would press it.

It prints the largest delay between an announcement of the program (a
notification on the accessibility bus) and the start of its speech, the
announcements never said or cut short, whether every elimination
("... разбиты!", "... закрыты!") and the winner ("Победили ...") were heard
whole, and the keys and the time for one move by keys.
"""

import argparse
import collections
import os
import re
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "endtoend"))
from atspi import Client  # noqa: E402
from endtoend import Program  # noqa: E402
from screenreader import ScreenReader, Utterance, wait_quiet  # noqa: E402
from xsession import RUSSIAN, Failure, XSession, wait_until  # noqa: E402

GAME_LIMIT = 2400  # seconds; a guard, not a measure
CELL = re.compile(r"^[АБВГДЕЖЗИК](10|[1-9]):")
BLUE_HANDOVER = re.compile(r"Ходят Синие")
KEY_PHRASES = re.compile(r"[А-ЯЁа-яё]+ (?:разбиты|закрыты)!|Победили [А-ЯЁа-яё]+")


def first_sentence(text):
    m = re.match(r"\s*(.+?[.!?])(\s|$)", text)
    return (m.group(1) if m else text).strip()


class Game:
    def __init__(self, s, reader, client, program):
        self.s, self.reader, self.client, self.program = s, reader, client, program
        self.app = None
        self.board = None
        self.by_keys = False
        self.moves = []  # (keys, seconds from the hand-over's speech to the move's speech)

    def notices(self):
        """The announcements so far: (time, text), as the bus carried them."""
        return [(e[4], e[2]) for e in self.client.events
                if e[0] == "object:state-changed:showing" and e[1] == "notification" and e[3] == 1 and e[2]]

    def find_board(self):
        def board():
            self.client.pump()
            self.app = self.app or self.client.application("ovilane")
            return self.app and self.client.named(self.app, "table", "Доска")
        self.board = self.client.wait("the board on the bus", board)

    def take_board_focus(self):
        """Once the game's start is said (blue's hand-over), Tab, Tab; the
        board takes the focus where Orca then says a cell."""
        try:
            handover = self.reader.wait_heard("blue's first hand-over", lambda u: BLUE_HANDOVER.search(u.text), 0,
                                              timeout=30)
            wait_until("the first hand-over said", lambda: self.client.pump() or self.said(handover).ended,
                       GAME_LIMIT)
        except Failure:
            pass  # reported as never said
        wait_quiet(self.reader)
        since = self.reader.mark()
        self.s.key("Tab")
        time.sleep(1.5)
        self.s.key("Tab")
        try:
            self.reader.wait_heard("a cell", lambda u: CELL.match(u.text.strip()), since, timeout=20)
            self.by_keys = True
        except Failure:
            self.by_keys = False

    def notices_pumped(self):
        self.client.pump()
        return self.notices()

    def blue_to_move(self):
        self.client.pump()
        return self.board.get_description().startswith("Ходят Синие.")

    def ring_cell(self):
        for row in range(10):
            for column in range(10):
                cell = self.board.get_accessible_at(row, column)
                if cell.get_state_set().contains(self.client.Atspi.StateType.IS_DEFAULT):
                    return cell
        return None

    def over(self):
        return any("Победили" in text for _, text in self.notices_pumped())

    def play_blue(self, since, first):
        """Blue's move once its hand-over has been said (or cut short by the
        next line): Enter (after Tab, Tab the first time), or the ring
        cell's action."""
        try:
            handover = self.reader.wait_heard("blue's hand-over", lambda u: BLUE_HANDOVER.search(u.text), since,
                                              timeout=30)
        except Failure:
            handover = None  # lost behind other lines, or cut short by the keys before it

        def said_out():
            self.client.pump()
            later = [u for u in self.reader.what_was_said() if u.began > handover.began]
            return self.said(handover).ended or later
        if handover is not None:
            wait_until("the hand-over said", said_out, GAME_LIMIT)
        if self.by_keys:
            # After the first move the focus cell stays where blue landed: G
            # takes it to the suggestion, and Enter once it is heard.
            # Enter once Orca starts on the board (a player who knows where G
            # goes need not hear the whole row out).
            if not first:
                mark = self.reader.mark()
                self.s.key("g")
                self.reader.wait_heard("the board after G", lambda u: CELL.match(u.text.strip()) or "подсказка" in u.text,
                                       mark, timeout=30)
            mark = self.reader.mark()
            self.s.key("Return")
            move = self.reader.wait_heard("blue's move", lambda u: "Синие: " in u.text, mark)
            self.moves.append((3 if first else 2, move.began - handover.began if handover else None))
            return
        mark = self.reader.mark()
        ring = self.ring_cell()
        if ring is not None:
            self.client.press(ring, "Press" if "Press" in self.actions(ring) else "Нажать")
            self.moves.append((None, None))
        wait_until("blue's move made", lambda: not self.blue_to_move(), GAME_LIMIT, interval=0.2)

    def actions(self, obj):
        import warnings
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            return [obj.get_action_name(i) for i in range(obj.get_n_actions())]

    def said(self, utterance):
        for u in self.reader.what_was_said():
            if u.key == utterance.key and u.began == utterance.began:
                return u
        return utterance

    def play(self):
        deadline = time.monotonic() + GAME_LIMIT
        # Blue moves first; its first hand-over came before the board had the focus.
        if self.blue_to_move():
            self.play_blue(0, True)
        seen, heard = len(self.notices_pumped()), self.reader.mark()
        while not self.over():
            if time.monotonic() > deadline:
                raise Failure("the game did not end within %d s" % GAME_LIMIT)
            if self.program.proc.poll() is not None:
                raise Failure("the program ended")
            if self.reader.orca.poll() is not None:
                raise Failure(self.reader.orca_gone())
            notices = self.notices_pumped()
            fresh, seen = notices[seen:], len(notices)
            if any(BLUE_HANDOVER.search(text) for _, text in fresh):
                self.play_blue(heard, False)
                heard = self.reader.mark()
            else:
                time.sleep(0.2)
        # The speech of the last lines plays out, or is cut short.
        wait_quiet(self.reader, quiet=10, timeout=600)


def report(game):
    report_speech(game.notices(), game.reader.what_was_said())
    report_moves(game)


def report_speech(notices, said):
    delays, lost = [], []
    used = set()
    for n, (at, text) in enumerate(notices):
        wanted = first_sentence(text)
        # Said before the same words were announced again, or it was never said.
        until = next((t for t, later in notices[n + 1:] if wanted in later), float("inf"))
        # Orca may hear the announcement, and begin to say it, before this
        # listener does.
        match = next((i for i, u in enumerate(said)
                      if i not in used and at - 1.0 <= u.began < until and wanted in u.text), None)
        if match is None:
            lost.append(text)
            continue
        used.add(match)
        delays.append((said[match].began - at, text, said[match].ended is not None))
    print("announcements on the bus: %d; utterances: %d" % (len(notices), len(said)))
    if delays:
        worst = max(delays)
        print("largest delay from an announcement to its speech: %.1f s (%r)" % (worst[0], worst[1]))
        print("delay over the announcements: median %.1f s"
              % sorted(d for d, _, _ in delays)[len(delays) // 2])
    print("announcements never said: %d; said but cut short: %d"
          % (len(lost), sum(1 for _, _, whole in delays if not whole)))
    for text in lost[:5]:
        print("  never said: %r" % text)
    for text in [text for _, text, whole in delays if not whole][:5]:
        print("  cut short: %r" % text)
    phrases = []
    for _, text in notices:
        for phrase in KEY_PHRASES.findall(text):
            if phrase not in phrases:
                phrases.append(phrase)
    for phrase in phrases:
        whole = any(phrase in u.text and u.ended for u in said)
        begun = any(phrase in u.text for u in said)
        print("%-24s %s" % (phrase, "heard" if whole else "cut short" if begun else "NOT HEARD"))


def report_moves(game):
    way = "by keys" if game.by_keys else "through the ring cell's action on the bus (the board takes no focus)"
    print("blue's moves %s: %d" % (way, len(game.moves)))
    times = [t for _, t in game.moves if t is not None]
    if times:
        counts = sorted(collections.Counter(k for k, _ in game.moves).items())
        print("keys for a move (Tab, Tab, Enter the first time, then G, Enter): %s"
              % ", ".join("%d keys for %d" % (keys, n) for keys, n in counts))
        print("time for one move, from the start of the hand-over's speech to the start of the move's: "
              "median %.1f s, longest %.1f s" % (sorted(times)[len(times) // 2], max(times)))


def read_kept(folder):
    """What keep() wrote: the announcements and the utterances."""
    notices, said = [], []
    with open(os.path.join(folder, "announced.txt")) as f:
        for line in f:
            at, _, text = line.rstrip("\n").partition(" ")
            notices.append((float(at), text))
    with open(os.path.join(folder, "said.txt")) as f:
        for line in f:
            began, ended, text = line.rstrip("\n").split(" ", 2)
            u = Utterance(float(began), None, text)
            u.ended = None if ended == "cut" else float(ended)
            said.append(u)
    return notices, said


def keep(game, folder):
    """What was announced and what was said, for a second look."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "announced.txt"), "w") as f:
        for at, text in game.notices():
            f.write("%.3f %s\n" % (at, text))
    with open(os.path.join(folder, "said.txt"), "w") as f:
        for u in game.reader.what_was_said():
            f.write("%.3f %s %s\n" % (u.began, "%.3f" % u.ended if u.ended else "cut", u.text))
    with open(os.path.join(folder, "logs.txt"), "w") as f:
        f.write(game.reader.failure_logs())


def run(args):
    with XSession("speech-delay", locale=RUSSIAN) as s:
        s.start()
        reader = ScreenReader(s, real_length=True).start()
        s.env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
        client = Client(reader.session_bus, reader.a11y_bus, s.display, kinds=("object:state-changed:showing",))
        # An announcement is timed when the client takes it: it takes its
        # events while it waits for speech too.
        reader.while_waiting = client.pump
        program = Program(s, [os.path.abspath(args.program)], s.dir)
        program.wait_main_window()
        s.activate(program.window)
        reader.wait_heard("the focus at start", lambda u: u.text.startswith("Настройка"))
        game = Game(s, reader, client, program)
        game.find_board()
        game.take_board_focus()
        started = time.monotonic()
        try:
            game.play()
            print("game played to its end in %.0f s" % (time.monotonic() - started))
        finally:
            report(game)
            if args.keep:
                keep(game, args.keep)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program")
    parser.add_argument("--keep", help="a folder to keep what was announced and said")
    parser.add_argument("--again", metavar="FOLDER", help="only the figures of speech, again, from a kept folder")
    args = parser.parse_args()
    if args.again:
        report_speech(*read_kept(args.again))
        return 0
    if not args.program:
        parser.error("--program is needed")
    try:
        return run(args)
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
