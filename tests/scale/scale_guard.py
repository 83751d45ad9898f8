#!/usr/bin/env python3
"""The scale guard: every verb of the runner and every control of the plug-in's panels, run on
the user's path at two sizes, each action's CPU time per unit of what it changes compared
between the sizes; an action whose cost per unit grows past the bound fails the guard.

The user's path (as the placed-document benchmarks take it): an edition of records of a title
and a price, a text frame holding the first record's two fields, every record selected in the
record list and placed in a grid by the list's place button, "Records", "Fields" and "Images"
shown. Then each action, a few times over, its lines' CPU time in the host's process read from
the runner's `--line-cpu` file.

What is driven comes from the runner itself, no list of ours: the verbs from `vlhost --verbs`,
each line made from the verb's words as runner/VERBS.md gives them (a word the guard cannot
make up, such as a widget or a dialog answer, leaves the verb to the panels' controls or names
it as not driven), and the controls from `print-panel` of every panel `panels` lists (the
panels' view definitions as the host builds them): a button or check box clicked, a drop-down's
first entry chosen, an edit box typed into, a tree view's first row selected. A line the runner
refuses at the small size of the first pass is named with the runner's reason and left out.

Usage: scale_guard.py --runner VLHOST --verbs-doc runner/VERBS.md --work DIR
                      [--sizes 1000 8000] [--runs 3] [--json FILE] [--only REGEX]
Status 0 when no action grows past the bound, 1 when one does, 2 when the guard cannot run.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

# An action's cost per unit may grow by this factor from the small size to the large one (8x
# the records) before it fails. A cost even in the document grows 1x, one linear in it 8x,
# and one whose part linear in the document is a third of its fixed part at 1k about 3.3x (an
# undo step when the index of data fields read all the root's children at every change
# measured 3.1x to 3.7x). Medians of CPU time of runs that alternate between the sizes moved
# even actions by at most 1.7x on this machine under a load of twice its cores.
GROWTH_BOUND = 2.5
# Below this many microseconds of CPU time at the large size (all repetitions together), an
# action is not judged: too little to tell growth from the process's own noise.
FLOOR_MICROSECONDS = 3000.0
# Each action is run this many times in a row (an even count: a toggle ends where it started);
# one that visits the whole document, whose lines cost far above the floor at both sizes, twice.
REPETITIONS = 4
WHOLE_REPETITIONS = 2
# An action on many items at once works on a fresh rectangle for this many records of the
# document (1,000 at 1,000 records, 8,000 at 8,000), so that a cost that grows with the square
# of the items acted on grows 8x per item between the sizes. Its part linear in the items is
# large (a deletion is recorded for undo): at a rectangle for every second record, a search of
# the listed items for each item deleted grew the cost per item by only 2.2x.
RECORDS_PER_ITEM = 1
# The records of the first pass, which finds the lines the runner takes.
PROBE_RECORDS = 20
# An action past the bound is measured again this many more times (a round: RUNS runs at each
# size, alternating, of a script holding only the actions still past it) and fails only when it
# is past the bound in every round: a machine busy for a while, or a lump of work that lands on
# one line of the full script (the sanitizer's allocator recycling its quarantine of freed
# memory, some 30 ms at once at 8,000 records, always at the same line of the same script), moves
# one round, not three in different scripts. Only the suspects run again, so that a run with
# nothing past the bound costs nothing more.
CONFIRMING_ROUNDS = 2

TITLE_PATH = "//Shop/R-1/title"
RECORDS_PANEL = "Records"
RECORD_TREE = "0x3b7c4c"
PLACE_BUTTON = "0x3b7c50"
OFFSET_OPTIONS = "dialog 3100 type 0x3b7c70 0 type 0x3b7c72 0 type 0x3b7c74 120 ok"

# Actions that visit every record by what they are (the document saved, checked, printed,
# every item selected): their unit is a record, so that they may grow linearly. Every other
# action changes one item, one record or one step, and its unit is the action itself.
# A front document made, opened or closed shows every row of the record list anew.
WHOLE_DOCUMENT_VERBS = {
    "check-document", "save", "print", "print-texts", "print-structure", "print-selection",
    "output-package", "excel-report", "select-all", "draw-marks", "print-marks", "snapshot",
    "undo-history", "new", "open", "close", "print-panel",
}
# Panel controls of the same kind, by the name the panel shows: the record list's check and
# select-all, its filters and its search (every row listed again, or searched), and the data
# files' comparison (every record compared). A drop-down's entry chosen (another data file,
# another format) shows another list: every row.
WHOLE_DOCUMENT_CONTROLS = {
    "Check", "All", "Find", "Document", "Data", "Equal", "Data only", "Different",
    "Document only", "Ignored", "Compare with",
}
WHOLE_DOCUMENT_CONTROL_KINDS = {"drop-down"}
# The verbs that take back steps, run first (see verb_actions).
TAKING_BACK = ("undo", "redo")

# What a verb needs that a fresh empty frame is not, made before each repetition (not timed):
# {F} and {G} the repetition's fresh items, {N} a fresh name, {IMG} an image file of its own,
# {DOC} a document saved for the action.
FRESH_FRAME = "text-frame {F} 300 300 340 330"
FODDER = {
    "nothing": [],
    "text": [FRESH_FRAME, "type {F} 0 Title Price"],
    "tagged text": [FRESH_FRAME, "type {F} 0 Title Price", "tag {F} vl-t{a}x{r}"],
    "bound text": [FRESH_FRAME, "type {F} 0 Title Price", f"bind-text {{F}} 0 5 {TITLE_PATH}"],
    "bound frame": [FRESH_FRAME, f"bind {{F}} {TITLE_PATH}"],
    "two frames": [FRESH_FRAME, "text-frame {G} 350 300 390 330"],
    "table": [FRESH_FRAME, "table {F} 1 1"],
    "image": ["image 40 30 {IMG}"],
    "graphic frame": ["graphic-frame {F} 300 300 340 330"],
    "image and frame": ["image 40 30 {IMG}", "graphic-frame {F} 300 300 340 330"],
    "placed image": ["image 40 30 {IMG}", "graphic-frame {F} 300 300 340 330",
                     "place {F} {IMG}"],
    "layer": ["layer {N}"],
    "hidden layer": ["layer {N}", "hide-layer {N}"],
    "open document": ["open {DOC}"],
}
# Saves the front document as {DOC}, then as another file, so that {DOC} opens as a second
# document (made once for the action, not timed).
SAVED_DOCUMENT = ["save {DOC}", "save w{a}.indd"]

# The verbs whose line needs more than a fresh frame, and the actions that select first, then
# act: (name, verb, what is made first, untimed lines right before the timed one, the timed
# line, unit). A verb named here is driven by these lines alone; its unit is the action (one
# item) unless it says "record".
FODDER_ACTIONS = [
    # Select, then act: the selection a fresh frame holding a data field of the first record.
    ("copy", "copy", "bound text", ["select {F}"], "copy", "action"),
    ("cut", "cut", "bound text", ["select {F}"], "cut", "action"),
    ("paste", "paste", "bound text", ["select {F}", "copy"], "paste {N}", "action"),
    ("send-to-back", "send-to-back", "bound text", ["select {F}"], "send-to-back", "action"),
    ("name-selected", "name-selected", "bound text", ["select {F}"], "name-selected {N}",
     "action"),
    ("apply-fields", "apply-fields", "bound text", ["select {F}"], f"apply-fields {TITLE_PATH}",
     "action"),
    ("delete-links record", "delete-links", "bound text", ["select {F}"],
     "delete-links record", "action"),
    ("delete-links mapping", "delete-links", "bound text", ["select {F}"],
     "delete-links mapping", "action"),
    ("selection-resize-option", "selection-resize-option", "bound frame", ["select {F}"],
     "selection-resize-option 0x1008", "action"),
    # A tagged frame with typed text, a bound one, a table, an image, a layer.
    ("attribute", "attribute", "tagged text", [], "attribute {F} a 1", "action"),
    ("retag", "retag", "tagged text", [], "retag {F} vl-r{a}x{r}", "action"),
    ("untag", "untag", "tagged text", [], "untag {F}", "action"),
    ("mark", "mark", "text", [], "mark {F} 0 1 vl-m{a}x{r}", "action"),
    ("replace", "replace", "text", [], "replace {F} 0 1 x", "action"),
    ("select-text", "select-text", "text", [], "select-text {F} 0 1", "action"),
    ("bind-text", "bind-text", "text", [], f"bind-text {{F}} 0 5 {TITLE_PATH}", "action"),
    ("text-attribute", "text-attribute", "text", [], "text-attribute {F} 0 1 point-size 12",
     "action"),
    ("select-element", "select-element", "bound text", [], "select-element {F}", "action"),
    ("update-text-field", "update-text-field", "bound text", [],
     "update-text-field {F} 1 //Shop/R-1/price", "action"),
    ("print-frame-definition", "print-frame-definition", "bound frame", [],
     "print-frame-definition {F}", "action"),
    ("resize-option", "resize-option", "bound frame", [], "resize-option {F} 0x1008", "action"),
    ("type-cell", "type-cell", "table", [], "type-cell {F} 1 1 abc", "action"),
    ("select-cell", "select-cell", "table", [], "select-cell {F} 1 1", "action"),
    ("tag-table", "tag-table", "table", [], "tag-table {F}", "action"),
    ("group", "group", "two frames", [], "group {N} {F} {G}", "action"),
    ("place", "place", "image and frame", [], "place {F} {IMG}", "action"),
    ("decode-image", "decode-image", "image", [], "decode-image {IMG}", "action"),
    ("fit", "fit", "placed image", [], "fit {F} proportionally", "action"),
    ("update-link", "update-link", "placed image", [], "update-link {F}", "action"),
    ("graphic-attribute", "graphic-attribute", "graphic frame", [],
     "graphic-attribute {F} stroke-weight 2", "action"),
    ("hide-layer", "hide-layer", "layer", [], "hide-layer {N}", "action"),
    ("show-layer", "show-layer", "hidden layer", [], "show-layer {N}", "action"),
    ("active-layer", "active-layer", "layer", [], "active-layer {N}", "action"),
    ("fill", "fill", "nothing", [FRESH_FRAME], "fill {F} Price: [vl-field-price|4980]",
     "action"),
    ("thumbnail", "thumbnail", "image", [], "thumbnail 40 30 t{a}x{r}.png {IMG}", "action"),
    ("swatch", "swatch", "nothing", [], "swatch {N} 0.5 0.5 0.5", "action"),
    ("units", "units", "nothing", [], "units pt pt", "action"),
    # The session's data file loaded again, unchanged on disk: it is not read again, so that it
    # costs the same at any size.
    ("session-data", "session-data", "nothing", [], "session-data records.xml", "action"),
    # The whole document written, or a saved one opened (then closed, untimed), or closed
    # (opened first, untimed): the front document is the placed one again after each.
    ("save", "save", "nothing", [], "save s{a}x{r}.indd", "record"),
    ("output-package", "output-package", "nothing", [], "output-package p{a}x{r} cat csv",
     "record"),
    ("open", "open", "nothing", [], "open {DOC}", "record"),
    ("close", "close", "open document", [], "close", "record"),
]
# After each repetition of these verbs, untimed: back to the placed document.
AFTER_EACH = {"open": ["close"]}
# Verbs whose actions need a saved document first.
NEEDS_SAVED_DOCUMENT = {"open", "close"}

# Many items acted on at once, RECORDS_PER_ITEM records a fresh rectangle ({ITEMS} their
# names): deleted, or selected and sent to the back (then deleted, untimed, so that the
# document is as before). Unit: an item acted on.
MANY_ACTIONS = [
    ("delete (many items at once)", "delete", [], "delete {ITEMS}", []),
    ("send-to-back (many selected)", "send-to-back", ["select {ITEMS}"], "send-to-back",
     ["delete {ITEMS}"]),
]
# The Edit menu's paste actions that drop what the pasted items hold of the data (found by
# their names in the menu), each run on a copied fresh frame holding a data field.
EDIT_MENU = "Main:&Edit"
PASTE_WITHOUT = re.compile(r'^  \d+ ActionID\((0x[0-9a-f]+)\) \w+ "(Paste[^"]* Without [^"]*)"$',
                           re.M)


def write_records(path, count):
    """An edition of `count` records "R-1" ... of the set "Shop", each a title and a price."""
    with open(path, "w", encoding="utf-8") as out:
        out.write('<edition version="2.1">\n  <sale-items name="Shop">\n')
        for i in range(1, count + 1):
            out.write(
                f'    <sale-item item-id="R-{i}" item-name="Record {i}" format-ref="goods">\n'
                f'      <property name="title" value="Title {i}"/>\n'
                f'      <property name="price" value="{i % 97}.50"/>\n    </sale-item>\n')
        out.write('  </sale-items>\n  <format-def>\n    <form id="goods" name="Goods">\n'
                  '      <field id="title" seq="1" name="Title"/>\n'
                  '      <field id="price" seq="2" name="Price"/>\n'
                  '    </form>\n  </format-def>\n</edition>\n')


def placed_path_lines(records_file):
    """The user's path up to the placed document, the three panels shown."""
    return [
        "new",
        f"session-data {records_file}",
        "text-frame cell 20 20 24 22",
        "type cell 0 Title Price",
        f"bind-text cell 0 5 {TITLE_PATH}",
        "bind-text cell 8 13 //Shop/R-1/price",
        "select cell",
        "show-panel Records",
        "show-panel Fields",
        "show-panel Images",
        f"click {RECORDS_PANEL} 0x3b7c53",  # the list's select-all button
        OFFSET_OPTIONS,
        f"click {RECORDS_PANEL} {PLACE_BUTTON}",
    ]


# ---------------------------------------------------------------------------------------------
# The verbs' lines, made from the words VERBS.md gives each verb.

def read_verb_patterns(verbs_doc):
    """verb -> its words as VERBS.md's block of verbs writes them (the first form given)."""
    with open(verbs_doc, encoding="utf-8") as doc:
        text = doc.read()
    block = re.search(r"```text\n(.*?)```", text, re.S)
    patterns = {}
    if block is None:
        return patterns
    for line in block.group(1).splitlines():
        if not line or line[0] == " ":
            continue
        syntax = re.split(r"\s{2,}", line.strip())[0]
        for form in syntax.split(" | "):
            words = form.split()
            if words and words[0] not in patterns:
                patterns[words[0]] = words[1:]
    return patterns


class LineMaker:
    """Fills a verb's words: items with a fresh frame of the action's own, names made unique,
    numbers small, texts short; None with the word it cannot fill."""

    def __init__(self, action, repetition):
        self.action = action
        self.repetition = repetition

    def value(self, word):
        a, r = self.action, self.repetition
        base = word.rstrip(".")
        if "|" in base:
            first = base.split("|")[0]
            return first if first.islower() else self.value(first)
        fixed = {
            "ITEM": f"f{a}x{r}", "FRAME": f"f{a}x{r}", "NEXT": f"g{a}x{r}", "NAME": f"n{a}x{r}",
            "COPY": f"c{a}x{r}", "L": "300", "T": "300", "R": "340", "B": "330", "DX": "1",
            "DY": "1", "X": "310", "Y": "310", "FX": "1", "FY": "1", "W": "40", "H": "30",
            "INDEX": "0", "START": "0", "LENGTH": "1", "END": "1", "TAG": f"vl-s{a}x{r}",
            "TEXT": "abc", "ROWS": "1", "COLUMNS": "1", "ROW": "1", "COLUMN": "1",
            "COUNT": "1", "N": "1", "KIND": "0", "LIMIT": "6", "STEP": "1", "VALUE": "1",
            "G": "20", "DATA-PATH": TITLE_PATH, "PANEL": RECORDS_PANEL, "SPREAD": "1",
            "SCALE": "0.1", "SET": "Shop", "FOLDER": f"pkg{a}", "AT": "0", "V": "pt",
            "PATH": f"scale-{a}-{r}.png", "FILE": f"scale-{a}-{r}.xlsx", "PNG": f"t{a}.png",
        }
        return fixed.get(base)

    def make(self, verb, pattern):
        words = [verb]
        for word in pattern:
            if word.startswith("["):
                continue  # optional: left out
            if word.endswith("]"):
                continue
            filled = self.value(word)
            if filled is None:
                return None, word
            words.append(filled)
        return " ".join(words), None


def fill(template, action, repetition):
    """A line of FODDER, FODDER_ACTIONS or SAVED_DOCUMENT for the action's repetition."""
    a, r = action, repetition
    for key, value in (("{F}", f"f{a}x{r}"), ("{G}", f"g{a}x{r}"), ("{N}", f"n{a}x{r}"),
                       ("{IMG}", f"i{a}x{r}.png"), ("{DOC}", f"d{a}.indd"), ("{a}", str(a)),
                       ("{r}", str(r))):
        template = template.replace(key, value)
    return template


def fodder_action(index, entry):
    """The action of an entry of FODDER_ACTIONS: what it needs made before each repetition,
    then its line."""
    name, verb, fodder, before, timed, unit = entry
    repetitions = WHOLE_REPETITIONS if unit == "record" else REPETITIONS
    prepare = [fill(line, index, 0) for line in SAVED_DOCUMENT] \
        if verb in NEEDS_SAVED_DOCUMENT else []
    return {
        "name": name, "unit": unit, "prepare": prepare,
        "before": [[fill(line, index, r) for line in FODDER[fodder] + before]
                   for r in range(repetitions)],
        "timed": [fill(timed, index, r) for r in range(repetitions)],
        "after": [[fill(line, index, r) for line in AFTER_EACH.get(verb, [])]
                  for r in range(repetitions)],
    }


def many_items(size):
    """How many fresh items an action on many items acts on at a document of `size` records."""
    return max(2, size // RECORDS_PER_ITEM)


def expand(action, size):
    """The action's lines at a document of `size` records: an action on many items gets its
    fresh rectangles (one line acting on all of them); any other is the same at every size."""
    many = action.get("many")
    if many is None:
        return action
    before, timed, after = many
    names = [f"m{action['index']}i{j}" for j in range(many_items(size))]
    items = " ".join(names)
    return dict(action, prepare=[f"rectangle {n} 300 300 340 330" for n in names],
                before=[[line.replace("{ITEMS}", items) for line in before]],
                timed=[timed.replace("{ITEMS}", items)],
                after=[[line.replace("{ITEMS}", items) for line in after]])


def units_of_line(unit, size):
    """What one timed line of an action of that unit acts on at `size` records."""
    return {"action": 1, "record": size}.get(unit) or many_items(size)


def verb_actions(verbs, patterns):
    """(actions, not driven): each action a dict of its name, unit ("action", "record" or
    "item"), preparing lines and timed lines (with, when it has them, untimed lines before and
    after each timed one); each not driven a (name, reason)."""
    actions, skipped = [], []
    # The verbs that take back steps run first, right after the placing, so that they take
    # back and bring again the placing's own steps.
    verbs = [v for v in TAKING_BACK if v in verbs] + [v for v in verbs if v not in TAKING_BACK]
    with_fodder = {entry[1] for entry in FODDER_ACTIONS}
    for index, verb in enumerate(verbs):
        if verb in with_fodder:
            for number, entry in enumerate(FODDER_ACTIONS):
                if entry[1] == verb:
                    actions.append(fodder_action(f"{index}v{number}", entry))
            continue
        pattern = patterns.get(verb)
        if pattern is None:
            skipped.append((verb, "runner/VERBS.md gives no words for it"))
            continue
        whole = verb in WHOLE_DOCUMENT_VERBS
        repetitions = WHOLE_REPETITIONS if whole else REPETITIONS
        timed, missing = [], None
        for repetition in range(repetitions):
            line, missing = LineMaker(index, repetition).make(verb, pattern)
            if line is None:
                break
            timed.append(line)
        if missing is not None:
            skipped.append((verb, f"needs a {missing} word the guard cannot make up"))
            continue
        # A fresh frame for each repetition, where the verb works on an item.
        prepare = []
        for repetition in range(repetitions):
            if any(w in ("ITEM", "ITEM...", "FRAME") for w in pattern):
                prepare.append(f"text-frame f{index}x{repetition} 300 300 340 330")
            if "NEXT" in pattern:
                prepare.append(f"text-frame g{index}x{repetition} 350 300 390 330")
        actions.append({"name": verb, "unit": "record" if whole else "action",
                        "prepare": prepare, "timed": timed})
    # Many items at once, after every other action: their fresh rectangles are gone after them.
    for number, (name, verb, before, timed, after) in enumerate(MANY_ACTIONS):
        if verb in verbs:
            actions.append({"name": name, "unit": "item", "index": f"many{number}",
                            "many": (before, timed, after), "prepare": [], "timed": [timed]})
    return actions, skipped


def paste_without_actions(menu_listing):
    """The Edit menu's paste actions that drop the data's links, as `menu` prints them, each run
    on a fresh frame holding a data field, selected and copied first."""
    actions = []
    for number, (action_id, label) in enumerate(PASTE_WITHOUT.findall(menu_listing)):
        actions.append(fodder_action(f"e{number}", (
            f"Edit: {label}", "action", "bound text", ["select {F}", "copy"],
            f"action {action_id}", "action")))
    return actions


# ---------------------------------------------------------------------------------------------
# The panels' controls, as `print-panel` shows them.

CONTROL_LINE = re.compile(r'^  (button|check box|drop-down|edit box|tree view) (0x[0-9a-f]+)'
                          r'(?: "([^"]*)")?')


def control_actions(panel_listing):
    """Each control of each panel printed (the panel's name -> its print-panel lines)."""
    actions = []
    for (panel, panel_id), lines in panel_listing.items():
        for line in lines:
            found = CONTROL_LINE.match(line)
            if found is None:
                continue
            kind, widget, label = found.group(1), found.group(2), found.group(3) or ""
            quoted = panel_id
            whole = label in WHOLE_DOCUMENT_CONTROLS or kind in WHOLE_DOCUMENT_CONTROL_KINDS
            repetitions = WHOLE_REPETITIONS if whole else REPETITIONS
            if kind in ("button", "check box"):
                timed = [f"click {quoted} {widget}"] * repetitions
            elif kind == "drop-down":
                timed = [f"choose-entry {quoted} {widget} 0"] * repetitions
            elif kind == "edit box":
                timed = [f"type-in {quoted} {widget} R-1"] * repetitions
            else:
                timed = [f"select-rows {quoted} {widget} 1"] * repetitions
            name = f"{panel}: {kind} {widget}" + (f' "{label}"' if label else "")
            actions.append({"name": name, "unit": "record" if whole else "action",
                            "prepare": [f"show-panel {quoted}"], "timed": timed})
    return actions


# ---------------------------------------------------------------------------------------------
# Running the runner.

class Runner:
    def __init__(self, runner, work):
        self.runner = runner
        self.work = work
        self.cpu_seconds = 0.0
        self.environment = dict(os.environ, VL_INDEX_SELF_CHECK="off")

    def run(self, lines, records, tag):
        """Runs the placed path of `records` records then `lines`: (status, stdout, stderr,
        {script line number: microseconds})."""
        folder = os.path.join(self.work, tag)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        write_records(os.path.join(folder, "records.xml"), records)
        script = os.path.join(folder, "guard.vls")
        with open(script, "w", encoding="utf-8") as out:
            out.write("\n".join(placed_path_lines("records.xml") + lines) + "\n")
        times = os.path.join(folder, "cpu.tsv")
        profile = os.path.join(folder, "profile")
        before = os.times()
        done = subprocess.run([self.runner, "run", script, "--profile", profile, "--line-cpu",
                               times], capture_output=True, text=True, env=self.environment)
        after = os.times()
        self.cpu_seconds += (after.children_user - before.children_user +
                             after.children_system - before.children_system)
        measured = {}
        if os.path.exists(times):
            with open(times, encoding="utf-8") as rows:
                for row in rows:
                    number, _verb, microseconds = row.rstrip("\n").split("\t")
                    measured[int(number)] = float(microseconds)
        return done.returncode, done.stdout, done.stderr, measured


# Before each action, untimed: the three panels shown again and the first record selected in the
# record list, so that an action that works on the list's selection works on one record.
RESET_LINES = ["show-panel Records", "show-panel Fields", "show-panel Images",
               f"select-rows {RECORDS_PANEL} {RECORD_TREE} 1"]


def build_script(actions, size):
    """The script lines of the actions after the placed path of `size` records, with each
    action's block: the script line numbers where it starts (its reset), where its own lines
    start, and its timed lines."""
    lines, blocks = [], []
    first = len(placed_path_lines("records.xml")) + 1
    for action in actions:
        action = expand(action, size)
        start = first + len(lines)
        lines.extend(RESET_LINES)
        lines.extend(action["prepare"])
        timed = []
        for repetition, line in enumerate(action["timed"]):
            lines.extend(action.get("before", [[]] * len(action["timed"]))[repetition])
            timed.append(first + len(lines))
            lines.append(line)
            lines.extend(action.get("after", [[]] * len(action["timed"]))[repetition])
        blocks.append({"start": start, "own": start + len(RESET_LINES), "timed": timed})
    return lines, blocks


REFUSAL = re.compile(r"^.*guard\.vls:(\d+): (.*)$", re.M)


def ran_every_line(lines, times):
    """Whether every line ran (the run may still end with status 1 for a chooser or alert the
    script did not answer: the control that opened it ran, cancelled as a user closes it)."""
    return len(times) == len(placed_path_lines("records.xml")) + len(lines)


def keep_what_runs(runner, actions, records, tag, skipped):
    """Runs the actions until the runner takes every line: an action whose line is refused
    is named with the runner's reason and left out."""
    while True:
        lines, blocks = build_script(actions, records)
        status, _out, err, times = runner.run(lines, records, tag)
        refused = REFUSAL.search(err)
        if status == 0 or (refused is None and ran_every_line(lines, times)):
            return actions, times
        if refused is None:
            raise RuntimeError(f"the runner failed on the placed path at {records} records:\n"
                               + err[-2000:])
        number = int(refused.group(1))
        # An answer no line opened is refused on the next line: the answer's line is the one.
        answered = re.search(r"answered from line (\d+)", refused.group(2))
        if answered is not None:
            number = int(answered.group(1))
        first_action = len(placed_path_lines("records.xml")) + 1
        if number < first_action:
            raise RuntimeError("the placed path itself was refused: " + refused.group(2))
        # The action whose block holds the line (its preparing lines included).
        owner = max(i for i, block in enumerate(blocks) if block["start"] <= number)
        reason = f"refused at {records} records: " + refused.group(2).strip()
        if number < blocks[owner]["own"] and owner > 0:
            # Its own lines ran, and left the user's path (the record list gone with its
            # document, say): the line after it that returns to the path was refused.
            owner -= 1
            reason = f"leaves the user's path (after it at {records} records: " \
                     f"{refused.group(2).strip()})"
        skipped.append((actions[owner]["name"], reason))
        del actions[owner]


def panel_listing(runner):
    """Every panel's print-panel lines, each panel shown first."""
    status, out, err, _ = runner.run(["panels"], PROBE_RECORDS, "panels")
    if status != 0:
        raise RuntimeError("panels could not be listed:\n" + err[-2000:])
    panels = re.findall(r'^  WidgetID\((0x[0-9a-f]+)\) "([^"]+)"', out, re.M)
    lines = []
    for widget, _name in panels:
        lines += [f"show-panel {widget}", f"print-panel {widget}"]
    status, out, err, _ = runner.run(lines, PROBE_RECORDS, "panels")
    listing, current = {}, None
    for line in out.splitlines():
        header = re.match(r'^panel "([^"]+)":$', line)
        if header:
            current = header.group(1)
            listing[current] = []
        elif current is not None:
            listing[current].append(line)
    ids = {name: widget for widget, name in panels}
    return {(name, ids.get(name, name)): lines for name, lines in listing.items()}


def menu_listing(runner, path):
    """The menu's items as `menu` prints them, at the small size."""
    status, out, err, _ = runner.run([f"menu {path}"], PROBE_RECORDS, "menu")
    if status != 0:
        raise RuntimeError(f"the menu {path} could not be listed:\n" + err[-2000:])
    return out


def pace_of_run(lines, times):
    """The median CPU time of the run's lines that show a panel already shown (the reset before
    each action): what the runner and the host spend on a line that does nothing, the run's
    pace, printed so that a reader sees how busy the machine was (it grows by about 1.5x
    under a load of twice the cores). The verdicts do not use it: the actions that walk the
    document slow down under load by other factors than a line that does nothing."""
    first = len(placed_path_lines("records.xml")) + 1
    idle = [times[first + i] for i, line in enumerate(lines)
            if line == RESET_LINES[0] and first + i in times]
    return statistics.median(idle) if idle else 1.0


def judge(name, unit, count, sizes, costs):
    """The guard's verdict on an action of `count` timed lines: its cost per unit at each size
    (microseconds), the growth of that cost from the small size to the large, and whether it
    grows past the bound ("GROWS"), stays under it ("ok"), or costs too little to judge
    ("below floor")."""
    (small, large), (cost_small, cost_large) = sizes, costs
    per_small = cost_small / (count * units_of_line(unit, small))
    per_large = cost_large / (count * units_of_line(unit, large))
    ratio = per_large / per_small if per_small > 0 else float("inf")
    judged = cost_large >= FLOOR_MICROSECONDS
    verdict = ("GROWS" if judged and ratio > GROWTH_BOUND else
               "ok" if judged else "below floor")
    return {"action": name, "unit": unit, "small": per_small,
            "large": per_large, "ratio": ratio, "verdict": verdict, "large_total": cost_large}


def confirm_growth(rows, measure, rounds=CONFIRMING_ROUNDS):
    """The verdicts after measuring again the actions past the bound: `rows` the first round's
    rows by action name, `measure(names, round)` the figures of another round for the named
    actions ({name: row}, as judge makes them). An action stays "GROWS" only when it is past the
    bound in every round; one under it (or below the floor) in some round takes that round's row
    and verdict. Answers {name: [its row of each round it ran in]}, the last row deciding."""
    history = {name: [row] for name, row in rows.items()}
    suspects = [name for name, row in rows.items() if row["verdict"] == "GROWS"]
    for number in range(1, rounds + 1):
        if not suspects:
            break
        again = measure(suspects, number)
        for name in suspects:
            history[name].append(again[name])
        suspects = [name for name in suspects if again[name]["verdict"] == "GROWS"]
    return history


def read_known_growth(path):
    """The patterns of a list of known growth: a pattern a line, "#" and the rest of the line a
    comment; none without a list."""
    if not path:
        return []
    patterns = []
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            pattern = line.split("#", 1)[0].strip()
            if pattern:
                patterns.append(pattern)
    return patterns


def rounds_text(ratios):
    """Each round's growth, as the table prints it."""
    return ", ".join(f"{ratio:.2f}x" for ratio in ratios)


def measure_rounds(runner, actions, sizes, runs, tag, first):
    """The median over `runs` runs at each size, alternating between the sizes, of each action's
    timed lines' CPU time ({name: {size: microseconds}}), and each size's pace; `first` holds
    the times of a first run already made at a size (it counts as the first)."""
    small, large = sizes
    scripts = {size: build_script(actions, size) for size in sizes}
    times_of = {size: [first[size]] if size in first else [] for size in sizes}
    for _ in range(runs):
        for size in sizes:
            n = len(times_of[size])
            if n < runs:
                times_of[size].append(runner.run(scripts[size][0], size, f"{tag}-{size}-{n}")[3])
    medians, paces = {}, {}
    for size in sizes:
        lines, blocks = scripts[size]
        for times in times_of[size]:
            if not ran_every_line(lines, times):
                raise RuntimeError(f"a run at {size} records stopped early ({tag})")
        paces[size] = statistics.median(pace_of_run(lines, times) for times in times_of[size])
        for action, block in zip(actions, blocks):
            sums = [sum(times.get(n, 0.0) for n in block["timed"]) for times in times_of[size]]
            medians.setdefault(action["name"], {})[size] = statistics.median(sums)
    return medians, paces


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--runner", required=True)
    parser.add_argument("--verbs-doc", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--sizes", type=int, nargs=2, default=[1000, 8000])
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--json", help="the figures of every action, for scripts/scale-table.py")
    parser.add_argument("--known", metavar="FILE",
                        help="growth known and being mended: a line a pattern of the actions it "
                             "names (a Python regular expression, then \"# why\"); such an "
                             "action is reported, not failed")
    parser.add_argument("--only", metavar="REGEX",
                        help="drive only the actions whose name the pattern finds (to look into "
                             "one row; not for CI)")
    arguments = parser.parse_args()

    started = time.time()
    runner = Runner(arguments.runner, arguments.work)
    verbs = subprocess.run([arguments.runner, "--verbs"], capture_output=True, text=True,
                           check=True).stdout.split()
    actions, skipped = verb_actions(verbs, read_verb_patterns(arguments.verbs_doc))
    actions += paste_without_actions(menu_listing(runner, EDIT_MENU))
    actions += control_actions(panel_listing(runner))
    if arguments.only:
        actions = [a for a in actions if re.search(arguments.only, a["name"])]
    actions, _ = keep_what_runs(runner, actions, PROBE_RECORDS, "probe", skipped)

    small, large = arguments.sizes
    # The first run at each size finds what the runner takes there, and counts as the first;
    # the other runs alternate between the sizes, so that a machine busy for a while slows
    # both alike.
    first = {}
    for size in (small, large):
        actions, first[size] = keep_what_runs(runner, actions, size, f"run-{size}-0", skipped)
    actions_by_name = {a["name"]: a for a in actions}
    medians, paces = measure_rounds(runner, actions, (small, large), arguments.runs, "run",
                                    first)
    rows = {name: judge(name, actions_by_name[name]["unit"],
                        len(actions_by_name[name]["timed"]), (small, large),
                        (cost[small], cost[large]))
            for name, cost in medians.items()}

    def measure_again(names, number):
        suspects = [actions_by_name[name] for name in names]
        again, _ = measure_rounds(runner, suspects, (small, large), arguments.runs,
                                  f"again{number}", {})
        return {name: judge(name, actions_by_name[name]["unit"],
                            len(actions_by_name[name]["timed"]), (small, large),
                            (again[name][small], again[name][large]))
                for name in names}

    history = confirm_growth(rows, measure_again)

    known = read_known_growth(arguments.known)
    grown, known_grown, table = [], [], []
    for name, rounds in history.items():
        row = dict(rounds[-1])
        if len(rounds) > 1:
            row["rounds"] = [r["ratio"] for r in rounds]
        if row["verdict"] == "GROWS":
            if any(re.search(pattern, name) for pattern in known):
                row["verdict"] = "GROWS (known)"
                known_grown.append(name)
            else:
                grown.append(name)
        table.append(row)
    rows = table

    print(f"scale guard: {len(rows)} actions at {small} and {large} records, CPU time per unit "
          f"(medians of {arguments.runs} runs), bound {GROWTH_BOUND}x, floor "
          f"{FLOOR_MICROSECONDS / 1000:g} ms; a line that does nothing: {paces[small]:.0f} / "
          f"{paces[large]:.0f} us (the machine's pace at each size)")
    print(f"{'action':<52} {'unit':<7} {small:>10} {large:>10} {'ratio':>6}  verdict")
    for row in rows:
        print(f"{row['action'][:52]:<52} {row['unit']:<7} {row['small']:>8.1f}us "
              f"{row['large']:>8.1f}us {row['ratio']:>5.2f}x  {row['verdict']}"
              + (f" (rounds: {rounds_text(row['rounds'])})" if "rounds" in row else ""))
    print(f"not driven ({len(skipped)}):")
    for name, reason in skipped:
        print(f"  {name}: {reason}")
    print(f"the guard's runs took {runner.cpu_seconds:.1f} CPU seconds "
          f"({time.time() - started:.0f} s on the clock)")
    if arguments.json:
        with open(arguments.json, "w", encoding="utf-8") as out:
            json.dump({"sizes": [small, large], "floor": FLOOR_MICROSECONDS, "rows": rows,
                       "not_driven": [list(s) for s in skipped]}, out, indent=1)
    if known_grown:
        print(f"known growth, reported and not failed ({arguments.known}): " +
              ", ".join(known_grown))
    stale = [p for p in known if not any(re.search(p, name) for name in known_grown)]
    if stale:
        print("known growth that grows no more (take it off the list): " + ", ".join(stale))
    if grown:
        print(f"FAILED: {len(grown)} action(s) cost more per unit at {large} records than "
              f"{GROWTH_BOUND}x the cost at {small}: " + ", ".join(grown))
        return 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (RuntimeError, OSError, subprocess.CalledProcessError) as problem:
        print(f"scale guard: {problem}", file=sys.stderr)
        sys.exit(2)
