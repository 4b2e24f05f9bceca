#!/usr/bin/env python3
"""Terminal benchmark: the real veldrak binary in an 80x25 pseudo-terminal,
measured from outside beside `dialog` and beside the byte-echo floor (a
small C program that only reads a byte and writes it back, built here), the
three alternating run by run; then the work per key counted, once: the
instructions under callgrind and the system calls under strace.

Usage: run.py PATH-TO-VELDRAK

Environment (defaults in brackets):
  VELDRAK_BENCH_RUNS   runs per program and terminal type [5]
  VELDRAK_BENCH_IDLE   seconds of each idle measurement window [20]
  VELDRAK_BENCH_KEYS   keys per latency figure [50]
  VELDRAK_BENCH_TERMS  terminal types, blank-separated
                       [xterm-256color tmux-256color]
  VELDRAK_BENCH_DIALOG the dialog program ["dialog"]; "none" skips it
  VELDRAK_BENCH_COUNTS "0" skips the counted section

Every figure is the median over the runs with [minimum-maximum]; the ratio
columns are VELDRAK / dialog and VELDRAK / floor per run. Latencies are
from writing a key to the first byte that comes back, with all earlier
output read first; the main menu's clock changes on the half second and
keys are sent well away from that change, so no clock byte is mistaken for
an answer. Both programs get the same kinds of keys: a digit, Backspace and
an arrow in an entry field; a key the menu does not take.
"""

import fcntl
import math
import os
import pty
import select
import shutil
import signal
import statistics
import struct
import sys
import subprocess
import tempfile
import termios
import time
from concurrent.futures import ThreadPoolExecutor

ROWS, COLUMNS = 25, 80
QUIET = 0.25  # seconds without output that end a screen
KEY_QUIET = 0.08  # the same after one key
TIMEOUT = 10.0

ESC = b"\x1b"
DOWN, UP = b"\x1bOB", b"\x1bOA"
LEFT, RIGHT = b"\x1bOD", b"\x1bOC"
BACKSPACE = b"\x7f"
PASTE = 100_000  # characters of the paste, past a field of 255

DIALOG_MENU = [
    "--menu", "MAIN MENU", "20", "60", "10",
    "1", "K-Factor", "2", "Bend Allowance", "3", "Radius",
    "4", "Part Size Development", "5", "Trigonometry",
    "6", "Countersink Thru-Hole", "7", "Perforated Open Area",
    "8", "Convert Millimeter to Inch", "9", "Gauge Table", "Q", "Quit",
]
DIALOG_INPUT = ["--inputbox", "MATERIAL THICKNESS", "10", "40"]


def env_number(name, default):
    value = os.environ.get(name)
    return type(default)(value) if value else default


def program_env(term):
    env = {k: v for k, v in os.environ.items()
           if k not in ("ESCDELAY", "TMUX", "LINES", "COLUMNS")}
    env.update(TERM=term, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    return env


class Session:
    """One program in its own 80x25 pty, with its output timed."""

    def __init__(self, argv, term):
        env = program_env(term)
        self.start = time.monotonic()
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            try:
                fcntl.ioctl(0, termios.TIOCSWINSZ,
                            struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
                os.execvpe(argv[0], argv, env)
            finally:
                os._exit(127)
        self.output = bytearray()
        self.closed = False

    def read(self, timeout):
        """Output arriving within timeout, or b"" (also at the end)."""
        if self.closed:
            return b""
        ready, _, _ = select.select([self.fd], [], [], max(timeout, 0))
        if not ready:
            return b""
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            data = b""
        if not data:
            self.closed = True
        self.output += data
        return data

    def drain(self):
        """Reads whatever output is already waiting."""
        while self.read(0):
            pass

    def until_quiet(self, quiet=QUIET):
        """Reads until `quiet` passes without output: (bytes, last time)."""
        total, last = 0, None
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            data = self.read(quiet)
            if not data:
                break
            total += len(data)
            last = time.monotonic()
        return total, last

    def key(self, key, quiet=KEY_QUIET, answer=TIMEOUT):
        """Sends one key after reading all earlier output: (seconds to the
        first byte back, bytes back); (None, 0) without an answer."""
        self.drain()
        sent = time.monotonic()
        os.write(self.fd, key)
        first = self.read(answer)
        if not first:
            return None, 0
        latency = time.monotonic() - sent
        more, _ = self.until_quiet(quiet)
        return latency, len(first) + more

    def keys(self, key, count, quiet=KEY_QUIET, clock=False, answer=TIMEOUT):
        """Latencies, byte counts and CPU seconds of `count` presses of
        `key` (a function of the press number, or bytes)."""
        latencies, sizes = [], []
        cpu = cpu_ns(self.pid)
        for i in range(count):
            if clock:
                away_from_clock()
            latency, size = self.key(key(i) if callable(key) else key, quiet,
                                     answer)
            if latency is not None:
                latencies.append(latency)
            sizes.append(size)
        cpu = (cpu_ns(self.pid) - cpu) / 1e9 / count
        return latencies, sizes, cpu

    def idle(self, seconds):
        """CPU share, bytes, wake-ups and writes per second while nobody
        types."""
        self.until_quiet()
        cpu0, wakes0 = cpu_ns(self.pid), wake_ups(self.pid)
        writes0 = io_writes(self.pid)
        start, total = time.monotonic(), 0
        while (left := start + seconds - time.monotonic()) > 0:
            total += len(self.read(left))
        elapsed = time.monotonic() - start
        cpu1, wakes1 = cpu_ns(self.pid), wake_ups(self.pid)
        return {
            "cpu": 100.0 * (cpu1 - cpu0) / (elapsed * 1e9),
            "bytes": total / elapsed,
            "wakes": (wakes1 - wakes0) / elapsed,
            "writes": (io_writes(self.pid) - writes0) / elapsed,
        }

    def paste(self, text):
        """Writes a paste at once: (seconds until the answer is over, writes
        the program made for it)."""
        self.drain()
        writes = io_writes(self.pid)
        sent = last = time.monotonic()
        view = memoryview(text)
        while view:
            _, ready, _ = select.select([self.fd], [self.fd], [], TIMEOUT)
            if ready:
                view = view[os.write(self.fd, view[:4096]):]
            if self.read(0):
                last = time.monotonic()
        _, quiet_last = self.until_quiet(QUIET)
        return (quiet_last or last) - sent, io_writes(self.pid) - writes

    def memory(self):
        status = proc_fields(self.pid, "status")
        rollup = proc_fields(self.pid, "smaps_rollup")
        return {
            "hwm": status["VmHWM"],
            "dirty": rollup["Private_Dirty"],
            "anonymous": rollup["Anonymous"],
        }

    def close(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.wait()

    def wait(self):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            self.read(0.05)
            pid, _ = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                break
        else:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
        os.close(self.fd)


def cpu_ns(pid):
    with open(f"/proc/{pid}/schedstat") as f:
        return int(f.read().split()[0])


def wake_ups(pid):
    return proc_fields(pid, "status")["voluntary_ctxt_switches"]


def io_writes(pid):
    return proc_fields(pid, "io")["syscw"]


def proc_fields(pid, name):
    fields = {}
    with open(f"/proc/{pid}/{name}") as f:
        for line in f:
            key, _, value = line.partition(":")
            parts = value.split()
            if parts and parts[0].isdigit():
                fields[key] = int(parts[0])
    return fields


def away_from_clock():
    """Waits until the clock's next change (on the half second) is at least
    0.6 s away."""
    fraction = (time.time() - 0.5) % 1.0
    if fraction > 0.4:
        time.sleep(1.02 - fraction)


def ms(seconds_list, pick):
    return pick(seconds_list) * 1000.0 if seconds_list else float("nan")


def latency_figures(r, name, latencies, cpu=None):
    r[name + "_med"] = ms(latencies, statistics.median)
    r[name + "_max"] = ms(latencies, max)
    if cpu is not None:
        r[name + "_cpu"] = cpu * 1e6


def field_keys(s, r, count):
    """A digit, Backspace and an arrow in an entry field that starts empty;
    the field is empty again after."""
    lat, _, cpu = s.keys(b"1", count)
    latency_figures(r, "digit", lat, cpu)
    s.keys(b"1", 1)
    lat, _, cpu = s.keys(BACKSPACE, 1)
    backspaces = list(lat)
    for _ in range(count - 1):
        s.keys(b"1", 1)
        lat, _, _ = s.keys(BACKSPACE, 1)
        backspaces += lat
    latency_figures(r, "backspace", backspaces)
    lat, _, cpu = s.keys(lambda i: LEFT if i % 2 == 0 else RIGHT, count)
    latency_figures(r, "arrow", lat, cpu)
    for _ in range(count):  # the field as it was
        s.keys(BACKSPACE, 1)


def measure_veldrak(binary, term, idle, count):
    s = Session([binary], term)
    try:
        r = {}
        size, last = s.until_quiet()
        r["title_ms"], r["title_bytes"] = (last - s.start) * 1000, size
        r["title_idle"] = s.idle(idle)

        away_from_clock()
        sent = time.monotonic()
        os.write(s.fd, b" ")
        size, last = s.until_quiet()
        r["menu_ms"] = r["title_ms"] + (last - sent) * 1000
        r["menu_bytes"] = size
        r["menu_idle"] = s.idle(idle)

        lat, sizes, cpu = s.keys(b"x", count, clock=True)
        latency_figures(r, "wrong", lat, cpu)
        r["wrong_bytes"] = statistics.median(sizes)
        r["memory"] = s.memory()

        away_from_clock()
        _, r["kfactor_bytes"] = s.key(b"1", QUIET)
        field_keys(s, r, count)
        escs = []
        for _ in range(count):
            s.keys(b"1", 1)
            latency, _ = s.key(ESC)  # erases the digit again
            escs.append(latency)
        latency_figures(r, "esc", escs)
        r["paste_s"], r["paste_writes"] = s.paste(b"1" * PASTE)
        s.keys(ESC, 1)

        entry = sum(s.key(bytes([c]))[1] for c in b"0.0625")
        entry += s.key(b"\r", QUIET)[1]
        r["entry_bytes"] = entry
        return r
    finally:
        s.close()


def measure_dialog(dialog, term, idle, count, esc_count):
    r = {}
    s = Session([dialog] + DIALOG_MENU, term)
    try:
        size, last = s.until_quiet()
        r["menu_ms"] = (last - s.start) * 1000
        r["menu_bytes"] = size
        r["menu_idle"] = s.idle(idle)
        # dialog ignores a wrong key silently: it has no latency.
        _, sizes, _ = s.keys(b"x", 3, answer=0.5)
        r["wrong_bytes"] = statistics.median(sizes)
        lat, _, cpu = s.keys(lambda i: DOWN if i % 2 == 0 else UP, count)
        latency_figures(r, "menu_arrow", lat, cpu)
        r["memory"] = s.memory()
    finally:
        s.close()

    s = Session([dialog] + DIALOG_INPUT, term)
    try:
        s.until_quiet()
        field_keys(s, r, count)
        r["paste_s"], r["paste_writes"] = s.paste(b"1" * PASTE)
    finally:
        s.close()

    escs = []
    for _ in range(esc_count):  # ESC ends dialog: one start per key
        s = Session([dialog] + DIALOG_INPUT, term)
        try:
            s.until_quiet()
            latency, _ = s.key(ESC)
            escs.append(latency)
        finally:
            s.close()
    latency_figures(r, "esc", escs)
    return r


def measure_floor(floor, term, count):
    """The byte-echo floor: every kind of key costs it the same."""
    r = {}
    s = Session([floor], term)
    try:
        s.until_quiet(0.05)
        lat, _, cpu = s.keys(b"1", count)
        for name in ("wrong", "digit", "backspace", "arrow", "menu_arrow"):
            latency_figures(r, name, lat, cpu)
        r["paste_s"], r["paste_writes"] = s.paste(b"1" * PASTE)
        r["memory"] = s.memory()
    finally:
        s.close()
    return r


def build_floor(folder):
    """Compiles the byte-echo floor next to the binary; its path."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                          "echo_floor.c")
    floor = os.path.join(folder, "echo_floor")
    compiler = shutil.which("cc") or shutil.which("gcc") or "cc"
    subprocess.run([compiler, "-O2", "-o", floor, source], check=True)
    return floor


def start_up_us(commands, runs=200):
    """Median wall time of a whole start and exit of each command, in
    microseconds, the commands taking turns so that a change of the
    machine's speed meets them all alike."""
    times = {label: [] for label, _ in commands}
    with open(os.devnull, "wb") as null:
        for i in range(runs + 10):
            for label, argv in commands:
                started = time.perf_counter()
                subprocess.run(argv, stdout=null, stderr=null, stdin=null)
                if i >= 10:
                    times[label].append(time.perf_counter() - started)
    return {label: statistics.median(t) * 1e6 for label, t in times.items()}


# (label, how to get the figure from one run's results, target, unit format)
ROWS_SHOWN = [
    ("first title screen, ms", lambda r: r.get("title_ms"), "", "%.1f"),
    ("first title screen, bytes", lambda r: r.get("title_bytes"), "", "%.0f"),
    ("first main menu, ms", lambda r: r.get("menu_ms"), "", "%.1f"),
    ("first main menu, bytes", lambda r: r.get("menu_bytes"), "", "%.0f"),
    ("idle main menu, % of a core", lambda r: r.get("menu_idle", {}).get("cpu"), "<= 0.02", "%.4f"),
    ("idle main menu, bytes/s", lambda r: r.get("menu_idle", {}).get("bytes"), "<= 20", "%.1f"),
    ("idle main menu, wake-ups/s", lambda r: r.get("menu_idle", {}).get("wakes"), "<= 1", "%.2f"),
    ("idle main menu, writes/s (ticks)", lambda r: r.get("menu_idle", {}).get("writes"), "<= 1", "%.2f"),
    ("idle title, % of a core", lambda r: r.get("title_idle", {}).get("cpu"), "", "%.4f"),
    ("idle title, wake-ups/s", lambda r: r.get("title_idle", {}).get("wakes"), "0", "%.2f"),
    ("wrong key at menu -> byte, median ms", lambda r: r.get("wrong_med"), "floor <= 1.25", "%.3f"),
    ("wrong key at menu -> byte, max ms", lambda r: r.get("wrong_max"), "", "%.3f"),
    ("wrong key at menu, CPU us", lambda r: r.get("wrong_cpu"), "", "%.0f"),
    ("arrow at menu -> byte, median ms", lambda r: r.get("menu_arrow_med"), "", "%.3f"),
    ("digit in field -> byte, median ms", lambda r: r.get("digit_med"), "floor <= 1.25", "%.3f"),
    ("digit in field -> byte, max ms", lambda r: r.get("digit_max"), "", "%.3f"),
    ("digit in field, CPU us", lambda r: r.get("digit_cpu"), "", "%.0f"),
    ("Backspace in field -> byte, median ms", lambda r: r.get("backspace_med"), "floor <= 1.25", "%.3f"),
    ("arrow in field -> byte, median ms", lambda r: r.get("arrow_med"), "floor <= 1.25", "%.3f"),
    ("arrow in field, CPU us", lambda r: r.get("arrow_cpu"), "", "%.0f"),
    ("lone ESC in field -> byte, median ms", lambda r: r.get("esc_med"), "ratio <= 0.8", "%.1f"),
    ("wrong key at menu, bytes", lambda r: r.get("wrong_bytes"), "", "%.0f"),
    ("main menu -> K-factor screen, bytes", lambda r: r.get("kfactor_bytes"), "", "%.0f"),
    ("one entry and ENTER, bytes", lambda r: r.get("entry_bytes"), "", "%.0f"),
    (f"paste of {PASTE} into the field, ms", lambda r: none_or(r.get("paste_s"), 1000), "", "%.0f"),
    (f"paste of {PASTE} into the field, writes", lambda r: r.get("paste_writes"), "", "%.0f"),
    ("peak resident (VmHWM), kB", lambda r: r.get("memory", {}).get("hwm"), "", "%.0f"),
    ("private dirty, kB", lambda r: r.get("memory", {}).get("dirty"), "ratio <= 1.0", "%.0f"),
    ("anonymous, kB", lambda r: r.get("memory", {}).get("anonymous"), "", "%.0f"),
]


def none_or(value, factor):
    return None if value is None else value * factor


def spread(values, fmt):
    values = [v for v in values if v is not None and not math.isnan(v)]
    if not values:
        return "-"
    med = statistics.median(values)
    if min(values) == max(values):
        return fmt % med
    return f"{fmt % med} [{fmt % min(values)}-{fmt % max(values)}]"


def ratios(ours, theirs):
    return [a / b for a, b in zip(ours, theirs)
            if a is not None and b not in (None, 0)
            and not math.isnan(a) and not math.isnan(b)]


def verdict(target, ours, to_dialog, to_floor):
    """Whether the median meets the target: "<= x", "ratio <= x" (to
    dialog), "floor <= x" or "x"."""
    if not target:
        return ""
    values = (to_dialog if target.startswith("ratio") else
              to_floor if target.startswith("floor") else ours)
    values = [v for v in values if v is not None and not math.isnan(v)]
    if not values:
        return ""
    med, limit = statistics.median(values), float(target.split()[-1])
    met = med <= limit if "<=" in target else med == limit
    return "met" if met else "MISSED"


def print_table(term, ours, theirs, floors):
    print(f"\n{term}, {len(ours)} runs: median [min-max]")
    header = ("figure", "VELDRAK", "dialog", "floor", "/dialog", "/floor",
              "target", "")
    widths = (40, 24, 24, 22, 17, 17, 13, 6)
    line = lambda cells: "  ".join(c.ljust(w) for c, w in zip(cells, widths))
    print(line(header).rstrip())
    print(line(["-" * w for w in widths]))
    for label, get, target, fmt in ROWS_SHOWN:
        v = [get(r) for r in ours]
        d = [get(r) for r in theirs]
        f = [get(r) for r in floors]
        to_dialog, to_floor = ratios(v, d), ratios(v, f)
        print(line([label, spread(v, fmt), spread(d, fmt), spread(f, fmt),
                    spread(to_dialog, "%.2f"), spread(to_floor, "%.2f"),
                    target, verdict(target, v, to_dialog, to_floor)]).rstrip())


# The counted section: each scripted session is run twice, once with the
# keys and once without, for the same time; the difference per key is what
# the key costs. Instructions come from callgrind ("program" is the
# program's own binary, the C++ runtime too where it is linked in; "all"
# adds curses, the C library and the loader), system calls from strace.

SETTLE = 1.5  # seconds after each set-up key


def self_cost_by_object(path):
    """Instructions (self cost) per object file of a callgrind output."""
    names, totals = {}, {}
    current, skip, events = None, False, 1
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("positions:"):
                events = len(line.split()) - 1
                continue
            if line.startswith(("ob=", "cob=")):
                kind, _, rest = line.partition("=")
                index, _, name = rest.strip().partition(" ")
                if name:
                    names[index] = name
                if kind == "ob":
                    current = names.get(index, index)
                continue
            if line.startswith("calls="):
                skip = True
                continue
            if line[:1].isdigit() or line[:1] in "+-*":
                if skip:
                    skip = False
                    continue
                parts = line.split()
                if len(parts) > events:
                    totals[current] = totals.get(current, 0) + int(parts[events])
    return totals


def run_script(argv, term, setup, keys, seconds, tool, folder, name):
    """Runs argv under the tool ("callgrind" or "strace") in a pty: the
    set-up keys, then the keys, until `seconds` after the set-up; returns
    the tool's output file."""
    out = os.path.join(folder, name)
    if tool == "callgrind":
        wrapped = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out]
    else:
        wrapped = ["strace", "-f", "-o", out]
    s = Session(wrapped + argv, term)
    try:
        s.until_quiet(1.0)
        for key in setup:
            os.write(s.fd, key)
            s.until_quiet(SETTLE)
        end = time.monotonic() + seconds
        for key in keys:
            s.drain()
            os.write(s.fd, key)
            s.read(1.0)
            s.until_quiet(0.05)
        while (left := end - time.monotonic()) > 0:
            s.read(left)
    finally:
        s.close()
    return out


def count_calls(path):
    """System calls in an strace output: (all, writes to standard output)."""
    calls = writes = 0
    with open(path, errors="replace") as f:
        for line in f:
            if "(" not in line or line.split()[1].startswith(("---", "+++")):
                continue
            calls += 1
            if line.split()[1].startswith("write("):
                writes += 1
    return calls, writes


def counted(argv, term, setup, keys, seconds, folder, name):
    """Per key: instructions of the program's binary and of all, system
    calls and writes."""
    base = os.path.basename(argv[0])
    jobs = {}
    with ThreadPoolExecutor(max_workers=4) as pool:
        for tool in ("callgrind", "strace"):
            for label, script in (("with", keys), ("without", [])):
                jobs[tool, label] = pool.submit(
                    run_script, argv, term, setup, script, seconds, tool,
                    folder, f"{name}.{label}.{tool}")
    with_ = self_cost_by_object(jobs["callgrind", "with"].result())
    without = self_cost_by_object(jobs["callgrind", "without"].result())
    own = lambda t: sum(v for k, v in t.items() if k and k.endswith(base))
    n = len(keys)
    calls_with = count_calls(jobs["strace", "with"].result())
    calls_without = count_calls(jobs["strace", "without"].result())
    return {
        "program": (own(with_) - own(without)) / n,
        "all": (sum(with_.values()) - sum(without.values())) / n,
        "calls": (calls_with[0] - calls_without[0]) / n,
        "writes": (calls_with[1] - calls_without[1]) / n,
    }


def counted_tick(argv, term, setup, seconds, folder, name):
    """Per clock tick (a second at the main menu)."""
    results = {}
    with ThreadPoolExecutor(max_workers=4) as pool:
        jobs = {(tool, t): pool.submit(run_script, argv, term, setup, [], t,
                                       tool, folder, f"{name}.{t}.{tool}")
                for tool in ("callgrind", "strace") for t in (2, 2 + seconds)}
    for tool in ("callgrind", "strace"):
        files = [jobs[tool, t].result() for t in (2, 2 + seconds)]
        if tool == "callgrind":
            a, b = (self_cost_by_object(f) for f in files)
            base = os.path.basename(argv[0])
            own = lambda t: sum(v for k, v in t.items() if k and k.endswith(base))
            results["program"] = (own(b) - own(a)) / seconds
            results["all"] = (sum(b.values()) - sum(a.values())) / seconds
        else:
            a, b = (count_calls(f) for f in files)
            results["calls"] = (b[0] - a[0]) / seconds
            results["writes"] = (b[1] - a[1]) / seconds
    return results


def print_counts(binary, dialog, floor, term):
    """The counted section for one terminal type."""
    if not (shutil.which("valgrind") and shutil.which("strace")):
        print("\ncounts need valgrind and strace (apt-get install valgrind "
              "strace)")
        return
    keys = 20
    seconds = 8
    rows = []
    with tempfile.TemporaryDirectory() as folder:
        ours = [
            ("wrong key at the main menu", [b" "], [b"x"] * keys),
            ("digit in the K-factor field", [b" ", b"1"], [b"1"] * keys),
            ("Backspace after a digit (pair)", [b" ", b"1"],
             [b"1", BACKSPACE] * (keys // 2)),
            ("arrow in the field", [b" ", b"1", b"1"],
             [LEFT, RIGHT] * (keys // 2)),
        ]
        for label, setup, script in ours:
            rows.append(("VELDRAK", label,
                         counted([binary], term, setup, script, seconds,
                                 folder, "veldrak")))
        rows.append(("VELDRAK", "clock tick (per second, idle menu)",
                     counted_tick([binary], term, [b" "], 10, folder, "tick")))
        if dialog:
            theirs = [
                ("wrong key in the menu", DIALOG_MENU, [b"x"] * keys),
                ("digit in the input box", DIALOG_INPUT, [b"1"] * keys),
                ("Backspace after a digit (pair)", DIALOG_INPUT,
                 [b"1", BACKSPACE] * (keys // 2)),
                ("arrow in the input box", DIALOG_INPUT,
                 [LEFT, RIGHT] * (keys // 2)),
            ]
            for label, args, script in theirs:
                rows.append(("dialog", label,
                             counted([dialog] + args, term, [], script,
                                     seconds, folder, "dialog")))
        rows.append(("floor", "any byte",
                     counted([floor], term, [], [b"1"] * keys, seconds,
                             folder, "floor")))
    print(f"\n{term}, counted once per key (pairs: per key of the pair)")
    header = ("program", "key", "instr. program", "instr. all",
              "system calls", "writes")
    widths = (8, 36, 15, 12, 13, 7)
    line = lambda cells: "  ".join(c.ljust(w) for c, w in zip(cells, widths))
    print(line(header).rstrip())
    print(line(["-" * w for w in widths]))
    for program, label, c in rows:
        print(line([program, label, "%.0f" % c["program"], "%.0f" % c["all"],
                    "%.1f" % c["calls"], "%.2f" % c["writes"]]).rstrip())
    print("targets: a wrong key at the main menu under 15000 instructions of "
          "the program; at most 5 system calls per key; one write per tick")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.stdout.reconfigure(line_buffering=True)
    binary = os.path.abspath(sys.argv[1])
    runs = env_number("VELDRAK_BENCH_RUNS", 5)
    idle = env_number("VELDRAK_BENCH_IDLE", 20.0)
    count = env_number("VELDRAK_BENCH_KEYS", 50)
    terms = os.environ.get("VELDRAK_BENCH_TERMS",
                           "xterm-256color tmux-256color").split()
    dialog = os.environ.get("VELDRAK_BENCH_DIALOG", "dialog")
    dialog = shutil.which(dialog) if dialog != "none" else None
    if dialog is None:
        print("dialog is not installed, so VELDRAK is measured without it; "
              "for the comparison install it: sudo apt-get install dialog")
    floor = build_floor(os.path.dirname(binary))
    # dialog's lone ESC ends it, so its ESC keys are spread over the runs.
    esc_count = max(1, math.ceil(count / runs))
    print(f"{binary}: {runs} runs, idle windows of {idle:g} s, {count} keys"
          " per latency" + (f" (dialog's ESC: {esc_count} per run)" if dialog else ""))
    starts = [("VELDRAK --version", [binary, "--version"]),
              ("/bin/true", ["/bin/true"])]
    if dialog:
        starts.insert(1, ("dialog --version", [dialog, "--version"]))
    print("start-up to exit, median of 200 taking turns: " + "; ".join(
        f"{label} {us:.0f} us" for label, us in start_up_us(starts).items()))
    for term in terms:
        ours, theirs, floors = [], [], []
        for _ in range(runs):
            ours.append(measure_veldrak(binary, term, idle, count))
            if dialog:
                theirs.append(measure_dialog(dialog, term, idle, count, esc_count))
            floors.append(measure_floor(floor, term, count))
        print_table(term, ours, theirs, floors)
    print("\ndialog has no title screen, and a wrong key gets no answer from "
          "it. Its menu, like ours, is the first main menu; its entry field "
          "is an input box. The floor answers every byte alike and has no "
          "screen. CPU per key is the process's own time (schedstat) over "
          "the keys.")
    if os.environ.get("VELDRAK_BENCH_COUNTS", "1") != "0":
        for term in terms:
            print_counts(binary, dialog, floor, term)


if __name__ == "__main__":
    main()
