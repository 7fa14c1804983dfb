"""A private X display, with or without a window manager, real X input and
screenshots.

Used by the end-to-end and install tests, the application metrics and the
README's screenshot (scripts/screenshot.py).
Everything started here is stopped again by close(), also after a failure.
"""

import os
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import xread
from xread import Failure, NotReady

SCREEN_W, SCREEN_H = 1024, 768
# The limit of a wait for something the program does: a guard against a
# hang, long enough for a loaded machine, never a measure of speed.
HANG_LIMIT = 60


def exit_status(checks):
    """A harness script's exit status: that of its checks (0 when they
    return nothing), or 1 with the failure on stderr. Any other error keeps
    its traceback."""
    try:
        return checks() or 0
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1


def wait_until(what, predicate, timeout, interval=0.05):
    """Polls predicate until it returns something true; fails after timeout.
    A read that a window changing under it spoiled (NotReady) counts as "not
    yet"; the last one is named if the wait fails."""
    deadline = time.monotonic() + timeout
    spoiled = None
    while True:
        try:
            value = predicate()
            if value:
                return value
        except NotReady as error:
            spoiled = error
        if time.monotonic() >= deadline:
            raise Failure("timed out after %.1f s waiting for %s%s"
                          % (timeout, what, "; the last read: %s" % spoiled if spoiled else ""))
        time.sleep(interval)


class Image:
    """An RGB screenshot: pixel(x, y) -> (r, g, b)."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def region(self, x, y, w, h):
        rows = []
        for yy in range(y, y + h):
            i = (yy * self.width + x) * 3
            rows.append(bytes(self.rgb[i:i + w * 3]))
        return b"".join(rows)

    def save_png(self, path):
        raw = b"".join(b"\0" + bytes(self.rgb[y * self.width * 3:(y + 1) * self.width * 3])
                       for y in range(self.height))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            f.write(chunk(b"IEND", b""))


def stop_group(proc, grace=5):
    """Ends a process started in a session of its own, and all it started:
    asked first, killed after grace seconds."""
    if proc.poll() is not None:
        return
    try:
        os.killpg(proc.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        proc.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        proc.wait(timeout=5)


# The locale of the design: the program's words and pixels under it are the
# ones the tests read. A test that reads them says so itself.
RUSSIAN = "ru_RU.UTF-8"


class XSession:
    def __init__(self, name, keep_dir=None, locale="C.UTF-8"):
        self.dir = tempfile.mkdtemp(prefix="ovilane-%s-" % name)
        self.locale = locale
        self.keep_dir = keep_dir
        self.procs = []
        self.display = None
        self.xvfb = None
        self.env = None
        self.with_wm = False

    # --- set-up and tear-down ------------------------------------------
    def start(self, with_wm=True, size=(SCREEN_W, SCREEN_H)):
        for tool in ("Xvfb", "xdotool", "xprop") + (("openbox",) if with_wm else ()):
            if not shutil.which(tool):
                raise Failure("%s is not installed (scripts/install-deps.sh installs it)" % tool)
        self.display = self._start_server(size)
        self.env = self._environment()
        wait_until("the X server", lambda: self.run(["xprop", "-root", "-len", "1", "_NET_ACTIVE_WINDOW"],
                                                    check=False).returncode == 0, HANG_LIMIT)
        self.with_wm = with_wm
        if with_wm:
            self._start_window_manager()
        return self

    def _start_server(self, size):
        """Starts Xvfb on a display number it picks itself (-displayfd: no
        two parallel runs can take the same one) and returns the display
        once the server has written it, which it does when it listens."""
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "%dx%dx24" % size,
             "-nolisten", "tcp", "-dpi", "96", "-noreset"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.dir, "xvfb.log"), "w"),
            start_new_session=True)
        self.procs.append(self.xvfb)
        os.close(w)
        number = b""
        deadline = time.monotonic() + HANG_LIMIT
        os.set_blocking(r, False)
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or self.xvfb.poll() is not None:
                os.close(r)
                raise Failure("Xvfb did not start:\n" + self.log("xvfb.log"))
            try:
                chunk = os.read(r, 32)
                if not chunk:
                    break
                number += chunk
            except BlockingIOError:
                time.sleep(0.02)
        os.close(r)
        return ":" + number.decode().strip()

    def _environment(self):
        home = os.path.join(self.dir, "home")
        os.makedirs(home)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_RUNTIME_DIR": self.dir,
            "DISPLAY": self.display,
            "LANG": self.locale,
            "QT_QPA_PLATFORM": "xcb",
            # No session bus but one a test starts itself. Without an
            # address, D-Bus would fork the program to launch one for the
            # display, and a fork among a sanitizer build's threads can
            # leave the child hung and the program waiting on it for ever.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.dir, "no-session-bus"),
        }
        # The sanitizer build's options reach the program under test.
        env.update({k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")})
        os.chmod(self.dir, 0o700)
        return env

    def _start_window_manager(self):
        """Starts openbox and waits until it has finished starting, not
        merely announced itself. Openbox (3.6.1, Debian 12) sets
        _NET_SUPPORTING_WM_CHECK early; a map request that arrives between
        then and the end of its start-up is read into its own event queue,
        which its main loop does not look at until the next event comes in,
        so on an idle screen a window mapped in that time never shows. The
        command of --startup runs once the start-up is over."""
        ready = os.path.join(self.dir, "window-manager-ready")
        openbox = self.spawn(["openbox", "--sm-disable", "--startup", "touch " + shlex.quote(ready)],
                             "openbox.log")

        def started():
            if openbox.poll() is not None:
                raise Failure("openbox ended with status %s:\n%s" % (openbox.returncode, self.log("openbox.log")))
            return os.path.exists(ready)
        wait_until("the window manager to finish starting", started, HANG_LIMIT)

    def spawn(self, argv, log_name, cwd=None, extra_env=None):
        env = dict(self.env)
        env.update(extra_env or {})
        log = open(os.path.join(self.dir, log_name), "w")
        proc = subprocess.Popen(argv, cwd=cwd or self.dir, env=env, stdout=log, stderr=subprocess.STDOUT,
                                start_new_session=True)
        self.procs.append(proc)
        return proc

    def log(self, log_name):
        try:
            with open(os.path.join(self.dir, log_name), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def close(self):
        for proc in reversed(self.procs):
            stop_group(proc)
        self.procs = []
        if self.keep_dir is None:
            shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    # --- X tools ---------------------------------------------------------
    def run(self, argv, check=True, timeout=HANG_LIMIT, binary=False):
        try:
            proc = subprocess.run(argv, env=self.env, capture_output=True, timeout=timeout, text=not binary)
        except subprocess.TimeoutExpired:
            raise Failure("%s did not finish within %d s" % (" ".join(argv), timeout)) from None
        if check and proc.returncode != 0:
            err = proc.stderr if not binary else proc.stderr.decode(errors="replace")
            raise Failure("%s failed: %s" % (" ".join(argv), err.strip()))
        return proc

    def windows(self, name_regex):
        """Visible windows whose title matches, as decimal ids."""
        out = self.run(["xdotool", "search", "--onlyvisible", "--name", name_regex], check=False).stdout
        return [int(w) for w in out.split()]

    def wait_window(self, name_regex, timeout=HANG_LIMIT):
        return wait_until("a window named %r" % name_regex, lambda: self.windows(name_regex), timeout)[0]

    def wait_window_gone(self, window, timeout=HANG_LIMIT):
        wait_until("window %d to close" % window, lambda: window not in self.visible_windows(), timeout)

    def visible_windows(self):
        out = self.run(["xdotool", "search", "--onlyvisible", "--name", "."], check=False).stdout
        return [int(w) for w in out.split()]

    def window_name(self, window):
        return self.run(["xdotool", "getwindowname", str(window)], check=False).stdout.strip()

    def active_window(self):
        proc = self.run(["xdotool", "getactivewindow"], check=False)
        return int(proc.stdout.strip()) if proc.returncode == 0 and proc.stdout.strip() else None

    def client_geometry(self, window):
        """Absolute position and size of the window's client area."""
        return xread.window_geometry(self.display, window)

    def frame_geometry(self, window):
        """Absolute position and size of the window with the frame the
        window manager put around it, or None while it has none."""
        out = self.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], check=False).stdout
        if "=" not in out:
            return None
        left, right, top, bottom = (int(v) for v in out.partition("=")[2].split(","))
        x, y, width, height = self.client_geometry(window)
        return x - left, y - top, width + left + right, height + top + bottom

    def available_area(self):
        """Where a window fitted to the screen lies, frame included: the
        window manager's work area, or the whole screen without one."""
        if self.with_wm:
            out = self.run(["xprop", "-root", "_NET_WORKAREA"], check=False).stdout
            if "=" in out:
                return tuple(int(v) for v in out.partition("=")[2].split(",")[:4])
        return 0, 0, SCREEN_W, SCREEN_H

    def screenshot(self):
        """The whole screen, read at once: windows that map, unmap or change
        size meanwhile cannot spoil it."""
        return Image(*xread.read_screen(self.display))

    def window_shot(self, window):
        """One window's own content. A root screenshot shows windows of
        another depth than the screen's (as Qt's dialogs may have) black.
        Raises NotReady while the window is unmapped or changes size."""
        return Image(*xread.read_window(self.display, window))

    def click(self, x, y, button=1):
        self.move_pointer(x, y)
        self.run(["xdotool", "click", str(button)])

    def move_pointer(self, x, y):
        # (--sync would wait for ever when the pointer is there already.)
        self.run(["xdotool", "mousemove", str(x), str(y)])
        time.sleep(0.1)

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "60"] + list(keys))

    def activate(self, window):
        self.run(["xdotool", "windowactivate", "--sync", str(window)], check=False)
