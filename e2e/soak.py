#!/usr/bin/env python3
"""Random-key soak: the real binary in an 80x25 pseudo-terminal.

Usage: soak.py PATH-TO-VELDRAK [KEYS] [SEED]

Feeds a stream of random keys (digits, operators, letters, ENTER, ESC,
arrows and other escape sequences, function keys, Home/End/Ins/Del,
Backspace, Ctrl letters, bytes 0x80-0xff, pastes of 100-3000 characters)
and random resizes, restarting the program whenever it ends. Fails on a
crash signal, a sanitizer report, a hang (typed bytes not read within 5 s)
or terminal settings not restored. Prints the keys sent, the runs and how
each run ended.
"""

import collections
import fcntl
import os
import random
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

HANG_SECONDS = 5.0
CRASH_SIGNALS = {signal.SIGSEGV, signal.SIGABRT, signal.SIGBUS, signal.SIGFPE,
                 signal.SIGILL, signal.SIGTRAP}
SANITIZER_MARKS = (b"ERROR: AddressSanitizer", b"ERROR: LeakSanitizer",
                   b"runtime error:", b"ERROR: UndefinedBehaviorSanitizer")
SEQUENCES = [
    b"\x1bOA", b"\x1bOB", b"\x1bOC", b"\x1bOD",  # arrows
    b"\x1b[A", b"\x1b[B", b"\x1b[C", b"\x1b[D",
    b"\x1b[1~", b"\x1b[4~", b"\x1bOH", b"\x1bOF", b"\x1b[H", b"\x1b[F",
    b"\x1b[2~", b"\x1b[3~", b"\x1b[5~", b"\x1b[6~",
    b"\x1b[1;5D", b"\x1b[1;5C", b"\x1b[1;5F", b"\x1b[1;5H",
    b"\x1bOP", b"\x1bOQ", b"\x1bOR", b"\x1bOS",
    b"\x1b[15~", b"\x1b[17~", b"\x1b[18~", b"\x1b[19~", b"\x1b[20~",
    b"\x1b[21~", b"\x1b[23~", b"\x1b[24~",
    b"\x1b[", b"\x1bO", b"\x1b[99;99~", b"\x1bx",  # cut and unknown
]
SIZES = [(80, 25), (80, 25), (60, 20), (20, 5), (100, 30), (80, 24), (79, 25)]


class SoakFailure(Exception):
    pass


def set_size(fd, columns, rows):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))


def unread_bytes(fd):
    return struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0\0\0\0"))[0]


def random_key(rng):
    roll = rng.random()
    if roll < 0.30:
        return rng.choice(b"0123456789").to_bytes(1, "big")
    if roll < 0.40:
        return rng.choice(b"+-*/. ").to_bytes(1, "big")
    if roll < 0.50:
        return rng.choice(b"QqYyNnxX\r\r\r").to_bytes(1, "big")
    if roll < 0.57:
        return b"\x1b"
    if roll < 0.72:
        return rng.choice(SEQUENCES)
    if roll < 0.78:
        return rng.choice(b"\x7f\x08\t\x15").to_bytes(1, "big")
    if roll < 0.83:  # Ctrl letters, Ctrl+C and Ctrl+\ rarely
        ctrl = rng.randrange(1, 27)
        if ctrl == 3 and rng.random() < 0.7:
            ctrl = 1
        return bytes([ctrl])
    if roll < 0.88:
        return bytes([rng.randrange(0x80, 0x100)])
    if roll < 0.93:
        return chr(rng.choice([0xB0, 0xE9, 0xBD, 0x2500, 0x2550, 0xB0])).encode()
    if roll < 0.935:  # a paste
        alphabet = b"0123456789+-*/. 1/2\r"
        return bytes(rng.choice(alphabet) for _ in range(rng.randrange(100, 3001)))
    return rng.choice(b"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPRSTUVWZ!@#$%^&()").to_bytes(1, "big")


class Run:
    """One start of the program on a fresh pseudo-terminal."""

    def __init__(self, binary, stderr_path):
        self.master, self.slave = os.openpty()
        set_size(self.slave, 80, 25)
        self.settings = termios.tcgetattr(self.slave)
        self.stderr_path = stderr_path
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
        env.pop("LC_ALL", None)
        # The program's own crash handler would hide the sanitizer's report.
        env.setdefault("ASAN_OPTIONS", "exitcode=86:allow_user_segv_handler=0")
        env.setdefault("UBSAN_OPTIONS", "exitcode=87:print_stacktrace=1")
        with open(stderr_path, "wb") as err:
            self.process = subprocess.Popen(
                [binary], stdin=self.slave, stdout=self.slave, stderr=err,
                env=env, start_new_session=True, preexec_fn=self._own_tty,
                close_fds=True)
        self.tail = b""

    def _own_tty(self):
        fcntl.ioctl(0, termios.TIOCSCTTY, 0)

    def drain(self, timeout=0.0):
        """Reads what the program wrote; keeps the last bytes."""
        while True:
            ready, _, _ = select.select([self.master], [], [], timeout)
            if not ready:
                return
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            self.tail = (self.tail + data)[-4096:]
            timeout = 0.0

    def send(self, data):
        view = memoryview(data)
        deadline = time.monotonic() + HANG_SECONDS
        while view:
            _, ready, _ = select.select([], [self.master], [], 0.05)
            if ready:
                written = os.write(self.master, view[:1024])
                view = view[written:]
            self.drain()
            if self.process.poll() is not None:
                return
            if time.monotonic() > deadline:
                raise SoakFailure("typed bytes not taken within 5 s")

    def wait_read(self):
        """Waits until the program has read every typed byte (or ended)."""
        deadline = time.monotonic() + HANG_SECONDS
        while unread_bytes(self.slave) > 0:
            if self.process.poll() is not None:
                return
            if time.monotonic() > deadline:
                raise SoakFailure(
                    f"hang: {unread_bytes(self.slave)} typed bytes not read "
                    f"within {HANG_SECONDS:.0f} s")
            self.drain(0.001)

    def resize(self, columns, rows):
        set_size(self.slave, columns, rows)  # the kernel sends SIGWINCH

    def finish(self):
        """Checks how the run ended; returns a short description."""
        self.drain()
        status = self.process.wait()
        self.drain()
        after = termios.tcgetattr(self.slave)
        with open(self.stderr_path, "rb") as f:
            stderr = f.read()
        os.close(self.master)
        os.close(self.slave)
        if any(mark in stderr for mark in SANITIZER_MARKS):
            raise SoakFailure("sanitizer report:\n" +
                              stderr.decode("utf-8", "replace")[-3000:])
        if status < 0 and -status in CRASH_SIGNALS:
            raise SoakFailure(f"crash: {signal.Signals(-status).name}\n" +
                              stderr.decode("utf-8", "replace")[-3000:])
        if after != self.settings:
            raise SoakFailure(f"terminal settings not restored (status {status})")
        if status < 0:
            return f"signal {signal.Signals(-status).name}"
        return f"exit {status}"


def soak(binary, keys, seed):
    rng = random.Random(seed)
    ends = collections.Counter()
    sent = runs = 0
    recent = collections.deque(maxlen=40)
    with tempfile.TemporaryDirectory(prefix="veldrak-soak-") as tmp:
        stderr_path = os.path.join(tmp, "stderr")
        run = Run(binary, stderr_path)
        runs = 1
        try:
            while sent < keys:
                if run.process.poll() is not None:
                    ends[run.finish()] += 1
                    run = Run(binary, stderr_path)
                    runs += 1
                    recent.clear()
                if rng.random() < 0.004:
                    columns, rows = rng.choice(SIZES)
                    run.resize(columns, rows)
                    recent.append(f"resize {columns}x{rows}")
                    run.drain(0.005)
                    if columns < 80 or rows < 25:
                        run.send(random_key(rng))
                        run.resize(80, 25)
                    continue
                key = random_key(rng)
                recent.append(key[:40])
                run.send(key)
                run.wait_read()
                sent += 1
            # The last run: SIGTERM must end it with 143, terminal restored.
            if run.process.poll() is None:
                run.process.send_signal(signal.SIGTERM)
                try:
                    run.process.wait(timeout=HANG_SECONDS)
                except subprocess.TimeoutExpired:
                    raise SoakFailure("SIGTERM did not end the program")
            ends[run.finish()] += 1
        except SoakFailure as failure:
            print(f"soak FAILED after {sent} keys in run {runs}: {failure}")
            print("last keys:", list(recent))
            run.process.kill()
            return 1
    print(f"soak: {sent} keys sent, {runs} runs, seed {seed}")
    for end, count in sorted(ends.items()):
        print(f"  {end}: {count}")
    return 0


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    keys = int(argv[2]) if len(argv) > 2 else 20000
    seed = int(argv[3]) if len(argv) > 3 else int(time.time())
    return soak(argv[1], keys, seed)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
