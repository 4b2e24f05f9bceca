#!/usr/bin/env python3
"""Command-line benchmark: the real veldrak binary beside `bc -l` and GNU
`units`, the programs people script shop arithmetic with.

Usage: run.py PATH-TO-VELDRAK

Environment (defaults in brackets):
  VELDRAK_BENCH_CLI_RUNS   processes per program for the start-to-exit
                           times [100]
  VELDRAK_BENCH_CLI_LINES  lines of the batch [300000]

The binary is timed stripped, as make install and the package install it.

1. One calculation per process, wall time from start to exit (median
   [minimum-maximum]), the programs taking turns run by run: the K-factor
   of one bend by `veldrak k-factor` and by the same formula in `bc -l`,
   and 25.4 mm in inches by `veldrak mm` and by `units`. Target: veldrak
   not slower than bc.
2. Lines per second of one batch on one core (the process pinned to one
   processor): `veldrak batch` on a file of mixed commands in plain text and
   in JSON, beside `bc -l` on as many lines of the K-factor formula. Target:
   at least 100,000 lines a second.
"""

import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BC_KFACTOR = ("h=120*0.5*0.01745329251993889\n"
              "x=(0.03+0.06)*s(h)/c(h)\n"
              "2*x-(0.06*0.0078+0.03*0.01743)*120\n")
BATCH_LINES = [
    "k-factor 0.06 0.03 120",
    "bend-allowance 0.06 3/8+1/16 90",
    "develop multiple-k 0.06 2 0.06@90 3 0.12@45 1.5",
    "triangle a=6 b=10 A=30",
    "mm 25.4 '1 1/2'",
    "countersink 0.125 82 0.5",
    "open-area staggered 0.25 0.5",
    "gauge 16",
]


def env_number(name, default):
    value = os.environ.get(name)
    return int(value) if value else default


def one_core():
    os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})


def timed(command, stdin_text=None, stdout=subprocess.DEVNULL, pin=False):
    """Wall seconds from start to exit, and the child's CPU seconds."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(command, input=stdin_text, text=True, stdout=stdout,
                   stderr=subprocess.DEVNULL, check=True,
                   preexec_fn=one_core if pin else None)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def spread(values, scale=1e3, digits=2):
    return (f"{statistics.median(values) * scale:.{digits}f} "
            f"[{min(values) * scale:.{digits}f}-{max(values) * scale:.{digits}f}]")


def per_process(veldrak, runs):
    pairs = [
        ("k-factor 0.06 0.03 120", [veldrak, "k-factor", "0.06", "0.03", "120"],
         "bc -l", ["bc", "-l"], BC_KFACTOR),
        ("mm 25.4", [veldrak, "mm", "25.4"],
         "units 25.4mm inch", ["units", "-t", "25.4 mm", "inch"], None),
    ]
    print("One calculation per process: wall ms, median [min-max], "
          f"{runs} runs each, taking turns")
    print(f"  {'calculation':26} {'veldrak':>22} {'other':>22}  ratio")
    results = {}
    for name, ours, other_name, other, other_input in pairs:
        if not shutil.which(other[0]):
            print(f"  {name:26} (no {other[0]}: apt-get install {other[0]})")
            continue
        timed(ours), timed(other, other_input)  # warm the caches
        mine, theirs, ratios = [], [], []
        for _ in range(runs):
            a = timed(ours)[0]
            b = timed(other, other_input)[0]
            mine.append(a)
            theirs.append(b)
            ratios.append(a / b)
        print(f"  {name:26} {spread(mine):>22} {spread(theirs):>22}  "
              f"{statistics.median(ratios):.2f} ({other_name})")
        results[other[0]] = statistics.median(ratios)
    if "bc" in results:
        verdict = "met" if results["bc"] <= 1 else "MISSED"
        print(f"  target: veldrak not slower than bc: {verdict} "
              f"(ratio {results['bc']:.2f})")


def batch(veldrak, lines):
    print(f"\nBatch on one core: {lines} lines, lines per second "
          "(wall; CPU seconds)")
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "lines")
        with open(path, "w") as file:
            for i in range(lines):
                file.write(BATCH_LINES[i % len(BATCH_LINES)] + "\n")
        bc_path = os.path.join(folder, "bc-lines")
        with open(bc_path, "w") as file:
            repeats = lines // 3
            file.write(BC_KFACTOR * repeats)
        rates = {}
        for name, command in (("veldrak batch", [veldrak, "batch", path]),
                              ("veldrak --json batch",
                               [veldrak, "--json", "batch", path]),
                              ("bc -l (the K-factor formula)",
                               ["bc", "-l", bc_path])):
            if not shutil.which(command[0]):
                continue
            wall, cpu = timed(command, pin=True)
            count = lines if command[0] == veldrak else repeats * 3
            rates[name] = count / wall
            print(f"  {name:30} {count / wall:12,.0f} lines/s "
                  f"({wall:.2f} s wall, {cpu:.2f} s CPU)")
        rate = rates["veldrak batch"]
        verdict = "met" if rate >= 100000 else "MISSED"
        print(f"  target: at least 100,000 lines/s: {verdict} ({rate:,.0f})")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory() as folder:
        # Timed as installed: make install and the package strip it.
        veldrak = os.path.join(folder, "veldrak")
        if shutil.which("strip"):
            subprocess.run(["strip", "-o", veldrak, sys.argv[1]], check=True)
        else:
            shutil.copy(sys.argv[1], veldrak)
        per_process(veldrak, env_number("VELDRAK_BENCH_CLI_RUNS", 100))
        batch(veldrak, env_number("VELDRAK_BENCH_CLI_LINES", 300000))


if __name__ == "__main__":
    main()
