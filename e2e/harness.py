"""The tmux pane that the end-to-end tests drive; see conftest.py for use.

Each pane is its own tmux server. The binary runs under a small shell
wrapper that records `stty -g` before and after, the exit status and stderr,
then prints an end marker and keeps the pane open, so the screen and the
cursor left behind can be inspected. Nothing waits a fixed time: every step
polls the pane until the expected text shows up, with a timeout.
"""

import os
import shlex
import shutil
import subprocess
import tempfile
import time

TIMEOUT = 10.0  # seconds for any one expected screen
END_MARKER = "[veldrak e2e: program ended]"
WIDTH, HEIGHT = 80, 25


class Failure(AssertionError):
    pass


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


def at(column, text):
    """A row whose text starts in the given column."""
    return " " * (column - 1) + text


def whole_screen(rows, height=HEIGHT):
    """All rows, {row: text}; the rows not given are blank."""
    return {n: rows.get(n, "") for n in range(1, height + 1)}


class Pane:
    """One tmux server with one pane running the binary under the wrapper."""

    counter = 0

    def __init__(self, binary, env=None, stdout_file=False, width=WIDTH,
                 height=HEIGHT):
        Pane.counter += 1
        self.closed = False
        self.dir = tempfile.mkdtemp(prefix="veldrak-e2e-")
        self.socket = f"veldrak-e2e-{os.getpid()}-{Pane.counter}"
        self.label = f"pane {Pane.counter}, {width}x{height}" + "".join(
            f" {name}={value}" for name, value in (env or {}).items())
        self.bells_file = os.path.join(self.dir, "bells")
        command = "exec env"
        for name, value in (env or {}).items():
            command += f" {name}={shlex.quote(value)}"
        command += " " + shlex.quote(binary)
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
        if self.closed:
            return
        self.closed = True
        subprocess.run(["tmux", "-L", self.socket, "kill-server"],
                       capture_output=True)
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, error, *_):
        # After a failure the pane stays until the test is reported, so
        # that the report can show its screen.
        if error is None:
            self.close()

    # The screen.

    def rows(self):
        """The visible rows, 1-based: rows()[1] is row 1, padded to width."""
        text = self.tmux("display", "-p", "-t", "e2e", "#{pane_width}", ";",
                         "capture-pane", "-p", "-N", "-t", "e2e")
        width, *lines = text.split("\n")[:-1]
        return [None] + [line.ljust(int(width)) for line in lines]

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
        return poll(shown, f"row {n} to show {text!r}")

    def wait_screen(self, expected, what):
        """Waits until the rows given as {row: text} read exactly so; on a
        timeout names the first row that differs."""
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
                if rows[n] != text.ljust(len(rows[n])):
                    raise Failure(
                        f"timed out waiting for {what}, row {n}:\n"
                        f"  expected {text.ljust(len(rows[n]))!r}\n"
                        f"  actual   {rows[n]!r}") from None
            raise

    def dump(self):
        """The screen and the cursor, for a failure report."""
        try:
            cursor = self.display("#{cursor_y} #{cursor_x} #{cursor_flag}")
            y, x, shown = cursor.split()
            rows = "\n".join(f"{n:2}|{r}|"
                             for n, r in enumerate(self.rows()) if n > 0)
            return (f"{rows}\ncursor at row {int(y) + 1}, column {int(x) + 1}"
                    f", {'shown' if shown == '1' else 'hidden'}")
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
            END_MARKER in r for r in self.rows()[1:]), "the program to end")
        return int(self._read("status")), self._read("stderr")

    def check_terminal_restored(self):
        assert self._read("stty-after") == self._read("stty-before"), \
            "stty -g after the program"
        assert self.display("#{alternate_on}") == "0", \
            "alternate screen after the program"
        assert self.display("#{cursor_flag}") == "1", \
            "cursor shown after the program"

    def stdout_file(self):
        return self._read("stdout")
