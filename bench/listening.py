#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The key sequence of the listening bench: once the window is up and Orca has read it, 30 seconds
# of keys on the list that has the keyboard (the game's hand, or the floor's list), a key every half
# second, while Orca speaks each item and, in the game, the moves. Prints the program's CPU time over the sequence,
# from /proc. Run by tests/e2e/screen_reader.sh PROGRAM listening.py orca, with LISTENED naming
# the program's window ("Tessarin" by default).
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "tests", "e2e"))

import pyatspi  # noqa: E402

from atspi_player import children, fail, find, wait_for, xdotool  # noqa: E402

NAME = os.environ.get("LISTENED", "Tessarin")
SECONDS = 30
STEP = 0.5
# A round of four seconds: the arrows walk the list, P passes (the game's computers then move, one a
# second), Home goes back to the first item.
KEYS = ["Right"] * 3 + ["Left"] * 3 + ["p", "Home"]
SETTLE = 3  # seconds for Orca to read the window as it appears


def application():
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app.name == NAME:
            return app
    return None


def cpu_seconds(pid):
    """User and system time, fields 14 and 15 of /proc/PID/stat."""
    with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def speech_count():
    with open(os.environ["ORCA_LOG"], encoding="utf-8", errors="replace") as log:
        return sum(" - SPEECH OUTPUT: '" in line for line in log)


def main():
    app = wait_for(application, f"{NAME}'s registration with AT-SPI")
    frame = wait_for(lambda: find(app, "frame", NAME), "the window's appearance")
    wait_for(lambda: find(frame, "list", "Your hand"), "the hand's appearance")
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{NAME}$"], check=True,
                            capture_output=True, text=True).stdout.split()[0]
    xdotool("windowfocus", "--sync", window)
    pid = app.get_process_id()
    time.sleep(SETTLE)
    before, said = cpu_seconds(pid), speech_count()
    start = time.monotonic()
    for step in range(int(SECONDS / STEP)):
        time.sleep(max(0.0, start + step * STEP - time.monotonic()))
        xdotool("key", KEYS[step % len(KEYS)])
    time.sleep(max(0.0, start + SECONDS - time.monotonic()))
    print(f"sequence CPU time: {cpu_seconds(pid) - before:.3f} s")
    # A run where Orca did not follow the list measures nothing: each arrow must have been spoken
    # (Home finds the first item in place).
    spoken = speech_count() - said
    moves = sum(KEYS[step % len(KEYS)] in ("Left", "Right") for step in range(int(SECONDS / STEP)))
    print(f"Orca spoke {spoken} lines for {moves} moves along the list")
    if spoken < moves:
        fail("Orca did not follow the keys")
    print("PASS")


main()
