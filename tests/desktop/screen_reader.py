#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers
"""Reads the real program as a screen reader does, through AT-SPI.

Run on a private X server and session bus (screen_reader_test.sh): starts
the program with a puzzle, reads both boards' cells (number, marks, given),
the status line, a message box and the menus, plays on the player's board
with the keyboard and a digit button, and checks what the reader is told:
focus, text and description changes. Fails with a message at the first
thing a reader would miss.
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

STARTED = time.monotonic()
PUZZLE = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"


def say(*what):
    """Prints a step read, with the seconds since the start."""
    print(f"{time.monotonic() - STARTED:5.1f} s", *what, flush=True)


def fail(message):
    raise SystemExit("screen reader: " + message)


def states(node):
    return node.get_state_set()


def showing(node):
    return states(node).contains(Atspi.StateType.SHOWING)


def has(node, state):
    return states(node).contains(state)


def text_of(node):
    if "Text" not in node.get_interfaces():
        fail(f"{node.get_role_name()} '{node.get_name()}' has no text to read")
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def descendants(node, depth=8):
    """Every node below, depth first, menus' closed popups included."""
    if depth == 0:
        return
    for child in children(node):
        if child is None:
            continue
        yield child
        yield from descendants(child, depth - 1)


def wait_for(what, find, seconds=10.0):
    """Calls find until it answers, pumping the reader's events meanwhile."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.05)
    fail(f"waited {seconds:.0f} s for {what}")


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


class Heard:
    """The events a screen reader hears, as (kind, role, name, detail)."""

    KINDS = ("focus:", "object:text-changed", "object:property-change:accessible-description",
             "object:state-changed:selected")

    def __init__(self):
        self.events = []
        self.listener = Atspi.EventListener.new(self.hear)
        for kind in self.KINDS:
            self.listener.register(kind)

    def hear(self, event):
        source = event.source
        detail = event.any_data if isinstance(event.any_data, str) else ""
        self.events.append((event.type, source.get_role_name(), source.get_name(), detail))

    def wait_until_told(self, program):
        """The program learns of new listeners a moment later: moves the
        selection there and back until a move is heard."""
        end = time.monotonic() + 10
        while not any(kind.startswith("focus") for kind, *_ in self.events):
            if time.monotonic() > end:
                fail("no focus event heard within 10 s of listening")
            program.keys("Right", "Left")
            pump(0.2)
        self.forget()

    def expect(self, what, match):
        """Waits until an event matches; forgets those before it."""
        def found():
            for index, event in enumerate(self.events):
                if match(*event):
                    del self.events[:index + 1]
                    return event
            return None
        try:
            return wait_for(what, found)
        except SystemExit as missed:
            raise SystemExit(f"{missed}; heard only {self.events[-8:]}") from None

    def forget(self):
        pump(0.2)
        self.events.clear()


class Program:
    def __init__(self, program):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([program, PUZZLE], env=env)
        self.app = wait_for("the program on the accessibility bus", self.find_app)
        self.frame = wait_for("the window", lambda: next(
            (c for c in children(self.app) if c.get_name() == "SUDOKU"), None))
        self.window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^SUDOKU$"],
                                        capture_output=True, text=True, check=True).stdout.split()[0]
        # Found once, as a reader keeps what it found: the objects must stay valid.
        self.menu_bar = self.child_of(self.frame, "menu bar")
        self.status_bar = self.child_of(self.frame, "status bar")
        everything = list(descendants(self.frame))
        self.classic = {node.get_name(): node for node in everything
                        if node.get_role_name() == "text" and node.get_name().startswith("Row ")}
        tables = [node for node in everything if node.get_role_name() == "table" and node.get_name() == "Sudoku grid"]
        if len(self.classic) != 81 or len(tables) != 1:
            fail(f"{len(self.classic)} classic cells and {len(tables)} player's boards found")
        self.table = tables[0]
        self.cells = children(self.table)

    @staticmethod
    def child_of(node, role):
        found = [child for child in children(node) if child.get_role_name() == role]
        if len(found) != 1:
            fail(f"{len(found)} {role} in the window")
        return found[0]

    def cell(self, index):
        """A cell of the player's board."""
        return self.cells[index]

    @staticmethod
    def find_app():
        desktop = Atspi.get_desktop(0)
        return next((app for app in children(desktop) if app and app.get_name() == "quilvane"), None)

    def keys(self, *keys):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window_id], check=True)
        subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True)

    def nodes(self, role=None, name=None, root=None):
        return [node for node in descendants(root or self.frame)
                if (role is None or node.get_role_name() == role) and (name is None or node.get_name() == name)]

    def one(self, role, name, root=None):
        found = self.nodes(role, name, root)
        if len(found) != 1:
            fail(f"{len(found)} {role} named '{name}', expected one")
        return found[0]

    def shown(self, role, name):
        """The one object of that role and name on screen; the others hidden."""
        found = [node for node in self.nodes(role, name) if showing(node)]
        if len(found) != 1:
            fail(f"{len(found)} showing {role} named '{name}', expected one")
        return found[0]

    def status(self):
        labels = [node.get_name() for node in children(self.status_bar) if node.get_role_name() == "label"]
        return labels[0] if labels else ""

    def choose(self, menu, item):
        top = self.one("menu item", menu, self.menu_bar)
        press(self.one("menu item", item, top))


def press(node):
    if "Action" not in node.get_interfaces():
        fail(f"'{node.get_name()}' cannot be pressed")
    Atspi.Action.do_action(node, 0)


def cell_name(index):
    return f"Row {index // 9 + 1}, column {index % 9 + 1}"


def check_menus(program):
    bar = program.menu_bar
    menus = [node.get_name() for node in children(bar)]
    if menus != ["Puzzle", "Edit", "View", "Search", "Help"]:
        fail(f"the menu bar reads {menus}")
    view = [node.get_name() for node in program.nodes("menu item", root=program.one("menu item", "View", bar))]
    for item in ("Classic Board", "Player's Board", "Marking Mode (N)"):
        if item not in view:
            fail(f"View has no '{item}': {view}")
    say("menus:", menus, "View:", view[:3])


def check_classic_board(program):
    given = program.shown("text", cell_name(0))  # one on screen of each name, not two
    empty = program.classic[cell_name(2)]
    if given != program.classic[cell_name(0)]:
        fail("the classic cell on screen is not the one found at the start")
    if text_of(given) != "5" or has(given, Atspi.StateType.ENABLED):
        fail(f"classic row 1, column 1 reads '{text_of(given)}', a given must read 5 and be locked")
    if text_of(empty) != "" or not has(empty, Atspi.StateType.EDITABLE):
        fail(f"classic row 1, column 3 reads '{text_of(empty)}', expected an empty editable cell")
    hidden = [node for node in program.cells if showing(node) or has(node, Atspi.StateType.VISIBLE)]
    if hidden or showing(program.table):
        fail(f"{len(hidden)} cells of the hidden player's board claim to be on screen")
    say("classic board: row 1, column 1 reads 5 (locked), the player's board hidden")


def check_message_box(program):
    press(program.one("push button", "TEST YOUR SOLUTION"))
    for message in ("Grid not complete !", "The solution is not correct!"):
        box = wait_for(f"a message box saying '{message}'", lambda: next(
            (node for node in children(program.app) if node.get_role_name() in ("dialog", "alert")
             and any(label.get_name() == message for label in descendants(node, 3))), None))
        press(program.one("push button", "OK", box))
        wait_for(f"the box '{message}' to close", lambda: box not in children(program.app) or not showing(box))
    say("message boxes read and closed: Grid not complete ! / The solution is not correct!")


def check_player_cells(program):
    wait_for("the player's board on screen", lambda: showing(program.table))
    if program.table.get_child_count() != 81 or children(program.table) != program.cells:
        fail("the player's board's cells are not those found at the start")
    given = program.shown("table cell", cell_name(0))  # one on screen of each name, not two
    empty = program.cell(2)
    if given != program.cell(0):
        fail("the cell on screen is not the one found at the start")
    if text_of(given) != "5" or not has(given, Atspi.StateType.READ_ONLY):
        fail(f"row 1, column 1 reads '{text_of(given)}', a given must read 5 and be read-only")
    if text_of(empty) != "" or has(empty, Atspi.StateType.READ_ONLY):
        fail(f"row 1, column 3 reads '{text_of(empty)}', expected an empty cell to fill")
    if any(showing(node) for node in program.classic.values()):
        fail("the hidden classic board's cells claim to be on screen")
    say("player's board: 81 cells, row 1, column 1 reads 5 (read-only), the classic board hidden")


def play_by_keyboard(program, heard):
    program.keys("Right", "Right")
    heard.expect("the focus on row 1, column 3", lambda kind, role, name, _: kind.startswith("focus")
                 and name == cell_name(2))
    cell = program.cell(2)
    if not (has(cell, Atspi.StateType.FOCUSED) and has(cell, Atspi.StateType.SELECTED)):
        fail("row 1, column 3 is not read as focused and selected")
    program.keys("4")
    heard.expect("4 written in row 1, column 3", lambda kind, role, name, detail: kind.startswith(
        "object:text-changed:insert") and name == cell_name(2) and detail == "4")
    if text_of(cell) != "4":
        fail(f"row 1, column 3 reads '{text_of(cell)}' after typing 4")
    program.keys("Down", "shift+1", "shift+2")
    marked = program.cell(11)
    heard.expect("marks in row 2, column 3", lambda kind, role, name, _: kind.endswith("accessible-description")
                 and name == cell_name(11))
    wait_for("the marks 1 and 2 read", lambda: marked.get_description() == "marks 1 2")
    program.keys("ctrl+z")
    wait_for("undo to take the mark 2 back", lambda: marked.get_description() == "marks 1")
    say("keyboard: focus, a number and marks heard; undo heard")


def play_by_mouse(program, heard):
    """A digit button pressed as a screen reader presses it: the count it shows goes down."""
    program.keys("Up", "Right")  # row 1, column 4: empty
    heard.expect("the focus on row 1, column 4", lambda kind, role, name, _: kind.startswith("focus")
                 and name == cell_name(3))
    left = 9 - PUZZLE.count("6")
    pad = [node for node in program.nodes("push button") if node.get_name().startswith("6, ")]
    if len(pad) != 1 or pad[0].get_name() != f"6, {left} to place":
        fail(f"the digit button 6 reads {[node.get_name() for node in pad]}, expected '6, {left} to place'")
    press(pad[0])
    heard.expect("6 written in row 1, column 4", lambda kind, role, name, detail: kind.startswith(
        "object:text-changed:insert") and name == cell_name(3) and detail == "6")
    wait_for("the button to count one 6 less", lambda: pad[0].get_name() == f"6, {left - 1} to place")
    say(f"digit button: '6, {left} to place' pressed, 6 heard in row 1, column 4, now '6, {left - 1} to place'")


def check_hint_and_new_puzzle(program, heard):
    heard.forget()
    program.keys("ctrl+shift+h")
    event = heard.expect("a hint applied to a cell", lambda kind, role, name, detail: role == "table cell" and (
        kind.startswith("object:text-changed:insert") or kind.endswith("accessible-description")))
    say("hint applied, heard:", event)
    marked = check_boards_agree(program)
    if not marked:
        fail("no cell of the player's board reads any marks")
    program.keys("ctrl+1")
    wait_for("a new puzzle", lambda: program.status().startswith("New Easy puzzle"))
    check_boards_agree(program)
    say("new puzzle: the same 81 cells read as the classic board's; status:", program.status())


def check_search_told_once(program, heard):
    """The search's tries are not read out one by one: once it has ended,
    each cell it filled is told its number, once."""
    free = [cell.get_name() for cell in program.cells if text_of(cell) == ""]
    heard.forget()
    press(program.one("push button", "COMPUTER SOLUTION"))
    wait_for("the search to end", lambda: program.status().startswith("Solved in"), 30)
    pump(0.3)
    changes = [(kind.split(":")[2], name) for kind, role, name, _ in heard.events
               if role == "table cell" and kind.startswith("object:text-changed")]
    if sorted(changes) != sorted(("insert", name) for name in free):
        fail(f"the search's {len(free)} cells were told as {len(changes)} changes: {changes[:6]}")
    say(f"search: {program.status()}; its {len(free)} cells told once each")


def check_boards_agree(program):
    """Each of the player's board's cells reads what the hidden classic board's
    cell holds: its number, or its marks, which the classic board holds as a
    small number ("marks 1 2" as "12"). Returns how many cells hold marks."""
    classic = {name: text_of(node) for name, node in program.classic.items()}
    marked = 0
    for index, cell in enumerate(program.cells):
        marks = cell.get_description()
        if marks.startswith("marks "):
            marked += 1
        player = text_of(cell) or marks.removeprefix("marks ").replace(" ", "")
        if player != classic[cell_name(index)]:
            fail(f"{cell_name(index)} reads '{text_of(cell)}' ('{marks}') on the player's board, "
                 f"'{classic[cell_name(index)]}' on the classic board")
    return marked


def main():
    program = Program(sys.argv[1])
    try:
        status = program.status()
        if not status.startswith("Puzzle from the command line.") or "exactly one solution" not in status:
            fail(f"the status line reads '{status}'")
        say("status line:", status)
        check_menus(program)
        check_classic_board(program)
        check_message_box(program)
        program.choose("View", "Player's Board")
        check_player_cells(program)
        heard = Heard()
        heard.wait_until_told(program)
        play_by_keyboard(program, heard)
        play_by_mouse(program, heard)
        check_hint_and_new_puzzle(program, heard)
        check_search_told_once(program, heard)
        program.choose("View", "Classic Board")
        wait_for("the player's board hidden again", lambda: not any(showing(cell) for cell in program.cells))
        press(program.one("push button", "QUIT"))
        if program.process.wait(timeout=5) != 0:
            fail("the program did not end cleanly")
    finally:
        if program.process.poll() is None:
            program.process.kill()
            program.process.wait()
    say("read through AT-SPI, and the program ended")


if __name__ == "__main__":
    main()
