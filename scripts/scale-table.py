#!/usr/bin/env python3
"""The README's table of the scale guard's figures, made from the guard's own output.

  scripts/scale-table.py --write FIGURES.json   the table between the README's markers rewritten
                                                from the figures scale_guard.py --json wrote
  scripts/scale-table.py --check FIGURES.json   status 1 when a row of the README's table is
                                                staler than the bound: its cost per unit at the
                                                large size more than 3x below the run's (the
                                                costly direction), or an action the run judged
                                                missing from the table

The table stands between the lines "<!-- scale-guard table: begin -->" and "... end -->" of
README.md; nothing else of the README is read or written.
"""

import argparse
import json
import os
import re
import sys

BEGIN = "<!-- scale-guard table: begin (scripts/scale-table.py --write) -->"
END = "<!-- scale-guard table: end -->"
# A checked-in figure may be this many times below the one measured before the table counts as
# stale (above it, the code got faster: no harm in an older table).
STALE_BOUND = 3.0


def readme_path():
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "README.md")


def format_microseconds(value):
    if value >= 1000:
        return f"{value / 1000:.3g} ms"
    return f"{value:.3g} µs"


def make_table(figures):
    small, large = figures["sizes"]
    lines = [
        f"| action (a line of `vlhost run`, per unit) | unit | {small // 1000}k | "
        f"{large // 1000}k | per unit, {large // 1000}k against {small // 1000}k |",
        "|---|---|---|---|---|",
    ]
    for row in figures["rows"]:
        if row["verdict"] == "below floor":
            continue
        action = row["action"].replace("|", "\\|")
        lines.append(f"| `{action}` | {row['unit']} | {format_microseconds(row['small'])} | "
                     f"{format_microseconds(row['large'])} | {row['ratio']:.2f}x |")
    below = sum(1 for row in figures["rows"] if row["verdict"] == "below floor")
    lines.append("")
    lines.append(f"{below} more actions cost under the guard's floor at {large:,} records; "
                 f"{len(figures['not_driven'])} verbs and controls were not driven (the guard "
                 f"prints why).")
    return lines


def split_readme(text):
    start, end = text.find(BEGIN), text.find(END)
    if start < 0 or end < start:
        raise ValueError("README.md holds no scale-guard table markers")
    return text[:start + len(BEGIN)], text[start + len(BEGIN):end], text[end:]


def parse_unit_figure(cell):
    found = re.match(r"\s*([0-9.]+) (µs|ms)\s*$", cell)
    if found is None:
        return None
    value = float(found.group(1))
    return value * 1000 if found.group(2) == "ms" else value


def checked_in_rows(table_text):
    rows = {}
    for line in table_text.splitlines():
        cells = [c.strip() for c in re.split(r"(?<!\\)\|", line)[1:-1]]
        if len(cells) != 5 or not cells[0].startswith("`"):
            continue
        rows[cells[0].strip("`").replace("\\|", "|")] = parse_unit_figure(cells[3])
    return rows


def check(figures, table_text):
    """The problems of the checked-in table against the run's figures."""
    problems = []
    table = checked_in_rows(table_text)
    for row in figures["rows"]:
        if row["verdict"] == "below floor":
            continue
        written = table.get(row["action"])
        if written is None:
            problems.append(f"{row['action']}: measured ({format_microseconds(row['large'])}) "
                            "but not in the table")
        elif row["large"] > STALE_BOUND * written:
            problems.append(f"{row['action']}: the table says {format_microseconds(written)}, "
                            f"the run measured {format_microseconds(row['large'])}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--write", metavar="FIGURES")
    mode.add_argument("--check", metavar="FIGURES")
    parser.add_argument("--readme", default=readme_path())
    arguments = parser.parse_args()
    try:
        figures = json.load(open(arguments.write or arguments.check, encoding="utf-8"))
        text = open(arguments.readme, encoding="utf-8").read()
        before, table_text, after = split_readme(text)
    except (OSError, ValueError, KeyError) as problem:
        print(f"scale-table: {problem}", file=sys.stderr)
        return 2
    if arguments.write:
        with open(arguments.readme, "w", encoding="utf-8") as out:
            out.write(before + "\n" + "\n".join(make_table(figures)) + "\n" + after)
        return 0
    problems = check(figures, table_text)
    for problem in problems:
        print(f"scale-table: stale: {problem}")
    if problems:
        print("scale-table: the README's table is staler than the bound: run "
              "scripts/scale-table.py --write with the guard's figures")
        return 1
    print(f"scale-table: the README's table holds the run's figures within {STALE_BOUND:g}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
