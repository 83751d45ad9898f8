"""A session as the generator makes it and as a case folder keeps it.

A session is segments of blocks: a segment is one run of the runner, a block a few lines that
belong together (a cell made, a grid placed, a check and what it is checked by), the unit that
shrinking drops. In `session.vls`, `#@ block KIND` opens a block, `#@ segment` starts the next
run and `#@ data-change N` the next run after copying `changes/N/` over the data; the runner
reads all three as comments.
"""

import os
import shutil


class Block:
    def __init__(self, kind, lines):
        self.kind = kind
        self.lines = list(lines)


class Segment:
    def __init__(self, change=None):
        self.change = change  # the data change copied in before this run, or None
        self.blocks = []


class Session:
    def __init__(self):
        self.segments = []
        self.files = {}  # data file name -> bytes, in the output folder before the first run
        self.changes = {}  # change number -> {file name -> bytes}

    def line_count(self):
        return sum(len(b.lines) for s in self.segments for b in s.blocks)

    def script_text(self):
        out = []
        for number, segment in enumerate(self.segments):
            if segment.change is not None:
                out.append("#@ data-change %d" % segment.change)
            elif number:
                out.append("#@ segment")
            for block in segment.blocks:
                out.append("#@ block " + block.kind)
                out.extend(block.lines)
        return "\n".join(out) + "\n"

    def copy(self):
        other = Session()
        other.files = dict(self.files)
        other.changes = {k: dict(v) for k, v in self.changes.items()}
        for segment in self.segments:
            mine = Segment(segment.change)
            mine.blocks = [Block(b.kind, b.lines) for b in segment.blocks]
            other.segments.append(mine)
        return other


def parse_script(text):
    session = Session()
    segment = Segment()
    session.segments.append(segment)
    block = None
    for line in text.splitlines():
        if line.startswith("#@ data-change "):
            segment = Segment(int(line.split()[2]))
            session.segments.append(segment)
            block = None
        elif line.startswith("#@ segment"):
            segment = Segment()
            session.segments.append(segment)
            block = None
        elif line.startswith("#@ block "):
            block = Block(line.split(None, 2)[2].strip(), [])
            segment.blocks.append(block)
        elif line.strip() and not line.lstrip().startswith("#"):
            if block is None:
                block = Block("lines", [])
                segment.blocks.append(block)
            block.lines.append(line)
    return session


def read_case(folder):
    with open(os.path.join(folder, "session.vls"), encoding="utf-8") as script:
        session = parse_script(script.read())
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name in ("session.vls", "README.md", "changes") or not os.path.isfile(path):
            continue
        with open(path, "rb") as data:
            session.files[name] = data.read()
    changes = os.path.join(folder, "changes")
    if os.path.isdir(changes):
        for number in sorted(os.listdir(changes)):
            files = {}
            for name in sorted(os.listdir(os.path.join(changes, number))):
                with open(os.path.join(changes, number, name), "rb") as data:
                    files[name] = data.read()
            session.changes[int(number)] = files
    return session


def write_case(session, folder, invariant=None):
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    with open(os.path.join(folder, "session.vls"), "w", encoding="utf-8") as script:
        if invariant:
            script.write("# A session that broke the invariant %s.\n" % invariant)
        script.write(session.script_text())
    used = {s.change for s in session.segments if s.change is not None}
    for name, data in session.files.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)
    for number, files in session.changes.items():
        if number not in used:
            continue
        os.makedirs(os.path.join(folder, "changes", str(number)))
        for name, data in files.items():
            with open(os.path.join(folder, "changes", str(number), name), "wb") as out:
                out.write(data)
