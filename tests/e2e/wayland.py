#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on Weston, read through AT-SPI: the dealt hand, then Return on the field plays the
# focused card, the one the human leads with, to the chain; Game > Exit ends the program.
# Run by wayland.sh, which starts the servers, the buses and the program (its pid the argument).
import os
import subprocess
import sys

import pyatspi

from atspi_player import application, children, fail, find, wait_for


def count(app, lst):
    app.clearCache()
    return len(children(lst))


def main():
    pid = int(sys.argv[1])
    app = wait_for(application, "the program's registration with AT-SPI")
    frame = wait_for(lambda: find(app, "frame", "Tessarin"), "the main window")
    field = wait_for(lambda: find(frame, "panel", "Field"), "the field")
    hand = find(field, "list", "Your hand")
    chain = find(field, "list", "Chain")
    wait_for(lambda: count(app, hand) == 7, "a dealt hand of 7")
    wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), "the window's activation")
    print("ok: the window shows a dealt hand of 7")

    # Weston's keyboard follows the X pointer into its output; the field has the keys.
    subprocess.run(["xdotool", "mousemove", "5", "5", "key", "Return"], check=True)
    wait_for(lambda: count(app, chain) >= 1 and count(app, hand) == 6, "the move by Return")
    print("ok: Return played a card of the hand to the chain")

    exit_item = find(frame, "menu item", "Exit")
    if exit_item is None:
        fail("no Game > Exit")
    exit_item.queryAction().doAction(0)
    wait_for(lambda: not os.path.exists(f"/proc/{pid}") or open(f"/proc/{pid}/stat").read().split()[2] == "Z",
             "the end of the program")
    print("ok: Game > Exit ended the program")


main()
