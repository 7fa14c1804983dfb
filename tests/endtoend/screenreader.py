"""Orca, the desktop's screen reader, on a private desktop: its own D-Bus
session with the accessibility bus, its own speech-dispatcher whose one
output module writes each utterance down, and its own settings folder.

Used by the Orca test (orca.py) and the speech-delay measurement
(bench/speech_delay.py). Everything runs inside an XSession, which stops it.
"""

import os
import shutil
import stat
import time

from atspi import start_session_bus
from xsession import HANG_LIMIT, Failure, wait_until

# An utterance written down at once: the time it began and its text, on one line.
HEARD_AT_ONCE = r"""#!/bin/sh
text=$(printf '%s' "$1" | tr '\n' ' ')
printf 'said %s %s %s\n' "$(date +%s.%N)" "$$" "$text" >> "$HEARD"
"""

# An utterance of its real length: espeak-ng speaks it into a file, and the
# module waits as long as it plays. An utterance that speech-dispatcher cuts
# short (the reader stops it for a newer one) never gets its "done" line.
HEARD_AT_LENGTH = r"""#!/bin/sh
text=$(printf '%s' "$1" | tr '\n' ' ')
printf 'said %s %s %s\n' "$(date +%s.%N)" "$$" "$text" >> "$HEARD"
wav="$HEARD.$$.wav"
espeak-ng -v ru -w "$wav" -- "$text" 2>/dev/null
# 22050 samples a second of two bytes, after a 44-byte header.
bytes=$(stat -c %s "$wav" 2>/dev/null || echo 44)
rm -f "$wav"
sleep "$(awk -v b="$bytes" 'BEGIN { printf "%.3f", (b - 44) / 44100 }')"
printf 'done %s %s\n' "$(date +%s.%N)" "$$" >> "$HEARD"
"""

# Orca will not start while another Orca of the same user runs anywhere on
# the machine (it asks pgrep). Each test desktop is a session of its own, so
# "another Orca" is one in the same session.
PGREP_IN_SESSION = """#!/bin/sh
exec /usr/bin/pgrep -s 0 "$@"
"""

# Orca names its process "orca" through this module where there is one. A
# test's Orca keeps its interpreter's name instead: an Orca started with
# --replace anywhere on the machine kills every process of the user so named.
SETPROCTITLE_NOT = """def setproctitle(title):
    pass
"""

# Orca's defaults, but for its own hang guard: it quits when one event
# takes over 10 s, which a busy machine can reach; a minute, as the waits here.
ORCA_SETTINGS = """{
    "general": {"timeoutTime": 60},
    "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
    "pronunciations": {},
    "keybindings": {}
}
"""


class Utterance:
    def __init__(self, began, key, text):
        self.began, self.key, self.text = began, key, text
        self.ended = None

    def __repr__(self):
        return repr(self.text)


def write_executable(path, text):
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


class ScreenReader:
    """Orca speaking through a speech-dispatcher of its own, on the session's
    private bus. what_was_said() reads back every utterance so far."""

    def __init__(self, session, real_length=False):
        self.s = session
        self.real_length = real_length
        self.root = os.path.join(session.dir, "speech")
        self.heard = os.path.join(self.root, "heard.txt")
        self.session_bus = self.a11y_bus = None
        # Called at each look of a wait, for another listener to take its
        # events as they come (and so time them right) while this one waits.
        self.while_waiting = lambda: None

    # --- set-up ------------------------------------------------------------
    def start(self):
        for tool in ("orca", "speech-dispatcher") + (("espeak-ng",) if self.real_length else ()):
            if not shutil.which(tool):
                raise Failure("%s is not installed (scripts/install-deps.sh installs it)" % tool)
        self.session_bus, self.a11y_bus = start_session_bus(self.s)
        self.start_speech()
        self.start_orca()
        return self

    def start_speech(self):
        conf = os.path.join(self.root, "conf")
        os.makedirs(os.path.join(conf, "modules"))
        os.makedirs(os.path.join(self.root, "log"))
        open(self.heard, "w").close()
        module = os.path.join(self.root, "heard.sh")
        write_executable(module, HEARD_AT_LENGTH if self.real_length else HEARD_AT_ONCE)
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write('LogLevel 3\nLogDir "%s"\n' % os.path.join(self.root, "log"))
            # Every module must open a sound device; ALSA's null device takes all.
            f.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
            f.write('AddModule "heard" "sd_generic" "heard.conf"\nDefaultModule heard\nDefaultLanguage "ru"\n')
        with open(os.path.join(conf, "modules", "heard.conf"), "w") as f:
            f.write('GenericExecuteSynth "%s \\\'$DATA\\\'"\n' % module)
            for language in ("ru", "en"):
                f.write('GenericLanguage "%s" "%s" "utf-8"\nAddVoice "%s" "MALE1" "%s"\n'
                        % (language, language, language, language))
            f.write('DefaultVoice "ru"\n')
        self.socket = os.path.join(self.root, "speechd.sock")
        self.s.spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", conf,
                      "--socket-path", self.socket, "--communication-method", "unix_socket",
                      "--pid-file", os.path.join(self.root, "speechd.pid"),
                      "--log-dir", os.path.join(self.root, "log")], "speechd.log",
                     extra_env={"HEARD": self.heard})
        wait_until("speech-dispatcher's socket", lambda: os.path.exists(self.socket), HANG_LIMIT)

    def reader_env(self):
        shims = os.path.join(self.root, "shims")
        if not os.path.isdir(shims):
            os.makedirs(shims)
            write_executable(os.path.join(shims, "pgrep"), PGREP_IN_SESSION)
            with open(os.path.join(shims, "setproctitle.py"), "w") as f:
                f.write(SETPROCTITLE_NOT)
        return {"SPEECHD_ADDRESS": "unix_socket:" + self.socket,
                "PYTHONPATH": shims,
                # No dconf on a test desktop: Orca's few desktop settings stay in memory.
                "GSETTINGS_BACKEND": "memory",
                "PATH": shims + ":" + self.s.env["PATH"]}

    def start_orca(self):
        prefs = os.path.join(self.root, "orca")
        os.makedirs(prefs)
        # A settings file of its own, and so no first start.
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            f.write(ORCA_SETTINGS)
        # Through its interpreter: a script started by name is named after it.
        argv = ["/usr/bin/python3", shutil.which("orca"), "--user-prefs", prefs]
        if os.environ.get("OVILANE_ORCA_DEBUG"):
            argv += ["--debug-file", os.path.join(self.s.dir, "orca-debug.out")]
        self.orca = self.s.spawn(argv, "orca.log", extra_env=self.reader_env())
        # Orca says so once it listens.
        self.wait_heard("Orca to start", lambda u: True)

    # --- what was said -----------------------------------------------------
    def what_was_said(self):
        said, by_key = [], {}
        with open(self.heard, errors="replace") as f:
            for line in f:
                parts = line.rstrip("\n").split(" ", 3)
                if parts[0] == "said" and len(parts) >= 3:
                    u = Utterance(float(parts[1]), parts[2], parts[3] if len(parts) > 3 else "")
                    said.append(u)
                    by_key[u.key] = u
                elif parts[0] == "done" and len(parts) == 3 and parts[2] in by_key:
                    by_key[parts[2]].ended = float(parts[1])
        return said

    def mark(self):
        """Where the next utterance will stand in what_was_said()."""
        return len(self.what_was_said())

    def wait_heard(self, what, predicate, since=0, timeout=HANG_LIMIT):
        """The first utterance from since on for which predicate holds."""
        def heard():
            self.while_waiting()
            if self.orca.poll() is not None:
                raise Failure(self.orca_gone())
            for u in self.what_was_said()[since:]:
                if predicate(u):
                    return u
            return None
        try:
            return wait_until("Orca to say %s" % what, heard, timeout, interval=0.1)
        except Failure as failure:
            raise Failure("%s; it said %s" % (failure, self.what_was_said()[since:])) from None

    def orca_gone(self):
        status = self.orca.returncode
        # Orca started with --replace kills every other Orca of the user.
        cause = " (killed: another Orca started with --replace on this machine?)" if status == -9 else ""
        return "Orca ended with status %s%s:\n%s" % (status, cause, self.s.log("orca.log"))

    def failure_logs(self):
        return "\n".join("--- %s ---\n%s" % (name, self.s.log(name)) for name in ("orca.log", "speechd.log"))


def wait_quiet(reader, quiet=1.5, timeout=HANG_LIMIT):
    """Waits until nothing new has been said for quiet seconds."""
    last = [reader.mark(), time.monotonic()]

    def settled():
        reader.while_waiting()
        now = reader.mark()
        if now != last[0]:
            last[0], last[1] = now, time.monotonic()
        return time.monotonic() - last[1] >= quiet
    wait_until("Orca to fall silent", settled, timeout, interval=0.1)
