#!/usr/bin/env python3
"""The program under a real window manager (openbox on Xvfb), as a desktop
sees it: the window class the desktop entry names, a window icon of every
installed size, and dialogs that offer only to be closed and that come back
when the window manager minimised them.

  desktop.py --program PATH --desktop-entry FILE --icons DIR [--artifacts DIR]

Openbox keeps the minimise action of every dialog whatever the window asks
(it reads the Motif hints' functions only for moving and resizing), so for
minimising the test checks what the program asks for, the Motif hints, and
that a dialog minimised all the same comes back with the main window. Openbox
brings a dialog back with its window by itself; a second session without a
window manager minimises the dialog alone, as a window manager that ignores
the dialog's hints may, and sees the program show it again once the main
window is turned to.
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from endtoend import DIALOG_TITLE, check, reported_session, start_program  # noqa: E402
import xread  # noqa: E402
from xsession import HANG_LIMIT, exit_status, wait_until  # noqa: E402

MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 0x08, 0x10, 0x20
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x20, 0x40


def startup_wm_class(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("StartupWMClass="):
                return line.strip().partition("=")[2]
    return None


def installed_sizes(icons):
    sizes = set()
    for name in os.listdir(icons):
        m = re.fullmatch(r"(\d+)x(\d+)", name)
        if m and os.path.isfile(os.path.join(icons, name, "apps", "org.ovilane.Ovilane.png")):
            sizes.add((int(m.group(1)), int(m.group(2))))
    return sizes


def prop(s, window, name, *options):
    return s.run(["xprop", "-id", str(window)] + list(options) + [name]).stdout


def icon_sizes(s, window):
    """The width and height of every image in _NET_WM_ICON."""
    text = prop(s, window, "_NET_WM_ICON", "-notype", "-len", "100000000", "32c")
    values = [int(v) for v in text.partition("=")[2].replace(",", " ").split()]
    sizes, i = [], 0
    while i + 2 <= len(values):
        w, h = values[i], values[i + 1]
        sizes.append((w, h))
        i += 2 + w * h
    check(i == len(values), "_NET_WM_ICON does not add up: %d values" % len(values))
    return sizes


def check_close_only(s, window, what):
    """What the window asks of the window manager, and what it is allowed."""
    types = prop(s, window, "_NET_WM_WINDOW_TYPE")
    check("= _NET_WM_WINDOW_TYPE_DIALOG" in types, "%s is no dialog: %s" % (what, types.strip()))
    motif = prop(s, window, "_MOTIF_WM_HINTS")
    fields = [int(v, 16) for v in motif.partition("=")[2].split(",")]
    flags, functions, decorations = fields[:3]
    check(flags & 1 and functions & MWM_FUNC_CLOSE and not functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE),
          "%s asks for functions %#x (flags %#x): not close without minimise or maximise" % (what, functions, flags))
    check(flags & 2 and not decorations & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE),
          "%s asks for the decorations %#x (flags %#x)" % (what, decorations, flags))
    actions = prop(s, window, "_NET_WM_ALLOWED_ACTIONS")
    check("_NET_WM_ACTION_CLOSE" in actions and "MAXIMIZE" not in actions,
          "%s may be maximised or not closed: %s" % (what, actions.strip()))
    print("%s: a dialog with a close box only (%s): ok" % (what, motif.partition("=")[2].strip()))


def minimise_as_a_window_manager_does(s, window):
    """Unmaps the window and marks it iconic in WM_STATE."""
    with xread.Connection(s.display) as x:
        x.unmap(window)
        x.set_property32(window, "WM_STATE", [3, 0])  # IconicState, no icon window


def ask_to_close(s, window):
    """What a close box does: WM_DELETE_WINDOW sent to the window."""
    with xread.Connection(s.display) as x:
        x.send_message(window, "WM_PROTOCOLS", "WM_DELETE_WINDOW")


def turn_to(s, window):
    """The keyboard focus away and to the window, as a click on it gives."""
    pointer_root = 1
    with xread.Connection(s.display) as x:
        x.focus(pointer_root)
        x.focus(window)


def minimised_without_asking(args):
    """A window manager that minimises the dialog on its own and brings
    nothing back: turning to the main window shows the dialog again. Played
    without a window manager, by doing what such a one does."""
    with reported_session("desktop-bare", args.artifacts) as s:
        program = start_program(s, args.program, with_wm=False)
        s.click(*program.at(512 + 48, 332 + 18))
        dialog = s.wait_window(DIALOG_TITLE)
        minimise_as_a_window_manager_does(s, dialog)
        wait_until("the dialog to be minimised", lambda: dialog not in s.visible_windows(), HANG_LIMIT)

        # Qt hands the focus of a window that a dialog blocks on to the
        # dialog while it still counts it as shown, so the user may have
        # to turn to the window again.
        def back():
            if dialog in s.visible_windows():
                return True
            turn_to(s, program.window)
            return False
        wait_until("the dialog back when the main window is turned to", back, HANG_LIMIT, interval=0.5)
        print("a dialog minimised on its own comes back when its window is turned to: ok")


def press_kind(s, dialog, dx, dy, column):
    """Clicks a player's kind picture once the dialog shows it, and waits
    for the picture to change."""
    def picture():
        return s.window_shot(dialog).region(9 + (column - 1) * 76, 65, 60, 50)
    before = wait_until("the dialog's kind pictures", lambda: len(set(picture())) > 2 and picture(), HANG_LIMIT)
    s.click(dx + 9 + (column - 1) * 76 + 30, dy + 65 + 25)
    wait_until("player %d's kind to change" % column, lambda: picture() != before, HANG_LIMIT)


def wait_titled(s, program, title, timeout=HANG_LIMIT):
    def find():
        for w in program.other_windows():
            if s.window_name(w) == title:
                return w
        return None
    return wait_until("a window titled %r" % title, find, timeout)


def check_window_class(s, main, wm_class):
    instance_class = re.findall(r'"([^"]*)"', prop(s, main, "WM_CLASS"))
    check(len(instance_class) == 2 and instance_class[1] == wm_class,
          "the window class %s is not the desktop entry's %r" % (instance_class, wm_class))
    print("window class %r, as StartupWMClass: ok" % wm_class)


def check_window_icon(s, main, sizes):
    carried = icon_sizes(s, main)
    check(sorted(carried) == sorted(sizes), "_NET_WM_ICON holds %s, installed are %s"
          % (sorted(carried), sorted(sizes)))
    print("window icon of every installed size %s: ok" % sorted(sizes))


def open_settings(s, program):
    s.click(*program.at(512 + 48, 332 + 18))
    dialog = s.wait_window(DIALOG_TITLE)
    check_close_only(s, dialog, "the settings dialog")
    return dialog


def warning_is_close_only(s, program, dialog):
    """Four players out, then "Продолжить": the warning, answered; then
    player 1 plays again, so that the dialog may close. Each press waits
    for the kind picture it changes."""
    dx, dy, _, _ = s.client_geometry(dialog)
    for column, clicks in ((1, 1), (2, 2), (3, 2), (4, 2)):
        for _ in range(clicks):
            press_kind(s, dialog, dx, dy, column)
    s.click(dx + 252 + 60, dy + 200 + 20)
    warning = wait_titled(s, program, "Предупреждение")
    check_close_only(s, warning, "the warning")
    s.activate(warning)
    s.key("Return")
    s.wait_window_gone(warning)
    press_kind(s, dialog, dx, dy, 1)


def minimised_dialog_comes_back(s, main, dialog):
    s.run(["xdotool", "windowminimize", str(dialog)])
    wait_until("the dialog to be minimised", lambda: dialog not in s.visible_windows(), HANG_LIMIT)
    # Not --sync: the main window hands its activation on to its dialog.
    s.run(["xdotool", "windowactivate", str(main)], check=False)
    wait_until("the main window back", lambda: main in s.visible_windows(), HANG_LIMIT)
    wait_until("the dialog back with it", lambda: dialog in s.visible_windows(), HANG_LIMIT)
    print("a minimised dialog comes back with the main window: ok")


def close_box_closes(s, dialog):
    # A press right after the window manager has brought a window back may
    # go astray, the close box's request cannot.
    ask_to_close(s, dialog)
    s.wait_window_gone(dialog)


def exit_question_is_close_only(s, program):
    """The exit question, answered Yes."""
    program.press_escape()
    question = program.wait_question_box()
    check_close_only(s, question, "the exit question")
    s.activate(question)
    s.key("Return")
    check(program.wait_exit() == 0, "the program did not end with status 0")
    print("Yes to the exit question: ok")


def under_a_window_manager(args):
    wm_class = startup_wm_class(args.desktop_entry)
    check(wm_class, "the desktop entry names no StartupWMClass")
    sizes = installed_sizes(args.icons)
    check(len(sizes) >= 8, "only %s icons are installed" % sorted(sizes))
    with reported_session("desktop", args.artifacts) as s:
        program = start_program(s, args.program)
        check_window_class(s, program.window, wm_class)
        check_window_icon(s, program.window, sizes)
        dialog = open_settings(s, program)
        warning_is_close_only(s, program, dialog)
        minimised_dialog_comes_back(s, program.window, dialog)
        close_box_closes(s, dialog)
        exit_question_is_close_only(s, program)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--desktop-entry", required=True)
    parser.add_argument("--icons", required=True)
    parser.add_argument("--artifacts")
    args = parser.parse_args()

    def checks():
        under_a_window_manager(args)
        minimised_without_asking(args)
    return exit_status(checks)


if __name__ == "__main__":
    sys.exit(main())
