#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The table as a screen reader reads it through AT-SPI, while the game is played by keys: the
# names of "Your hand" are the cards as drawn on a screenshot, the focused item follows Right,
# and after each of a few moves "Chain" runs from LeftTail to RightTail as the labels read them.
# Run by screen_reader.sh, which starts the X server, the buses and the program.
import subprocess
import time

import pyatspi

from atspi_player import application, children, fail, find, on_failure, wait_for, xdotool

RED = (255, 0, 0)
WHITE = (255, 255, 255)


def screenshot_on_failure():
    subprocess.run(["import", "-window", "root", "screen_reader-failure.png"], check=False)
    print("screenshot: screen_reader-failure.png")


class Screenshot:
    def __init__(self):
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        fields = ppm.split(maxsplit=4)
        assert fields[0] == b"P6" and fields[3] == b"255", "unexpected screenshot format"
        self.width = int(fields[1])
        self.pixels = fields[4]

    def at(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])

    def pips(self, left, top, right, bottom):
        """Red blobs on white in the box; None when anything else shows there."""
        seen = set()
        blobs = 0
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                colour = self.at(x, y)
                if colour == WHITE or (x, y) in seen:
                    continue
                if colour != RED:
                    return None
                blobs += 1
                open_ = [(x, y)]
                seen.add((x, y))
                while open_:
                    px, py = open_.pop()
                    for qx, qy in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                        if left <= qx <= right and top <= qy <= bottom and (qx, qy) not in seen \
                                and self.at(qx, qy) == RED:
                            seen.add((qx, qy))
                            open_.append((qx, qy))
        return blobs


class Table:
    def __init__(self):
        self.app = wait_for(application, "the program's registration with AT-SPI")
        self.frame = wait_for(lambda: find(self.app, "frame", "Tessarin"), "the main window's appearance")
        field = wait_for(lambda: find(self.frame, "panel", "Field"), "the field's appearance")
        self.hand = find(field, "list", "Your hand")
        self.chain = find(field, "list", "Chain")
        self.left_tail = find(self.frame, "label", "LeftTail*")
        self.right_tail = find(self.frame, "label", "RightTail*")
        self.pass_button = find(self.frame, "push button", "Pass")
        if None in (self.hand, self.chain, self.left_tail, self.right_tail, self.pass_button):
            fail("the tree lacks a list, a tail label or \"Pass\"")
        self.window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tessarin$"], check=True,
                                     capture_output=True, text=True).stdout.split()[0]

    def fresh(self):
        self.app.clearCache()

    def items(self, lst):
        self.fresh()
        return children(lst)

    def names(self, lst):
        return [item.name for item in self.items(lst)]

    def focused(self):
        for index, item in enumerate(self.items(self.hand)):
            if item.getState().contains(pyatspi.STATE_FOCUSED):
                return index
        return None

    def boxes(self):
        self.fresh()
        return [child for child in children(self.app) if child.getRoleName() in ("dialog", "alert")]

    def score_shown(self):
        self.fresh()
        return any(child.name == "Score" for child in children(self.app))

    def our_turn(self):
        self.fresh()
        return self.pass_button.getState().contains(pyatspi.STATE_ENABLED) and not self.boxes()

    def keys(self, *keys):
        # What a window manager does when the player comes back to the main window.
        xdotool("windowfocus", "--sync", self.window)
        for key in keys:
            xdotool("key", key)

    def close_boxes(self):
        for box in self.boxes():
            print("box:", box.name, "|", " ".join(c.name for c in children(box) if c.getRoleName() == "label"))
            xdotool("key", "Return")
            time.sleep(0.2)


def check_hand_is_drawn(table):
    items = wait_for(lambda: len(table.items(table.hand)) == 7 and table.items(table.hand), "a dealt hand of 7")
    shot = Screenshot()
    for item in items:
        box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if (box.width, box.height) != (41, 101):
            fail(f"card {item.name} is {box.width} x {box.height} pixels on screen, not a standing card's 41 x 101")
        top = shot.pips(box.x + 3, box.y + 3, box.x + 37, box.y + 47)
        bottom = shot.pips(box.x + 3, box.y + 53, box.x + 37, box.y + 97)
        if item.name != f"{top}:{bottom}":
            fail(f"the hand names {item.name} where the screen shows {top}:{bottom} at {box.x},{box.y}")
        if item.description != "leads the chain":
            fail(f"{item.name} is described \"{item.description}\" on an empty chain")
    print("hand as drawn:", ", ".join(item.name for item in items))


def check_focus_follows_right(table):
    table.keys()
    wait_for(lambda: table.focused() == 0, "focus on the first card")
    for expected in (1, 2, 3):
        table.keys("Right")
        wait_for(lambda: table.focused() == expected, f"focus on card {expected + 1} after Right")
    table.keys("Home")
    wait_for(lambda: table.focused() == 0, "focus back on the first card after Home")
    print("focus followed Right to card 4 and Home back to card 1")


def check_chain(table):
    names = table.names(table.chain)
    left = table.left_tail.name.split()[-1]
    right = table.right_tail.name.split()[-1]
    if not names:
        fail("the chain is empty after a move")
    if names[0][0] != left or names[-1][-1] != right:
        fail(f"the chain {names} does not run from LeftTail {left} to RightTail {right}")
    for before, after in zip(names, names[1:]):
        if before[-1] != after[0]:
            fail(f"neighbours {before} and {after} in the chain share no value")
    print(f"chain {' '.join(names)} between LeftTail {left} and RightTail {right}")


def play_a_few_moves(table, moves):
    for move in range(moves):
        wait_for(lambda: (table.close_boxes(), table.score_shown() or table.our_turn())[1], "the human's turn")
        if table.score_shown():
            print("the game ended after", move, "moves")
            return
        descriptions = [item.description for item in table.items(table.hand)]
        playable = [i for i, d in enumerate(descriptions) if d != "fits no tail"]
        if not playable:
            table.keys("p")
            print("passed")
        else:
            table.keys("Home", *["Right"] * playable[0])
            wait_for(lambda: table.focused() == playable[0], f"focus on card {playable[0] + 1}")
            name = table.names(table.hand)[playable[0]]
            table.keys("Return")
            print("played", name, "(" + descriptions[playable[0]] + ")")
        wait_for(lambda: (table.close_boxes(), table.score_shown() or not table.our_turn())[1], "the move")
        wait_for(lambda: (table.close_boxes(), table.score_shown() or table.our_turn())[1], "the human's next turn")
        if not table.score_shown():
            check_chain(table)


def main():
    on_failure(screenshot_on_failure)
    table = Table()
    check_hand_is_drawn(table)
    check_focus_follows_right(table)
    play_a_few_moves(table, 4)
    print("PASS")


main()
