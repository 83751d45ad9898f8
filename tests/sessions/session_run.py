"""Runs a session's segments through `vlhost run SCRIPT --out DIR --profile DIR` and splits what
they print into the outputs of the verbs that report, in script order.

Each segment runs as a script of its own, its lines as the session has them followed by
`print` and `save final-N.indd`; the next segment opens that document. After a segment that
ran to its end, a check run opens the saved document and prints the data fields of every frame
the last `print` named.
"""

import os
import re
import resource
import shutil
import subprocess

SANITIZER_ENVIRONMENT = {
    "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=1",
    "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
}
REPORTING_VERBS = ("print", "print-structure", "undo-history", "check-document",
                   "output-package", "excel-report", "print-fields")
SUMMARY = re.compile(r"^(done|stopped at line (\d+)): .*?(\d+) files? written(, (\d+) outputs? "
                     r"failed)?")
DIALOG_LINE = re.compile(r"^  dialog \d+: (OK|Cancel)")
FRAME_LINE = re.compile(r"^\s+(text|graphic) frame (\S+) \(")


class RunResult:
    def __init__(self, lines, returncode, out, err, changed, cpu):
        self.lines = lines
        self.returncode = returncode
        self.out = out
        self.err = err
        self.changed = changed  # paths (relative to the output folder) the run wrote
        self.cpu_seconds = cpu
        self.stopped_at = None
        self.files_written = None
        for line in out.splitlines():
            match = SUMMARY.match(line)
            if match:
                self.stopped_at = int(match.group(2)) if match.group(2) else None
                self.files_written = int(match.group(3))
        self.reports = split_reports(out)


def split_reports(out):
    """The printed outputs as (verb, lines), in order; lines the verbs do not own are left."""
    reports = []
    current = None
    for line in out.splitlines():
        # A dialog's answer prints indented, but belongs to the line that opened the dialog.
        indented = line.startswith(" ") and not DIALOG_LINE.match(line)
        if indented and current is not None:
            current[1].append(line)
            continue
        verb = None
        if line.startswith("spread "):
            if current is not None and current[0] == "print" and not line.startswith("spread 1:"):
                current[1].append(line)
                continue
            verb = "print"
        elif line == "Root":
            verb = "print-structure"
        elif line.startswith("undo: "):
            verb = "undo-history"
        elif line.startswith("redo: ") and current is not None and current[0] == "undo-history":
            current[1].append(line)
            continue
        elif line.startswith("check-document: "):
            verb = "check-document"
        elif line.startswith("output-package "):
            verb = "output-package"
        elif line.startswith("excel-report "):
            verb = "excel-report"
        elif re.match(r"^\S+: \d+ element\(s\)$", line):
            verb = "print-fields"
        if verb is None:
            current = None
            continue
        current = (verb, [line])
        reports.append(current)
    return reports


def snapshot(folder):
    state = {}
    for root, _dirs, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            info = os.lstat(path)
            state[os.path.relpath(path, folder)] = (info.st_ino, info.st_mtime_ns, info.st_size)
    return state


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def run_script(vlhost, script_path, lines, out_folder, profile):
    with open(script_path, "w", encoding="utf-8") as script:
        script.write("\n".join(lines) + "\n")
    before = snapshot(out_folder)
    cpu = children_cpu()
    environment = dict(os.environ)
    environment.update(SANITIZER_ENVIRONMENT)
    process = subprocess.run([vlhost, "run", script_path, "--out", out_folder,
                              "--profile", profile], capture_output=True, env=environment,
                             timeout=600)
    after = snapshot(out_folder)
    changed = sorted(p for p, v in after.items() if before.get(p) != v)
    return RunResult(lines, process.returncode, process.stdout.decode("utf-8", "replace"),
                     process.stderr.decode("utf-8", "replace"), changed, children_cpu() - cpu)


def frames_printed(result):
    for verb, lines in reversed(result.reports):
        if verb == "print":
            return [m.group(2) for m in map(FRAME_LINE.match, lines) if m]
    return []


class SegmentRun:
    def __init__(self, segment, main, check):
        self.segment = segment
        self.main = main  # RunResult of the segment's script
        self.check = check  # RunResult of the check run, or None


def run_session(session, vlhost, work):
    """Runs every segment while the previous one ran to its end; the SegmentRuns."""
    if os.path.isdir(work):
        shutil.rmtree(work)
    out_folder = os.path.join(work, "out")
    profile = os.path.join(work, "profile")
    os.makedirs(out_folder)
    os.makedirs(profile)
    for name, data in session.files.items():
        with open(os.path.join(out_folder, name), "wb") as file:
            file.write(data)
    runs = []
    for number, segment in enumerate(session.segments, start=1):
        for name, data in session.changes.get(segment.change, {}).items():
            with open(os.path.join(out_folder, name), "wb") as file:
                file.write(data)
        lines = [line for block in segment.blocks for line in block.lines]
        lines += ["print", "save final-%d.indd" % number]
        main = run_script(vlhost, os.path.join(work, "segment-%d.vls" % number), lines,
                          out_folder, profile)
        check = None
        ran_through = main.stopped_at is None and main.files_written is not None
        if ran_through:
            frames = frames_printed(main)
            check_lines = ["open final-%d.indd" % number] + ["print-fields " + f for f in frames]
            check = run_script(vlhost, os.path.join(work, "check-%d.vls" % number),
                               check_lines, out_folder, profile)
        runs.append(SegmentRun(segment, main, check))
        if not ran_through:
            break
    return runs, out_folder
