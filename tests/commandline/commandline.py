#!/usr/bin/env python3
"""Runs the built program with a bare environment and checks what its
command line answers: the usage, the version, a bad option, a display that
is not there (one line, status 1, no abort and no core file), and all of it
in Russian under a Russian locale.

  commandline.py PROGRAM VERSION
"""

import os
import resource
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "endtoend"))
from xsession import Failure, exit_status  # noqa: E402

USAGE = "Usage: ovilane [options]"
USAGE_RU = "Использование: ovilane [параметры]"


def free_display():
    """An X display number that no server holds here."""
    for n in range(99, 1000):
        if not os.path.exists("/tmp/.X%d-lock" % n) and not os.path.exists("/tmp/.X11-unix/X%d" % n):
            return ":%d" % n
    raise Failure("no free X display number")


def cases(dead, runtime):
    """environment, argv, exit status, stdout must hold, stderr must hold,
    stdout must be empty"""
    wayland = {"WAYLAND_DISPLAY": "ovilane-none", "XDG_RUNTIME_DIR": runtime}
    ru = {"LANG": "ru_RU.UTF-8"}
    return [
        ({}, ["--version"], 0, "ovilane {version}\n", "", False),
        ({}, ["-v"], 0, "ovilane {version}\n", "", False),
        ({}, ["--help"], 0, USAGE, "", False),
        ({}, ["-h"], 0, "--version", "", False),
        ({}, ["--bogus"], 2, "", "Unknown option 'bogus'", True),
        ({}, ["-x"], 2, "", USAGE, True),
        ({}, ["stray"], 2, "", "Unexpected argument 'stray'", True),
        ({}, ["-platform"], 2, "", "Missing value", True),
        ({}, [], 1, "", "needs a graphical session", True),
        # Qt's own options are let through to Qt.
        ({}, ["-session", "restored"], 1, "", "needs a graphical session", True),
        ({}, ["-platform", "offscreen", "--version"], 0, "ovilane {version}\n", "", False),
        # A display that cannot be reached, however it is named.
        ({"DISPLAY": dead}, [], 1, "", "ovilane: cannot open display %s\n" % dead, True),
        ({}, ["--display", dead], 1, "", "ovilane: cannot open display %s\n" % dead, True),
        ({"DISPLAY": ":0"}, ["-display", dead], 1, "", "cannot open display %s\n" % dead, True),
        ({"QT_QPA_PLATFORM": "xcb", "DISPLAY": dead}, [], 1, "", "cannot open display %s\n" % dead, True),
        (wayland, [], 1, "", "ovilane: cannot open Wayland display ovilane-none or display \n", True),
        (dict(wayland, DISPLAY=dead), [], 1, "",
         "ovilane: cannot open Wayland display ovilane-none or display %s\n" % dead, True),
        (dict(wayland, QT_QPA_PLATFORM="wayland"), [], 1, "", "cannot open Wayland display ovilane-none\n", True),
        # The version and the help need no display at all.
        ({"DISPLAY": dead}, ["--version"], 0, "ovilane {version}\n", "", False),
        (wayland, ["--help"], 0, USAGE, "", False),
        # The console speaks the window's language: LC_ALL, else LC_MESSAGES, else LANG.
        (ru, ["--help"], 0, USAGE_RU, "", False),
        (ru, ["-h"], 0, "Показать версию и выйти.", "", False),
        (ru, ["--bogus"], 2, "", "ovilane: Неизвестный параметр «bogus».\n\n" + USAGE_RU, True),
        (ru, ["-platform"], 2, "", "Нет значения после «-platform»", True),
        (ru, ["stray"], 2, "", "Лишний аргумент «stray»", True),
        (ru, [], 1, "", "нужен графический сеанс", True),
        (dict(ru, DISPLAY=dead), [], 1, "", "ovilane: не удаётся открыть дисплей %s\n" % dead, True),
        (dict(ru, **wayland), [], 1, "", "не удаётся открыть дисплей Wayland ovilane-none или дисплей", True),
        (dict(ru, LC_ALL="C.UTF-8"), ["--help"], 0, USAGE, "", False),
        ({"LANG": "C.UTF-8", "LC_MESSAGES": "ru_RU.UTF-8"}, ["--help"], 0, USAGE_RU, "", False),
        ({"LANG": "en_GB.UTF-8", "DISPLAY": dead}, [], 1, "", "cannot open display %s\n" % dead, True),
        # The language Qt reads from the locale: LANGUAGE first, even over C.
        ({"LANGUAGE": "ru", "LANG": "C.UTF-8"}, ["--help"], 0, USAGE_RU, "", False),
        ({"LANGUAGE": "de:ru", "LANG": "de_DE.UTF-8"}, ["--bogus"], 2, "", "Неизвестный параметр «bogus»", True),
        ({"LANG": "de_DE.UTF-8"}, ["--help"], 0, USAGE, "", False),
        ({"LANG": "de_DE.UTF-8"}, ["--bogus", "--other"], 2, "", "Unknown options: 'bogus', 'other'.", True),
        (ru, ["--bogus", "--other"], 2, "", "Неизвестные параметры: «bogus», «other».", True),
    ]


def allow_core():
    # A crash would leave its core file in the current folder.
    resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


def run_case(program, version, cwd, case):
    """Runs one case; returns what is wrong with its answer, or None."""
    env, argv, status, out, err, quiet = case
    out = out.format(version=version)
    name = " ".join("%s=%s" % kv for kv in env.items()) + " ovilane " + " ".join(argv)
    try:
        proc = subprocess.run([program] + argv, env=env, capture_output=True, text=True, timeout=30,
                              cwd=cwd, preexec_fn=allow_core)
    except subprocess.TimeoutExpired:
        return "%s: did not end within 30 s" % name
    what = "%s -> %d\n--- stdout\n%s--- stderr\n%s" % (name, proc.returncode, proc.stdout, proc.stderr)
    cores = os.listdir(cwd)
    for core in cores:
        os.remove(os.path.join(cwd, core))
    if proc.returncode != status:
        return "exit status %d, not %d: %s" % (proc.returncode, status, what)
    if cores:
        return "left %s in the current folder: %s" % (cores, what)
    if out and (proc.stdout != out if out.endswith("\n") else out not in proc.stdout):
        return "stdout lacks %r: %s" % (out, what)
    if err and (not proc.stderr.endswith(err) if err.endswith("\n") else err not in proc.stderr):
        return "stderr lacks %r: %s" % (err, what)
    if quiet and proc.stdout:
        return "stdout is not empty: %s" % what
    if status == 1 and proc.stderr.count("\n") != 1:
        return "not one line: %s" % what
    print("%s -> %d: ok" % (name, status))
    return None


def run_all(program, version):
    """Every case, each from an empty current folder; all that are wrong
    are named together."""
    with tempfile.TemporaryDirectory(prefix="ovilane-commandline-") as work:
        runtime = os.path.join(work, "runtime")
        cwd = os.path.join(work, "cwd")
        os.mkdir(runtime, 0o700)
        os.mkdir(cwd)
        failures = [f for f in (run_case(program, version, cwd, case) for case in cases(free_display(), runtime)) if f]
    if failures:
        raise Failure("%d of the command line's answers are wrong:\n%s" % (len(failures), "\n".join(failures)))


def main():
    program, version = os.path.abspath(sys.argv[1]), sys.argv[2]
    return exit_status(lambda: run_all(program, version))


if __name__ == "__main__":
    sys.exit(main())
