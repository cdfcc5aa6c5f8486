# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What every player script needs to find the program in the AT-SPI tree, wait on it and give up
# with a reason. Imported from the script's own folder, which Python puts first on its path.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

STUCK_AFTER = 60  # seconds: only tells a stuck program from a slow machine

_reports = []


def on_failure(report):
    """Run `report` (no arguments) when the player fails, before it exits."""
    _reports.append(report)


def fail(message):
    print("FAIL:", message)
    for report in _reports:
        report()
    sys.exit(1)


def wait_for(condition, what, seconds=STUCK_AFTER, poll=0.1):
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(what + " did not happen")
        time.sleep(poll)


def children(node):
    """The node's children; none while the program is taking it down."""
    try:
        return [child for child in node if child is not None]
    except Exception:
        return []


def find(node, role, name):
    """The first node of the role whose name is `name`, or starts with it when it ends in "*"."""
    try:
        if node.getRoleName() == role and (node.name == name or name.endswith("*") and node.name.startswith(name[:-1])):
            return node
    except Exception:
        return None
    for child in children(node):
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def application():
    for app in children(pyatspi.Registry.getDesktop(0)):
        # An application on its way out is still listed but no longer answers: it is gone.
        try:
            if app.name == "Tessarin":
                return app
        except GLib.GError:
            continue
    return None


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)
