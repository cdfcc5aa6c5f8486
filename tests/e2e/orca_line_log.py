#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Orca as installed, with its debug log written a line at a time. Orca opens the log with
# Python's default block buffering, so the last lines it writes (the speech a test waits for)
# would reach the file only after some kilobytes more, which an idle Orca never writes.
#   orca_line_log.py --debug-file=LOG [ORCA'S OTHER OPTIONS]
import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"
log = next(argument.split("=", 1)[1] for argument in sys.argv[1:] if argument.startswith("--debug-file="))
block_buffered_open = builtins.open


def line_buffered_open(file, mode="r", *arguments, **options):
    if file == log and not arguments:
        options.setdefault("buffering", 1)
    return block_buffered_open(file, mode, *arguments, **options)


builtins.open = line_buffered_open
sys.argv = [ORCA, *sys.argv[1:]]
runpy.run_path(ORCA, run_name="__main__")
