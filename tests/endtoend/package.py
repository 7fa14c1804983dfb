#!/usr/bin/env python3
"""Builds the Debian package as a distribution would and checks it: two
scratch copies of the source tree, in different folders, each built with
dpkg-buildpackage one after the other, must give bit-identical packages;
the source package that dpkg-source makes of the first copy and the
binary packages pass lintian with nothing above info; the package's fields
and paths (the program in lib/games/ovilane, the clips under
share/games/ovilane); the program hardened (BIND_NOW, fortified calls,
the stack protector) with no RUNPATH; the version in its changelog and
manual page; and the unpacked tree's launcher started under Xvfb from
another folder, the clips found in its share/ tree.

  package.py --source-dir DIR --version X.Y.Z [--jobs N] [--artifacts DIR]
"""

import argparse
import glob
import gzip
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from endtoend import check, reported_session, start_installed  # noqa: E402
from xsession import exit_status  # noqa: E402

APP_ID = "org.ovilane.Ovilane"
PROGRAM_DIR = "./usr/lib/games/ovilane/"
DATA_DIR = "./usr/share/games/ovilane/"
CLIPS = ["allColors.avi", "allColors@1.5x.avi", "allColors@2x.avi",
         "allSelected.avi", "allSelected@1.5x.avi", "allSelected@2x.avi"]
# Every file the package must hold, and for the launcher where it leads.
FILES = [PROGRAM_DIR + "ovilane", PROGRAM_DIR + "libovilane-clips.so"] + [DATA_DIR + clip for clip in CLIPS] + [
    "./usr/share/applications/%s.desktop" % APP_ID,
    "./usr/share/metainfo/%s.metainfo.xml" % APP_ID,
    "./usr/share/man/man6/ovilane.6.gz",
    "./usr/share/man/ru/man6/ovilane.6.gz",
    "./usr/share/doc/ovilane/copyright",
    "./usr/share/doc/ovilane/changelog.gz",
] + ["./usr/share/icons/hicolor/%dx%d/apps/%s.png" % (n, n, APP_ID) for n in (16, 22, 24, 32, 48, 64, 128, 256)]
# Only what differs between architectures lies outside share/.
ARCH_DEPENDENT = {"./usr/lib/", "./usr/lib/games/", PROGRAM_DIR, PROGRAM_DIR + "ovilane",
                  PROGRAM_DIR + "libovilane-clips.so", "./usr/games/", "./usr/games/ovilane"}
LAUNCHER = ("./usr/games/ovilane", "../lib/games/ovilane/ovilane")


def run(argv, timeout=240, cwd=None):
    proc = subprocess.run(argv, capture_output=True, text=True, timeout=timeout, cwd=cwd)
    return proc.returncode, proc.stdout + proc.stderr


def scratch_copy(source_dir, target):
    """The source tree as a clean clone has it, with the changes not yet
    committed: the files git tracks or would track, no build folders."""
    status, listing = run(["git", "-C", source_dir, "ls-files", "-z", "--cached", "--others", "--exclude-standard"])
    check(status == 0, "the source folder is no git work tree:\n" + listing)
    for name in sorted(set(listing.split("\0")) - {""}):
        path = os.path.join(source_dir, name)
        if not os.path.lexists(path):  # deleted, not yet committed
            continue
        os.makedirs(os.path.dirname(os.path.join(target, name)), exist_ok=True)
        shutil.copy2(path, os.path.join(target, name), follow_symlinks=False)


def build(tree, jobs):
    """dpkg-buildpackage -us -uc -b in tree; the paths of the .debs and the
    .changes it wrote beside it."""
    started = time.monotonic()
    status, output = run(["dpkg-buildpackage", "-us", "-uc", "-b", "-j%d" % jobs], timeout=900, cwd=tree)
    with open(tree + ".log", "w") as f:
        f.write(output)
    check(status == 0, "dpkg-buildpackage failed in %s:\n%s" % (tree, "\n".join(output.splitlines()[-80:])))
    check("100% tests passed" in output, "the build ran no unit tests:\n" + "\n".join(output.splitlines()[-80:]))
    parent = os.path.dirname(tree)
    debs = sorted(glob.glob(os.path.join(parent, "*.deb")))
    changes = glob.glob(os.path.join(parent, "*.changes"))
    check(debs and len(changes) == 1, "dpkg-buildpackage left %s" % os.listdir(parent))
    print("dpkg-buildpackage in %s: %.0f s" % (tree, time.monotonic() - started))
    return debs, changes[0]


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def differing_members(first, second, scratch):
    """The files that differ between two packages of the same name."""
    trees = []
    for n, deb in enumerate((first, second)):
        root = os.path.join(scratch, "diff%d" % n)
        run(["dpkg-deb", "-R", deb, root])
        trees.append({os.path.relpath(os.path.join(d, f), root): sha256(os.path.join(d, f))
                      for d, _, files in os.walk(root) for f in files
                      if not os.path.islink(os.path.join(d, f))})
    return sorted(p for p in set(trees[0]) | set(trees[1]) if trees[0].get(p) != trees[1].get(p))


def check_identical(first, second, scratch):
    names = [[os.path.basename(d) for d in debs] for debs in (first, second)]
    check(names[0] == names[1], "the two builds made different packages: %s and %s" % tuple(names))
    for a, b in zip(first, second):
        sums = sha256(a), sha256(b)
        print("%s  %s\n%s  %s" % (sums[0], a, sums[1], b))
        check(sums[0] == sums[1], "%s differs between the two builds, in %s"
              % (os.path.basename(a), differing_members(a, b, scratch)))
    print("two builds, identical: ok")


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
    for wanted in ("fonts-liberation2", "qt6-wayland"):
        check(wanted in recommends and wanted not in depends,
              "%s is not recommended: Depends %s, Recommends %s" % (wanted, fields["Depends"], fields["Recommends"]))
    # The program's texts are compiled into it; it loads none of Qt's catalogues.
    check("qt6-translations-l10n" not in recommends + depends,
          "Qt's catalogues are asked for: Depends %s, Recommends %s" % (fields["Depends"], fields["Recommends"]))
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
    outside_share = sorted(p for p in entries if p not in ARCH_DEPENDENT and not p.startswith("./usr/share/")
                           and p not in ("./", "./usr/", "./usr/share/"))
    check(not outside_share, "outside usr/share, and not the program: %s" % outside_share)
    strangers = [p for p, (_, owner, _) in entries.items() if owner != "root/root"]
    check(not strangers, "not owned by root: %s" % strangers)
    print("paths: ok (%d entries)" % len(entries))


def check_lintian(*targets):
    """Nothing above info, pedantic tags shown too."""
    status, output = run(["lintian", "-I", "-E", "--pedantic", "--fail-on", "error,warning"] + list(targets),
                         timeout=280)
    print("--- lintian %s\n%s---" % (" ".join(os.path.basename(t) for t in targets), output))
    check(status == 0, "lintian finds errors or warnings")


def source_package(tree):
    """The source package of the clean copy, before anything is built in it."""
    status, output = run(["dpkg-source", "-b", os.path.basename(tree)], cwd=os.path.dirname(tree))
    check(status == 0, "dpkg-source -b failed:\n" + output)
    dscs = glob.glob(os.path.join(os.path.dirname(tree), "*.dsc"))
    check(len(dscs) == 1, "dpkg-source made no .dsc:\n" + output)
    status, listing = run(["tar", "-tf", dscs[0][:-len(".dsc")] + ".tar.xz"])
    check(status == 0 and "/debian/rules" in listing and "/.git/" not in listing,
          "the source tarball is not the tree:\n" + listing[:2000])
    return dscs[0]


def check_hardening(root):
    """Debian's hardening in the program and its module, no RUNPATH."""
    program = os.path.join(root, PROGRAM_DIR, "ovilane")
    module = os.path.join(root, PROGRAM_DIR, "libovilane-clips.so")
    # No control flow protection on Debian 12 (see debian/rules).
    for argv in (["hardening-check", "--nocfprotection", program],
                 # The module calls no function that fortification guards.
                 ["hardening-check", "--nocfprotection", "--nofortify", module]):
        status, output = run(argv)
        print(output.rstrip())
        check(status == 0, "%s is not hardened" % argv[-1])
    for path in (program, module):
        status, dynamic = run(["readelf", "-d", path])
        check(status == 0 and "BIND_NOW" in dynamic, "no BIND_NOW in %s:\n%s" % (path, dynamic))
        check("RUNPATH" not in dynamic and "RPATH" not in dynamic, "%s names a run path:\n%s" % (path, dynamic))
    print("hardening, no run path: ok")


def check_documents(root, version):
    """The changelog's newest entry and the manual page carry the version."""
    with gzip.open(os.path.join(root, "usr/share/doc/ovilane/changelog.gz"), "rt") as f:
        newest = f.readline()
    check(newest.startswith("ovilane (%s) " % version), "the changelog begins with %r" % newest)
    for page in ("usr/share/man/man6/ovilane.6.gz", "usr/share/man/ru/man6/ovilane.6.gz"):
        with gzip.open(os.path.join(root, page), "rt") as f:
            header = f.readline()
        check(header.startswith(".TH OVILANE 6 ") and "Ovilane %s" % version in header,
              "the manual page %s begins with %r" % (page, header))
    # man finds the page of the user's language, or of the one asked for.
    manpath = os.path.join(root, "usr/share/man")
    for env, argv, heading in (({"LANG": "ru_RU.UTF-8"}, [], "ИМЯ"), ({"LANG": "en_US.UTF-8"}, [], "NAME"),
                               ({"LANG": "de_DE.UTF-8"}, [], "NAME"), ({"LANG": "C.UTF-8"}, ["-L", "ru"], "ИМЯ"),
                               ({"LANG": "en_US.UTF-8"}, ["-L", "ru"], "ИМЯ")):
        # (man -M would look in no language's folder.)
        proc = subprocess.run(["man"] + argv + ["6", "ovilane"], capture_output=True, text=True, timeout=60,
                              env=dict(env, PATH=os.environ.get("PATH", "/usr/bin:/bin"), MANWIDTH="80",
                                       MANPATH=manpath))
        lines = [line.strip() for line in proc.stdout.splitlines() if line.strip()]
        check(proc.returncode == 0 and len(lines) > 1 and lines[1] == heading,
              "man %s under %s: %r %s" % (" ".join(argv), env, lines[:3], proc.stderr))
    print("changelog and manual pages of %s: ok" % version)


def unpack_and_start(deb, version, artifacts):
    """Unpacked into a folder of its own, a prefix the build never saw: the
    program finds its clips under that prefix's share/ (none lie beside it,
    and a missing one would bring up its message box)."""
    with reported_session("package", artifacts) as s:
        root = os.path.join(s.dir, "root")
        status, output = run(["dpkg-deb", "-x", deb, root])
        check(status == 0, "dpkg-deb -x failed:\n" + output)
        check_documents(root, version)
        check_hardening(root)
        start_installed(s, os.path.join(root, LAUNCHER[0]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--artifacts")
    args = parser.parse_args()

    def checks():
        scratch = tempfile.mkdtemp(prefix="ovilane-package-")
        try:
            # Two folders of different depth and name, built one after the other.
            first = os.path.join(scratch, "first", "ovilane")
            second = os.path.join(scratch, "second", "somewhere", "else", "ovilane-1")
            scratch_copy(args.source_dir, first)
            scratch_copy(args.source_dir, second)
            dsc = source_package(first)
            debs, changes = build(first, args.jobs)
            again, _ = build(second, args.jobs)
            check_identical(debs, again, scratch)
            deb = [d for d in debs if os.path.basename(d).startswith("ovilane_")][0]
            check_fields(deb, args.version)
            check_paths(deb)
            check_lintian(dsc, changes)
            unpack_and_start(deb, args.version, args.artifacts)
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
    return exit_status(checks)


if __name__ == "__main__":
    sys.exit(main())
