"""The invariants a session keeps whatever it did; none needs an expected output.

Each check reads what the runs printed and wrote, and returns findings: (invariant, detail).
The invariants, by name:
- sanitizer-clean: no sanitizer report, no end by a signal, status 0 or 1;
- outputs-readable: with status 0, every file the run wrote is read by its standard reader;
- failed-outputs-named: with status 1, every written file no reader takes is named by the run;
- outputs-counted: the run's summary counts at least the files that changed in its folder;
- no-temporary-left: no "*.saving" file is left;
- report-pages-match-pdf: each page of an output package's PDF shows the titles of the records
  its XML report names on that page, and no other record's;
- frame-shows-own-record: a data field of a record shows that record's title or photo, or none;
- update-unchanged-is-no-op: Update of records the check found equal adds no undo step and
  leaves the saved document's bytes as they were;
- update-makes-equal: after Update every text field of the updated set checks "equal";
- undo-redo-restores: an undo and a redo leave the document printing as before;
- save-open-same: a document saved, closed and opened prints as before;
- check-without-data: a check before any data is loaded calls no placed field "data only".
"""

import csv
import io
import os
import re
import subprocess
import xml.etree.ElementTree as ElementTree
import zipfile

from session_run import REPORTING_VERBS, run_session

TITLE_WORD = re.compile(r"T([sg])(\d+)[a-z]")
FIELD_LINE = re.compile(r'^\s+(\S+) code="([^"]*)" data-path="([^"]*)" record-key="([^"]*)" '
                        r'text="(.*?)"( \[\d+, \d+\))?$')
CHECK_LINE = re.compile(r"^\s+(record )?//([^/]+)/([^/]+)(/(\S+))? (equal|different|data only|"
                        r"document only|ignored)")
PHOTO_CODES = ("photo", "picture")
TITLE_CODES = ("title", "label")


class Finding:
    def __init__(self, invariant, detail):
        self.invariant = invariant
        self.detail = detail


class Outcome:
    def __init__(self):
        self.findings = []
        self.refused = None
        self.cpu_seconds = 0.0

    def add(self, invariant, detail):
        if not any(f.invariant == invariant for f in self.findings):
            self.findings.append(Finding(invariant, detail))


def keys_in_text(text):
    return {"%s-%s" % (m.group(1).upper(), m.group(2)) for m in TITLE_WORD.finditer(text)}


def unreadable_reason(path):
    """Why the file's standard reader refuses it, or None when it reads it."""
    extension = os.path.splitext(path)[1].lower()
    try:
        if extension == ".xml":
            ElementTree.parse(path)
        elif extension == ".csv":
            with open(path, encoding="utf-8", newline="") as file:
                list(csv.reader(file))
        elif extension == ".xlsx":
            import openpyxl

            book = openpyxl.load_workbook(path, read_only=True)
            for sheet in book.worksheets:
                for _row in sheet.iter_rows(values_only=True):
                    pass
        elif extension == ".zip":
            with zipfile.ZipFile(path) as archive:
                bad = archive.testzip()
                if bad:
                    return "unzip: bad member " + bad
        elif extension == ".pdf":
            done = subprocess.run(["pdftotext", path, "-"], capture_output=True)
            if done.returncode != 0:
                return "pdftotext: " + done.stderr.decode("utf-8", "replace").strip()
        elif extension in (".png", ".jpg", ".jpeg", ".tif", ".tiff"):
            return image_reason(path)
    except Exception as error:  # every reader's refusal is a finding, whatever its type
        return "%s: %s" % (type(error).__name__, error)
    return None


def image_reason(path):
    try:
        from PIL import Image
    except ImportError:
        with open(path, "rb") as file:
            head = file.read(4)
        known = (b"\x89PNG", b"\xff\xd8\xff", b"II*\x00", b"MM\x00*")
        return None if any(head.startswith(k[: len(head)]) and head for k in known) else \
            "no image by its first bytes"
    with Image.open(path) as image:
        image.verify()
    return None


def check_outputs(result, out_folder, outcome):
    text = result.out + result.err
    if re.search(r"AddressSanitizer|LeakSanitizer|runtime error:|UndefinedBehaviorSanitizer",
                 text) or result.returncode not in (0, 1):
        summary = re.findall(r"SUMMARY: .*|runtime error: .*", text)
        libraries = re.findall(r"#1 0x[0-9a-f]+ .*?\(/[^ )]*/([^/ )]+\.so[.0-9]*)", text)
        outcome.add("sanitizer-clean", "status %d: %s%s" % (
            result.returncode, summary[0] if summary else result.err.strip()[-300:],
            " (allocated in %s)" % libraries[0] if libraries else ""))
    for root, _dirs, files in os.walk(out_folder):
        for name in files:
            if name.endswith(".saving") or ".saving" in name:
                outcome.add("no-temporary-left", os.path.join(root, name))
    if result.files_written is not None and len(result.changed) > result.files_written:
        outcome.add("outputs-counted", "%d files changed, %d counted: %s" % (
            len(result.changed), result.files_written, ", ".join(result.changed)))
    for relative in result.changed:
        reason = unreadable_reason(os.path.join(out_folder, relative))
        if reason is None:
            continue
        if result.returncode == 0:
            outcome.add("outputs-readable", "%s: %s (status 0)" % (relative, reason))
        elif os.path.basename(relative) not in text:
            outcome.add("failed-outputs-named", "%s: %s, not named" % (relative, reason))


def check_pages(package_lines, out_folder, outcome):
    match = re.match(r"^output-package (\S+): done", package_lines[0])
    if not match:
        return
    names = [line.strip() for line in package_lines[1:]]
    name = match.group(1)
    if name + ".xml" not in names or name + ".pdf" not in names:
        return
    folder = None
    for root, _dirs, files in os.walk(out_folder):
        if name + ".xml" in files and name + ".pdf" in files:
            folder = root
    if folder is None:
        return
    try:
        tree = ElementTree.parse(os.path.join(folder, name + ".xml"))
    except ElementTree.ParseError:
        return  # outputs-readable tells
    for page in tree.iter("page-def"):
        number = int(page.get("index")) + 1
        named = {item.get("idref") for item in page.iter("item-ref")}
        done = subprocess.run(["pdftotext", "-f", str(number), "-l", str(number),
                               os.path.join(folder, name + ".pdf"), "-"], capture_output=True)
        shown = keys_in_text(done.stdout.decode("utf-8", "replace"))
        if named != shown:
            outcome.add("report-pages-match-pdf", "%s: page %d: the XML report names %s, the "
                        "PDF shows %s" % (name, number, sorted(named), sorted(shown)))


def check_fields(check_run, outcome):
    for verb, lines in check_run.reports:
        if verb != "print-fields":
            continue
        frame = lines[0].split(":")[0]
        for line in lines[1:]:
            match = FIELD_LINE.match(line)
            if not match or not match.group(4):
                continue
            code, path, key, text = match.group(2).lower(), match.group(3), match.group(4), \
                match.group(5)
            if "/%s/" % key not in path:
                outcome.add("frame-shows-own-record", "%s: %s names record %s" % (frame, path,
                                                                                key))
            if code in PHOTO_CODES and text and not re.match(
                    r"^%s[a-z]?\.(png|jpg)$" % re.escape(key.lower()), text):
                outcome.add("frame-shows-own-record", "%s: the photo field of %s shows %s" % (
                    frame, key, text))
            if code in TITLE_CODES and keys_in_text(text) - {key}:
                outcome.add("frame-shows-own-record", "%s: the title field of %s shows %r" % (
                    frame, key, text))


def record_states(check_lines, record_set):
    states = {}
    for line in check_lines:
        match = CHECK_LINE.match(line)
        if match and record_set in (None, match.group(2)):
            states[(match.group(1) or "") + match.group(3) + (match.group(4) or "")] = \
                match.group(6)
    return states


def undo_count(lines):
    return int(re.match(r"^undo: (\d+)", lines[0]).group(1))


def check_block(block, reports, out_folder, outcome, data_loaded):
    by_verb = {}
    for verb, lines in reports:
        by_verb.setdefault(verb, []).append(lines)
    if block.kind == "update" and len(by_verb.get("check-document", [])) == 2:
        loads = [line.split()[1] for line in block.lines if line.startswith("session-data ")]
        # The set the record list shows: the file loaded last; without one, every set.
        record_set = None if not loads else \
            ("Shop" if loads[-1].endswith(".xml") else "SHTINFCATEGORY")
        before, after = by_verb["check-document"]
        states = record_states(before, record_set)
        records = {k: v for k, v in states.items() if k.startswith("record ")}
        counts = [undo_count(lines) for lines in by_verb["undo-history"]]
        saved = [os.path.join(out_folder, line.split()[1]) for line in block.lines
                 if line.startswith("save ")]
        if records and all(v == "equal" for v in records.values()) and len(counts) == 2 and \
                len(saved) == 2:
            if counts[0] != counts[1]:
                outcome.add("update-unchanged-is-no-op", "%s: every record equal, yet Update "
                            "made %d undo step(s)" % (record_set or "every set",
                                                      counts[1] - counts[0]))
            elif all(os.path.exists(p) for p in saved) and \
                    open(saved[0], "rb").read() != open(saved[1], "rb").read():
                outcome.add("update-unchanged-is-no-op", "%s: every record equal, yet the "
                            "saved document changed" % (record_set or "every set"))
        for field, state in (record_states(after, record_set) if loads else {}).items():
            code = field.split("/")[-1].split("[")[0].lower()
            if not field.startswith("record ") and code not in PHOTO_CODES and \
                    state not in ("equal", "data only"):
                outcome.add("update-makes-equal", "after Update %s is %s" % (field, state))
    pairs = {"undo-redo": "undo-redo-restores", "save-open": "save-open-same"}
    if block.kind in pairs and len(by_verb.get("print", [])) == 2 and \
            len(by_verb.get("print-structure", [])) == 2:
        for verb in ("print", "print-structure"):
            first, second = by_verb[verb]
            if first != second:
                outcome.add(pairs[block.kind], "%s differs: %s" % (
                    verb, first_difference(first, second)))
    if not data_loaded:
        for lines in by_verb.get("check-document", []):
            wrong = [line.strip() for line in lines if line.endswith(" data only")]
            if wrong:
                outcome.add("check-without-data", "before any data was loaded: " + wrong[0])
    for lines in by_verb.get("output-package", []):
        check_pages(lines, out_folder, outcome)


def first_difference(first, second):
    for a, b in zip(first, second):
        if a != b:
            return "%r, then %r" % (a.strip(), b.strip())
    return "%d lines, then %d" % (len(first), len(second))


def check_segment(run, out_folder, outcome):
    result = run.main
    reports = list(result.reports)
    line_number = 0
    data_loaded = False
    for block in run.segment.blocks:
        first_line = line_number + 1
        line_number += len(block.lines)
        mine = []
        for line in block.lines:
            verb = line.split()[0]
            if verb in REPORTING_VERBS:
                if not reports or reports[0][0] != verb:
                    break  # the run stopped before this line printed
                mine.append(reports.pop(0))
        if result.stopped_at is not None and result.stopped_at <= line_number:
            break
        check_block(block, mine, out_folder, outcome, data_loaded)
        data_loaded = data_loaded or any(line.startswith("session-data ")
                                         for line in block.lines)
        del first_line
    if result.stopped_at is not None:
        refused = [line for line in result.err.splitlines() if ".vls:" in line]
        outcome.refused = refused[0] if refused else result.err.strip()[-200:]
    if run.check is not None:
        check_fields(run.check, outcome)


def run_and_check(session, vlhost, work):
    outcome = Outcome()
    runs, out_folder = run_session(session, vlhost, work)
    for run in runs:
        check_outputs(run.main, out_folder, outcome)
        if run.check is not None:
            check_outputs(run.check, out_folder, outcome)
        check_segment(run, out_folder, outcome)
        outcome.cpu_seconds += run.main.cpu_seconds + (run.check.cpu_seconds if run.check else 0)
    return outcome
