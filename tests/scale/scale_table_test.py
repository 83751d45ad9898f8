#!/usr/bin/env python3
"""The README table's script (scripts/scale-table.py): when the checked-in table counts as
stale, and how it fills benchmark cells, on small inline tables."""

import importlib.util
import json
import os
import sys
import re
import tempfile
import unittest
import unittest.mock

HERE = os.path.dirname(os.path.abspath(__file__))
module_source = importlib.util.spec_from_file_location(
    "scale_table", os.path.join(HERE, "..", "..", "scripts", "scale-table.py"))
scale_table = importlib.util.module_from_spec(module_source)
module_source.loader.exec_module(scale_table)


def figures(rows):
    return {"sizes": [1000, 8000], "not_driven": [], "floor": 3000.0,
            "rows": [{"action": a, "unit": "action", "small": 10.0, "large": large,
                      "ratio": large / 10.0, "verdict": verdict, "large_total": 4 * large}
                     for a, large, verdict in rows]}


TABLE = """| action (a line of `vlhost run`, per unit) | unit | 1k | 8k | per unit, 8k against 1k |
|---|---|---|---|---|
| `undo` | action | 10 µs | 100 µs | 10.00x |
| `Records: button 0x3b7c51 "Update"` | action | 1 ms | 1.5 ms | 1.50x |
"""


class CheckTest(unittest.TestCase):
    def test_a_row_counts_as_stale_only_past_the_bound_in_the_costly_direction(self):
        cases = [
            # (what the run measured for undo at 8k, µs; stale?)
            (100.0, False),   # the same
            (290.0, False),   # under 3x costlier
            (310.0, True),    # over 3x costlier
            (1.0, False),     # much cheaper: an older table does no harm
        ]
        for measured, stale in cases:
            with self.subTest(measured=measured):
                problems = scale_table.check(
                    figures([("undo", measured, "ok"),
                             ('Records: button 0x3b7c51 "Update"', 1500.0, "ok")]), TABLE)
                self.assertEqual(bool(problems), stale, problems)

    def test_a_judged_action_missing_from_the_table_is_stale_and_one_under_the_floor_is_not(self):
        cases = [
            # (4 lines of tag at 8k cost 4x this, its verdict, stale?)
            (5000.0, "GROWS", True),
            (5.0, "below floor", False),
            (800.0, "ok", False),     # judged, but near the floor: judged or not by chance
        ]
        for large, verdict, stale in cases:
            with self.subTest(large=large, verdict=verdict):
                problems = scale_table.check(figures([("tag", large, verdict)]), TABLE)
                self.assertEqual(bool(problems), stale, problems)

    def test_the_written_table_reads_back_as_it_was_measured(self):
        written = "\n".join(scale_table.make_table(figures([("a|b", 2500.0, "ok")])))
        self.assertEqual(scale_table.checked_in_rows(written), {"a|b": 2500.0})


class FillTest(unittest.TestCase):
    RUNS = {"BM_A/1000": {"click us": 21.04, "sort ms": 2.6, "ratio": 0.71},
            "BM_A/8000": {"click us": 42.0}}

    def test_cells_take_the_counters_in_their_units(self):
        cases = [
            ("{BM_A/1000|click us}", "21 µs"),
            ("{BM_A/1000|sort ms} (10k placed)", "2.6 ms (10k placed)"),
            ("{BM_A/1000|ratio}x", "0.71x"),
            ("{BM_A/8000|click us÷BM_A/1000|click us}x", "2.00x"),
        ]
        for template, cell in cases:
            with self.subTest(template=template):
                self.assertEqual(scale_table.fill_cell(template, self.RUNS), cell)

    def test_a_counter_the_output_lacks_is_an_error_not_a_blank(self):
        with self.assertRaises(KeyError):
            scale_table.fill_cell("{BM_A/1000|peak MB}", self.RUNS)

    def test_each_counter_is_the_median_of_the_programs_runs(self):
        with tempfile.TemporaryDirectory() as folder:
            for suffix, click in (("", 30.0), (".2", 10.0), (".3", 20.0)):
                with open(os.path.join(folder, f"prog{suffix}.json"), "w") as out:
                    json.dump({"benchmarks": [{"name": "BM_A/1000/iterations:1",
                                               "click us": click}]}, out)
            runs = scale_table.read_benchmark_runs(folder, "prog")
            self.assertEqual(runs["BM_A/1000"]["click us"], 20.0)
            self.assertIsNone(scale_table.read_benchmark_runs(folder, "other"))

    def test_cells_of_every_kind_the_rows_use(self):
        runs = {
            "BM_L/1000": {"per row": 2.5e-6, "cpu_time": 3400.0, "time_unit": "us",
                          "undo bytes": 252.0, "resident %": -0.21, "peak MB": 34.4,
                          "host MB": 8.0, "mark ms": 0.0029},
            "1000": {"all us/record": 57.07, "peak/load": 5.2},
        }
        cases = [
            # a time per item in seconds, written in the unit asked for
            ("{BM_L/1000|per row|us}", "2.5 µs"),
            ("{BM_L/1000|per row|ns}", "2500 ns"),
            # a run's own time in its time unit, or another
            ("{BM_L/1000|cpu_time}", "3400 µs"),
            ("{BM_L/1000|cpu_time|ms}", "3.4 ms"),
            ("{BM_L/1000|mark ms|us}", "2.9 µs"),
            ("{BM_L/1000|undo bytes}", "252 B"),
            ("{BM_L/1000|resident %}", "-0.21 %"),
            ("{1000|all us/record}", "57 µs"),
            # a difference keeps the first value's unit; a ratio has none
            ("{BM_L/1000|peak MB−BM_L/1000|host MB}", "26 MB"),
            ("{1000|peak/load}x ({BM_L/1000|peak MB})", "5.2x (34 MB)"),
            ("8k: {1000|all us/record}, +{BM_L/1000|peak MB} at the peak",
             "8k: 57 µs, +34 MB at the peak"),
        ]
        for template, cell in cases:
            with self.subTest(template=template):
                self.assertEqual(scale_table.fill_cell(template, runs), cell)
        with self.assertRaises(KeyError):
            scale_table.fill_cell("{BM_L/1000|peak MB|us}", runs)  # no time


class TextOutputTest(unittest.TestCase):
    def test_printed_lines_read_as_runs_and_counters(self):
        cases = [
            ("app_placed_session_benchmark",
             "  1000 records  load        35.7 ms     12.7 MB after,    12.7 MB peak\n"
             " 10000 records  update     244.7 ms    157.9 MB after,   158.0 MB peak\n"
             "  1000 records  session    934.7 ms  peak 34 MB, host started 8 MB, load 5.0 MB: "
             "peak above the host 5.2x the load\n",
             {("1000", "load ms"): 35.7, ("10000", "update MB peak"): 158.0,
              ("1000", "peak/load"): 5.2, ("1000", "host MB"): 8.0}),
            # the run named by an earlier line
            ("reports_excel_benchmark",
             "10000 records x 10 fields, 5000 shown, 100 only in the document\n"
             "  all records: 526 ms (52.60 us a record), 971 KB, adds at most 0.1 MB; "
             "libxlsxwriter alone 329 ms (32.86 us a record), 965 KB; ratio 1.60\n",
             {("10000", "all us/record"): 52.6, ("10000", "all ratio"): 1.6,
              ("10000", "all adds MB"): 0.1}),
            ("panels_data_reload_benchmark",
             " 1000 records  close      0.8 ms  heap 1 -> 1 MB (-0.3 %)  resident 13 -> 13 MB "
             "(+0.5 %)  +0 MB at the peak\n",
             {("1000", "resident %"): 0.5, ("1000", "heap %"): -0.3, ("1000", "close ms"): 0.8}),
        ]
        for program, text, expected in cases:
            with self.subTest(program=program):
                runs = scale_table.parse_text_output(program, text)
                for (run, counter), value in expected.items():
                    self.assertEqual(runs[run][counter], value, (run, counter))

    def test_a_figure_before_the_line_naming_its_run_is_an_error(self):
        with self.assertRaises(ValueError):
            scale_table.parse_text_output(
                "reports_datadiff_benchmark",
                "  states built again: 2.8 ms (2.82 us a record), 0.18x the load\n")


ROWS = [
    ("a click, empty / placed (8k: {BM_A/8000|click us})", ["prog"],
     ["{BM_A/1000|click us} / {BM_PlacedDocumentEditsUndoRedo/1000|undo us}", "", ""]),
    ("a row", ["prog", "text_prog"], ["{1000|step ms}", "{BM_A/8000|click us÷BM_A/1000|click us}x",
                                      ""]),
]
TEXT = {"text_prog": [r"^(?P<records>\d+) records  (?P<step_ms>[0-9.]+) ms$"]}


class BenchmarkTableTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        with open(os.path.join(self.folder.name, "prog.json"), "w") as out:
            json.dump({"benchmarks": [
                {"name": "BM_A/1000/iterations:1", "click us": 21.0},
                {"name": "BM_A/8000/iterations:1", "click us": 42.0},
                {"name": "BM_PlacedDocumentEditsUndoRedo/1000/iterations:1", "undo us": 27.0}]},
                out)
        with open(os.path.join(self.folder.name, "text_prog.txt"), "w") as out:
            out.write("1000 records  3.5 ms\n")
        patcher = unittest.mock.patch.dict(scale_table.TEXT_OUTPUTS, TEXT)
        patcher.start()
        self.addCleanup(patcher.stop)

    def table(self, rows=ROWS):
        return scale_table.make_benchmark_table(self.folder.name, rows)

    def test_every_cell_and_the_programs_come_from_the_output(self):
        self.assertEqual(self.table()[2:], [
            "| a click, empty / placed (8k: 42 µs) | `prog` (`EditsUndoRedo`) | 21 µs / 27 µs "
            "|  |  |",
            "| a row | `prog` / `text_prog` | 3.5 ms | 2.00x |  |",
        ])

    def test_a_program_without_output_is_an_error_not_an_old_row(self):
        with self.assertRaises(ValueError):
            self.table([("a row", ["absent"], ["", "", ""])])

    def document(self, table_lines):
        return ("# Scale\n\n" + scale_table.BENCHMARK_BEGIN + "\n" + "\n".join(table_lines) +
                "\n" + scale_table.BENCHMARK_END + "\n\nprose\n")

    def test_the_table_in_the_document_is_checked_byte_for_byte(self):
        made = self.table()
        cases = [
            # (the document's table, differs?)
            (made, False),
            ([made[0], made[1], made[2].replace("21 µs", "20 µs"), made[3]], True),  # hand edit
            ([made[0], made[1], made[2].replace("(8k: 42 µs)", "(8k: 40 µs)"), made[3]], True),
            (made[:3], True),                                                        # a row lost
            ([made[0], made[1], made[2] + " ", made[3]], True),                       # a space
            (made + ["| a row of its own | `prog` | 1 µs | | |"], True),  # a row added
        ]
        for lines, differs in cases:
            with self.subTest(lines=lines):
                with unittest.mock.patch.object(scale_table, "BENCHMARK_ROWS", ROWS):
                    problems = scale_table.check_benchmark_table(self.document(lines),
                                                                 self.folder.name)
                self.assertEqual(bool(problems), differs, problems)

    def test_a_cell_made_from_another_counter_is_told_from_the_figures_own(self):
        wrong = [(ROWS[0][0], ROWS[0][1],
                  ["{BM_A/8000|click us} / {BM_PlacedDocumentEditsUndoRedo/1000|undo us}", "", ""]),
                 ROWS[1]]
        with unittest.mock.patch.object(scale_table, "BENCHMARK_ROWS", wrong):
            problems = scale_table.check_benchmark_table(self.document(self.table()),
                                                         self.folder.name)
        self.assertTrue(problems)


class FreshTest(unittest.TestCase):
    REFERENCE = {"BM_P/1000": {"click us": 300.0, "first click ms": 1.0, "fields": 2000.0,
                               "cpu_time": 5.0, "time_unit": "ms"},
                 "BM_U/4000": {"undo us": 400.0, "redo us": 350.0, "placing s": 5.0}}

    def measured(self, factors):
        return {run: {counter: value * factors.get(counter, 1.0) if not isinstance(value, str)
                      else value for counter, value in counters.items()}
                for run, counters in self.REFERENCE.items()}

    def test_a_timing_that_moved_past_the_bound_either_way_makes_the_figures_stale(self):
        everything = {c: 4.0 for c in ("click us", "first click ms", "undo us", "redo us",
                                       "placing s")}
        cases = [
            # (factor of each counter measured now against the reference, stale?)
            ({}, False),
            (everything, False),                            # a machine four times as slow
            ({"undo us": 2.2}, False),                      # within the bound
            ({"undo us": 2.8}, True),                       # past it
            ({"undo us": 5.0}, True),                       # the undo grew again
            ({"undo us": 0.2, "redo us": 0.2}, True),       # far faster: the figures mislead
            (dict(everything, **{"undo us": 16.0}), True),  # slower machine, undo grew
            ({"fields": 10.0, "cpu_time": 10.0}, False),    # counts and whole runs are no timings
        ]
        for factors, stale in cases:
            with self.subTest(factors=factors):
                problems = scale_table.check_fresh(self.REFERENCE, self.measured(factors))
                self.assertEqual(bool(problems), stale, problems)

    def test_a_timing_the_run_lacks_is_stale(self):
        measured = self.measured({})
        del measured["BM_U/4000"]["undo us"]
        self.assertTrue(scale_table.check_fresh(self.REFERENCE, measured))


class FilterTest(unittest.TestCase):
    def test_the_filter_runs_exactly_the_runs_read(self):
        pattern = re.compile(scale_table.benchmark_filter(
            ["BM_A/1000", "BM_L/25000/manual_time", "BM_S/8000/1/process_time"]))
        cases = [
            ("BM_A/1000/iterations:1", True),
            ("BM_A/1000", True),
            ("BM_A/10000/iterations:1", False),
            ("BM_A/100/iterations:1", False),
            ("BM_AB/1000", False),
            ("BM_L/25000/iterations:3/manual_time", True),
            ("BM_S/8000/1/iterations:1/process_time", True),
            ("BM_S/8000/0/iterations:1/process_time", False),
        ]
        for name, runs in cases:
            with self.subTest(name=name):
                self.assertEqual(bool(pattern.search(name)), runs)

if __name__ == "__main__":
    sys.exit(unittest.main())
