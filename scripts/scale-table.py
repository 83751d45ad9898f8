#!/usr/bin/env python3
"""The scale tables of docs/scale.md, made from the programs' own output.

  scripts/scale-table.py --measure [--guard FIGURES.json] [--release DIR] [--sanitizer DIR]
                         [--only PROGRAM]
        the one command after the product's speed or memory changed: builds the benchmark
        programs in the Release build DIR (build/release) and the placed path's program in the
        sanitizer build (build/test), runs every program the benchmark table reads three times,
        one after another, keeps their output in docs/scale-figures/ (stripped to what the
        table reads) with the sanitizer build's run as the freshness check's reference, and
        writes the benchmark table; with --guard (the figures `ctest -L scale` left in
        build/test/tests/scale/scale-guard.json), the guard's table too; with --only, one
        program measured again (its rows' figures remade, the others' kept)
  scripts/scale-table.py --write FIGURES.json [--benchmarks DIR]
  scripts/scale-table.py --benchmarks DIR
        the guard's table rewritten from the figures scale_guard.py --json wrote; the benchmark
        table from the programs' output in DIR (docs/scale-figures)
  scripts/scale-table.py --check FIGURES.json   status 1 when a row of the document's guard table
                                                is staler than the bound: its cost per unit at
                                                the large size more than 3x below the run's (the
                                                costly direction), or an action the run judged,
                                                at 3x the guard's floor or more, missing from it
  scripts/scale-table.py --check-benchmarks DIR
        status 1 when the document's benchmark table is not, byte for byte, what the script
        makes from the figures in DIR (a hand edit, or figures changed without the table)
  scripts/scale-table.py --check-fresh PROGRAM [--benchmarks DIR]
        status 1 when a timing of the placed path's program of the sanitizer build (PROGRAM),
        run now on a few benchmarks at 1k and 4k records, differs from the reference run kept
        with the figures by more than 2.5x either way, the machine's pace taken out: the product
        changed its speed since the figures were made

The tables stand between the lines "<!-- ... table: begin ... -->" and "<!-- ... table: end -->"
of docs/scale.md; nothing else of it is read or written.
"""

import argparse
import difflib
import glob
import json
import os
import re
import resource
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# The benchmark programs the table reads, by name: where each stands in a build, and the sizes a
# program that prints text (not Google Benchmark's JSON) is given on its command line. A Google
# Benchmark program runs only the benchmarks the table reads (a filter made from its rows).
PROGRAMS = {
    "panels_placed_document_benchmark": ("benchmarks/panels", None),
    "panels_placing_benchmark": ("benchmarks/panels", None),
    "panels_data_field_list_benchmark": ("benchmarks/panels", None),
    "panels_format_field_list_benchmark": ("benchmarks/panels", None),
    "panels_record_list_benchmark": ("benchmarks/panels", None),
    "panels_image_list_benchmark": ("benchmarks/panels", None),
    "panels_session_benchmark": ("benchmarks/panels", None),
    "panels_thumbnail_benchmark": ("benchmarks/panels", None),
    "host_childlist_benchmark": ("benchmarks/host", None),
    "dataengine_load_benchmark": ("benchmarks/dataengine", None),
    "dataengine_attributes_benchmark": ("benchmarks/dataengine", None),
    "app_nearest_names_benchmark": ("benchmarks/app", None),
    "app_placed_session_benchmark": ("benchmarks/app", ["1000", "10000"]),
    "app_session_benchmark": ("benchmarks/app", ["1000", "10000", "100000"]),
    "panels_place_all_at_once_benchmark": ("benchmarks/panels", ["1000", "8000"]),
    "panels_data_reload_benchmark": ("benchmarks/panels", ["1000", "10000", "100000"]),
    "reports_datadiff_benchmark": ("benchmarks/reports", ["1000", "10000", "100000"]),
    "reports_excel_benchmark": ("benchmarks/reports", ["1000", "10000", "100000"]),
}
# Runs of each program for the figures (each counter the median of the runs). Three programs
# repeat their measure themselves (the load benchmark averages three loads of each size, the
# reports' programs take the best of three runs) and cost most of a minute a run: once each, so
# that the whole command stays under 10 CPU-minutes.
RUNS_OF = {"dataengine_load_benchmark": 1, "reports_excel_benchmark": 1,
           "reports_datadiff_benchmark": 1}
DEFAULT_RUNS = 3

# What the programs that print text print, read as runs and counters: for each, the lines'
# patterns; a pattern's group "records" names the run (a line without it belongs to the run the
# last named), "step" (when there is one) is put before each counter's name, and every other
# group is a counter of that name (an underscore read as a space, "_per_" as "/").
NUMBER = r"[-+]?[0-9.]+"
TEXT_OUTPUTS = {
    "app_placed_session_benchmark": [
        rf"^\s*(?P<records>\d+) records  (?P<step>(?!session)\S+)\s+(?P<ms>{NUMBER}) ms\s+"
        rf"(?P<MB_after>{NUMBER}) MB after,\s+(?P<MB_peak>{NUMBER}) MB peak$",
        rf"^\s*(?P<records>\d+) records  session\s+(?P<session_ms>{NUMBER}) ms  peak "
        rf"(?P<peak_MB>{NUMBER}) MB, host started (?P<host_MB>{NUMBER}) MB, load "
        rf"(?P<load_MB>{NUMBER}) MB: peak above the host (?P<peak_per_load>{NUMBER})x the load$",
    ],
    "app_session_benchmark": [
        rf"^\s*(?P<records>\d+) records  (?P<step>\S+)\s+(?P<ms>{NUMBER}) ms\s+"
        rf"(?P<us_per_record>{NUMBER}) us/record",
    ],
    "panels_place_all_at_once_benchmark": [
        rf"^\s*(?P<records>\d+) records  placing\s+(?P<placing_ms>{NUMBER}) ms\s+"
        rf"(?P<placing_us_per_record>{NUMBER}) us/record  \+(?P<peak_MB>{NUMBER}) MB at the peak"
        rf"\s+undo (?P<undo_ms>{NUMBER}) ms\s+redo (?P<redo_ms>{NUMBER}) ms$",
    ],
    "panels_data_reload_benchmark": [
        rf"^\s*(?P<records>\d+) records  close\s+(?P<close_ms>{NUMBER}) ms  heap "
        rf"(?P<heap_before_MB>{NUMBER}) -> (?P<heap_after_MB>{NUMBER}) MB "
        rf"\((?P<heap_pct>{NUMBER}) %\)"
        rf"  resident (?P<resident_before_MB>{NUMBER}) -> (?P<resident_after_MB>{NUMBER}) MB "
        rf"\((?P<resident_pct>{NUMBER}) %\)  \+(?P<peak_MB>{NUMBER}) MB at the peak$",
    ],
    "reports_datadiff_benchmark": [
        r"^(?P<records>\d+) records x ",
        rf"^  load of the second file: (?P<load_ms>{NUMBER}) ms \((?P<load_us_per_record>{NUMBER})"
        rf" us a record\), keeps (?P<load_keeps_KB>{NUMBER}) KB",
        rf"^  comparison ticked \(load \+ states\): (?P<comparison_ms>{NUMBER}) ms "
        rf"\((?P<comparison_us_per_record>{NUMBER}) us a record\), "
        rf"(?P<comparison_per_load>{NUMBER})x the load; adds at most "
        rf"(?P<comparison_adds_KB>{NUMBER}) KB",
        rf"^  states built again: (?P<states_ms>{NUMBER}) ms "
        rf"\((?P<states_us_per_record>{NUMBER}) us a record\)",
    ],
    "reports_excel_benchmark": [
        r"^(?P<records>\d+) records x ",
        rf"^  (?P<step>all|differing) records: (?P<ms>{NUMBER}) ms \((?P<us_per_record>{NUMBER}) us"
        rf" a record\), (?P<KB>{NUMBER}) KB, adds at most (?P<adds_MB>{NUMBER}) MB; libxlsxwriter "
        rf"alone (?P<alone_ms>{NUMBER}) ms \((?P<alone_us_per_record>{NUMBER}) us a record\), "
        rf"(?P<alone_KB>{NUMBER}) KB; ratio (?P<ratio>{NUMBER})$",
    ],
}

# The benchmark table, every row of it: what it shows, the programs it reads, and its 1k, 10k and
# 100k cells. A text (the first cell or a size's) is written as it stands but for each
# {RUN|COUNTER}, that counter of that run of the row's programs in the unit its name gives (us,
# ms, s, ns, MB, KB, bytes, %; a run's cpu_time in the run's time unit; the programs' times per
# item in seconds), or with |UNIT after it in that unit; {RUN|COUNTER÷RUN|COUNTER} is the ratio
# of two (written "1.25", the row adds the "x"), {RUN|COUNTER−RUN|COUNTER} their difference.
P = "BM_PlacedDocumentPath/"
E = "BM_PlacedDocumentEdits"
C = "BM_PlacedDocumentControls"
PLACED = ["panels_placed_document_benchmark"]
SESSION = ["app_placed_session_benchmark"]
PLACED_SIZES = [(1000, 1000), (10000, 10000), (100000, 10000)]


def each_size(template, sizes=PLACED_SIZES):
    """The three cells of a row whose runs differ by their sizes only: N is the records, M the
    records placed (a 100k cell of 10k placed says so)."""
    cells = [template.replace("{N}", str(n)).replace("{M}", str(m)) for n, m in sizes]
    return [cell + (" (10k placed)" if n != m and m else "") for cell, (n, m) in
            zip(cells, sizes)]


def empty_and_placed(counter):
    return ["{%s%d/0|%s} / {%s%d/%d|%s}" % (P, n, counter, P, n, m, counter)
            for n, m in PLACED_SIZES]


def session_cells(template):
    return [template.replace("{N}", "1000"), template.replace("{N}", "10000"), ""]


BENCHMARK_ROWS = [
    ("the first click in the record list after the placing (reads the index of data fields), "
     "placed", PLACED, each_size("{%s{N}/{M}|first click ms}" % P)),
    ("a record clicked, \"Records\" shown, empty / placed", PLACED, empty_and_placed("click us")),
    ("the same with \"Fields\" shown", PLACED, empty_and_placed("click+Fields us")),
    ("rows added to the selection one click at a time, a click, empty / placed", PLACED,
     empty_and_placed("grow us")),
    ("select all in the record list, a record, empty / placed", PLACED,
     empty_and_placed("select all us/rec")),
    ("a layout frame drawn while every record is selected, panels shown against hidden, "
     "empty / placed", PLACED,
     ["{%s%d/0|frame+Fields us÷%s%d/0|frame us}x / {%s%d/%d|frame+Fields us÷%s%d/%d|frame us}x"
      % (P, n, P, n, P, n, m, P, n, m) for n, m in PLACED_SIZES]),
    ("one undo step / one redo step after a grid placing, placed", PLACED,
     ["{%sUndoRedo/1000/1000/1|undo us} / {%sUndoRedo/1000/1000/1|redo us}" % (E, E),
      "{%sUndoRedo/10000/10000/0|undo us} / {%sUndoRedo/10000/10000/0|redo us}" % (E, E),
      "{%sUndoRedo/100000/10000/0|undo us} / {%sUndoRedo/100000/10000/0|redo us} (10k placed)"
      % (E, E)]),
    ("undoing then redoing every step of a grid placing, against the placing, placed", PLACED,
     ["{%sUndoRedo/1000/1000/1|undo+redo all / placing}x" % E, "", ""]),
    ("the same with \"Records\" shown alone / no panel shown",
     ["panels_placing_benchmark"],
     ["{BM_PlaceRecordsInGrid/%d|undo+redo Records/placing}x / "
      "{BM_PlaceRecordsInGrid/%d|undo+redo/placing}x" % (n, n) for n in (1000, 10000)] + [""]),
    ("one frame tagged / its undo, placed", PLACED,
     ["{%sTagging/%d/%d|tag us} / {%sTagging/%d/%d|tag undo us}" % (E, n, n, E, n, n)
      for n in (1000, 10000)] + [""]),
    ("800 frames bound one at a time on 2k records, \"Records\" shown against hidden", PLACED,
     ["{%sBinding/2000/800|shown / hidden}x ({%sBinding/2000/800|bind shown s} / "
      "{%sBinding/2000/800|bind hidden s})" % (E, E, E), "", ""]),
    ("\"Update\" in the record list, every record selected, nothing changed, a record, placed",
     PLACED, ["{%sUpdate/%d/%d|update us/rec}" % (E, n, n) for n in (1000, 10000)] + [""]),
    ("\"Items\" in the record list, every record selected, a record, placed", PLACED,
     ["{BM_PlacedDocumentItems/%d|items us/rec}" % n for n in (1000, 10000)] + [""]),
    ("the output package's CSV after a check, what it adds to the peak, placed", PLACED,
     ["{BM_PlacedDocumentPackageCSV/%d|csv MB over peak}" % n for n in (1000, 10000)] + [""]),
    ("mark differences (the report menu), placed", PLACED,
     each_size("{BM_PlacedDocumentChecks/{N}/{M}|mark differences ms}")),
    ("a whole session, placed (`app_placed_session_benchmark`: 20 fields, every record placed, "
     "the data reloaded with every tenth price changed): \"Update\" of every placed record (a "
     "record's elements asked for once by its key; a field whose value and maps are the same "
     "written not at all)", SESSION, session_cells("{{N}|update ms}")),
    ("the same session: the output package's XML report / CSV / PDF (the CSV made from the "
     "report's walk, no report written and read back)", SESSION,
     session_cells("{{N}|xml ms} / {{N}|csv ms} / {{N}|pdf ms}")),
    ("a saved placed document opened, placed", PLACED,
     each_size("{BM_PlacedDocumentChecks/{N}/{M}|open ms}")),
    ("the record list sorted by title", PLACED,
     ["{BM_PlacedDocumentChecks/%d/%d|sort ms}" % size for size in PLACED_SIZES]),
    ("the record list sorted with every row selected, a row", PLACED,
     ["{%sSortSelected/%d/%d|sort selected us/row}" % (C, n, m) for n, m in PLACED_SIZES]),
    ("the Fields panel's apply button, one field into one frame, an apply", PLACED,
     ["{%sApply/%d|apply us}" % (C, n) for n in (1000, 10000, 100000)]),
    ("the ignore mark of one record toggled, a toggle", PLACED,
     ["{%sIgnoreToggle/%d|ignore toggle us}" % (C, n) for n in (1000, 10000, 100000)]),
    ("\"Mark unlisted\" toggled with every record listed, a toggle after the first, placed",
     PLACED, ["{%sMarkUnlisted/%d/%d/1|mark unlisted ms|us}" % (C, n, n) for n in (1000, 10000)]
     + [""]),
    ("the same session: mark agreements (about two marks a record), then the package's PDF / "
     "JPEG / zip of all four with those marks (translucent marks painted without a group each; "
     "the zip's XML report and CSV deflated at zlib's level 3, its PDF and JPEG stored)",
     SESSION, session_cells("{{N}|agree ms}, {{N}|pdf+m ms} / {{N}|jpeg+m ms} / "
                            "{{N}|zip+m ms}")),
    ("the same session: mark differences, deleting the agreements' marks / the document saved",
     SESSION, session_cells("{{N}|marks ms} / {{N}|save ms}")),
    ("the same session: one frame pasted without its record links, then without its data fields "
     "(its element untagged in place among the root's thousands)", SESSION,
     session_cells("{{N}|paste ms}")),
    ("the same session's peak memory above the started host, against what the load takes, the "
     "agreements' marks and the package written with them included (the load above the host, "
     "the host started)", SESSION,
     session_cells("{{N}|peak/load}x ({{N}|peak MB−{N}|host MB}; load {{N}|load MB}, host "
                   "{{N}|host MB})")),
    ("the same session's memory at its end above the started host", SESSION,
     session_cells("{{N}|save MB after−{N}|host MB}")),
    ("\"All\" then \"Ignore\" in the record list after one record's toggle, every record marked "
     "at once, placed (each record's lines placed by its set and key)", PLACED,
     ["{%sIgnoreAll/%d/%d|ignore all ms}" % (C, n, n) for n in (1000, 10000)] + [""]),
    ("one record's ignore toggle while every record carries its mark, a toggle / what its undo "
     "keeps, placed (the document stores and keeps for undo that record's lines alone)", PLACED,
     ["{%sIgnoreAll/%d/%d|toggle marked ms} / {%sIgnoreAll/%d/%d|toggle undo bytes}"
      % (C, n, n, C, n, n) for n in (1000, 10000)] + [""]),
    ("the same with \"Records\" shown alone, a toggle after the first / the first (8k: "
     "{%sMarkUnlisted/8000/8000/0|mark unlisted ms|us} / "
     "{%sMarkUnlisted/8000/8000/0|mark unlisted first ms}; the first reads the items of story "
     "elements once each through a set)" % (C, C), PLACED,
     ["{%sMarkUnlisted/%d/%d/0|mark unlisted ms|us} / {%sMarkUnlisted/%d/%d/0|mark unlisted first "
      "ms}" % (C, n, n, C, n, n) for n in (1000, 10000)] + [""]),
    ("the Fields panel's apply button with \"Mark unlisted\" on, an apply, placed (only the "
     "records whose data fields changed are read again)", PLACED,
     ["{%sUnlistedApply/%d/%d|unlisted apply ms}" % (C, n, n) for n in (1000, 10000)] + [""]),
    ("\"Items\" / \"Update\" with every record selected, a record, placed; 8k against 1k", PLACED,
     ["{BM_PlacedDocumentItems/1000|items us/rec} / {%sUpdate/1000/1000|update us/rec}" % E,
      "{BM_PlacedDocumentItems/8000|items us/rec÷BM_PlacedDocumentItems/1000|items us/rec}x / "
      "{%sUpdate/8000/8000|update us/rec÷%sUpdate/1000/1000|update us/rec}x (8k)" % (E, E), ""]),
    ("placing records in a grid, a record (23 fields, two bound; the clipboard's content read "
     "back once for all the pastes)", ["panels_placing_benchmark"],
     ["{BM_PlaceRecordsInGrid/%d|per record|us}" % n for n in (1000, 10000)] + [""]),
    ("the memory a grid placing adds, against the data's ({BM_PlaceRecordsInGrid/1000|data MB} / "
     "{BM_PlaceRecordsInGrid/10000|data MB})", ["panels_placing_benchmark"],
     ["{BM_PlaceRecordsInGrid/%d|x data}x" % n for n in (1000, 10000)] + [""]),
    ("placing records all at once into one text frame, a record (8k: "
     "{8000|placing us/record}, +{8000|peak MB} at the peak)",
     ["panels_place_all_at_once_benchmark"], ["{1000|placing us/record}", "", ""]),
    ("the item list dialog, a row (1,250 / 2,500 / 5,000 rows)", ["panels_placing_benchmark"],
     ["{BM_BuildItemList/%d|per row|us}" % n for n in (1250, 2500, 5000)]),
    ("the data field list / the format field list, a row (100 / 1,000 / 10,000 fields)",
     ["panels_data_field_list_benchmark", "panels_format_field_list_benchmark"],
     ["{BM_RebuildDataFieldList/%d|per row|us} / {BM_RebuildFormatFieldList/%d|per row|us}"
      % (n, n) for n in (100, 1000, 10000)]),
    ("the record list rebuilt, a row: all rows made anew / the same records, rows kept",
     ["panels_record_list_benchmark"],
     ["{BM_RebuildRecordList/%d|per record|us} / {BM_RebuildSameRecordList/%d|per record|us}"
      % (n, n) for n in (1000, 10000, 100000)]),
    ("a record of 40 image fields clicked with \"Images\" shown, folder of that many files",
     ["panels_image_list_benchmark"],
     ["{BM_ImageListRecordClick/%d|cpu_time|ms}" % n for n in (1000, 10000, 100000)]),
    ("the last document closed with \"Records\" shown: resident memory after against before, "
     "time", ["panels_data_reload_benchmark"],
     ["{%d|resident %%}, {%d|close ms}" % (n, n) for n in (1000, 10000, 100000)]),
    ("a session at 8k records (load, 400 frames bound, check, select all), \"Records\" shown "
     "against hidden", ["panels_session_benchmark"],
     ["", "{BM_Session/8000/1/process_time|per record÷BM_Session/8000/0/process_time|per "
      "record}x (8k)", ""]),
    ("a page item / an XML element inserted after the first child", ["host_childlist_benchmark"],
     ["{BM_AddPageItems/after_first/%d|per child|us} / {BM_AddElements/after_first/%d|per child"
      "|us}" % (n, n) for n in (1000, 10000, 100000)]),
    ("a child's index found at random, page items / XML elements", ["host_childlist_benchmark"],
     ["{BM_FindPageItemIndexes/%d|per child|ns} / {BM_FindElementIndexes/%d|per child|ns}"
      % (n, n) for n in (1000, 10000, 100000)]),
    ("a JPEG of 4,000 x 3,000 in a 64 x 64 box: first draw / redraw / redraw within two seconds "
     "of the file's write (its times cannot tell a later write: its bytes are hashed)",
     ["panels_thumbnail_benchmark"],
     ["{FirstDrawOfLargeJPEG|cpu_time|ms} / {RedrawOfLargeJPEG|cpu_time|us} / "
      "{RedrawOfJustWrittenLargeJPEG|cpu_time|ms}", "", ""]),
    ("the Excel report, a record (10 fields)", ["reports_excel_benchmark"],
     ["{%d|all us/record}" % n for n in (1000, 10000, 100000)]),
    ("the same against writing its cells with libxlsxwriter alone (the read-back parses every "
     "sheet with expat too)", ["reports_excel_benchmark"],
     ["{%d|all ratio}x" % n for n in (1000, 10000, 100000)]),
    ("the most the Excel report adds to memory", ["reports_excel_benchmark"],
     ["{%d|all adds MB}" % n for n in (1000, 10000, 100000)]),
    ("the data-to-data comparison, a record (16 fields and a set of 4)",
     ["reports_datadiff_benchmark"],
     ["{%d|comparison us/record}" % n for n in (1000, 10000, 100000)]),
    ("the same against a load of the second file alone", ["reports_datadiff_benchmark"],
     ["{%d|comparison/load}x" % n for n in (1000, 10000, 100000)]),
    ("a load against expat streaming the same file, cold / warm (25k / 50k / 100k)",
     ["dataengine_load_benchmark"],
     ["{BM_LoadColdMemory/%d/manual_time|load/bare}x / {BM_LoadWarmHeap/%d/manual_time|"
      "load/bare}x" % (n, n) for n in (25000, 50000, 100000)]),
    ("an element of 20k / 40k / 160k attributes read, an attribute",
     ["dataengine_attributes_benchmark"],
     ["{BM_ElementOfManyAttributes/%d|time/attribute|us}" % n for n in (20000, 40000, 160000)]),
    ("a refused data path's nearest record ids among 100k, one letter off / nothing near",
     ["app_nearest_names_benchmark"],
     ["", "", "{BM_NearestIdsOfALetterOff/100000|cpu_time|ms} / "
      "{BM_NearestIdsOfNoneNear/100000|cpu_time|ms}"]),
    ("a whole session by the runner's verbs in one process, a record (5 fields)",
     ["app_session_benchmark"],
     ["{%d|session us/record}" % n for n in (1000, 10000, 100000)]),
]
BENCHMARK_HEADER = ["| what | benchmark | 1k | 10k | 100k |", "|---|---|---|---|---|"]

BENCHMARK_BEGIN = ("<!-- benchmark table: begin (scripts/scale-table.py --benchmarks "
                   "docs/scale-figures) -->")
BENCHMARK_END = "<!-- benchmark table: end -->"
BEGIN = "<!-- scale-guard table: begin (scripts/scale-table.py --write) -->"
END = "<!-- scale-guard table: end -->"
# A checked-in figure may be this many times below the one measured before the table counts as
# stale (above it, the code got faster: no harm in an older table).
STALE_BOUND = 3.0

# The freshness check: the placed path's program of the sanitizer build (built by CI with every
# other target) run on these benchmarks, its timings against the reference run kept with the
# figures. Each timing's ratio to its reference is divided by the median of all the ratios (a
# slower or busier machine moves them alike); one left more than FRESH_BOUND away from 1 either
# way means the product's speed moved since the figures were made (a figure far too high misleads
# as much as one too low). Undo and redo at 4k records grew with the document's size before their
# fix: 4k shows such growth, 1k hardly.
FRESH_PROGRAM = "panels_placed_document_benchmark"
FRESH_RUNS = ["BM_PlacedDocumentPath/1000/1000", "BM_PlacedDocumentEditsUndoRedo/4000/4000/1",
              "BM_PlacedDocumentEditsTagging/1000/1000"]
FRESH_BOUND = 2.5
# The sanitizer build's element index checks itself at every look-up unless told not to.
FRESH_ENVIRONMENT = {"VL_INDEX_SELF_CHECK": "off"}
FIGURES = os.path.join(ROOT, "docs", "scale-figures")
FRESH_REFERENCE = "sanitizer"


def readme_path():
    return os.path.join(ROOT, "docs", "scale.md")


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


def run_name(name):
    """A run's name without what Google Benchmark adds for how it ran ("/iterations:N",
    "/min_time:1.000", "_mean" of repetitions is a run of its own and kept)."""
    return "/".join(part for part in name.split("/") if ":" not in part)


def counter_name(group, step):
    name = group.replace("_per_", "/").replace("pct", "%").replace("_", " ")
    return f"{step} {name}" if step else name


def parse_text_output(program, text):
    """The runs and counters of a program's printed lines (TEXT_OUTPUTS)."""
    patterns = [re.compile(pattern) for pattern in TEXT_OUTPUTS[program]]
    runs = {}
    current = None
    for line in text.splitlines():
        for pattern in patterns:
            found = pattern.match(line)
            if found is None:
                continue
            groups = found.groupdict()
            current = groups.pop("records", None) or current
            step = groups.pop("step", None)
            if current is None:
                raise ValueError(f"{program}: a figure before the line naming its run: {line}")
            for group, value in groups.items():
                runs.setdefault(current, {})[counter_name(group, step)] = float(value)
            break
    return runs


def read_output(path, program):
    """One output file of a program: {run: {counter: value}}, the time unit of a run under
    "time_unit"."""
    with open(path, encoding="utf-8") as output:
        if path.endswith(".txt"):
            return parse_text_output(program, output.read())
        found = json.load(output).get("benchmarks", [])
    runs = {}
    for run in found:
        values = runs.setdefault(run_name(run["name"]), {})
        for counter, value in run.items():
            if isinstance(value, (int, float)) and not isinstance(value, bool):
                values[counter] = float(value)
            elif counter == "time_unit":
                values[counter] = value
    return runs


def read_benchmark_runs(folder, program):
    """A program's runs by name: their counters, each the median over the program's outputs in
    the folder (PROGRAM.json or PROGRAM.txt, PROGRAM.2.json ...); None when the folder holds no
    output of the program."""
    paths = sorted(path for extension in ("json", "txt") for path in
                   glob.glob(os.path.join(folder, glob.escape(program) + "." + extension)) +
                   glob.glob(os.path.join(folder, glob.escape(program) + ".*." + extension)))
    if not paths:
        return None
    values = {}
    for path in paths:
        for name, counters in read_output(path, program).items():
            for counter, value in counters.items():
                values.setdefault(name, {}).setdefault(counter, []).append(value)
    return {name: {counter: found[0] if isinstance(found[0], str) else statistics.median(found)
                   for counter, found in counters.items()}
            for name, counters in values.items()}


# Units a value is written in, by the word in a counter's name (the part before a "/": "us/rec"
# is microseconds), with the factor to seconds of the times among them.
UNIT_TEXT = {"ns": " ns", "us": " µs", "ms": " ms", "s": " s", "MB": " MB", "KB": " KB",
             "bytes": " B", "%": " %"}
SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
# The programs' times per item (Google Benchmark's inverted rates): in seconds, their names
# holding no unit.
SECONDS_COUNTERS = {"per record", "per row", "per child", "per click", "time/attribute"}


def unit_of(counter, run):
    if counter in ("cpu_time", "real_time"):
        return run.get("time_unit", "ns")
    if counter in SECONDS_COUNTERS:
        return "s"
    units = [word.split("/")[0] for word in counter.split() if word.split("/")[0] in UNIT_TEXT]
    return units[0] if units else None


def format_value(value, unit):
    """A value in its unit: two significant digits (whole numbers from 100 on); a percentage
    with its sign."""
    digits = f"{value:.2g}" if abs(value) < 100 else f"{value:.0f}"
    if "e" in digits:
        digits = f"{value:.0f}"
    if unit == "%":
        digits = ("+" if value >= 0 else "") + digits
    return digits + (UNIT_TEXT[unit] if unit else "")


def format_counter(counter, value):
    """A counter's value in the unit its name gives."""
    return format_value(value, unit_of(counter, {}))


def fill_cell(template, runs):
    """The text with each {RUN|COUNTER}, {RUN|COUNTER|UNIT}, ratio and difference filled from
    `runs`."""
    def value_of(reference):
        name, counter, *wanted = reference.split("|")
        run = runs.get(name)
        if run is None or counter not in run:
            raise KeyError(f"{name}: no counter \"{counter}\"")
        value, unit = float(run[counter]), unit_of(counter, run)
        if wanted:
            if unit not in SECONDS or wanted[0] not in SECONDS:
                raise KeyError(f"{name}: counter \"{counter}\" is no time to write in "
                               f"{wanted[0]}")
            value, unit = value * SECONDS[unit] / SECONDS[wanted[0]], wanted[0]
        return value, unit

    def replace(found):
        ratio = found.group(1).split("÷")
        if len(ratio) == 2:
            return f"{value_of(ratio[0])[0] / value_of(ratio[1])[0]:.2f}"
        difference = found.group(1).split("−")
        if len(difference) == 2:
            (first, unit), (second, _) = value_of(difference[0]), value_of(difference[1])
            return format_value(first - second, unit)
        return format_value(*value_of(found.group(1)))

    return re.sub(r"\{([^{}]+)\}", replace, template)


def referenced_runs(template):
    """The runs a text reads, in the order it names them."""
    return [reference.split("|")[0] for found in re.findall(r"\{([^{}]+)\}", template)
            for reference in re.split("[÷−]", found)]


def benchmark_cell(programs, templates):
    """The row's programs, and the placed path's benchmarks it reads by their family (for
    --benchmark_filter)."""
    families = []
    for template in templates:
        for name in referenced_runs(template):
            family = name.split("/")[0].replace("BM_PlacedDocument", "")
            if name.startswith("BM_PlacedDocument") and family != "Path" and \
                    family not in families:
                families.append(family)
    cell = " / ".join(f"`{program}`" for program in programs)
    return cell + (" (" + ", ".join(f"`{family}`" for family in families) + ")"
                   if families else "")


def make_benchmark_table(folder, rows=None):
    """The benchmark table's lines from the programs' output in `folder`."""
    outputs = {}
    lines = list(BENCHMARK_HEADER)
    for what, programs, templates in rows or BENCHMARK_ROWS:
        runs = {}
        for program in programs:
            if program not in outputs:
                outputs[program] = read_benchmark_runs(folder, program)
            if outputs[program] is None:
                raise ValueError(f"{folder} holds no output of {program}")
            runs.update(outputs[program])
        cells = [fill_cell(text, runs) for text in [what] + templates]
        cells.insert(1, benchmark_cell(programs, [what] + templates))
        lines.append("| " + " | ".join(cells) + " |")
    return lines


def split_between(text, begin, end):
    start, stop = text.find(begin), text.find(end)
    if start < 0 or stop < start:
        raise ValueError(f"docs/scale.md holds no markers {begin} ... {end}")
    return text[:start + len(begin)], text[start + len(begin):stop], text[stop:]


def split_readme(text):
    return split_between(text, BEGIN, END)


def with_table(text, begin, end, lines):
    before, _, after = split_between(text, begin, end)
    return before + "\n" + "\n".join(lines) + "\n" + after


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


def check_benchmark_table(text, folder):
    """The lines by which the document's benchmark table differs from the one the figures in
    `folder` make (none when it is theirs byte for byte)."""
    _, written, _ = split_between(text, BENCHMARK_BEGIN, BENCHMARK_END)
    made = "\n" + "\n".join(make_benchmark_table(folder)) + "\n"
    return [line for line in difflib.unified_diff(written.split("\n"), made.split("\n"),
                                                  "docs/scale.md", "made from the figures",
                                                  lineterm="")]


def timings(runs):
    """The counters of the runs that are times: {(run, counter): seconds}."""
    found = {}
    for name, counters in runs.items():
        for counter, value in counters.items():
            unit = unit_of(counter, counters)
            if counter not in ("cpu_time", "real_time") and unit in SECONDS and value > 0:
                found[(name, counter)] = value * SECONDS[unit]
    return found


def check_fresh(reference, measured):
    """The timings measured now that moved past FRESH_BOUND from the reference run's, the
    machine's pace (the median of every timing's ratio) taken out; a timing of the reference
    that the run lacks is a problem too."""
    before, now = timings(reference), timings(measured)
    missing = [f"{name}: no \"{counter}\" measured" for name, counter in before
               if (name, counter) not in now]
    ratios = {key: now[key] / before[key] for key in before if key in now}
    if not ratios:
        return missing or ["no timing measured"]
    pace = statistics.median(ratios.values())
    moved = []
    for (name, counter), ratio in sorted(ratios.items()):
        relative = ratio / pace
        if relative > FRESH_BOUND or relative < 1 / FRESH_BOUND:
            moved.append(f"{name} \"{counter}\": {relative:.2f}x its figure of the reference "
                         f"run (the machine's pace {pace:.2f}x)")
    return missing + moved


def benchmark_filter(names):
    """A --benchmark_filter that runs exactly the named runs (their names as read, without the
    parts like "iterations:1" the full name holds)."""
    between = "(/[^/]+:[^/]+)*/"
    return "^(" + "|".join(between.join(re.escape(part) for part in name.split("/"))
                           for name in sorted(set(names))) + ")(/.*)?$"


def runs_read(program):
    names = []
    for what, programs, templates in BENCHMARK_ROWS:
        if program in programs:
            names += [name for text in [what] + templates for name in referenced_runs(text)]
    return names


def children_cpu_seconds():
    used = resource.getrusage(resource.RUSAGE_CHILDREN)
    return used.ru_utime + used.ru_stime


def run_program(path, arguments, output, environment=None):
    """One run of a program; its JSON (Google Benchmark) or printed text into `output`."""
    command = [path] + arguments
    if output.endswith(".json"):
        command += [f"--benchmark_out={output}", "--benchmark_out_format=json"]
    with open(output if output.endswith(".txt") else os.devnull, "w", encoding="utf-8") as out:
        subprocess.run(command, stdout=out, stderr=subprocess.PIPE, check=True,
                       env=dict(os.environ, **(environment or {})))


def stripped(path, names):
    """A program's JSON output kept to the runs the table reads and what the check of the
    machine needs of its context."""
    with open(path, encoding="utf-8") as source:
        output = json.load(source)
    keep = set(names)
    context = {key: output.get("context", {}).get(key)
               for key in ("date", "num_cpus", "mhz_per_cpu", "load_avg", "library_build_type")}
    runs = [run for run in output.get("benchmarks", []) if run_name(run["name"]) in keep]
    with open(path, "w", encoding="utf-8") as out:
        json.dump({"context": context, "benchmarks": runs}, out, indent=1)
        out.write("\n")


def output_names(program, runs):
    extension = "txt" if PROGRAMS[program][1] is not None else "json"
    return [f"{program}.{extension}"] + [f"{program}.{run}.{extension}"
                                          for run in range(2, runs + 1)]


def measure(release, sanitizer, folder, only=None):
    """Every program the table reads (or the one `only` names) run into `folder` (replacing its
    figures there), the sanitizer build's reference run into its subfolder (unless `only` names
    another program); the programs built first (three jobs: the machine is shared)."""
    if only is not None and only not in PROGRAMS:
        raise ValueError(f"--only {only}: the table reads no such program")
    subprocess.run(["cmake", "--build", release, "-j3", "--target",
                    only if only is not None else "benchmarks"], check=True)
    for program, (where, sizes) in PROGRAMS.items():
        if only is not None and program != only:
            continue
        for old in glob.glob(os.path.join(folder, glob.escape(program) + ".*")):
            os.remove(old)
        names = runs_read(program)
        arguments = sizes if sizes is not None else [
            f"--benchmark_filter={benchmark_filter(names)}"]
        start = children_cpu_seconds()
        for output in output_names(program, RUNS_OF.get(program, DEFAULT_RUNS)):
            path = os.path.join(folder, output)
            run_program(os.path.join(release, where, program), arguments, path)
            if path.endswith(".json"):
                stripped(path, names)
        print(f"scale-table: {program}: {children_cpu_seconds() - start:.0f} CPU-seconds",
              flush=True)
    if only is not None and only != FRESH_PROGRAM:
        return
    subprocess.run(["cmake", "--build", sanitizer, "-j3", "--target", FRESH_PROGRAM], check=True)
    reference = os.path.join(folder, FRESH_REFERENCE)
    os.makedirs(reference, exist_ok=True)
    for old in glob.glob(os.path.join(reference, "*")):
        os.remove(old)
    start = children_cpu_seconds()
    for output in output_names(FRESH_PROGRAM, DEFAULT_RUNS):
        path = os.path.join(reference, output)
        run_program(fresh_program_path(sanitizer), fresh_arguments(), path, FRESH_ENVIRONMENT)
        stripped(path, FRESH_RUNS)
    print(f"scale-table: {FRESH_PROGRAM} of the sanitizer build: "
          f"{children_cpu_seconds() - start:.0f} CPU-seconds", flush=True)


def fresh_arguments():
    return [f"--benchmark_filter={benchmark_filter(FRESH_RUNS)}"]


def fresh_program_path(build):
    return os.path.join(build, PROGRAMS[FRESH_PROGRAM][0], FRESH_PROGRAM)


def measure_fresh(program):
    with tempfile.TemporaryDirectory() as scratch:
        output = os.path.join(scratch, FRESH_PROGRAM + ".json")
        run_program(program, fresh_arguments(), output, FRESH_ENVIRONMENT)
        return read_benchmark_runs(scratch, FRESH_PROGRAM)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--write", metavar="FIGURES")
    mode.add_argument("--check", metavar="FIGURES")
    mode.add_argument("--check-benchmarks", metavar="DIR")
    mode.add_argument("--check-fresh", metavar="PROGRAM",
                      help="the placed path's program of the sanitizer build")
    mode.add_argument("--measure", action="store_true")
    parser.add_argument("--benchmarks", metavar="DIR",
                        help="the benchmark programs' output, PROGRAM.json or PROGRAM.txt each")
    parser.add_argument("--release", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--sanitizer", default=os.path.join(ROOT, "build", "test"))
    parser.add_argument("--only", metavar="PROGRAM",
                        help="with --measure: only this program run again, the others' figures "
                        "kept")
    parser.add_argument("--guard", metavar="FIGURES",
                        help="with --measure: the guard's figures, its table written too")
    parser.add_argument("--readme", default=readme_path())
    arguments = parser.parse_args()
    if not (arguments.write or arguments.check or arguments.check_benchmarks or
            arguments.check_fresh or arguments.measure or arguments.benchmarks):
        parser.error("one of --write, --benchmarks, --check, --check-benchmarks, --check-fresh, "
                     "--measure is needed")
    try:
        with open(arguments.readme, encoding="utf-8") as readme:
            text = readme.read()
        if arguments.check_benchmarks:
            return check_benchmarks(text, arguments.check_benchmarks)
        if arguments.check_fresh:
            return check_figures_fresh(arguments.benchmarks or FIGURES, arguments.check_fresh)
        if arguments.measure:
            measure(arguments.release, arguments.sanitizer, FIGURES, arguments.only)
            arguments.write, arguments.benchmarks = arguments.guard, FIGURES
        if arguments.write or arguments.benchmarks:
            if arguments.write:
                with open(arguments.write, encoding="utf-8") as source:
                    text = with_table(text, BEGIN, END, make_table(json.load(source)))
            if arguments.benchmarks:
                text = with_table(text, BENCHMARK_BEGIN, BENCHMARK_END,
                                  make_benchmark_table(arguments.benchmarks))
            with open(arguments.readme, "w", encoding="utf-8") as out:
                out.write(text)
            return 0
        with open(arguments.check, encoding="utf-8") as source:
            figures = json.load(source)
        _, table_text, _ = split_readme(text)
    except (OSError, ValueError, KeyError, subprocess.CalledProcessError) as problem:
        print(f"scale-table: {problem}", file=sys.stderr)
        if getattr(problem, "stderr", None):
            sys.stderr.write(problem.stderr.decode(errors="replace"))
        return 2
    problems = check(figures, table_text)
    for problem in problems:
        print(f"scale-table: stale: {problem}")
    if problems:
        print("scale-table: the table of docs/scale.md is staler than the bound: run "
              "scripts/scale-table.py --write with the guard's figures")
        return 1
    print("scale-table: the table of docs/scale.md holds the run's figures within "
          f"{STALE_BOUND:g}x")
    return 0


def check_benchmarks(text, folder):
    problems = check_benchmark_table(text, folder)
    if problems:
        print("scale-table: the benchmark table of docs/scale.md is not what the figures make "
              "(edited by hand?): run scripts/scale-table.py --benchmarks "
              f"{os.path.relpath(folder, ROOT)}")
        print("\n".join(problems))
        return 1
    print("scale-table: the benchmark table of docs/scale.md is the figures' own")
    return 0


def check_figures_fresh(folder, program):
    reference = read_benchmark_runs(os.path.join(folder, FRESH_REFERENCE), FRESH_PROGRAM)
    if reference is None:
        print(f"scale-table: {folder} holds no reference run of {FRESH_PROGRAM}")
        return 1
    moved = check_fresh(reference, measure_fresh(program))
    for problem in moved:
        print(f"scale-table: stale: {problem}")
    if moved:
        print("scale-table: the placed path's speed moved since the figures of docs/scale.md "
              "were made: run scripts/scale-table.py --measure")
        return 1
    print(f"scale-table: the placed path's timings stay within {FRESH_BOUND:g}x of the figures' "
          "reference run")
    return 0


if __name__ == "__main__":
    sys.exit(main())
