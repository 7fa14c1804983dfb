#!/usr/bin/env python3
"""The installed program natively on sway, a compositor that places and
frames windows otherwise than weston: headless (wlroots' headless backend,
its software renderer), without a session, on an output of 1024 x 768
where sway tiles the game's window over the whole output.

  waylandsway.py --build-dir DIR [--artifacts DIR]

The program gets only WAYLAND_DISPLAY and XDG_RUNTIME_DIR. It must fill
the output, start the first game and show its dialogs inside its window,
centred over it to the pixel: the settings dialog from Return (the settings
button has the keys at the start) and the exit question from Esc, each
closed by Esc, before Esc and Return end it with status 0, having printed
nothing. Keys come through the compositor's virtual keyboard (wtype), the
output through its screen copy (grim), the windows from its own tree
(swaymsg), which is the compositor's word, not the program's.

sway will not run as root: then it runs as nobody, in a runtime folder of
its own, and the program and the tools reach its socket by its path.
"""

import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import traceback

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wayland  # noqa: E402
from endtoend import check  # noqa: E402
from wayland import HEIGHT, WIDTH, Installed, View  # noqa: E402
from xsession import HANG_LIMIT, Failure, Image, NotReady, stop_group, wait_until  # noqa: E402

NOBODY = 65534
# Windows without borders or bars of sway's, so the game's window is the output.
CONFIG = """output HEADLESS-1 mode %dx%d position 0 0
default_border none
xwayland disable
""" % (WIDTH, HEIGHT)


class Sway:
    """sway on its headless backend; the same questions as wayland.Weston's
    that Installed asks (toplevels, panel_height, screenshot)."""

    def __init__(self, dir):
        self.dir = dir
        os.chmod(dir, 0o755)
        self.user = NOBODY if os.getuid() == 0 else os.getuid()
        self.own_runtime = os.path.join(dir, "sway-runtime")
        os.mkdir(self.own_runtime, 0o700)
        os.chown(self.own_runtime, self.user, -1)
        # The clients' runtime folder is their own user's.
        self.runtime = os.path.join(dir, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.socket = os.path.join(self.own_runtime, "wayland-1")
        self.config = os.path.join(dir, "sway.config")
        with open(self.config, "w") as f:
            f.write(CONFIG)
        os.chmod(self.config, 0o644)
        self.log_path = os.path.join(dir, "sway.log")
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "XDG_RUNTIME_DIR": self.runtime,
                    "WAYLAND_DISPLAY": self.socket, "HOME": dir}
        self.proc = None
        self.ipc = None

    def start(self):
        for tool in ("sway", "swaymsg", "wtype", "grim"):
            if not shutil.which(tool):
                raise Failure("%s is not installed (scripts/install-deps.sh installs it)" % tool)
        env = {"PATH": self.env["PATH"], "HOME": self.dir, "XDG_RUNTIME_DIR": self.own_runtime,
               "WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1"}
        command = ["sway", "-c", self.config]
        if self.user != os.getuid():
            command = ["setpriv", "--reuid=%d" % self.user, "--regid=%d" % self.user, "--clear-groups"] + command
        with open(self.log_path, "w") as log:
            self.proc = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT,
                                         start_new_session=True)
        wait_until("sway's socket", self.answers, HANG_LIMIT)
        self.ipc = wait_until("sway's IPC socket", lambda: next(
            (os.path.join(self.own_runtime, n) for n in os.listdir(self.own_runtime) if n.startswith("sway-ipc")),
            None), HANG_LIMIT)
        wait_until("sway's output", lambda: any(o.get("active") for o in self.message("get_outputs")), HANG_LIMIT)

    def answers(self):
        if self.proc.poll() is not None:
            raise Failure("sway ended at start:\n" + self.log())
        with socket.socket(socket.AF_UNIX) as s:
            try:
                s.connect(self.socket)
                return True
            except OSError:
                return False

    def log(self):
        try:
            with open(self.log_path, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def message(self, kind):
        proc = subprocess.run(["swaymsg", "-s", self.ipc, "-r", "-t", kind], capture_output=True, text=True,
                              timeout=HANG_LIMIT)
        if proc.returncode != 0:
            raise NotReady("swaymsg -t %s: %s" % (kind, proc.stderr.strip()))
        return json.loads(proc.stdout)

    def views(self):
        """Every window in sway's tree, as weston's scene graph lists views."""
        found = []

        def walk(node):
            if node.get("pid"):
                r = node["rect"]
                found.append(View("xdg_toplevel", node["pid"], node["id"],
                                  "top-level window '%s' of %s" % (node.get("name"), node.get("app_id")),
                                  (r["x"], r["y"], r["x"] + r["width"], r["y"] + r["height"])))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(self.message("get_tree"))
        return found

    def toplevels(self, title):
        return [v for v in self.views() if "top-level window '%s' of " % title in v.description]

    def panel_height(self):
        return 0

    def screenshot(self):
        ppm = subprocess.run(["grim", "-t", "ppm", "-"], env=self.env, capture_output=True, timeout=HANG_LIMIT).stdout
        header = ppm.split(b"\n", 3)
        if len(header) < 4 or header[0] != b"P6" or header[1] != b"%d %d" % (WIDTH, HEIGHT):
            raise NotReady("grim gave no picture of %d x %d" % (WIDTH, HEIGHT))
        rgb = header[3]
        if len(rgb) != WIDTH * HEIGHT * 3:
            raise NotReady("grim's picture holds %d bytes" % len(rgb))
        return Image(WIDTH, HEIGHT, rgb)

    def key(self, name):
        # The virtual keyboard's keymap reaches the program first.
        subprocess.run(["wtype", "-s", "300", "-k", name, "-s", "100"], env=self.env, check=True, timeout=HANG_LIMIT)

    def close(self):
        if self.proc:
            stop_group(self.proc, grace=10)


def dialog_by_key(sway, program, key, what, closed_by="Escape"):
    """The dialog that key opens, centred over the game; closed_by closes it
    and the program goes on."""
    sway.key(key)
    frame = program.wait_dialog(what)
    sway.key(closed_by)
    program.wait_no_dialog("%s to close" % what)
    check(program.proc.poll() is None, "the program ended with %s" % what)
    return frame


def report_failure(sway, artifacts):
    traceback.print_exc()
    print("--- sway log ---\n" + sway.log()[-4000:])
    if artifacts and sway.proc and sway.proc.poll() is None:
        try:
            image = sway.screenshot()
        except (Failure, NotReady, subprocess.SubprocessError) as error:
            print("no screenshot: %s" % error)
            return
        os.makedirs(artifacts, exist_ok=True)
        target = os.path.join(artifacts, "wayland-sway-failure-%d.png" % os.getpid())
        image.save_png(target)
        print("screenshot of the failure: " + target)


def run(args):
    work = tempfile.mkdtemp(prefix="ovilane-wayland-sway-")
    sway = Sway(work)
    program = None
    try:
        sway.start()
        print("sway headless as uid %d, its output %d x %d: ok" % (sway.user, WIDTH, HEIGHT))
        program = Installed(args.build_dir, work, sway)
        program.wait_first_game()
        dialog_by_key(sway, program, "Return", "the settings dialog")
        dialog_by_key(sway, program, "Escape", "the exit question")
        print("both dialogs inside the main window, centred over it, closed by Esc: ok")
        program.quit_by_keys(sway.key)
    except Exception:
        report_failure(sway, args.artifacts)
        raise
    finally:
        if program:
            program.stop()
        sway.close()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(wayland.main(run, __doc__))
