#!/usr/bin/env python3
"""Runs the built program with an empty environment (no display) and checks
what its command line answers: the usage, the version, a bad option, and
the word that it needs a graphical session.

  commandline.py PROGRAM VERSION
"""

import subprocess
import sys

USAGE = "Usage: ovilane [options]"

# argv, exit status, stdout must hold, stderr must hold, stdout must be empty
CASES = [
    (["--version"], 0, "ovilane {version}\n", "", False),
    (["-v"], 0, "ovilane {version}\n", "", False),
    (["--help"], 0, USAGE, "", False),
    (["-h"], 0, "--version", "", False),
    (["--bogus"], 2, "", "Unknown option 'bogus'", True),
    (["-x"], 2, "", USAGE, True),
    (["stray"], 2, "", "Unexpected argument 'stray'", True),
    (["-platform"], 2, "", "Missing value", True),
    ([], 1, "", "needs a graphical session", True),
    # Qt's own options are let through to Qt.
    (["-session", "restored"], 1, "", "needs a graphical session", True),
    (["-platform", "offscreen", "--version"], 0, "ovilane {version}\n", "", False),
]


def main():
    program, version = sys.argv[1], sys.argv[2]
    failures = []
    for argv, status, out, err, quiet in CASES:
        out = out.format(version=version)
        try:
            proc = subprocess.run([program] + argv, env={}, capture_output=True, text=True, timeout=30)
        except subprocess.TimeoutExpired:
            failures.append("%s: did not end within 30 s" % argv)
            continue
        what = "%s -> %d\n--- stdout\n%s--- stderr\n%s" % (argv, proc.returncode, proc.stdout, proc.stderr)
        if proc.returncode != status:
            failures.append("exit status %d, not %d: %s" % (proc.returncode, status, what))
        elif out and (proc.stdout != out if out.endswith("\n") else out not in proc.stdout):
            failures.append("stdout lacks %r: %s" % (out, what))
        elif err and err not in proc.stderr:
            failures.append("stderr lacks %r: %s" % (err, what))
        elif quiet and proc.stdout:
            failures.append("stdout is not empty: %s" % what)
        elif status == 1 and proc.stderr.count("\n") != 1:
            failures.append("not one line: %s" % what)
        else:
            print("%s -> %d: ok" % (" ".join(argv) or "(no arguments)", status))
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
