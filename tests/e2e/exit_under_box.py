#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Game > Exit pressed through AT-SPI, as a screen reader's menu navigation does, while the values
# box of the focused card is open: the program stays with its box; once the box is answered the
# same press ends it. Run by screen_reader.sh, which starts the X server, the buses and the program
# and checks how the program ended.
import subprocess
import time

from atspi_player import application, children, fail, find, wait_for, xdotool


def boxes(app):
    app.clearCache()
    return [child for child in children(app) if child.getRoleName() in ("dialog", "alert")]


def press(item):
    actions = item.queryAction()
    names = [actions.getName(i).lower() for i in range(actions.nActions)]
    actions.doAction(names.index("press") if "press" in names else 0)


def main():
    app = wait_for(application, "the program's registration with AT-SPI")
    frame = wait_for(lambda: find(app, "frame", "Tessarin"), "the main window's appearance")
    wait_for(lambda: find(frame, "panel", "Field"), "the field's appearance")
    exit_item = find(frame, "menu item", "Exit")
    if exit_item is None:
        fail("no menu item \"Exit\" in the tree")
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tessarin$"], check=True,
                            capture_output=True, text=True).stdout.split()[0]
    xdotool("windowfocus", "--sync", window)
    xdotool("key", "Home")
    xdotool("key", "Menu")
    wait_for(lambda: boxes(app), "the values box")

    press(exit_item)
    # A window freed under its box ended the program within this time.
    time.sleep(2)
    if application() is None:
        fail("the program ended under its box")
    if len(boxes(app)) != 1:
        fail("the box did not stay open")
    xdotool("key", "Return")
    wait_for(lambda: not boxes(app), "the box's answer")

    press(exit_item)
    wait_for(lambda: application() is None, "the end of the program")
    print("PASS")


main()
