"""The program's screens as the user sees them, and the steps that every
family of end-to-end tests takes through them: start-up through the title
to the main menu, a calculator opened from it, a prompt answered, and back
to the main menu to quit."""

import datetime
import re
import time

from harness import TIMEOUT, at, poll, whole_screen

BLANK_BOX = "  ║                                     │                                    ║"

MAIN_MENU = {
    1: "",
    2: " " * 22 + "VELDRAK",
    3: " " * 35 + "Version 7.0",
    4: "",
    5: "",
    6: "  ╔══════════════════════════╤═════════════════════╤═════════════════════════╗",
    7: "  ╠══════════════════════════╡      MAIN MENU      ╞═════════════════════════╣",
    8: "  ╠══════════════════════════╧══════════╤══════════╧═════════════════════════╣",
    9: BLANK_BOX,
    10: BLANK_BOX,
    11: "  ║ (1) - K-Factor  (w/ X & Z Factors)  │ (6) - Countersink Thru-Hole        ║",
    12: BLANK_BOX,
    13: "  ║ (2) - Bend Allowance                │ (7) - Perforated Open Area         ║",
    14: BLANK_BOX,
    15: "  ║ (3) - Radius (w/ 90° K Known)       │ (8) - Convert Millimeter to Inch   ║",
    16: BLANK_BOX,
    17: "  ║ (4) - Part Size Development         │ (9) - Gauge Table                  ║",
    18: BLANK_BOX,
    19: "  ║ (5) - Trigonometry                  │ (Q) - Quit                         ║",
    20: BLANK_BOX,
    21: BLANK_BOX,
    22: "  ╠═════╤════════════╤══════════════════╧═══════════════════╤══════════╤═════╣",
    24: "  ╚═════╧════════════╧══════════════════════════════════════╧══════════╧═════╝",
    25: "",
}

ROW_23 = re.compile(
    r"  ║     │ (\d\d-\d\d-\d{4}) │  Choose 1-8; \(Q\) or \(ENTER\) to exit  "
    r"│ (\d\d:\d\d:\d\d| {8}) │     ║  $")

TITLE = {row: "" for row in range(1, 26)}
TITLE.update({4: " " * 26 + "VELDRAK", 6: " " * 37 + "V7.0",
              23: " Press any key to continue"})

FAREWELL_ROWS = {1: "", 22: "", 23: "", 24: " Press any key to exit", 25: ""}

# Calculator titles that tests of more than one family wait for.
K_FACTOR_TITLE = {
    1: "                          ╔═════════════════════════╗",
    2: "                          ║   K-FACTOR CALCULATOR   ║",
    3: "                          ╚═════════════════════════╝",
}

COUNTERSINK_TITLE = {
    1: "                       ╔══════════════════════════════╗",
    2: "                       ║   CSK THRU-HOLE CALCULATOR   ║",
    3: "                       ╚══════════════════════════════╝",
}


def today_texts():
    """The date as the menu shows it, allowing for midnight passing."""
    now = datetime.datetime.now()
    return {(now + datetime.timedelta(seconds=s)).strftime("%m-%d-%Y")
            for s in (-5, 0, 5)}


def wait_title(pane):
    return pane.wait_screen(TITLE, "the title screen")


def wait_main_menu(pane, clock=False):
    """Waits for the whole menu; returns the rows, the date and the clock of
    row 23 (the clock may still be blank right after a redraw)."""
    rows = pane.wait_screen(MAIN_MENU, "the main menu")

    def row_23():
        match = ROW_23.fullmatch(pane.row(23))
        return match if match and (match.group(2).strip() or not clock) else None
    match = poll(row_23, "row 23 with date and clock")
    assert match.group(1) in today_texts(), f"date {match.group(1)!r}"
    return rows, match.group(1), match.group(2)


def open_main_menu(pane):
    wait_title(pane)
    pane.keys("x")
    return wait_main_menu(pane)


def quit_cleanly(pane, key="Q"):
    """From the main menu through the farewell screen to a clean end."""
    pane.keys(key)
    pane.wait_screen(FAREWELL_ROWS, f"the farewell screen after {key}")
    pane.keys("x")
    status, stderr = pane.wait_end()
    assert (status, stderr) == (0, ""), f"status, stderr after {key}"
    pane.check_terminal_restored()


def open_calculator(pane, digit, first_screen):
    """Start-up to the main menu, then the calculator behind digit, waiting
    until it shows first_screen ({row: text}, the rest blank)."""
    open_main_menu(pane)
    pane.keys(digit)
    pane.wait_screen(whole_screen(first_screen), f"the first screen of {digit}")


def type_line(pane, row, prompt, text, column=9):
    """Answers the prompt at (row, column): waits for it, types text, waits
    for the echo right after the prompt, then ENTER."""
    pane.wait_screen({row: at(column, prompt)}, f"the prompt {prompt!r}")
    if text:
        pane.literal(text)
        pane.wait_screen({row: at(column, prompt + text)},
                         f"{text!r} typed at {prompt!r}")
    pane.keys("Enter")


def back_to_main_menu_and_quit(pane, key):
    pane.keys(key)
    wait_main_menu(pane)
    assert pane.bells() == 0, "bells"
    quit_cleanly(pane)


def press_until_end(pane):
    """Presses a key until the program ends. Keys typed before the pause
    ahead of the last key wait are discarded, so the first may be lost."""
    deadline = time.monotonic() + TIMEOUT
    while not pane.ended():
        assert time.monotonic() < deadline, "the program to end after a key"
        pane.keys("x")
        retry = time.monotonic() + 0.1
        while not pane.ended() and time.monotonic() < retry:
            time.sleep(0.02)
    return pane.wait_end()
