#!/usr/bin/env python3
"""End-to-end tests: the real veldrak binary in tmux at 80x25.

Usage: run.py PATH-TO-VELDRAK [NAME-FILTER...]

Each test gets its own tmux server. The binary runs under a small shell
wrapper that records `stty -g` before and after, the exit status and stderr,
then prints an end marker and keeps the pane open, so the screen and the
cursor left behind can be inspected. Nothing waits a fixed time: every step
polls the pane until the expected text shows up, with a timeout.
"""

import datetime
import fcntl
import os
import pty
import re
import select
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time
import traceback

TIMEOUT = 10.0  # seconds for any one expected screen
END_MARKER = "[veldrak e2e: program ended]"
WIDTH, HEIGHT = 80, 25

BINARY = None  # set from the command line


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def check_equal(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}:\n  expected {expected!r}\n  actual   {actual!r}")


def poll(predicate, what, timeout=TIMEOUT):
    """Calls predicate until it returns something true; returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.02)


class Pane:
    """One tmux server with one pane running the binary under the wrapper."""

    counter = 0

    def __init__(self, env=None, stdout_file=False, width=WIDTH, height=HEIGHT):
        Pane.counter += 1
        self.dir = tempfile.mkdtemp(prefix="veldrak-e2e-")
        self.socket = f"veldrak-e2e-{os.getpid()}-{Pane.counter}"
        self.bells_file = os.path.join(self.dir, "bells")
        command = "exec env"
        for name, value in (env or {}).items():
            command += f" {name}={shlex.quote(value)}"
        command += " " + shlex.quote(BINARY)
        # Inside the exec, so that no shell message ("Terminated") gets in.
        command += f" 2> {shlex.quote(os.path.join(self.dir, 'stderr'))}"
        if stdout_file:
            command += " >" + shlex.quote(os.path.join(self.dir, "stdout"))
        d = shlex.quote(self.dir)
        self._write("cmd.sh", f'echo $$ > {d}/pid\n{command}\n')
        self._write(
            "run.sh",
            f"stty -g > {d}/stty-before\n"
            f"sh {d}/cmd.sh\n"
            f"echo $? > {d}/status.part\n"
            f"stty -g > {d}/stty-after\n"
            f"mv {d}/status.part {d}/status\n"
            f"printf '%s\\n' {shlex.quote(END_MARKER)}\n"
            # Keeps the pane, and its screen, until the server goes.
            "read ignored\n",
        )
        bell_hook = f"run-shell 'printf x >> {shlex.quote(self.bells_file)}'"
        self.tmux(
            "start-server", ";",
            "set", "-g", "default-terminal", "tmux-256color", ";",
            "set", "-g", "escape-time", "0", ";",
            "set", "-g", "monitor-bell", "on", ";",
            "set", "-g", "bell-action", "any", ";",
            "set-hook", "-g", "alert-bell", bell_hook, ";",
            "new-session", "-d", "-x", str(width), "-y", str(height),
            "-s", "e2e", f"sh {d}/run.sh")

    def _write(self, name, text):
        with open(os.path.join(self.dir, name), "w") as f:
            f.write("#!/bin/sh\n" + text)

    def _read(self, name):
        try:
            with open(os.path.join(self.dir, name)) as f:
                return f.read()
        except FileNotFoundError:
            return None

    def tmux(self, *args):
        env = dict(os.environ)
        env.pop("TMUX", None)
        env["LC_ALL"] = "C.UTF-8"
        done = subprocess.run(
            ["tmux", "-u", "-L", self.socket, "-f", "/dev/null", *args],
            capture_output=True, text=True, env=env, timeout=TIMEOUT)
        if done.returncode != 0:
            raise Failure(f"tmux {' '.join(args)}: {done.stderr.strip()}")
        return done.stdout

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"],
                       capture_output=True)
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # The screen.

    def rows(self):
        """The visible rows, 1-based: rows()[1] is row 1, padded to width."""
        text = self.tmux("capture-pane", "-p", "-N", "-t", "e2e")
        lines = text.split("\n")[:-1]
        width = int(self.display("#{pane_width}"))
        return [None] + [line.ljust(width) for line in lines]

    def row(self, n):
        return self.rows()[n]

    def display(self, fmt):
        return self.tmux("display", "-p", "-t", "e2e", fmt).strip()

    def wait_row(self, n, text, column=1):
        """Waits until row n shows text from column on; returns the rows."""
        def shown():
            rows = self.rows()
            if len(rows) > n and rows[n][column - 1:].startswith(text):
                return rows
            return None
        return poll(shown, f"row {n} to show {text!r}\n" + self.dump())

    def wait_screen(self, expected, what):
        """Waits until the rows given as {row: text} read exactly so."""
        def shown():
            rows = self.rows()
            if all(rows[n] == text.ljust(len(rows[n]))
                   for n, text in expected.items()):
                return rows
            return None
        try:
            return poll(shown, what)
        except Failure:
            rows = self.rows()
            for n, text in sorted(expected.items()):
                check_equal(rows[n], text.ljust(len(rows[n])),
                            f"{what}, row {n}")
            raise

    def dump(self):
        try:
            return "\n".join(f"{n:2}|{r}|" for n, r in enumerate(self.rows())
                             if n > 0)
        except Failure as e:
            return str(e)

    # Input and signals.

    def keys(self, *keys):
        self.tmux("send-keys", "-t", "e2e", *keys)

    def literal(self, text):
        self.tmux("send-keys", "-t", "e2e", "-l", text)

    def pid(self):
        return int(poll(lambda: (self._read("pid") or "").strip(),
                        "the program's pid"))

    def signal(self, number):
        os.kill(self.pid(), number)

    def resize(self, width, height):
        self.tmux("resize-window", "-t", "e2e", "-x", str(width),
                  "-y", str(height))

    def bells(self):
        return len(self._read("bells") or "")

    def wait_bells(self, count):
        poll(lambda: self.bells() >= count, f"{count} bell(s)")

    # The end.

    def ended(self):
        return self._read("status") is not None

    def wait_end(self):
        """Waits for the program to end; returns (status, stderr)."""
        poll(lambda: self.ended() and any(
            END_MARKER in r for r in self.rows()[1:]),
             "the program to end\n" + self.dump())
        return int(self._read("status")), self._read("stderr")

    def check_terminal_restored(self):
        check_equal(self._read("stty-after"), self._read("stty-before"),
                    "stty -g after the program")
        check_equal(self.display("#{alternate_on}"), "0",
                    "alternate screen after the program")
        check_equal(self.display("#{cursor_flag}"), "1",
                    "cursor shown after the program")

    def stdout_file(self):
        return self._read("stdout")


# The program's screens, as the user sees them.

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
    match = poll(row_23, "row 23 with date and clock\n" + pane.dump())
    check(match.group(1) in today_texts(), f"date {match.group(1)!r}")
    return rows, match.group(1), match.group(2)


def open_main_menu(pane):
    wait_title(pane)
    pane.keys("x")
    return wait_main_menu(pane)


def check_one_error_line(status, stderr, what):
    check_equal(status, 2, f"exit status {what}")
    lines = stderr.splitlines()
    check(len(lines) == 1 and lines[0].startswith("veldrak: "),
          f"one 'veldrak: ' line on stderr {what}, got {stderr!r}")


# Tests.

def test_help_version_and_bad_arguments():
    def run(*args):
        return subprocess.run([BINARY, *args], capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, timeout=TIMEOUT)
    version = run("--version")
    check_equal((version.returncode, version.stdout, version.stderr),
                (0, "VELDRAK 7.0\n", ""), "--version")
    help_ = run("--help")
    check_equal((help_.returncode, help_.stderr), (0, ""), "--help")
    check(help_.stdout.startswith("Usage: veldrak"), "--help starts with usage")
    for args in (["--bogus"], ["x"], ["--help", "--version"], ["-h"]):
        bad = run(*args)
        check_equal(bad.returncode, 2, f"exit status for {args}")
        check_equal(bad.stdout, "", f"stdout for {args}")
        check("Usage: veldrak" in bad.stderr, f"usage on stderr for {args}")


def test_not_a_terminal_exits_2_with_one_line():
    piped = subprocess.run([BINARY], capture_output=True, text=True,
                           stdin=subprocess.DEVNULL, timeout=TIMEOUT)
    check_equal(piped.stdout, "", "stdout with stdin on /dev/null")
    check_one_error_line(piped.returncode, piped.stderr,
                         "with stdin on /dev/null")
    # Inside a terminal with only stdout going to a file: no escape codes
    # in the file and the terminal untouched.
    with Pane(stdout_file=True) as pane:
        status, stderr = pane.wait_end()
        check_one_error_line(status, stderr, "with stdout to a file")
        check_equal(pane.stdout_file(), "", "the file stdout went to")
        pane.check_terminal_restored()
        check_equal(pane.row(1).rstrip(), END_MARKER, "screen left alone")


def test_unknown_terminal_type_exits_2_untouched():
    with Pane(env={"TERM": "no-such-terminal-type"}) as pane:
        status, stderr = pane.wait_end()
        check_one_error_line(status, stderr, "with an unknown TERM")
        check("no-such-terminal-type" in stderr, "message names the type")
        pane.check_terminal_restored()
        check_equal(pane.row(1).rstrip(), END_MARKER, "screen left alone")


def test_title_screen_then_main_menu():
    with Pane() as pane:
        wait_title(pane)
        check("\x1b[44m" in pane.tmux("capture-pane", "-p", "-e", "-t", "e2e"),
              "white on blue")
        pane.keys("x")
        _, _, clock = wait_main_menu(pane, clock=True)
        check_equal(pane.display("#{cursor_flag}"), "0", "cursor hidden")
        # The clock runs while no key is pressed, and tells the local time.
        changed = poll(lambda: (lambda m: m and m.group(2) != clock and m)(
            ROW_23.fullmatch(pane.row(23))), "the clock to change")
        shown = datetime.datetime.strptime(changed.group(2), "%H:%M:%S")
        now = datetime.datetime.now()
        gap = abs((now - now.replace(hour=shown.hour, minute=shown.minute,
                                     second=shown.second)).total_seconds())
        check(min(gap, 86400 - gap) <= 3, f"clock {changed.group(2)} vs {now}")
        check_equal(pane.bells(), 0, "bells before any wrong key")


def test_c_locale_still_draws_boxes():
    with Pane(env={"LC_ALL": "C", "LANG": "C"}) as pane:
        open_main_menu(pane)


def test_wrong_keys_beep_and_redraw_the_menu():
    with Pane() as pane:
        open_main_menu(pane)
        # Extended keys must reach the menu (and beep) rather than vanish.
        for n, key in enumerate(["q", "0", "Up", "F1", "C-Left", "C-End",
                                 "Home", "DC", "BSpace", "é"], start=1):
            if key == "é":
                pane.literal(key)
            else:
                pane.keys(key)
            pane.wait_bells(n)
            wait_main_menu(pane)
        check_equal(pane.bells(), 10, "one bell per wrong key")


FAREWELL_ROWS = {1: "", 22: "", 23: "", 24: " Press any key to exit", 25: ""}


def quit_cleanly(pane, key="Q"):
    """From the main menu through the farewell screen to a clean end."""
    pane.keys(key)
    pane.wait_screen(FAREWELL_ROWS, f"the farewell screen after {key}")
    pane.keys("x")
    status, stderr = pane.wait_end()
    check_equal((status, stderr), (0, ""), f"status, stderr after {key}")
    pane.check_terminal_restored()


def test_quit_keys_end_with_status_0():
    for key in ("Q", "Enter", "Escape"):
        with Pane() as pane:
            open_main_menu(pane)
            quit_cleanly(pane, key)


def test_signals_end_with_128_plus_n():
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT,
                   signal.SIGQUIT):
        with Pane() as pane:
            open_main_menu(pane)
            pane.signal(number)
            status, stderr = pane.wait_end()
            check_equal((status, stderr), (128 + number, ""),
                        f"status, stderr after {number.name}")
            pane.check_terminal_restored()


def test_crash_restores_the_terminal():
    for number in (signal.SIGSEGV, signal.SIGABRT):
        with Pane() as pane:
            open_main_menu(pane)
            pane.signal(number)
            status, _ = pane.wait_end()
            check_equal(status, 128 + number, f"status after {number.name}")
            pane.check_terminal_restored()


def test_resize_shows_notice_then_the_menu_again():
    with Pane() as pane:
        open_main_menu(pane)
        pane.resize(70, 20)
        pane.wait_row(1, "VELDRAK needs a terminal of at least 80 x 25; "
                      "this one is 70 x 20.")
        # Keys at the notice act on nothing.
        pane.keys("Q")
        pane.resize(80, 25)
        wait_main_menu(pane)
        check_equal(pane.bells(), 0, "bells")
        # A larger terminal shows the screen at its top left.
        pane.resize(100, 30)
        def top_left():
            rows = pane.rows()
            if len(rows) == 31 and all(
                    rows[n][:WIDTH] == text.ljust(WIDTH)
                    for n, text in MAIN_MENU.items()):
                return rows
            return None
        rows = poll(top_left, "the menu at the top left\n" + pane.dump())
        check(all(r[WIDTH:].strip() == "" for r in rows[1:]), "right blank")
        check(all(r.strip() == "" for r in rows[26:]), "bottom blank")
        pane.keys("Q")
        pane.wait_screen(FAREWELL_ROWS, "the farewell screen")


def test_started_too_small_then_grown():
    with Pane(width=70, height=20) as pane:
        pane.wait_row(1, "VELDRAK needs a terminal of at least 80 x 25; "
                      "this one is 70 x 20.")
        pane.resize(80, 25)
        wait_title(pane)


# The calculators, tried as a new user would: from start-up through the
# title and the main menu to the calculator, values typed at its prompts,
# the results read, and back to the main menu to quit.

def at(column, text):
    """A row whose text starts in the given column."""
    return " " * (column - 1) + text


def whole_screen(rows):
    """All rows, {row: text}; the rows not given are blank."""
    return {n: rows.get(n, "") for n in range(1, HEIGHT + 1)}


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
    check_equal(pane.bells(), 0, "bells")
    quit_cleanly(pane)


def press_until_end(pane):
    """Presses a key until the program ends. Keys typed before the pause
    ahead of the last key wait are discarded, so the first may be lost."""
    deadline = time.monotonic() + TIMEOUT
    while not pane.ended():
        check(time.monotonic() < deadline,
              "the program to end after a key\n" + pane.dump())
        pane.keys("x")
        retry = time.monotonic() + 0.1
        while not pane.ended() and time.monotonic() < retry:
            time.sleep(0.02)
    return pane.wait_end()


K_FACTOR_TITLE = {
    1: "                          ╔═════════════════════════╗",
    2: "                          ║   K-FACTOR CALCULATOR   ║",
    3: "                          ╚═════════════════════════╝",
}

K_FACTOR_SUB_MENU = {
    17: at(9, "           ╔═══════════════ SUB MENU ════════════════╗"),
    18: at(9, "           ║    <1>    New Angle                     ║"),
    19: at(9, "           ║    <2>    New Radius & Angle            ║"),
    20: at(9, "           ║    <3>    New Material, Radius & Angle  ║"),
    21: at(9, "           ║  <ENTER>  EXIT TO MAIN MENU             ║"),
    22: at(9, "           ╚═════════════════════════════════════════╝"),
}


def test_k_factor():
    with Pane() as pane:
        open_calculator(pane, "1", {
            **K_FACTOR_TITLE, 8: at(9, "    MATERIAL THICKNESS = ")})
        type_line(pane, 8, "    MATERIAL THICKNESS = ", "0.06")
        type_line(pane, 8, "           BEND RADIUS = ", "0.03")
        type_line(pane, 8, "            BEND ANGLE =  ", "45+75")
        inputs = {
            **K_FACTOR_TITLE, **K_FACTOR_SUB_MENU,
            8: at(9, "    MATERIAL THICKNESS =   0.0600"),
            9: at(9, "           BEND RADIUS =   0.0300"),
        }
        pane.wait_screen(whole_screen({
            **inputs,
            10: at(9, "            BEND ANGLE = 120.0000"),
            12: at(9, "              K-FACTOR =   0.1929"
                      "    X = 0.1559   X-(R+T) = 0.0659"),
            13: at(46, "Z = 0.1039"),
        }), "the K-factor of a 120 degree bend")
        # A new angle only; at 90 degrees no X, Z or X-(R+T).
        pane.keys("1")
        pane.wait_screen(whole_screen({
            **K_FACTOR_TITLE, 8: at(9, "            BEND ANGLE =  ")}),
            "the angle prompt alone")
        type_line(pane, 8, "            BEND ANGLE =  ", "90")
        pane.wait_screen(whole_screen({
            **inputs,
            10: at(9, "            BEND ANGLE =  90.0000"),
            12: at(9, "              K-FACTOR =   0.0909"),
        }), "the K-factor of a 90 degree bend")
        back_to_main_menu_and_quit(pane, "Escape")


def test_bend_allowance():
    title = {
        1: "                       ╔═══════════════════════════════╗",
        2: "                       ║   BEND ALLOWANCE CALCULATOR   ║",
        3: "                       ╚═══════════════════════════════╝",
    }
    with Pane() as pane:
        open_calculator(pane, "2", {
            **title, 8: at(9, "    MATERIAL THICKNESS = ")})
        type_line(pane, 8, "    MATERIAL THICKNESS = ", "1/16")
        type_line(pane, 8, "    INSIDE BEND RADIUS = ", "0.03")
        type_line(pane, 8, "    MOVING ANGLE OF BEND = ", "90")
        pane.wait_screen(whole_screen({
            **title,
            8: at(9, "   MATERIAL THICKNESS =   0.0625"),
            9: at(9, "   INSIDE BEND RADIUS =   0.0300"),
            10: at(9, " MOVING ANGLE OF BEND =  90.0000"),
            12: at(9, "       BEND ALLOWANCE =   0.0910"),
            17: at(7, "      ╔══════════════════════ SUB MENU ═══════════════════════╗"),
            18: at(7, "      ║    <1>    New Moving Angle                            ║"),
            19: at(7, "      ║    <2>    New Inside Radius & Moving Angle            ║"),
            20: at(7, "      ║    <3>    New Material, Inside Radius & Moving Angle  ║"),
            21: at(7, "      ║  <ENTER>  EXIT TO MAIN MENU                           ║"),
            22: at(7, "      ╚═══════════════════════════════════════════════════════╝"),
        }), "the bend allowance")
        back_to_main_menu_and_quit(pane, "Enter")


def test_radius():
    title = {
        1: "                             ╔══════════════════════╗",
        2: "                             ║  RADIUS CALCULATION  ║",
        3: "                             ╚══════════════════════╝",
        4: "             NOTE: This calculation will work only with 90° K-FACTORS",
    }
    k_prompt = "          90° K-FACTOR = "
    with Pane() as pane:
        open_calculator(pane, "3", {
            **title, 8: at(9, "    MATERIAL THICKNESS = ")})
        type_line(pane, 8, "    MATERIAL THICKNESS = ", "0.06")
        # The K-factor takes a plain number only.
        type_line(pane, 8, k_prompt, "1/8")
        pane.wait_screen(whole_screen({
            **title,
            8: at(9, k_prompt + "1/8"),
            10: "Redo from start",
            11: k_prompt,
        }), "the fraction refused")
        type_line(pane, 11, k_prompt, "0.0909", column=1)
        pane.wait_screen(whole_screen({
            **title,
            9: at(11, "   MATERIAL THICKNESS =  0.0600"),
            10: at(11, "   90 DEGREE K-FACTOR =  0.0909"),
            12: at(11, "          BEND RADIUS =  0.0300"),
            19: at(7, "               ╔═════════════ SUB MENU ═════════════╗"),
            20: at(7, "               ║       <1>    Restart               ║"),
            21: at(7, "               ║     <ENTER>  EXIT TO MAIN MENU     ║"),
            22: at(7, "               ╚════════════════════════════════════╝"),
        }), "the bend radius")
        back_to_main_menu_and_quit(pane, "Enter")


COUNTERSINK_TITLE = {
    1: "                       ╔══════════════════════════════╗",
    2: "                       ║   CSK THRU-HOLE CALCULATOR   ║",
    3: "                       ╚══════════════════════════════╝",
}


def test_countersink():
    with Pane() as pane:
        open_calculator(pane, "6", {
            **COUNTERSINK_TITLE, 8: at(9, "  ENTER MATERIAL THICKNESS  ")})
        type_line(pane, 8, "  ENTER MATERIAL THICKNESS  ", "1/8")
        type_line(pane, 8, "  ENTER INCLUDED ANGLE OF COUNTERSINK  ", "82")
        type_line(pane, 8, "  ENTER COUNTERSINK DIAMETER  ", "0.5")
        pane.wait_screen(whole_screen({
            **COUNTERSINK_TITLE,
            8: at(3, "           MATERIAL THICKNESS =   0.1250"),
            9: at(3, "         COUNTERSINK DIAMETER =   0.5000"),
            10: at(3, "INCLUDED ANGLE OF COUNTERSINK =  82.0000"),
            12: at(3, "        MINIMUM THRU DIAMETER =   0.2827"),
            17: at(7, "       ╔═════════════════════ SUB MENU ══════════════════════╗"),
            18: at(7, "       ║    <1>    New Diameter                              ║"),
            19: at(7, "       ║    <2>    New Diameter & Angle                      ║"),
            20: at(7, "       ║    <3>    New Material Thickness, Diameter & Angle  ║"),
            21: at(7, "       ║  <ENTER>  EXIT TO MAIN MENU                         ║"),
            22: at(7, "       ╚═════════════════════════════════════════════════════╝"),
        }), "the minimum thru diameter")
        back_to_main_menu_and_quit(pane, "Escape")


def test_perforated_open_area():
    title = {
        1: "                          ╔══════════════════════════╗",
        2: "                          ║   PERFORATED OPEN AREA   ║",
        3: "                          ╚══════════════════════════╝",
    }
    empty = "                     ║                                     ║"
    pattern_menu = whole_screen({
        **title,
        6: "                               ╔═════════════════╗",
        7: "                     ╔═════════╣ TYPE OF PATTERN ╠═════════╗",
        8: "                     ║         ╚═════════════════╝         ║",
        9: empty,
        10: "                     ║        <1>    Square                ║",
        11: "                     ║        <2>    Staggered             ║",
        12: empty,
        13: "                     ║      <ENTER>  EXIT TO MAIN MENU     ║",
        14: empty,
        15: "                     ╚═════════════════════════════════════╝",
    })
    square = {
        **title,
        5: "                              ╔══════════════════╗",
        6: "                              ║  SQUARE PATTERN  ║",
        7: "                              ╚══════════════════╝",
    }
    staggered = {
        **title,
        5: "                             ╔═════════════════════╗",
        6: "                             ║  STAGGERED PATTERN  ║",
        7: "                             ╚═════════════════════╝",
    }
    diameter = "                     HOLE DIAMETER = "
    distance = "            DISTANCE BETWEEN HOLES = "
    press_any_key = at(3, "  PRESS ANY KEY TO CONTINUE...")
    with Pane() as pane:
        open_calculator(pane, "7", pattern_menu)
        pane.keys("1")
        pane.wait_screen(whole_screen({**square, 12: diameter}),
                         "the square pattern's first prompt")
        type_line(pane, 12, diameter, "0.25", column=1)
        type_line(pane, 14, distance, "0.5", column=1)
        pane.wait_screen(whole_screen({
            **square,
            12: diameter + " 0.2500",
            14: distance + " 0.5000",
            19: "                         OPEN AREA = 19.63%",
            23: press_any_key,
        }), "the square open area")
        pane.keys("x")
        pane.wait_screen(pattern_menu, "the pattern menu again")
        pane.keys("2")
        pane.wait_screen(whole_screen({**staggered, 12: diameter}),
                         "the staggered pattern's first prompt")
        type_line(pane, 12, diameter, "1/4", column=1)
        type_line(pane, 14, distance, "0.5", column=1)
        # The entries stay as they were typed.
        pane.wait_screen(whole_screen({
            **staggered,
            12: diameter + "1/4",
            14: distance + "0.5",
            18: "                         OPEN AREA =  22.67%",
            23: press_any_key,
        }), "the staggered open area")
        # ESC here only continues, to the pattern menu.
        pane.keys("Escape")
        pane.wait_screen(pattern_menu, "the pattern menu after ESC")
        back_to_main_menu_and_quit(pane, "Escape")


def test_metric_converter():
    def prompt_screen(results):
        return whole_screen({
            1: "                       ╔══════════════════════════════╗",
            2: "                       ║   METRIC TO U.S. CONVERTER   ║",
            3: "                       ╚══════════════════════════════╝",
            8: at(9, "  ENTER METRIC VALUE "),
            21: at(5, "                     OR PRESS <ENTER> TO EXIT"),
            **results,
        })
    with Pane() as pane:
        open_calculator(pane, "8", prompt_screen({}))
        type_line(pane, 8, "  ENTER METRIC VALUE ", "25.4")
        pane.wait_screen(prompt_screen({
            10: at(9, "           METRIC VALUE =    25.4000"),
            11: at(9, "               US VALUE =     1.0000"),
        }), "25.4 mm in inches")
        # The last result stays while the next value is typed.
        type_line(pane, 8, "  ENTER METRIC VALUE ", "2*25.4")
        pane.wait_screen(prompt_screen({
            10: at(9, "           METRIC VALUE =    50.8000"),
            11: at(9, "               US VALUE =     2.0000"),
        }), "50.8 mm in inches")
        type_line(pane, 8, "  ENTER METRIC VALUE ", "")
        wait_main_menu(pane)
        check_equal(pane.bells(), 0, "bells")
        quit_cleanly(pane)


def test_gauge_table():
    def line(gauge, steel, aluminum, stainless):
        return "             │" + "│".join(
            cell.ljust(width) for cell, width in (
                (gauge, 11), (steel, 14), (aluminum, 13), (stainless, 13))
        ) + "│"
    # Gauge cells as shown, single digits one blank further right.
    gauges = [
        ("    28", "    .0149", "    ----", "    ----"),
        ("    26", "    .0179", "    .016", "    .020"),
        ("    24", "    .0239", "    .020", "    .025"),
        ("    22", "    .0299", "    .025", "    .032"),
        ("    20", "    .0359", "    .032", "    .036"),
        ("    18", "    .0478", "    .040", "    .050"),
        ("    16", "    .0598", "    .050", "    .060"),
        ("    14", "    .0747", "    .063", "    .075"),
        ("    13", "    .0897", "    ----", "    .090"),
        ("    12", "    .1046", "    .080", "    .105"),
        ("    11", "    .1196", "    .090", "    .120"),
        ("    10", "    .1345", "    .100", "    .135"),
        ("    1/8", "    -----", "    .125", "    ----"),
        ("     8", "    .1644", "    ----", "    .172"),
        ("     7", "    .1800", "    ----", "    ----"),
        ("    3/16", "    .1900", "    .190", "    .190"),
        ("    1/4", "    .2500", "    .250", "    ----"),
    ]
    table = {
        2: "                                   GAUGE TABLE",
        3: "             ╒═══════════╤══════════════╤═════════════╤═════════════╕",
        4: "             │   GAUGE   │    STEEL     │  ALUMINUM   │  STAINLESS  │",
        5: "             ╞═══════════╪══════════════╪═════════════╪═════════════╡",
        23: "             └───────────┴──────────────┴─────────────┴─────────────┘",
        24: "  PRESS ANY KEY TO CONTINUE...",
    }
    table.update({6 + n: line(*cells) for n, cells in enumerate(gauges)})
    check_equal(table[6], "             │    28     │    .0149     │"
                "    ----     │    ----     │", "row 6 as built")
    check_equal(table[18], "             │    1/8    │    -----     │"
                "    .125     │    ----     │", "row 18 as built")
    with Pane() as pane:
        open_calculator(pane, "9", table)
        back_to_main_menu_and_quit(pane, "Escape")


FAULT_LINE = re.compile(r"Division by zero in module VELDRAK  at address "
                        r"[0-9A-F]{4}:[0-9A-F]{4} *")


def test_division_by_zero_ends_with_the_fault_report():
    with Pane() as pane:
        open_calculator(pane, "6", {
            **COUNTERSINK_TITLE, 8: at(9, "  ENTER MATERIAL THICKNESS  ")})
        type_line(pane, 8, "  ENTER MATERIAL THICKNESS  ", "8/0")
        rows = whole_screen({
            **COUNTERSINK_TITLE,
            8: at(9, "  ENTER MATERIAL THICKNESS  8/0"),
            12: "Hit any key to return to system",
        })
        del rows[10]
        pane.wait_screen(rows, "the fault report")
        poll(lambda: FAULT_LINE.fullmatch(pane.row(10)),
             "the fault line on row 10\n" + pane.dump())
        status, stderr = press_until_end(pane)
        check_equal((status, stderr), (1, ""), "status, stderr after the fault")
        pane.check_terminal_restored()


def test_ctrl_c_while_typing_ends_with_break():
    with Pane() as pane:
        open_calculator(pane, "1", {
            **K_FACTOR_TITLE, 8: at(9, "    MATERIAL THICKNESS = ")})
        type_line(pane, 8, "    MATERIAL THICKNESS = ", "0.06")
        type_line(pane, 8, "           BEND RADIUS = ", "0.03")
        pane.wait_screen({8: at(9, "            BEND ANGLE =  ")},
                         "the angle prompt")
        pane.literal("12")
        pane.wait_screen({8: at(9, "            BEND ANGLE =  12")}, "12 typed")
        pane.keys("C-c")
        pane.wait_screen(whole_screen({
            **K_FACTOR_TITLE,
            8: at(9, "            BEND ANGLE =  12*Break*"),
            9: "Hit any key to return to system",
        }), "the break report")
        status, stderr = press_until_end(pane)
        check_equal((status, stderr), (130, ""), "status, stderr after Ctrl+C")
        pane.check_terminal_restored()


def pty_output(fd, quiet):
    """Everything the program writes until `quiet` seconds pass silently."""
    out = b""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if not select.select([fd], [], [], quiet)[0]:
            return out
        try:
            data = os.read(fd, 65536)
        except OSError:
            return out
        if not data:
            return out
        out += data
    raise Failure("the program never stopped writing")


def test_wrong_key_sends_only_the_bell():
    """Bytes, not the screen: the real terminal gets the bell and nothing
    else, in a pseudo-terminal of each type."""
    for term in ("xterm-256color", "tmux-256color"):
        pid, fd = pty.fork()
        if pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ,
                        struct.pack("HHHH", HEIGHT, WIDTH, 0, 0))
            env = {k: v for k, v in os.environ.items() if k != "ESCDELAY"}
            env.update(TERM=term, LANG="C.UTF-8", LC_ALL="C.UTF-8")
            os.execve(BINARY, [BINARY], env)
        try:
            check(b"Press any key" in pty_output(fd, 0.3), "the title screen")
            os.write(fd, b" ")
            check(b"MAIN MENU" in pty_output(fd, 0.3), "the main menu")
            for _ in range(5):
                # The clock changes on the half second; a try that spans
                # such a change does not count.
                started = time.time()
                os.write(fd, b"x")
                answer = pty_output(fd, 0.2)
                if int(time.time() - 0.5) == int(started - 0.5):
                    break
            check_equal(answer, b"\x07", f"bytes for a wrong key ({term})")
        finally:
            os.kill(pid, signal.SIGTERM)
            pty_output(fd, 0.1)
            os.waitpid(pid, 0)
            os.close(fd)


TESTS = [value for name, value in list(globals().items())
         if name.startswith("test_")]


def main(argv):
    global BINARY
    if len(argv) < 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    BINARY = os.path.abspath(argv[1])
    filters = argv[2:]
    passed = failed = 0
    for test in TESTS:
        name = test.__name__[len("test_"):]
        if filters and not any(f in name for f in filters):
            continue
        started = time.monotonic()
        try:
            test()
        except Failure as e:
            failed += 1
            print(f"FAIL {name}: {e}")
        except Exception:
            failed += 1
            print(f"FAIL {name}: {traceback.format_exc()}")
        else:
            passed += 1
            print(f"ok   {name} ({time.monotonic() - started:.1f} s)")
        sys.stdout.flush()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
