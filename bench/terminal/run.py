#!/usr/bin/env python3
"""Terminal benchmark: the real veldrak binary in an 80x25 pseudo-terminal,
measured from outside beside `dialog --menu`, the two alternating run by run.

Usage: run.py PATH-TO-VELDRAK

Environment (defaults in brackets):
  VELDRAK_BENCH_RUNS   runs per program and terminal type [5]
  VELDRAK_BENCH_IDLE   seconds of each idle measurement window [20]
  VELDRAK_BENCH_KEYS   keys per latency figure [50]
  VELDRAK_BENCH_TERMS  terminal types, blank-separated
                       [xterm-256color tmux-256color]
  VELDRAK_BENCH_DIALOG the dialog program ["dialog"]; "none" skips it

Every figure is the median over the runs with [minimum-maximum]; the ratio
column is VELDRAK / dialog per run, again as median [minimum-maximum].
Latencies are from writing a key to the first byte that comes back. The
main menu's clock changes on the half second; keys are sent well away from
that change, so no clock byte is mistaken for an answer.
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
import termios
import time

ROWS, COLUMNS = 25, 80
QUIET = 0.25  # seconds without output that end a screen
KEY_QUIET = 0.08  # the same after one key
TIMEOUT = 10.0

ESC = b"\x1b"
DOWN, UP = b"\x1bOB", b"\x1bOA"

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


class Session:
    """One program in its own 80x25 pty, with its output timed."""

    def __init__(self, argv, term):
        env = {k: v for k, v in os.environ.items()
               if k not in ("ESCDELAY", "TMUX", "LINES", "COLUMNS")}
        env.update(TERM=term, LANG="C.UTF-8", LC_ALL="C.UTF-8")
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

    def key(self, key, quiet=KEY_QUIET):
        """Sends one key: (seconds to the first byte back, bytes back)."""
        sent = time.monotonic()
        os.write(self.fd, key)
        first = self.read(TIMEOUT)
        if not first:
            return None, 0
        latency = time.monotonic() - sent
        more, _ = self.until_quiet(quiet)
        return latency, len(first) + more

    def keys(self, key, count, quiet=KEY_QUIET, before=None, clock=False):
        """Latencies and byte counts of `count` presses of `key`."""
        latencies, sizes = [], []
        for i in range(count):
            if before:
                before(i)
            if clock:
                away_from_clock()
            latency, size = self.key(key(i) if callable(key) else key, quiet)
            if latency is not None:
                latencies.append(latency)
            sizes.append(size)
        return latencies, sizes

    def idle(self, seconds):
        """CPU share, bytes and wake-ups per second while nobody types."""
        self.until_quiet()
        cpu0, wakes0 = cpu_ns(self.pid), wake_ups(self.pid)
        start, total = time.monotonic(), 0
        while (left := start + seconds - time.monotonic()) > 0:
            total += len(self.read(left))
        elapsed = time.monotonic() - start
        cpu1, wakes1 = cpu_ns(self.pid), wake_ups(self.pid)
        return {
            "cpu": 100.0 * (cpu1 - cpu0) / (elapsed * 1e9),
            "bytes": total / elapsed,
            "wakes": (wakes1 - wakes0) / elapsed,
        }

    def memory(self):
        status = proc_fields(self.pid, "status")
        rollup = proc_fields(self.pid, "smaps_rollup")
        return {
            "hwm": status["VmHWM"],
            "private": rollup["Private_Clean"] + rollup["Private_Dirty"],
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

        lat, sizes = s.keys(b"x", count, clock=True)
        r["wrong_med"], r["wrong_max"] = ms(lat, statistics.median), ms(lat, max)
        r["wrong_bytes"] = statistics.median(sizes)
        r["memory"] = s.memory()

        away_from_clock()
        _, r["kfactor_bytes"] = s.key(b"1", QUIET)
        digits, escs = [], []
        for _ in range(count):
            latency, _ = s.key(b"1")
            digits.append(latency)
            latency, _ = s.key(ESC)  # erases the digit again
            escs.append(latency)
        r["digit_med"], r["digit_max"] = ms(digits, statistics.median), ms(digits, max)
        r["esc_med"], r["esc_max"] = ms(escs, statistics.median), ms(escs, max)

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
        r["title_ms"] = r["menu_ms"] = (last - s.start) * 1000
        r["title_bytes"] = r["menu_bytes"] = size
        r["menu_idle"] = s.idle(idle)
        # dialog ignores a wrong key silently; an arrow is its cheapest
        # answered key.
        _, sizes = s.keys(b"x", 3)
        r["wrong_bytes"] = statistics.median(sizes)
        lat, _ = s.keys(lambda i: DOWN if i % 2 == 0 else UP, count)
        r["wrong_med"], r["wrong_max"] = ms(lat, statistics.median), ms(lat, max)
        r["memory"] = s.memory()
    finally:
        s.close()

    s = Session([dialog] + DIALOG_INPUT, term)
    try:
        s.until_quiet()
        lat, _ = s.keys(b"1", count)
        r["digit_med"], r["digit_max"] = ms(lat, statistics.median), ms(lat, max)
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
    r["esc_med"], r["esc_max"] = ms(escs, statistics.median), ms(escs, max)
    return r


# (label, how to get the figure from one run's results, target, unit format)
ROWS_SHOWN = [
    ("first title screen, ms", lambda r: r["title_ms"], "ratio <= 1.0", "%.1f"),
    ("first title screen, bytes", lambda r: r["title_bytes"], "ratio <= 0.5", "%.0f"),
    ("first main menu, ms", lambda r: r["menu_ms"], "", "%.1f"),
    ("first main menu, bytes", lambda r: r["menu_bytes"], "", "%.0f"),
    ("idle main menu, % of a core", lambda r: r["menu_idle"]["cpu"], "<= 0.02", "%.4f"),
    ("idle main menu, bytes/s", lambda r: r["menu_idle"]["bytes"], "<= 20", "%.1f"),
    ("idle main menu, wake-ups/s", lambda r: r["menu_idle"]["wakes"], "<= 1", "%.2f"),
    ("idle title, % of a core", lambda r: r.get("title_idle", {}).get("cpu"), "", "%.4f"),
    ("idle title, bytes/s", lambda r: r.get("title_idle", {}).get("bytes"), "", "%.1f"),
    ("idle title, wake-ups/s", lambda r: r.get("title_idle", {}).get("wakes"), "0", "%.2f"),
    ("wrong key at menu -> byte, median ms", lambda r: r["wrong_med"], "ratio <= 0.8", "%.3f"),
    ("wrong key at menu -> byte, max ms", lambda r: r["wrong_max"], "", "%.3f"),
    ("digit in prompt -> byte, median ms", lambda r: r["digit_med"], "ratio <= 0.8", "%.3f"),
    ("digit in prompt -> byte, max ms", lambda r: r["digit_max"], "", "%.3f"),
    ("lone ESC in prompt -> byte, median ms", lambda r: r["esc_med"], "ratio <= 0.8", "%.1f"),
    ("lone ESC in prompt -> byte, max ms", lambda r: r["esc_max"], "", "%.1f"),
    ("wrong key at menu, bytes", lambda r: r["wrong_bytes"], "1", "%.0f"),
    ("main menu -> K-factor screen, bytes", lambda r: r.get("kfactor_bytes"), "", "%.0f"),
    ("one entry and ENTER, bytes", lambda r: r.get("entry_bytes"), "", "%.0f"),
    ("peak resident (VmHWM), kB", lambda r: r["memory"]["hwm"], "", "%.0f"),
    ("private memory, kB", lambda r: r["memory"]["private"], "ratio <= 1.0", "%.0f"),
]


def spread(values, fmt):
    values = [v for v in values if v is not None and not math.isnan(v)]
    if not values:
        return "-"
    med = statistics.median(values)
    if min(values) == max(values):
        return fmt % med
    return f"{fmt % med} [{fmt % min(values)}-{fmt % max(values)}]"


def verdict(target, ours, ratios):
    """Whether the median meets the target: "<= x", "ratio <= x" or "x"."""
    if not target:
        return ""
    values = ratios if target.startswith("ratio") else ours
    values = [v for v in values if v is not None and not math.isnan(v)]
    if not values:
        return ""
    med, limit = statistics.median(values), float(target.split()[-1])
    met = med <= limit if "<=" in target else med == limit
    return "met" if met else "MISSED"


def print_table(term, ours, theirs):
    print(f"\n{term}, {len(ours)} runs: median [min-max]")
    header = ("figure", "VELDRAK", "dialog", "ratio", "target", "")
    widths = (38, 26, 26, 20, 12, 6)
    line = lambda cells: "  ".join(c.ljust(w) for c, w in zip(cells, widths))
    print(line(header).rstrip())
    print(line(["-" * w for w in widths]))
    for label, get, target, fmt in ROWS_SHOWN:
        v = [get(r) for r in ours]
        d = [get(r) for r in theirs]
        ratios = [a / b for a, b in zip(v, d)
                  if a is not None and b not in (None, 0) and not math.isnan(b)]
        print(line([label, spread(v, fmt), spread(d, fmt),
                    spread(ratios, "%.2f"), target,
                    verdict(target, v, ratios)]).rstrip())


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
        print("dialog is not installed, so VELDRAK is measured alone; for the "
              "comparison install it: sudo apt-get install dialog")
    # dialog's lone ESC ends it, so its ESC keys are spread over the runs.
    esc_count = max(1, math.ceil(count / runs))
    print(f"{binary}: {runs} runs, idle windows of {idle:g} s, {count} keys"
          " per latency" + (f" (dialog's ESC: {esc_count} per run)" if dialog else ""))
    for term in terms:
        ours, theirs = [], []
        for _ in range(runs):
            ours.append(measure_veldrak(binary, term, idle, count))
            if dialog:
                theirs.append(measure_dialog(dialog, term, idle, count, esc_count))
        print_table(term, ours, theirs)
    print("\ndialog has no title screen: its first menu stands in both "
          "'first' rows; its 'wrong key' latency is an arrow key (a wrong key "
          "gets no answer from it).")


if __name__ == "__main__":
    main()
