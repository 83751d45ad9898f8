#!/usr/bin/env python3
"""The README table's script (scripts/scale-table.py): when the checked-in table counts as
stale, and how it fills benchmark cells, on small inline tables."""

import importlib.util
import json
import os
import sys
import tempfile
import unittest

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

    def test_figures_written_into_a_description_by_hand_go(self):
        self.assertEqual(scale_table.without_figures_in_brackets(
            "the apply button, an apply (8k: 80 µs)"), "the apply button, an apply")
        self.assertEqual(scale_table.without_figures_in_brackets(
            "placed (`Edits`)"), "placed (`Edits`)")


if __name__ == "__main__":
    sys.exit(unittest.main())
