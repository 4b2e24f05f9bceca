"""Every way the program ends, from every kind of screen: the terminal
settings as they were before (stty -g), the documented exit status, and
the screen left blank."""

import re
import signal

import pytest

from harness import END_MARKER, at
from screens import (FAREWELL_ROWS, K_FACTOR_TITLE, open_calculator,
                     open_main_menu, press_until_end, type_line,
                     wait_title)

K_FACTOR_PROMPT = "    MATERIAL THICKNESS = "
# What the wrapper's shell itself says of a child ended by a signal.
SHELL_LINE = re.compile(r"(Terminated|Hangup|Interrupt|Quit|Broken pipe"
                        r"|User defined signal [12]|Real-time signal \d+)"
                        r"( \(core dumped\))?")


def at_title(pane):
    wait_title(pane)


def at_main_menu(pane):
    open_main_menu(pane)


def in_a_prompt(pane):
    open_calculator(pane, "1", {**K_FACTOR_TITLE, 8: at(9, K_FACTOR_PROMPT)})
    pane.literal("12")
    pane.wait_row(8, K_FACTOR_PROMPT + "12", column=9)


def at_a_sub_menu(pane):
    open_calculator(pane, "1", {**K_FACTOR_TITLE, 8: at(9, K_FACTOR_PROMPT)})
    type_line(pane, 8, K_FACTOR_PROMPT, "0.06")
    type_line(pane, 8, "           BEND RADIUS = ", "0.06")
    type_line(pane, 8, "            BEND ANGLE =  ", "90")
    pane.wait_row(17, "╔═══════════════ SUB MENU ════════════════╗",
                  column=20)


def in_the_trigonometry_menu(pane):
    open_main_menu(pane)
    pane.keys("5")
    pane.wait_row(7, "╔═════════╣ TYPE OF TRIANGLE ╠═════════╗", column=21)


def at_the_farewell(pane):
    open_main_menu(pane)
    pane.keys("Q")
    pane.wait_screen(FAREWELL_ROWS, "the farewell screen")


PLACES = {
    "title": at_title,
    "main-menu": at_main_menu,
    "prompt": in_a_prompt,
    "sub-menu": at_a_sub_menu,
    "trigonometry-menu": in_the_trigonometry_menu,
    "farewell": at_the_farewell,
}

SIGNALS = {"sigterm": signal.SIGTERM, "sighup": signal.SIGHUP,
           "sigint": signal.SIGINT, "sigquit": signal.SIGQUIT}


def quit_with(key):
    def end(pane):
        open_main_menu(pane)
        pane.keys(key)
        pane.wait_screen(FAREWELL_ROWS, f"the farewell screen after {key}")
        pane.keys("x")
    return end


def fault_report(pane):
    in_a_prompt(pane)
    pane.keys("BSpace", "BSpace")
    pane.literal("8/0")
    pane.keys("Enter")
    pane.wait_row(12, "Hit any key to return to system")
    press_until_end(pane)


def ctrl_c_break(pane):
    in_a_prompt(pane)
    pane.keys("C-c")
    pane.wait_row(9, "Hit any key to return to system")
    press_until_end(pane)


def by_signal(place, number):
    def end(pane):
        PLACES[place](pane)
        pane.signal(number)
    return end


CASES = {
    "quit-Q": (quit_with("Q"), 0),
    "quit-enter": (quit_with("Enter"), 0),
    "quit-esc": (quit_with("Escape"), 0),
    "fault-report": (fault_report, 1),
    "break": (ctrl_c_break, 130),
}
for place in PLACES:
    for name, number in SIGNALS.items():
        CASES[f"{name}-at-{place}"] = (by_signal(place, number), 128 + number)
# Signals nobody sends on purpose still end the program on a terminal put
# back as it was, and by the signal itself.
OTHER_SIGNALS = {"sigpipe": signal.SIGPIPE, "sigusr1": signal.SIGUSR1,
                 "sigrtmin+1": signal.SIGRTMIN + 1}
for place in ("main-menu", "prompt"):
    for name, number in OTHER_SIGNALS.items():
        CASES[f"{name}-at-{place}"] = (by_signal(place, number), 128 + number)


@pytest.mark.parametrize("case", CASES)
def test_exit_path(open_pane, case):
    end, expected_status = CASES[case]
    with open_pane() as pane:
        end(pane)
        status, stderr = pane.wait_end()
        assert (status, stderr) == (expected_status, ""), "status, stderr"
        pane.check_terminal_restored()
        left = [text.rstrip() for text in pane.rows()[1:]]
        program_rows = [text for text in left if text and text != END_MARKER
                        and not SHELL_LINE.fullmatch(text)]
        assert program_rows == [], "rows the program left on the screen"
