#!/usr/bin/env python3
"""Compiles every source file of the tree on its own, as CI does: no unity batches and no
precompiled headers, so a file that does not include what it uses fails here although the
batched build passes. The compiler only checks each file (-fsyntax-only): no object is made,
nothing links and no test runs.

    scripts/compile-each-file.py [--jobs N] [--every K]

It configures build/each-file (CC and CXX choose the compiler, as for any CMake build), reads
the compile commands CMake writes there and runs one for each file with -fsyntax-only added, N
at a time (default: the number of processors), each from an argument vector, never through a
shell.
--every K checks only every K-th file (for measuring a sample). Prints each file that fails
with the compiler's words, then how many were checked and the CPU seconds they took; the
status is 1 when any failed.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import resource
import shlex
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "each-file"


def configure():
    subprocess.run(
        ["cmake", "-S", str(ROOT), "-B", str(BUILD), "-G", "Ninja", "-DVL_UNITY_BUILD=OFF",
         "-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"],
        check=True, stdout=subprocess.DEVNULL)


def check(entry):
    arguments = shlex.split(entry["command"]) + ["-fsyntax-only"]
    done = subprocess.run(arguments, cwd=entry["directory"], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True)
    return entry["file"], done.returncode, done.stdout


def main():
    parser = argparse.ArgumentParser(description="Compile every source file on its own.")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--every", type=int, default=1)
    options = parser.parse_args()
    configure()
    entries = json.loads((BUILD / "compile_commands.json").read_text())
    if len(entries) < 1000:
        sys.exit(f"compile-each-file: only {len(entries)} compile commands found")
    # A file compiled for several targets is checked once: what it includes is the same.
    first = {}
    for entry in entries:
        first.setdefault(entry["file"], entry)
    entries = list(first.values())[::options.every]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        for path, status, words in pool.map(check, entries):
            if status != 0:
                failed += 1
                print(f"FAILED: {path}\n{words}", flush=True)
    used = resource.getrusage(resource.RUSAGE_CHILDREN)
    print(f"compile-each-file: {len(entries)} files checked, {failed} failed, "
          f"{used.ru_utime + used.ru_stime:.0f} CPU seconds")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
