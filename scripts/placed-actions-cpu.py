#!/usr/bin/env python3
"""The CPU time of the placing and of the marks on the user's placed path, from the runner.

  scripts/placed-actions-cpu.py RUNNER [--records 1000,10000] [--runs 3] [--work DIR]

For each size, a session script runs the user's path as the scale guard makes it (an edition of
records of a title and a price, a frame bound to the first record's two fields, every record
selected in the record list and placed in a grid by its place button, "Records", "Fields" and
"Images" shown), then loads an edition with every tenth price changed, checks the document, marks
the agreements and then the differences from the report menu, draws the check's marks
(`draw-marks`) and saves. Each line's CPU time in the host's process comes from the runner's
`--line-cpu FILE`; the script prints the median of the runs (alternating between the sizes, so
that a machine busy for a while slows each alike) and every run's figure, in milliseconds.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "scale"))
import scale_guard  # noqa: E402  (the user's path, as the guard makes it)

# The lines after the placed path, each named as the figures print it.
ACTIONS = [
    ("load the changed edition", "session-data changed.xml"),
    ("check-document", "check-document"),
    ("Mark Agreements", "action Mark Agreements"),
    ("Mark Differences", "action Mark Differences"),
    ("draw-marks", "draw-marks"),
    ("save", "save placed.indd"),
]
# The placing: the last line of the placed path (the list's place button).
PLACING = "placing (place button)"


def write_changed(source, target):
    """The edition of `source` with the price of every tenth record changed."""
    count = [0]

    def change(match):
        count[0] += 1
        return match.group(0) if count[0] % 10 else match.group(1) + "9" + match.group(2)

    with open(source, encoding="utf-8") as read:
        text = read.read()
    with open(target, "w", encoding="utf-8") as out:
        out.write(re.sub(r'(name="price" value=")(\d+\.50")', change, text))


def prepare(work, records):
    """The folder of a size's script, its edition and the changed edition."""
    folder = os.path.join(work, str(records))
    os.makedirs(folder, exist_ok=True)
    scale_guard.write_records(os.path.join(folder, "records.xml"), records)
    write_changed(os.path.join(folder, "records.xml"), os.path.join(folder, "changed.xml"))
    lines = scale_guard.placed_path_lines("records.xml") + [line for _, line in ACTIONS]
    with open(os.path.join(folder, "session.vls"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    return folder, len(scale_guard.placed_path_lines("records.xml"))


def run_once(runner, folder):
    """Microseconds of CPU time by line number, from one run of the size's script."""
    times = os.path.join(folder, "cpu.txt")
    done = subprocess.run([runner, "run", os.path.join(folder, "session.vls"), "--line-cpu", times,
                           "--profile", os.path.join(folder, "profile")],
                          capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"the runner failed in {folder}:\n{done.stderr[-2000:]}")
    figures = {}
    with open(times, encoding="utf-8") as read:
        for row in read:
            number, _, microseconds = row.rstrip("\n").split("\t")
            figures[int(number)] = float(microseconds)
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("runner")
    parser.add_argument("--records", default="1000,10000")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--work", default="placed-actions-cpu")
    options = parser.parse_args()
    sizes = [int(size) for size in options.records.split(",")]
    prepared = {size: prepare(options.work, size) for size in sizes}
    runs = {size: [] for size in sizes}
    for _ in range(options.runs):
        for size in sizes:
            runs[size].append(run_once(options.runner, prepared[size][0]))
    for size in sizes:
        placed = prepared[size][1]
        print(f"{size} records: median ms (each run)")
        named = [(PLACING, placed)] + [(name, placed + 1 + i) for i, (name, _) in
                                       enumerate(ACTIONS)]
        for name, line in named:
            each = [figures[line] / 1000 for figures in runs[size]]
            print(f"  {name:28} {statistics.median(each):8.1f}  "
                  + " ".join(f"{value:.0f}" for value in each))
    return 0


if __name__ == "__main__":
    sys.exit(main())
