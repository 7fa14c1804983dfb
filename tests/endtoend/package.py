#!/usr/bin/env python3
"""Builds the Debian package and checks it as a distribution would: its
fields, the paths it installs, lintian (any error fails), the version in its
changelog and manual page, and the unpacked tree's launcher started under
Xvfb from another folder.

  package.py --build-dir DIR --version X.Y.Z [--artifacts DIR]
"""

import argparse
import gzip
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from endtoend import check, reported_session, start_installed  # noqa: E402
from xsession import exit_status  # noqa: E402

APP_ID = "org.ovilane.Ovilane"
PROGRAM_DIR = "./usr/lib/games/ovilane/"
# Every path the package must hold, and for the launcher where it leads.
FILES = [PROGRAM_DIR + name for name in ("ovilane", "libovilane-clips.so",
                                         "allColors.avi", "allColors@1.5x.avi", "allColors@2x.avi",
                                         "allSelected.avi", "allSelected@1.5x.avi", "allSelected@2x.avi")] + [
    "./usr/share/applications/%s.desktop" % APP_ID,
    "./usr/share/metainfo/%s.metainfo.xml" % APP_ID,
    "./usr/share/man/man6/ovilane.6.gz",
    "./usr/share/doc/ovilane/copyright",
    "./usr/share/doc/ovilane/changelog.gz",
] + ["./usr/share/icons/hicolor/%dx%d/apps/%s.png" % (n, n, APP_ID) for n in (16, 22, 24, 32, 48, 64, 128, 256)]
LAUNCHER = ("./usr/games/ovilane", "../lib/games/ovilane/ovilane")


def run(argv, timeout=240):
    proc = subprocess.run(argv, capture_output=True, text=True, timeout=timeout)
    return proc.returncode, proc.stdout + proc.stderr


def build(build_dir, version):
    status, output = run(["cmake", "--build", build_dir, "--target", "package"])
    check(status == 0, "the package target failed:\n" + output)
    status, arch = run(["dpkg", "--print-architecture"])
    deb = os.path.join(build_dir, "ovilane_%s_%s.deb" % (version, arch.strip()))
    check(os.path.isfile(deb), "no %s after the package target:\n%s" % (deb, output))
    return deb


def check_fields(deb, version):
    fields = {}
    for name in ("Package", "Version", "Section", "Priority", "Maintainer", "Depends", "Recommends", "Description"):
        status, value = run(["dpkg-deb", "-f", deb, name])
        fields[name] = value.strip()
    check(fields["Package"] == "ovilane" and fields["Version"] == version,
          "the package is %s %s" % (fields["Package"], fields["Version"]))
    check((fields["Section"], fields["Priority"]) == ("games", "optional"),
          "section %r, priority %r" % (fields["Section"], fields["Priority"]))
    check("@" in fields["Maintainer"], "no maintainer address: %r" % fields["Maintainer"])
    depends = [d.strip().split(" ")[0] for d in fields["Depends"].split(",")]
    for needed in ("libqt6widgets6", "libavcodec59"):
        check(needed in depends, "%s is not among the dependencies: %s" % (needed, fields["Depends"]))
    recommends = [d.strip() for d in fields["Recommends"].split(",")]
    for wanted in ("fonts-liberation2", "qt6-wayland", "qt6-translations-l10n"):
        check(wanted in recommends and wanted not in depends,
              "%s is not recommended: Depends %s, Recommends %s" % (wanted, fields["Depends"], fields["Recommends"]))
    summary, _, long_text = fields["Description"].partition("\n")
    check(summary and len(summary) <= 80 and len(long_text.split()) >= 20,
          "the description is no short line and a long text:\n" + fields["Description"])
    print("fields: ok (%s)" % fields["Depends"])


def check_paths(deb):
    status, listing = run(["dpkg-deb", "-c", deb])
    check(status == 0, "dpkg-deb -c failed:\n" + listing)
    entries = {}
    for line in listing.splitlines():
        mode, owner, path = line.split()[0], line.split()[1], line.split(None, 5)[5]
        target = None
        if " -> " in path:
            path, target = path.split(" -> ")
        entries[path] = (mode, owner, target)
    for path in FILES:
        check(path in entries and entries[path][0].startswith("-"), "the package holds no file %s" % path)
    check(entries[PROGRAM_DIR + "ovilane"][0] == "-rwxr-xr-x", "the program is not executable")
    path, target = LAUNCHER
    check(entries.get(path, (None, None, None))[2] == target, "%s does not link to %s" % (path, target))
    strangers = [p for p, (_, owner, _) in entries.items() if owner != "root/root"]
    check(not strangers, "not owned by root: %s" % strangers)
    print("paths: ok (%d entries)" % len(entries))


def check_lintian(deb):
    status, output = run(["lintian", "--fail-on", "error", "--info", deb], timeout=280)
    print("--- lintian\n%s---" % output)
    check(status == 0, "lintian finds errors")


def check_documents(root, version):
    """The changelog's newest entry and the manual page carry the version."""
    with gzip.open(os.path.join(root, "usr/share/doc/ovilane/changelog.gz"), "rt") as f:
        newest = f.readline()
    check(newest.startswith("ovilane (%s) " % version), "the changelog begins with %r" % newest)
    with gzip.open(os.path.join(root, "usr/share/man/man6/ovilane.6.gz"), "rt") as f:
        header = f.readline()
    check(header.startswith(".TH OVILANE 6 ") and "Ovilane %s" % version in header,
          "the manual page begins with %r" % header)
    print("changelog and manual page of %s: ok" % version)


def unpack_and_start(deb, version, artifacts):
    with reported_session("package", artifacts) as s:
        root = os.path.join(s.dir, "root")
        status, output = run(["dpkg-deb", "-x", deb, root])
        check(status == 0, "dpkg-deb -x failed:\n" + output)
        check_documents(root, version)
        start_installed(s, os.path.join(root, LAUNCHER[0]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--artifacts")
    args = parser.parse_args()

    def checks():
        deb = build(args.build_dir, args.version)
        check_fields(deb, args.version)
        check_paths(deb)
        check_lintian(deb)
        unpack_and_start(deb, args.version, args.artifacts)
    return exit_status(checks)


if __name__ == "__main__":
    sys.exit(main())
