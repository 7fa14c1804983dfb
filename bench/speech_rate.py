#!/usr/bin/env python3
"""How long espeak-ng's Russian voice takes to say the game's announcements,
and so the pace at which they are sent (view/access/BoardAccessNews.cpp
counts 100 ms a character and 300 ms between two lines).

  bench/speech_rate.py [--rate WPM]

Each line is written to a WAV file by espeak-ng and timed by its length.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import wave

LINES = [
    "Красные: копия Б2–В3, взяли 2",
    "Синие: прыжок А1–В1",
    "Фиолетовые: прыжок Е10–Ж8, взяли 3",
    "Красные В3, взяли 2. Фиолетовые Ж5. Зелёные Д4, взяли 1. Жёлтые К9",
    "Ходят Синие",
    "Фиолетовые разбиты!",
    "Победили Синие!",
    "К1: синяя фишка, выбрана",
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rate", type=int, default=None, help="espeak-ng's words a minute (its default: 175)")
    args = parser.parse_args()
    total_chars, total_seconds = 0, 0.0
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "line.wav")
        for line in LINES:
            argv = ["espeak-ng", "-v", "ru", "-w", out] + (["-s", str(args.rate)] if args.rate else []) + [line]
            subprocess.run(argv, check=True, stderr=subprocess.DEVNULL)
            with wave.open(out) as w:
                seconds = w.getnframes() / w.getframerate()
            total_chars += len(line)
            total_seconds += seconds
            print("%5.2f s  %3d characters  %5.1f a second   %s" % (seconds, len(line), len(line) / seconds, line))
    print("in all: %.1f characters a second, %.0f ms a character" % (
        total_chars / total_seconds, total_seconds / total_chars * 1000))
    return 0


if __name__ == "__main__":
    sys.exit(main())
