#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game by keys with Orca listening, checked against what Orca spoke: the player reads its
# hand through AT-SPI and records what happened (each computer's move with its time, each turn
# that came back, the end, the score); Orca's debug log (ORCA_LOG) must hold each of them.
# Run by screen_reader.sh PROGRAM by_ear.py orca [DAY]; on a day divisible by 5 the notice comes
# first: its window, picture and "X" must be named in the tree, Orca must speak the window by its
# name, and "X" closes it. With BY_EAR_FIGURES set, prints the latencies from each move to its
# speech, as the player saw the move and as Orca got its announcement. Without ORCA_LOG it plays
# alone, for the benchmark's comparison. At its second turn the player asks for the state with the
# status keys and holds each answer against what the table shows then, and walks the Game menu's
# pace and level submenus by keys: each choice must be spoken as a radio button with its state.
import os
import re
import shutil
import statistics
import subprocess
import time
from datetime import datetime

import pyatspi

from atspi_player import STUCK_AFTER, application, children, fail, find, on_failure, wait_for, xdotool

SPOKEN_WITHIN = 1.0  # seconds from a move to its speech
STATUS_AT_TURN = 2
POLL = 0.05
COMPUTERS = ("Computer1", "Computer2", "Computer3")


def report_speech():
    if os.path.exists(os.environ.get("ORCA_LOG", "")):
        shutil.copy(os.environ["ORCA_LOG"], "by_ear-orca.log")
        print("Orca's log: by_ear-orca.log")
        print("-- Orca spoke")
        for stamp, text in spoken():
            print(f"{stamp:.2f} {text}")


def now():
    """Seconds since midnight, as Orca stamps its log."""
    moment = datetime.now()
    return moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6


def logged(pattern):
    """The lines of Orca's log that match `pattern` after their time: (seconds since midnight, text)."""
    lines = []
    stamped = re.compile(r"^(\d+):(\d+):(\d+\.\d+) - " + pattern)
    with open(os.environ["ORCA_LOG"], encoding="utf-8", errors="replace") as log:
        for line in log:
            match = stamped.match(line)
            if match:
                hours, minutes, seconds, text = match.groups()
                lines.append((int(hours) * 3600 + int(minutes) * 60 + float(seconds), text))
    return lines


def spoken():
    """Orca's utterances, without the full stop Orca ends each with."""
    # The text, then the voice's name and settings, if any.
    return [(stamp, text.removesuffix("."))
            for stamp, text in logged(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s*(?:\{.*\})?\s*$")]


def told():
    """The announcements as Orca's event manager got them from the program."""
    return logged(r"EVENT MANAGER: object:state-changed:showing for \[notification \| (.*?)\] in ")


class Table:
    def __init__(self):
        self.app = wait_for(application, "the program's registration with AT-SPI")

    def attach(self):
        self.frame = wait_for(lambda: find(self.app, "frame", "Tessarin"), "the main window's appearance")
        field = wait_for(lambda: find(self.frame, "panel", "Field"), "the field's appearance")
        self.hand = find(field, "list", "Your hand")
        self.chain = find(field, "list", "Chain")
        self.computers = [find(field, "list", name) for name in COMPUTERS]
        self.pass_button = find(self.frame, "push button", "Pass")
        self.left_tail = find(self.frame, "label", "LeftTail*")
        self.right_tail = find(self.frame, "label", "RightTail*")
        if None in (self.hand, self.chain, self.pass_button, self.left_tail, self.right_tail, *self.computers):
            fail("the tree lacks a list, a tail label or \"Pass\"")
        self.window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tessarin$"], check=True,
                                     capture_output=True, text=True).stdout.split()[0]

    def fresh(self):
        self.app.clearCache()

    def names(self, lst):
        return [item.name for item in children(lst)]

    def chain_names(self):
        """The chain, read again while a move is half way through the tree: each of its cards once,
        neighbours sharing a value."""
        def whole():
            names = self.names(self.chain)
            joined = all(a.split(":")[-1] == b.split(":")[0] for a, b in zip(names, names[1:]))
            return (names,) if joined and len({tuple(sorted(n.split(":"))) for n in names}) == len(names) else None
        self.fresh()
        return wait_for(whole, "a whole reading of the chain", poll=POLL)[0]

    def boxes(self):
        return [child for child in children(self.app) if child.getRoleName() in ("dialog", "alert")]

    def score_window(self):
        for child in children(self.app):
            if child.name == "Score":
                return child
        return None

    def our_turn(self):
        return self.pass_button.getState().contains(pyatspi.STATE_ENABLED) and not self.boxes()

    def keys(self, *keys):
        xdotool("windowfocus", "--sync", self.window)
        for key in keys:
            xdotool("key", key)


def close_notice(table, record):
    notice = wait_for(lambda: (table.fresh(), [b for b in table.boxes() if b.name])[1], "the notice")[0]
    picture = find(notice, "label", "*") or find(notice, "image", "*")
    button = find(notice, "push button", "X")
    if button is None or picture is None or not picture.name:
        fail("the notice lacks a named picture or its \"X\"")
    record["notice"] = (notice.name, picture.name)
    print("notice:", notice.name, "|", picture.name)
    if "ORCA_LOG" in os.environ:
        wait_for(lambda: any(text == f"{notice.name} dialog" for _, text in spoken()), "Orca's speaking of the notice")
    xdotool("key", "space")


def added(before, after):
    """The cards put at the left and at the right end of the chain `before` to make `after`."""
    for start in range(len(after) - len(before) + 1):
        if after[start:start + len(before)] == before:
            return after[:start], after[start + len(before):]
    return None


def same_card(a, b):
    return sorted(a.split(":")) == sorted(b.split(":"))


def watch(table, record, until):
    """Polls the table, noting each computer's move with its time, until `until()` holds."""
    counts = [lst.childCount for lst in table.computers]
    chain = table.chain_names()
    mismatched = None
    while True:
        table.fresh()
        new_counts = [lst.childCount for lst in table.computers]
        # The chain's cards are read only once something moved: the program answers Orca and
        # this player alike, one question at a time.
        if new_counts == counts and table.chain.childCount == len(chain) and not mismatched:
            result = until()
            if result:
                return result
            time.sleep(POLL)
            continue
        new_chain = table.chain_names()
        both = added(chain, new_chain)
        left, right = both if both is not None else ([], [])
        moves = [(card, "left" if chain else "lead") for card in reversed(left)] + [(card, "right") for card in right]
        moves = [(card, end) for card, end in moves if not any(same_card(card, mine) for mine in record["mine"])]
        movers = [COMPUTERS[index] for index, (before, after) in enumerate(zip(counts, new_counts)) if after < before]
        # Read in between a move: the lists are read again.
        if both is None or len(moves) != len(movers):
            # The field is told of a winning move once its box has closed.
            if until():
                return until()
            mismatched = mismatched or time.monotonic()
            if time.monotonic() - mismatched > 2:
                fail(f"{movers} left their hands while the chain went from {chain} to {new_chain}")
            continue
        mismatched = None
        for player, (card, end) in zip(movers, moves):
            record["moves"].append((now(), player, card, end))
            print(f"{player} played {card} ({end})")
        counts, chain = new_counts, new_chain
        result = until()
        if result:
            return result
        time.sleep(POLL)


def play(table, record):
    deadline = time.monotonic() + 10 * STUCK_AFTER
    while time.monotonic() < deadline:
        state = watch(table, record, lambda: "end" if table.boxes() and table.score_window() is None and ended(table)
                      else "turn" if table.our_turn() else None)
        if state == "end":
            return
        record["turns"].append((now(), table.left_tail.name.split()[-1], table.right_tail.name.split()[-1]))
        if len(record["turns"]) == STATUS_AT_TURN and "ORCA_LOG" in os.environ:
            ask_status(table, record)
            walk_menu(table)
        descriptions = [item.description for item in children(table.hand)]
        playable = [i for i, d in enumerate(descriptions) if d != "fits no tail"]
        if not playable:
            table.keys("p")
            print("passed")
        else:
            record["mine"].append(table.names(table.hand)[playable[0]])
            table.keys("Home", *["Right"] * playable[0], "Return")
            print("played card", playable[0] + 1, "(" + descriptions[playable[0]] + ")")
        # A crosswise card asks for its end: "1" is offered, Return takes it.
        watch(table, record, lambda: not table.our_turn() and (not question(table) or xdotool("key", "Return")))
    fail("the game did not end")


PAST = {"leads": "led", "lead": "led", "plays": "played", "play": "played", "pass": "passed"}


def told_moves():
    """The moves Orca has spoken as the game told them, in order, as they are told again afterwards;
    None until the turn that came back after the player's last move has been spoken too."""
    moves, turn_told = [], False
    for _, text in spoken():
        past = re.sub(r"^(You|Computer\d) (leads|lead|plays|play|pass)\b", lambda m: f"{m[1]} {PAST[m[2]]}", text)
        past = re.sub(r"^(Computer\d) cannot move$", r"\1 passed", past)
        if past != text:
            moves.append(past)
            turn_told = turn_told and not past.startswith("You ")
        turn_told = turn_told or text.startswith("Your turn. ")
    return moves if turn_told else None


def ask_status(table, record):
    """Each status key once, M twice, each answer awaited before the next key: what Orca says
    must be what the table shows now and what the game told as it went."""
    _, left, right = record["turns"][-1]
    # The turn may be told before the last computer's move: both are awaited.
    time.sleep(SPOKEN_WITHIN)
    moves = wait_for(told_moves, "Orca's speaking of the turn")
    counts = [table.hand.childCount] + [lst.childCount for lst in table.computers]
    mine = max(index for index, move in enumerate(moves) if move.startswith("You "))
    wanted = [
        ("t", f"Left tail {left}, right tail {right}"),
        ("c", "You {}, Computer1 {}, Computer2 {}, Computer3 {}".format(*counts)),
        ("m", ". ".join(moves[mine + 1:])),
        ("m", ". ".join(moves)),
        ("g", "Game 1, your turn. No game scored yet"),
    ]
    for key, text in wanted:
        pressed = now()
        table.keys(key)
        heard = wait_for(lambda: first_after([line for line in spoken() if line[0] >= pressed], pressed,
                                             lambda said: said == text), f"Orca's speaking of \"{text}\"",
                         seconds=STUCK_AFTER / 6, poll=0.02)
        record["status"].append((key, heard[0] - pressed, text))
        print(f"{key}: {heard[0] - pressed:.2f} s \"{text}\"")


# Each key with what Orca must say after it, the options fresh: "Normal" pace, "Standard" level.
# None: the next key's speech shows where this one went.
MENU_WALK = (
    ("Down", ["New"]),
    ("Down", ["Computers' pace"]),
    ("Right", ["Slow", "not selected radio button"]),
    ("Down", ["Normal", "selected radio button"]),
    ("Down", ["Fast", "not selected radio button"]),
    ("Escape", None),
    ("Down", ["Show playable cards"]),
    ("Down", ["Statistics"]),
    ("Down", ["Computer players"]),
    ("Right", ["Standard", "selected radio button"]),
    ("Down", ["Good", "not selected radio button"]),
    ("Down", ["Expert", "not selected radio button"]),
    ("Escape", None),
    ("Escape", ["Game"]),
    ("Escape", ["Field panel"]),
)


def walk_menu(table):
    """Opens the Game menu as a screen reader's menu navigation does, then walks it by keys, each
    key awaiting what the one before it said; the last Escape gives the field the keyboard back."""
    opened = now()
    find(table.frame, "menu item", "Game").queryAction().doAction(0)
    wait_for(lambda: said_in_a_row(opened, ["Game"]), "Orca's speaking of the Game menu", seconds=STUCK_AFTER / 6)
    for key, wanted in MENU_WALK:
        pressed = now()
        xdotool("key", key)
        if wanted:
            wait_for(lambda: said_in_a_row(pressed, wanted), f"Orca's speaking of \"{' '.join(wanted)}\" after {key}",
                     seconds=STUCK_AFTER / 6)
    print("menu walk: each choice spoken with its state")


def question(table):
    return any(box.name == "Choose tail" for box in table.boxes())


def ended(table):
    for box in table.boxes():
        texts = " ".join(c.name for c in children(box) if c.getRoleName() == "label")
        if "won" in texts or "No one can move" in texts:
            return texts
    return None


def finish(table, record):
    record["end"] = ended(table).strip()
    print("end:", record["end"])
    # A player hears the box before closing it.
    if "ORCA_LOG" in os.environ:
        wait_for(lambda: any(record["end"] in text for _, text in spoken()), f"Orca's speaking of \"{record['end']}\"")
    xdotool("key", "Return")
    score = wait_for(lambda: (table.fresh(), table.score_window())[1], "the score window")
    cells = wait_for(lambda: find(score, "table", "Score"), "the score table")
    grid = cells.queryTable()
    record["score"] = [[grid.getAccessibleAt(row, column).name for column in range(grid.nColumns)]
                       for row in range(grid.nRows)]
    record["score rows"] = [grid.getRowHeader(row).name for row in range(grid.nRows)] \
        if grid.getRowHeader(0) is not None else []
    record["score columns"] = [grid.getColumnHeader(column).name for column in range(grid.nColumns)]
    print("score:", record["score rows"], record["score"][0][:3], "...")
    # The "Score" command brings the open window forward, told as it was at the end.
    find(table.frame, "menu item", "Score").queryAction().doAction(0)
    # S puts the keyboard in it: the newest game's cell of the first row, then down the next row's,
    # each row told after its player (Orca reads the row it comes to); then right, in the same row,
    # the next game's cell alone. Each key waits for what the one before it said.
    time.sleep(SPOKEN_WITHIN)
    games = [row[1] for row in record["score"]]
    for key, wanted in (("s", ["Player", games[0]]), ("Down", ["Computer1", games[1]]), ("Right", None)):
        pressed = now()
        xdotool("key", key)
        if "ORCA_LOG" not in os.environ:
            time.sleep(SPOKEN_WITHIN)
        elif wanted:
            wait_for(lambda: said_in_a_row(pressed, wanted), f"Orca's speaking of \"{' '.join(wanted)}\" after {key}",
                     seconds=STUCK_AFTER / 6)
        else:
            record["score right"] = wait_for(lambda: [text for stamp, text in spoken() if stamp >= pressed],
                                             f"Orca's speaking after {key}", seconds=STUCK_AFTER / 6)
    xdotool("key", "Escape")


def said_in_a_row(moment, texts):
    said = [text for stamp, text in spoken() if stamp >= moment]
    return any(said[start:start + len(texts)] == texts for start in range(len(said)))


def first_after(lines, moment, condition):
    for stamp, text in lines:
        if stamp >= moment - SPOKEN_WITHIN and condition(text):
            return stamp, text
    return None


def check(record):
    # What is spoken up to a second after the last event.
    time.sleep(SPOKEN_WITHIN)
    lines = spoken()
    latencies = []
    # From the program's telling to Orca's speaking, as Orca's log stamps both.
    queued = []
    for moment, player, card, end in record["moves"]:
        heard = first_after(lines, moment, lambda text: player in text and card in text)
        # The benchmark wants the figures of a slow run too.
        late = heard is not None and heard[0] > moment + SPOKEN_WITHIN and not os.environ.get("BY_EAR_FIGURES")
        if heard is None or late:
            fail(f"{player}'s {card} at {moment:.2f} was not spoken within {SPOKEN_WITHIN} s")
        latencies.append(max(0.0, heard[0] - moment))
        arrived = [stamp for stamp, text in told() if text == heard[1] and stamp <= heard[0]]
        if arrived:
            queued.append(heard[0] - arrived[-1])
    for moment, left, right in record["turns"][1:]:
        wanted = f"Your turn. Left tail {left}, right tail {right}"
        if first_after(lines, moment - 2, lambda text: text == wanted) is None:
            fail(f"the turn at {moment:.2f} was not spoken as \"{wanted}\"")
    # Each row begins with its player's name, as drawn.
    game = [row[1] for row in record["score"]]
    expected_rows = ["Player", *COMPUTERS]
    if record["score rows"] != expected_rows or [row[0] for row in record["score"]] != expected_rows \
            or record["score columns"] != ["Player", *[f"Game {n}" for n in range(1, 11)]]:
        fail(f"the score table's headers read {record['score rows']} and {record['score columns']}")
    if game.count("Win") > 1 or any(cell and cell != "Win" and not cell.isdigit() for cell in game) \
            or any(cell for row in record["score"] for cell in row[2:]):
        fail(f"the score table reads {record['score']}")
    summary = "Score. Game 1: " + ", ".join(f"{name} {cell}" for name, cell in zip(expected_rows, game))
    # Once as the game is recorded, once for the "Score" command.
    wait_for(lambda: [text for _, text in spoken()].count(summary) == 2, f"the speaking of \"{summary}\" twice")
    if not any(text.startswith("Game 1. ") and text.endswith(" leads") for _, text in lines):
        fail("the deal and who leads were not spoken")
    if any("Computer1" in text for text in record["score right"]):
        fail(f"moving within the row Computer1 said {record['score right']}")
    slow = [(key, delay) for key, delay, _ in record["status"] if delay > SPOKEN_WITHIN]
    if slow:
        fail(f"status keys spoken later than {SPOKEN_WITHIN} s: {slow}")
    print(f"{len(record['moves'])} computer moves, {len(record['turns'])} turns, the end and the score spoken")
    if os.environ.get("BY_EAR_FIGURES"):
        print(f"move to speech: median {statistics.median(latencies) * 1000:.0f} ms, "
              f"max {max(latencies) * 1000:.0f} ms over {len(latencies)} moves; "
              f"event to speech: median {statistics.median(queued) * 1000:.0f} ms, max {max(queued) * 1000:.0f} ms")


def main():
    on_failure(report_speech)
    record = {"moves": [], "turns": [], "mine": [], "status": []}
    table = Table()
    if int(os.environ.get("SHIFTED_DAY") or 1) % 5 == 0:
        close_notice(table, record)
    table.attach()
    play(table, record)
    finish(table, record)
    if "ORCA_LOG" in os.environ:
        check(record)
    else:
        print(f"{len(record['moves'])} computer moves, {len(record['turns'])} turns, no listener")
    print("PASS")


main()
