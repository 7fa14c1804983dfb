#!/usr/bin/env python3
"""Reads and plays the installed program through the desktop's accessibility
bus, as a screen reader does: at-spi2-core's bus in a private D-Bus session,
the program under Xvfb, and a client with Debian's AT-SPI bindings.

  atspi.py --build-dir DIR [--english]

It finds the board, reads a cell and the board's description; in the
settings dialog by keys it makes red a person through its kind picture and
changes red's behaviour, and reads the lists' names and values and the
events that tell the changes; it makes blue's move through two cells'
action and sees the turn pass to red, the scores and the cells say so, and
the events that tell it; then it moves the board's focus cell by keys.
All of this under ru_RU.UTF-8; with --english, under en_US.UTF-8, it reads
the board in English and every text on the bus without a Cyrillic letter.
"""

import argparse
import os
import subprocess
import sys
import time
import warnings

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from endtoend import check, install_into  # noqa: E402
from xsession import RUSSIAN, HANG_LIMIT, Failure, XSession, exit_status, wait_until  # noqa: E402


def start_session_bus(s):
    """A private D-Bus session with at-spi2-core's accessibility bus on it:
    the session bus address and the accessibility bus address."""
    for tool in ("dbus-daemon", "dbus-send", "/usr/libexec/at-spi-bus-launcher"):
        if not (os.path.isabs(tool) and os.access(tool, os.X_OK)) and not any(
                os.access(os.path.join(d, tool), os.X_OK) for d in os.environ.get("PATH", "").split(":")):
            raise Failure("%s is not installed (scripts/install-deps.sh installs it)" % tool)
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                              stdout=subprocess.PIPE, stderr=open(os.path.join(s.dir, "dbus.log"), "w"),
                              text=True, env=s.env, start_new_session=True)
    s.procs.append(daemon)
    address = daemon.stdout.readline().strip()
    check(address.startswith("unix:"), "dbus-daemon gave no address")
    s.env["DBUS_SESSION_BUS_ADDRESS"] = address
    # The launcher starts the accessibility bus; the registry is started on
    # it by activation, on the same X display.
    s.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi.log")

    def bus_address():
        proc = s.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
                      "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=False)
        if proc.returncode != 0 or '"' not in proc.stdout:
            return None
        return proc.stdout.split('"')[1]
    return address, wait_until("the accessibility bus", bus_address, HANG_LIMIT)


# The events the bus test listens for.
EVENTS = ("object:property-change:accessible-name", "object:property-change:accessible-description",
          "object:state-changed:showing", "object:state-changed:selected", "object:state-changed:focused",
          "object:text-changed:insert")


class Client:
    """An AT-SPI client on the private bus, with the events it has heard:
    (type, role, name, detail1, the time it was heard)."""

    def __init__(self, session_address, a11y_address, display, kinds=EVENTS):
        # The bindings find the bus from the environment when first loaded.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = session_address
        os.environ["AT_SPI_BUS_ADDRESS"] = a11y_address
        os.environ["DISPLAY"] = display
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi, self.context = Atspi, GLib.MainContext.default()
        self.events = []
        self.listener = Atspi.EventListener.new(self.heard)
        for kind in kinds:
            self.listener.register(kind)

    def heard(self, event):
        at = time.time()
        try:
            self.events.append((event.type, event.source.get_role_name(), event.source.get_name(), event.detail1, at))
        except Exception:  # the source may have gone in between
            self.events.append((event.type, None, None, event.detail1, at))

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def wait(self, what, predicate):
        def step():
            self.pump()
            try:
                return predicate()
            except Exception:  # an object that went away while it was read
                return None
        return wait_until(what, step, HANG_LIMIT, interval=0.05)

    def application(self, name):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        return None

    def find(self, root, predicate, depth=12):
        """The first object under root, in tree order, for which predicate holds."""
        if root is None or depth < 0:
            return None
        if predicate(root):
            return root
        for i in range(root.get_child_count()):
            found = self.find(root.get_child_at_index(i), predicate, depth - 1)
            if found is not None:
                return found
        return None

    def named(self, root, role, name):
        return self.find(root, lambda o: o.get_role_name() == role and o.get_name() == name)

    def press(self, obj, action):
        with warnings.catch_warnings():
            # The bindings of Debian 12 know the action's name only by its older call.
            warnings.simplefilter("ignore", DeprecationWarning)
            names = [obj.get_action_name(i) for i in range(obj.get_n_actions())]
        check(action in names, "%r offers %s, not %r" % (obj.get_name(), names, action))
        check(obj.do_action(names.index(action)), "%r refused %r" % (obj.get_name(), action))

    def heard_any(self, kind, role, name=None):
        return any(e[0] == kind and e[1] == role and (name is None or e[2] == name) for e in self.events)


def cell_place(name):
    """The cell a name such as "И1: пусто" is of."""
    place = name.split(":")[0]
    return "АБВГДЕЖЗИК".index(place[0]) + 1, int(place[1:])


def start_program(s, build_dir):
    """The installed program on a private bus, seen by a client there: the
    client, the program's application object and the main window."""
    prefix = os.path.join(s.dir, "prefix")
    install_into(build_dir, prefix)
    s.start()
    session, a11y = start_session_bus(s)
    client = Client(session, a11y, s.display)
    # Qt 6.4 asks the session bus for the accessibility bus; given
    # AT_SPI_BUS_ADDRESS it would connect without ever registering.
    program = s.spawn([os.path.join(prefix, "games", "ovilane")], "program.log",
                      extra_env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})

    def application():
        if program.poll() is not None:
            raise Failure("the program ended at start with status %s" % program.returncode)
        return client.application("ovilane")
    app = wait_until("the program on the accessibility bus", lambda: (client.pump(), application())[1], HANG_LIMIT)
    window = s.wait_window("^Ovilane$")
    s.activate(window)
    return client, app, window


def read_the_board(client, app):
    """The board is a table of 10 x 10 named cells that describes the turn."""
    board = client.wait("the board", lambda: client.named(app, "table", "Доска"))
    check(board.get_n_rows() == 10 and board.get_n_columns() == 10,
          "the board is %d x %d" % (board.get_n_rows(), board.get_n_columns()))
    client.wait("blue's start piece", lambda: cell_of(board, 10, 1).get_name() == "К1: синяя фишка")
    check(cell_of(board, 1, 2).get_name() == "А2: пусто", "А2 says %r" % cell_of(board, 1, 2).get_name())
    client.wait("the description of blue's turn",
                lambda: board.get_description() == "Ходят Синие. Синие 1, Красные 1, Фиолетовые 1, "
                                                   "Зелёные 1, Жёлтые 1.")
    print("the board reads: %s; %s" % (cell_of(board, 10, 1).get_name(), board.get_description()))
    return board


def cell_of(board, x, y):
    return board.get_accessible_at(y - 1, x - 1)


def text_of(obj):
    text = obj.get_text_iface() if hasattr(obj, "get_text_iface") else obj
    return text.get_text(0, text.get_character_count())


def focused(client, app, role, name):
    obj = client.named(app, role, name)
    return obj if obj is not None and obj.get_state_set().contains(client.Atspi.StateType.FOCUSED) else None


def dialog_by_keys(s, client, app):
    """Space opens the settings; Tab reaches red's kind picture, Space makes
    red a person and the new kind is told; each list says its player and its
    value, and a new value by an arrow is told; Esc closes as "Продолжить"."""
    s.key("space")
    dialog = client.wait("the settings dialog", lambda: client.named(app, "dialog", "Настройка игроков"))
    client.wait("the focus on \"Продолжить\"", lambda: focused(client, app, "push button", "Продолжить"))
    check(client.named(app, "image", "Игрок 2, красные") is not None, "the dialog's red piece is unnamed")
    for p in range(1, 6):
        box = client.named(dialog, "combo box", "Поведение игрока %d" % p)
        check(box is not None, "the behaviour list of player %d is not named after its player" % p)
        check(text_of(box) in ("Осторожное", "Нормальное", "Агрессивное"),
              "the list of player %d says %r" % (p, text_of(box)))
        labels = [r for r in box.get_relation_set() if r.get_relation_type() == client.Atspi.RelationType.LABELLED_BY]
        check(not labels, "the list of player %d is labelled, and a reader says the label for its name" % p)

    s.key("Tab", "Tab", "Tab")
    kind = client.wait("the focus on red's kind picture", lambda: focused(client, app, "push button", "Игрок 2: компьютер"))
    # Qt's press action, which a reader's own fallback looks for (Qt 6.4's
    # bridge does not serve the localised name on the bus).
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        actions = [kind.get_action_name(i) for i in range(kind.get_n_actions())]
    check(actions == ["Press"], "the kind picture's actions are %s" % actions)
    client.events.clear()
    s.key("space")
    client.wait("red made a person", lambda: client.named(app, "push button", "Игрок 2: человек"))
    client.wait("the new kind told", lambda: client.heard_any("object:text-changed:insert", "push button",
                                                             "Игрок 2: человек"))
    check(text_of(kind) == "Игрок 2: человек", "the kind picture's text is %r" % text_of(kind))

    s.key("Tab")
    box = client.wait("the focus on red's list", lambda: focused(client, app, "combo box", "Поведение игрока 2"))
    before = text_of(box)
    client.events.clear()
    s.key("Up" if before == "Агрессивное" else "Down")
    client.wait("the list's new value", lambda: text_of(box) != before)
    client.wait("the new value told", lambda: client.heard_any("object:text-changed:insert", "combo box",
                                                              "Поведение игрока 2"))
    print("the dialog by keys: red a person, its list %r -> %r: ok" % (before, text_of(box)))
    s.key("Escape")
    client.wait("the dialog closed", lambda: not dialog.get_state_set().contains(client.Atspi.StateType.SHOWING))


def blue_moves_through_cells(client, app, board):
    """Blue's step from К1 to И1 through the cells' action, told on the bus."""
    client.wait("blue's move handed over", lambda: "выбрана" in cell_of(board, 10, 1).get_description())
    rings = [cell_of(board, x, y).get_name() for y in range(1, 11) for x in range(1, 11)
             if cell_of(board, x, y).get_state_set().contains(client.Atspi.StateType.IS_DEFAULT)]
    check(len(rings) == 1 and "подсказка" in cell_of(board, *cell_place(rings[0])).get_description(),
          "the suggested cells: %s" % rings)
    client.events.clear()
    client.press(cell_of(board, 10, 1), cell_action(cell_of(board, 10, 1)))
    client.press(cell_of(board, 9, 1), cell_action(cell_of(board, 9, 1)))
    client.wait("И1 taken", lambda: cell_of(board, 9, 1).get_name() == "И1: синяя фишка")
    client.wait("the turn passed to red", lambda: client.named(app, "image", "Ходят: Красные"))
    client.wait("blue's score", lambda: client.named(app, "label", "Синие: 02"))
    client.wait("the description of red's turn", lambda: board.get_description().startswith("Ходят Красные."))
    client.wait("the events of the move",
                lambda: client.heard_any("object:property-change:accessible-name", "table cell", "И1: синяя фишка")
                and client.heard_any("object:property-change:accessible-description", "table")
                and client.heard_any("object:state-changed:selected", "table cell")
                and client.heard_any("object:property-change:accessible-name", "image", "Ходят: Красные"))
    # The move in one line, then the hand-over to red, now a person; or
    # both in one line, when a line said before was still being spoken.
    def announced():
        return [e[2] for e in client.events if e[0] == "object:state-changed:showing" and e[1] == "notification"]
    client.wait("the move and the hand-over to red announced",
                lambda: announced()[-2:] == ["Синие: копия К1–И1", "Ходят Красные"]
                or announced()[-1:] == ["Синие И1. Ходят Красные"])
    # The selection clip came and went twice (blue's piece, then red's
    # suggestion) without a word: a picture that tells nothing costs a
    # reader nothing.
    shown = [e[:3] for e in client.events if e[0] == "object:state-changed:showing" and e[1] != "notification"]
    check(not shown, "shown or hidden on the bus over the move: %s" % shown)
    print("blue's move through the cells' action: ok; announced: %s" % announced())


def cell_action(cell):
    """The cells' one action: Qt's press action."""
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        return cell.get_action_name(0)


def focus_cell_by_keys(s, client, board):
    """Tab, Tab from the settings button to the board; an arrow moves the
    focus cell, and the board reports the focused cell."""
    client.events.clear()
    s.key("Tab", "Tab")
    client.wait("the board focused", lambda: board.get_state_set().contains(client.Atspi.StateType.FOCUSED))

    def focused_cell():
        cells = [e for e in client.events if e[0] == "object:state-changed:focused" and e[1] == "table cell"
                 and e[3] == 1]
        return cells[-1][2] if cells else None
    first = client.wait("a focused cell", focused_cell)
    x, y = cell_place(first)
    key, step = ("Left", -1) if x > 1 else ("Right", 1)
    wanted = "%s%d:" % ("АБВГДЕЖЗИК"[x + step - 1], y)
    s.key(key)
    client.wait("the focused cell %s" % wanted, lambda: (focused_cell() or "").startswith(wanted))
    print("the board by keys: %s, then %s: %s" % (first, key, focused_cell()))


def nothing_undescribed(client, app):
    clips = client.find(app, lambda o: o.get_role_name() in ("animation", "invalid", "unknown")
                        and o.get_state_set().contains(client.Atspi.StateType.SHOWING))
    check(clips is None, "a clip is in the tree: %r" % clips)
    unnamed = client.find(app, lambda o: o.get_role_name() == "image" and not o.get_name())
    check(unnamed is None, "an unnamed picture is in the tree")


def every_text(client, root, depth=12):
    """Every name, description and action name under root."""
    if root is None or depth < 0:
        return []
    texts = [root.get_name() or "", root.get_description() or ""]
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        try:
            texts += [root.get_action_name(i) for i in range(root.get_n_actions())]
        except Exception:  # no action interface
            pass
    for i in range(root.get_child_count()):
        texts += every_text(client, root.get_child_at_index(i), depth - 1)
    return [t for t in texts if t]


def in_english(args):
    """Under an English locale the bus speaks English, the columns A to J,
    and not one text holds a Cyrillic letter."""
    with XSession("atspi-english", locale="en_US.UTF-8") as s:
        try:
            client, app, _ = start_program(s, args.build_dir)
            board = client.wait("the board", lambda: client.named(app, "table", "Board"))
            client.wait("blue's start piece", lambda: cell_of(board, 10, 1).get_name() == "J1: blue piece")
            check(cell_of(board, 1, 2).get_name() == "A2: empty", "A2 says %r" % cell_of(board, 1, 2).get_name())
            client.wait("the description of blue's turn",
                        lambda: board.get_description() == "Blue to move. Blue 1, Red 1, Purple 1, Green 1, Yellow 1.")
            texts = every_text(client, app)
            cyrillic = [t for t in texts if any("\u0400" <= c <= "\u04ff" for c in t)]
            check(len(texts) > 100 and not cyrillic,
                  "%d texts on the bus, with Cyrillic: %r" % (len(texts), cyrillic[:10]))
            print("in English: %d texts on the bus, none with a Cyrillic letter" % len(texts))
        except Exception:
            import traceback
            traceback.print_exc()
            print("--- program output ---\n" + s.log("program.log"))
            raise


def run(args):
    if args.english:
        in_english(args)
        return 0
    with XSession("atspi", locale=RUSSIAN) as s:
        try:
            client, app, _ = start_program(s, args.build_dir)
            board = read_the_board(client, app)
            dialog_by_keys(s, client, app)
            blue_moves_through_cells(client, app, board)
            focus_cell_by_keys(s, client, board)
            nothing_undescribed(client, app)
        except Exception:
            import traceback
            traceback.print_exc()
            print("--- program output ---\n" + s.log("program.log"))
            print("--- bus output ---\n" + s.log("at-spi.log"))
            raise
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", required=True)
    # One bus a process: the bindings connect once.
    parser.add_argument("--english", action="store_true", help="read the board under en_US.UTF-8 instead")
    args = parser.parse_args()
    return exit_status(lambda: run(args))


if __name__ == "__main__":
    sys.exit(main())
