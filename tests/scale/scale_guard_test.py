#!/usr/bin/env python3
"""The scale guard's own parts (tests/scale/scale_guard.py), on small inline inputs: the verdict
on an action's figures, the lines it makes from the verbs' words, the controls it finds in a
panel as print-panel shows it, and which action a refused line is blamed on."""

import importlib.util
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
module_source = importlib.util.spec_from_file_location("scale_guard",
                                              os.path.join(HERE, "scale_guard.py"))
guard = importlib.util.module_from_spec(module_source)
module_source.loader.exec_module(guard)

SIZES = (1000, 8000)


class JudgeTest(unittest.TestCase):
    def test_verdicts(self):
        cases = [
            # (unit, 4 lines' CPU at 1k and at 8k in µs, verdict)
            ("action", 4000.0, 4400.0, "ok"),            # even
            ("action", 4000.0, 9600.0, "ok"),            # 2.4x: under the bound
            ("action", 4800.0, 14700.0, "GROWS"),        # an undo step that reads the document
            ("action", 4000.0, 32000.0, "GROWS"),        # linear in the document
            ("action", 100.0, 2900.0, "below floor"),    # grows, but too little to judge
            ("record", 4000.0, 32000.0, "ok"),           # linear, and its unit is a record
            ("record", 4000.0, 256000.0, "GROWS"),       # quadratic over the whole document
            ("item", 4000.0, 32000.0, "ok"),             # even per item, 8x the items
            ("item", 4000.0, 150000.0, "GROWS"),         # a search of the items for each item
        ]
        for unit, small, large, verdict in cases:
            with self.subTest(unit=unit, small=small, large=large):
                row = guard.judge("a", unit, 4, SIZES, (small, large))
                self.assertEqual(row["verdict"], verdict, row)

    def test_the_cost_per_unit_is_per_line_or_per_line_and_record_or_item(self):
        row = guard.judge("a", "action", 4, SIZES, (400.0, 800.0))
        self.assertEqual((row["small"], row["large"], row["ratio"]), (100.0, 200.0, 2.0))
        row = guard.judge("a", "record", 4, SIZES, (4000.0, 32000.0))
        self.assertEqual((row["small"], row["large"], row["unit"]), (1.0, 1.0, "record"))
        row = guard.judge("a", "item", 1, SIZES, (1000.0, 8000.0))
        self.assertEqual((row["small"], row["large"], row["unit"]),
                         (1000.0 / guard.many_items(1000), 8000.0 / guard.many_items(8000),
                          "item"))


VERBS_DOC = """Verbs:

```text
new                                       a new document
undo | redo                               on the front document
move ITEM DX DY | move-to ITEM X Y        by a distance
text-frame NAME L T R B [columns N] [on LAYER]
link ITEM NEXT                            the empty text frame
click PANEL WIDGET                        a click on the widget
                                          (a continued description line)
```
"""


def row_of(name, ratio):
    """A row of an action whose four lines cost 4 ms at 1k and `ratio` times that at 8k."""
    return guard.judge(name, "action", 4, SIZES, (4000.0, 4000.0 * ratio))


class ConfirmGrowthTest(unittest.TestCase):
    def test_an_action_fails_only_when_past_the_bound_in_every_round(self):
        cases = [
            # (its growth in each round the guard would measure, rounds it runs in, verdict)
            ([1.1, 9.0, 9.0], 1, "ok"),               # under the bound: not measured again
            ([3.5, 1.2, 3.5], 2, "ok"),               # past it once (a busy machine), then not
            ([3.5, 3.5, 1.2], 3, "ok"),               # past it twice, then not
            ([3.5, 3.1, 2.9], 3, "GROWS"),            # past it in every round
            ([8.0, 8.0, 8.0], 3, "GROWS"),            # linear in the document
            ([3.5, 0.0, 3.5], 2, "below floor"),      # too little to judge the second time
        ]
        for ratios, ran, verdict in cases:
            with self.subTest(ratios=ratios):
                measured = []

                def measure(names, number):
                    measured.append((number, list(names)))
                    return {name: row_of(name, ratios[number]) for name in names}

                history = guard.confirm_growth({"a": row_of("a", ratios[0])}, measure)
                self.assertEqual(len(history["a"]), ran)
                self.assertEqual(history["a"][-1]["verdict"], verdict)
                self.assertEqual(measured, [(n, ["a"]) for n in range(1, ran)])

    def test_only_the_suspects_still_past_the_bound_run_again(self):
        growth = {"a": [3.0, 3.0, 3.0], "b": [3.0, 1.0, 3.0], "c": [1.0, 3.0, 3.0]}
        measured = []

        def measure(names, number):
            measured.append(list(names))
            return {name: row_of(name, growth[name][number]) for name in names}

        rows = {name: row_of(name, ratios[0]) for name, ratios in growth.items()}
        history = guard.confirm_growth(rows, measure)
        self.assertEqual(measured, [["a", "b"], ["a"]])
        self.assertEqual({name: rounds[-1]["verdict"] for name, rounds in history.items()},
                         {"a": "GROWS", "b": "ok", "c": "ok"})


class MeasureRoundsTest(unittest.TestCase):
    def test_runs_alternate_between_the_sizes_and_the_medians_are_per_action(self):
        class CountingRunner:
            def __init__(self):
                self.order = []

            def run(self, lines, records, tag):
                self.order.append((records, tag))
                first = len(guard.placed_path_lines("records.xml")) + 1
                # Each line costs its run's number at 1k, eight times that at 8k.
                cost = (len(self.order) + 1) * (8 if records == 8000 else 1)
                return 0, "", "", {n: float(cost) for n in range(1, first + len(lines))}

        actions = [{"name": "a", "unit": "action", "prepare": [], "timed": ["t1", "t2"]}]
        runner = CountingRunner()
        lines = guard.build_script(actions, 1000)[0]
        first = len(guard.placed_path_lines("records.xml")) + 1
        first_runs = {size: {n: 1.0 for n in range(1, first + len(lines))} for size in SIZES}
        medians, _ = guard.measure_rounds(runner, actions, SIZES, 3, "again1", first_runs)
        self.assertEqual(runner.order, [(1000, "again1-1000-1"), (8000, "again1-8000-1"),
                                        (1000, "again1-1000-2"), (8000, "again1-8000-2")])
        # Runs: the first (1 a line), then 2 and 4 at 1k, 3*8 and 5*8 at 8k; two lines each.
        self.assertEqual(medians["a"], {1000: 4.0, 8000: 48.0})


class KnownGrowthTest(unittest.TestCase):
    def test_patterns_and_comments_of_the_list(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "known.txt")
            with open(path, "w", encoding="utf-8") as listing:
                listing.write("# a comment line\n\n^tag$   # why it grows\nEdit: Paste .*Without\n")
            self.assertEqual(guard.read_known_growth(path), ["^tag$", "Edit: Paste .*Without"])
        self.assertEqual(guard.read_known_growth(None), [])


class VerbLinesTest(unittest.TestCase):
    def setUp(self):
        with tempfile.NamedTemporaryFile("w", suffix=".md", delete=False) as doc:
            doc.write(VERBS_DOC)
        self.addCleanup(os.unlink, doc.name)
        self.patterns = guard.read_verb_patterns(doc.name)

    def test_each_form_of_a_line_gives_its_verb_and_words(self):
        self.assertEqual(self.patterns["redo"], [])
        self.assertEqual(self.patterns["move-to"], ["ITEM", "X", "Y"])
        self.assertEqual(self.patterns["text-frame"],
                         ["NAME", "L", "T", "R", "B", "[columns", "N]", "[on", "LAYER]"])
        self.assertNotIn("(a", self.patterns)

    def test_lines_made_and_verbs_left_with_the_word_they_need(self):
        verbs = ["click", "link", "move", "new", "redo", "text-frame", "undo", "unknown"]
        actions, skipped = guard.verb_actions(verbs, self.patterns)
        made = {a["name"]: a for a in actions}
        # Taking back runs first, undo before redo.
        self.assertEqual([a["name"] for a in actions][:2], ["undo", "redo"])
        # A verb over the whole document runs fewer times: its lines cost far above the floor.
        self.assertEqual(made["new"]["timed"], ["new"] * guard.WHOLE_REPETITIONS)
        self.assertEqual(made["new"]["unit"], "record")
        # A fresh frame for each repetition of a verb on an item, and a new name each time.
        move = made["move"]
        self.assertEqual(len(move["prepare"]), guard.REPETITIONS)
        self.assertEqual(len(set(move["timed"])), guard.REPETITIONS)
        self.assertTrue(all(line.split()[1] in " ".join(move["prepare"])
                            for line in move["timed"]))
        self.assertEqual(len(made["link"]["prepare"]), 2 * guard.REPETITIONS)
        self.assertEqual(made["text-frame"]["timed"][0].split()[2:], ["300", "300", "340", "330"])
        self.assertEqual(dict(skipped), {
            "click": "needs a WIDGET word the guard cannot make up",
            "unknown": "runner/VERBS.md gives no words for it"})


class SelectThenActTest(unittest.TestCase):
    def test_a_verb_on_the_selection_selects_its_fresh_frame_right_before_it(self):
        actions, skipped = guard.verb_actions(["copy", "paste", "delete-links", "open"], {})
        made = {a["name"]: a for a in actions}
        self.assertEqual(skipped, [])
        cases = [
            # (action, its timed line, the last untimed lines before it)
            ("copy", "copy", ["select FRAME"]),
            ("paste", "paste NAME", ["select FRAME", "copy"]),
            ("delete-links record", "delete-links record", ["select FRAME"]),
            ("delete-links mapping", "delete-links mapping", ["select FRAME"]),
        ]
        for name, timed, last_before in cases:
            with self.subTest(action=name):
                action = made[name]
                self.assertEqual(action["unit"], "action")
                self.assertEqual(len(action["timed"]), guard.REPETITIONS)
                for repetition, line in enumerate(action["timed"]):
                    before = action["before"][repetition]
                    frame = before[0].split()[1]  # the repetition's fresh frame, made first
                    self.assertEqual(before[0].split()[0], "text-frame")
                    self.assertIn("bind-text", " ".join(before))  # it holds a data field
                    self.assertEqual(before[-len(last_before):],
                                     [w.replace("FRAME", frame) for w in last_before])
                    self.assertEqual(line.split()[0], timed.split()[0])
                # Each repetition its own frame.
                self.assertEqual(len({b[0] for b in action["before"]}), guard.REPETITIONS)

    def test_open_and_close_leave_the_placed_document_in_front(self):
        actions, _ = guard.verb_actions(["open", "close"], {})
        made = {a["name"]: a for a in actions}
        saved = made["open"]["prepare"][0].split()[1]
        self.assertEqual(made["open"]["timed"][0], f"open {saved}")
        self.assertEqual(made["open"]["after"][0], ["close"])
        reopened = made["close"]["prepare"][0].split()[1]
        self.assertEqual(made["close"]["before"][0], [f"open {reopened}"])
        self.assertEqual((made["open"]["unit"], len(made["open"]["timed"])),
                         ("record", guard.WHOLE_REPETITIONS))

    def test_many_items_scale_with_the_document(self):
        actions, _ = guard.verb_actions(["delete", "send-to-back"], {"delete": ["ITEM..."]})
        many = {a["name"]: a for a in actions if a["unit"] == "item"}
        self.assertEqual(len(many), 2)
        for size in (20, 1000, 8000):
            for name, action in many.items():
                with self.subTest(action=name, size=size):
                    at_size = guard.expand(action, size)
                    made = [line.split()[1] for line in at_size["prepare"]]
                    self.assertEqual(len(made), guard.many_items(size))
                    self.assertEqual(len(set(made)), len(made))
                    # The line acted on (the selection, or the timed line) names them all.
                    acting = (at_size["before"][0] + at_size["timed"])[0]
                    self.assertEqual(acting.split()[1:], made)
        self.assertEqual(guard.many_items(8000), 8 * guard.many_items(1000))

    def test_the_paste_actions_without_links_are_found_in_the_menu(self):
        listing = (
            'menu Main:&Edit: 4 items\n'
            '  0 ActionID(0x10f) enabled "Paste"\n'
            '  0 ActionID(0x3b7c0e) enabled "Paste Without Record Links"\n'
            '  0 ActionID(0x3b7c12) disabled "Paste in Place Without Data Fields"\n'
            '  0 ActionID(0x111) enabled "Paste in Place"\n')
        actions = guard.paste_without_actions(listing)
        self.assertEqual({a["name"]: a["timed"][0] for a in actions}, {
            "Edit: Paste Without Record Links": "action 0x3b7c0e",
            "Edit: Paste in Place Without Data Fields": "action 0x3b7c12"})
        for action in actions:
            self.assertEqual(action["before"][0][-1], "copy")


class ScriptTest(unittest.TestCase):
    def test_only_the_timed_lines_are_counted(self):
        actions = [
            {"name": "a", "unit": "action", "prepare": ["p"], "timed": ["t1", "t2"],
             "before": [["b1"], ["b2"]], "after": [["c1"], ["c2"]]},
            {"name": "b", "unit": "action", "prepare": [], "timed": ["u"]},
        ]
        lines, blocks = guard.build_script(actions, 20)
        first = len(guard.placed_path_lines("records.xml")) + 1
        self.assertEqual([lines[n - first] for n in blocks[0]["timed"]], ["t1", "t2"])
        self.assertEqual([lines[n - first] for n in blocks[1]["timed"]], ["u"])
        self.assertEqual(lines[blocks[0]["own"] - first:blocks[1]["start"] - first],
                         ["p", "b1", "t1", "c1", "b2", "t2", "c2"])
        self.assertEqual(lines[blocks[1]["start"] - first:blocks[1]["own"] - first],
                         guard.RESET_LINES)


PANEL = [
    '  drop-down 0x3b7c3d (4, 4, 150, 24) entries ["records.xml"] selected "records.xml"',
    '  button 0x3b7c3f "Check" (154, 28, 216, 48)',
    '  check box 0x3b7c49 "Mark unlisted" (4, 124, 216, 140) off',
    '  edit box 0x3b7c4a (4, 144, 150, 164)',
    '  tree view 0x3b7c4c (4, 168, 216, 270)',
    '    panel 0x3b7c56 (0, 0, 212, 20) highlighted',
    '      hosted view 0x62c "R-1 Record 1" (0, 0, 212, 20)',
]


class ControlsTest(unittest.TestCase):
    def test_each_control_gets_the_line_a_user_would_give_it(self):
        actions = guard.control_actions({("Records", "0x3b7c3c"): PANEL})
        lines = {a["name"]: (a["timed"][0], a["unit"] == "record") for a in actions}
        self.assertEqual(lines, {
            "Records: drop-down 0x3b7c3d": ("choose-entry 0x3b7c3c 0x3b7c3d 0", True),
            'Records: button 0x3b7c3f "Check"': ("click 0x3b7c3c 0x3b7c3f", True),
            'Records: check box 0x3b7c49 "Mark unlisted"': ("click 0x3b7c3c 0x3b7c49", False),
            "Records: edit box 0x3b7c4a": ("type-in 0x3b7c3c 0x3b7c4a R-1", False),
            "Records: tree view 0x3b7c4c": ("select-rows 0x3b7c3c 0x3b7c4c 1", False),
        })


class FakeRunner:
    """Runs every line, but refuses once the line `refuse(lines)` names (number, reason)."""

    def __init__(self, refuse):
        self.refuse = refuse

    def run(self, lines, records, tag):
        first = len(guard.placed_path_lines("records.xml")) + 1
        refused = self.refuse(lines) if self.refuse else None
        self.refuse = None
        last = first + len(lines) - 1 if refused is None else refused[0]
        times = {n: 1.0 for n in range(1, last + 1)}
        if refused is None:
            return 0, "", "", times
        return 1, "", f"/w/guard.vls:{refused[0]}: {refused[1]}\n", times


def number_of(lines, text, nth=0):
    """The script line number of the nth line that is `text`."""
    first = len(guard.placed_path_lines("records.xml")) + 1
    return first + [i for i, line in enumerate(lines) if line == text][nth]


class RefusalsTest(unittest.TestCase):
    def test_a_refused_line_is_blamed_on_the_action_it_belongs_to(self):
        cases = [
            # (the refusal, the action named, the reason's start)
            (lambda lines: (number_of(lines, "b", 1), "b: no such item"), "b",
             "refused at 20 records: b: no such item"),
            # An answer no line opened is refused on the next line: the answer is named.
            (lambda lines: (number_of(lines, "show-panel Records", 2),
                            f"show-panel: the dialog answered from line "
                            f"{number_of(lines, 'b', 1)} did not open"), "b",
             "refused at 20 records: show-panel: the dialog answered"),
            # A line made before a repetition (a selection, say) is refused: its action.
            (lambda lines: (number_of(lines, "select b2"), "select: no item"), "b",
             "refused at 20 records: select: no item"),
            # The line back to the user's path after an action is refused: the action left it.
            (lambda lines: (number_of(lines, "select-rows Records 0x3b7c4c 1", 2),
                            "select-rows: the panel is not shown"), "b",
             "leaves the user's path"),
        ]
        for refuse, named, said in cases:
            with self.subTest(said=said):
                actions = [{"name": n, "unit": "action", "prepare": [], "timed": [n] * 2,
                            "before": [[], [f"select {n}2"]]}
                           for n in ("a", "b", "c")]
                skipped = []
                kept, _ = guard.keep_what_runs(FakeRunner(refuse), actions, 20, "t", skipped)
                self.assertEqual([a["name"] for a in kept], [n for n in "abc" if n != named])
                self.assertEqual(len(skipped), 1)
                self.assertEqual(skipped[0][0], named)
                self.assertTrue(skipped[0][1].startswith(said), skipped)


if __name__ == "__main__":
    sys.exit(unittest.main())
