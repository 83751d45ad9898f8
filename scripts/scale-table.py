#!/usr/bin/env python3
"""The scale tables of docs/scale.md, made from the programs' own output.

  scripts/scale-table.py --write FIGURES.json [--benchmarks DIR]
        the guard's table between the markers of docs/scale.md rewritten from the figures
        scale_guard.py --json wrote; with --benchmarks, also the cells of the benchmark table's
        rows listed in BENCHMARK_ROWS, from DIR/PROGRAM.json (a program's own JSON output,
        `PROGRAM --benchmark_out=DIR/PROGRAM.json`; with PROGRAM.2.json ... beside it, each
        counter the median of the runs; a program whose output is not in DIR keeps its rows'
        cells as the document has them)
  scripts/scale-table.py --check FIGURES.json   status 1 when a row of the document's table is
                                                staler than the bound: its cost per unit at the
                                                large size more than 3x below the run's (the
                                                costly direction), or an action the run judged,
                                                at 3x the guard's floor or more, missing from it

The table stands between the lines "<!-- scale-guard table: begin -->" and "... end -->" of
docs/scale.md; nothing else of it is read or written.
"""

import argparse
import glob
import json
import os
import re
import statistics
import sys

# The benchmark table's rows that the script fills: the row's first cell as the README has it
# (up to its first parenthesis), the program, and the 1k, 10k and 100k cells, each a text whose
# {BENCHMARK|COUNTER} is that counter of that run of the program (its unit from the counter's
# name: us, ms, s, MB), {BENCHMARK|COUNTER÷BENCHMARK|COUNTER} the ratio of two, written "1.2x".
P = "BM_PlacedDocumentPath/"
E = "BM_PlacedDocumentEdits"
C = "BM_PlacedDocumentControls"
BENCHMARK_ROWS = [
    ("the first click in the record list after the placing", "panels_placed_document_benchmark",
     ["{%s1000/1000|first click ms}" % P, "{%s10000/10000|first click ms}" % P,
      "{%s100000/10000|first click ms} (10k placed)" % P]),
    ("a record clicked, \"Records\" shown, empty / placed", "panels_placed_document_benchmark",
     ["{%s%d/0|click us} / {%s%d/%d|click us}" % (P, n, P, n, min(n, 10000))
      for n in (1000, 10000, 100000)]),
    ("the same with \"Fields\" shown", "panels_placed_document_benchmark",
     ["{%s%d/0|click+Fields us} / {%s%d/%d|click+Fields us}" % (P, n, P, n, min(n, 10000))
      for n in (1000, 10000, 100000)]),
    ("rows added to the selection one click at a time", "panels_placed_document_benchmark",
     ["{%s%d/0|grow us} / {%s%d/%d|grow us}" % (P, n, P, n, min(n, 10000))
      for n in (1000, 10000, 100000)]),
    ("select all in the record list", "panels_placed_document_benchmark",
     ["{%s%d/0|select all us/rec} / {%s%d/%d|select all us/rec}" % (P, n, P, n, min(n, 10000))
      for n in (1000, 10000, 100000)]),
    ("a layout frame drawn while every record is selected", "panels_placed_document_benchmark",
     ["{%s%d/0|frame+Fields us÷%s%d/0|frame us}x / "
      "{%s%d/%d|frame+Fields us÷%s%d/%d|frame us}x"
      % (P, n, P, n, P, n, min(n, 10000), P, n, min(n, 10000)) for n in (1000, 10000, 100000)]),
    ("one undo step / one redo step after a grid placing", "panels_placed_document_benchmark",
     ["{%sUndoRedo/1000/1000/1|undo us} / {%sUndoRedo/1000/1000/1|redo us}" % (E, E),
      "{%sUndoRedo/10000/10000/0|undo us} / {%sUndoRedo/10000/10000/0|redo us}" % (E, E),
      "{%sUndoRedo/100000/10000/0|undo us} / {%sUndoRedo/100000/10000/0|redo us} (10k placed)"
      % (E, E)]),
    ("undoing then redoing every step of a grid placing", "panels_placed_document_benchmark",
     ["{%sUndoRedo/1000/1000/1|undo+redo all / placing}x" % E, "", ""]),
    ("one frame tagged / its undo", "panels_placed_document_benchmark",
     ["{%sTagging/1000/1000|tag us} / {%sTagging/1000/1000|tag undo us}" % (E, E),
      "{%sTagging/10000/10000|tag us} / {%sTagging/10000/10000|tag undo us}" % (E, E), ""]),
    ("800 frames bound one at a time on 2k records", "panels_placed_document_benchmark",
     ["{%sBinding/2000/800|shown / hidden}x ({%sBinding/2000/800|bind shown s} / "
      "{%sBinding/2000/800|bind hidden s})" % (E, E, E), "", ""]),
    ("\"Update\" in the record list, every record selected", "panels_placed_document_benchmark",
     ["{%sUpdate/1000/1000|update us/rec}" % E, "{%sUpdate/10000/10000|update us/rec}" % E,
      ""]),
    ("\"Items\" in the record list, every record selected", "panels_placed_document_benchmark",
     ["{BM_PlacedDocumentItems/1000|items us/rec}", "{BM_PlacedDocumentItems/10000|items us/rec}",
      ""]),
    ("the output package's CSV after a check", "panels_placed_document_benchmark",
     ["{BM_PlacedDocumentPackageCSV/1000|csv MB over peak}",
      "{BM_PlacedDocumentPackageCSV/10000|csv MB over peak}", ""]),
    ("mark differences (the report menu)", "panels_placed_document_benchmark",
     ["{BM_PlacedDocumentChecks/1000/1000|mark differences ms}",
      "{BM_PlacedDocumentChecks/10000/10000|mark differences ms}",
      "{BM_PlacedDocumentChecks/100000/10000|mark differences ms} (10k placed)"]),
    ("a saved placed document opened", "panels_placed_document_benchmark",
     ["{BM_PlacedDocumentChecks/1000/1000|open ms}", "{BM_PlacedDocumentChecks/10000/10000|open ms}",
      "{BM_PlacedDocumentChecks/100000/10000|open ms} (10k placed)"]),
    ("the record list sorted by title", "panels_placed_document_benchmark",
     ["{BM_PlacedDocumentChecks/1000/1000|sort ms}", "{BM_PlacedDocumentChecks/10000/10000|sort ms}",
      "{BM_PlacedDocumentChecks/100000/10000|sort ms}"]),
    ("the record list sorted with every row selected", "panels_placed_document_benchmark",
     ["{%sSortSelected/1000/1000|sort selected us/row}" % C,
      "{%sSortSelected/10000/10000|sort selected us/row}" % C,
      "{%sSortSelected/100000/10000|sort selected us/row}" % C]),
    ("the Fields panel's apply button", "panels_placed_document_benchmark",
     ["{%sApply/1000|apply us}" % C, "{%sApply/10000|apply us}" % C,
      "{%sApply/100000|apply us}" % C]),
    ("the ignore mark of one record toggled", "panels_placed_document_benchmark",
     ["{%sIgnoreToggle/1000|ignore toggle us}" % C, "{%sIgnoreToggle/10000|ignore toggle us}" % C,
      "{%sIgnoreToggle/100000|ignore toggle us}" % C]),
    ("\"Mark unlisted\" toggled with every record listed", "panels_placed_document_benchmark",
     ["{%sMarkUnlisted/1000/1000|mark unlisted ms}" % C,
      "{%sMarkUnlisted/10000/10000|mark unlisted ms}" % C, ""]),
    ("\"Items\" / \"Update\" with every record selected", "panels_placed_document_benchmark",
     ["{BM_PlacedDocumentItems/1000|items us/rec} / {%sUpdate/1000/1000|update us/rec}" % E,
      "{BM_PlacedDocumentItems/8000|items us/rec÷BM_PlacedDocumentItems/1000|items us/rec}x / "
      "{%sUpdate/8000/8000|update us/rec÷%sUpdate/1000/1000|update us/rec}x (8k)" % (E, E), ""]),
]
BENCHMARK_TABLE_HEADER = "| what | benchmark | 1k | 10k | 100k |"

BEGIN = "<!-- scale-guard table: begin (scripts/scale-table.py --write) -->"
END = "<!-- scale-guard table: end -->"
# A checked-in figure may be this many times below the one measured before the table counts as
# stale (above it, the code got faster: no harm in an older table).
STALE_BOUND = 3.0


def readme_path():
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "docs", "scale.md")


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


def read_benchmark_runs(folder, program):
    """A program's runs by name (without its "/iterations:N" and the like): their counters,
    each the median over the program's outputs in the folder (PROGRAM.json, PROGRAM.2.json,
    ...); None when the folder holds no output of the program."""
    paths = sorted(glob.glob(os.path.join(folder, glob.escape(program) + ".json")) +
                   glob.glob(os.path.join(folder, glob.escape(program) + ".*.json")))
    if not paths:
        return None
    values = {}
    for path in paths:
        with open(path, encoding="utf-8") as output:
            found = json.load(output).get("benchmarks", [])
        for run in found:
            name = "/".join(part for part in run["name"].split("/") if ":" not in part)
            for counter, value in run.items():
                if isinstance(value, (int, float)) and not isinstance(value, bool):
                    values.setdefault(name, {}).setdefault(counter, []).append(float(value))
    return {name: {counter: statistics.median(found) for counter, found in counters.items()}
            for name, counters in values.items()}


def format_counter(counter, value):
    """A counter's value in the unit its name gives."""
    names = {"us": " µs", "ms": " ms", "s": " s", "MB": " MB"}
    units = [word.split("/")[0] for word in counter.split() if word.split("/")[0] in names]
    digits = f"{value:.2g}" if abs(value) < 100 else f"{value:.0f}"
    if "e" in digits:
        digits = f"{value:.0f}"
    return digits + (names[units[0]] if units else "")


def fill_cell(template, runs):
    """The cell's text with each {BENCHMARK|COUNTER} and ratio filled from `runs`."""
    def value_of(reference):
        name, counter = reference.split("|", 1)
        run = runs.get(name)
        if run is None or counter not in run:
            raise KeyError(f"{name}: no counter \"{counter}\"")
        return counter, float(run[counter])

    def replace(found):
        parts = found.group(1).split("÷")
        if len(parts) == 2:
            ratio = value_of(parts[0])[1] / value_of(parts[1])[1]
            return f"{ratio:.2f}"
        return format_counter(*value_of(parts[0]))

    return re.sub(r"\{([^{}]+)\}", replace, template)


def without_figures_in_brackets(text):
    """A description without the figures written into it by hand: "(8k: 80 µs)" goes."""
    return re.sub(r" \((?![`\\])[^()]*\d[^()]*\)", "", text).strip()


def fill_benchmark_table(text, folder):
    """The README with the cells of BENCHMARK_ROWS filled from the programs' output in
    `folder`; the programs without output there keep their rows."""
    outputs = {}
    lines = text.split("\n")
    for number, line in enumerate(lines):
        if not line.startswith("| ") or not line.rstrip().endswith("|"):
            continue
        cells = [c.strip() for c in line.strip()[1:-1].split("|")]
        if len(cells) != 5:
            continue
        for described, program, templates in BENCHMARK_ROWS:
            if not cells[0].startswith(described):
                continue
            if program not in outputs:
                outputs[program] = read_benchmark_runs(folder, program)
            runs = outputs[program]
            if runs is None:
                break
            what = without_figures_in_brackets(cells[0])
            benchmark = cells[1] if program in cells[1] else f"`{program}`"
            filled = [fill_cell(template, runs) for template in templates]
            lines[number] = "| " + " | ".join([what, benchmark] + filled) + " |"
            break
    return "\n".join(lines)


def split_readme(text):
    start, end = text.find(BEGIN), text.find(END)
    if start < 0 or end < start:
        raise ValueError("docs/scale.md holds no scale-guard table markers")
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
        # An action near the floor is judged in one run and not in the next: only one well
        # above it counts as missing.
        clearly_judged = row.get("large_total", 0.0) >= STALE_BOUND * figures.get("floor", 0.0)
        if written is None and clearly_judged:
            problems.append(f"{row['action']}: measured ({format_microseconds(row['large'])}) "
                            "but not in the table")
        elif written is not None and row["large"] > STALE_BOUND * written:
            problems.append(f"{row['action']}: the table says {format_microseconds(written)}, "
                            f"the run measured {format_microseconds(row['large'])}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--write", metavar="FIGURES")
    mode.add_argument("--check", metavar="FIGURES")
    parser.add_argument("--benchmarks", metavar="DIR",
                        help="the benchmark programs' JSON output, one PROGRAM.json each")
    parser.add_argument("--readme", default=readme_path())
    arguments = parser.parse_args()
    try:
        with open(arguments.write or arguments.check, encoding="utf-8") as source:
            figures = json.load(source)
        with open(arguments.readme, encoding="utf-8") as readme:
            text = readme.read()
        before, table_text, after = split_readme(text)
    except (OSError, ValueError, KeyError) as problem:
        print(f"scale-table: {problem}", file=sys.stderr)
        return 2
    if arguments.write:
        text = before + "\n" + "\n".join(make_table(figures)) + "\n" + after
        if arguments.benchmarks:
            try:
                text = fill_benchmark_table(text, arguments.benchmarks)
            except (OSError, ValueError, KeyError) as problem:
                print(f"scale-table: {problem}", file=sys.stderr)
                return 2
        with open(arguments.readme, "w", encoding="utf-8") as out:
            out.write(text)
        return 0
    problems = check(figures, table_text)
    for problem in problems:
        print(f"scale-table: stale: {problem}")
    if problems:
        print("scale-table: the table of docs/scale.md is staler than the bound: run "
              "scripts/scale-table.py --write with the guard's figures")
        return 1
    print(f"scale-table: the table of docs/scale.md holds the run's figures within {STALE_BOUND:g}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
