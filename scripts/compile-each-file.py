#!/usr/bin/env python3
"""Compiles every source file of the tree on its own, as CI does: no unity batches and none of
the build's precompiled headers, so a file that does not include what it uses fails here
although the batched build passes. The compiler only checks each file (-fsyntax-only): no object
is made, nothing links and no test runs.

    scripts/compile-each-file.py [--jobs N] [--every K] [--only TEXT]... [--no-shared-headers]

It configures build/each-file (CC and CXX choose the compiler, as for any CMake build), reads
the compile commands CMake writes there and runs one for each file with -fsyntax-only added, N
at a time (default: the number of processors), each from an argument vector, never through a
shell.

Most of a file's time goes to headers nearly every file reads: GoogleTest in a test, and the
standard headers <functional>, <ostream>, <string>. Those are precompiled once per set of
compile flags (SHARED_HEADERS below), and a file is compiled with one only when it includes every header
that one holds itself, directly or through the project's headers: the precompiled header then
holds nothing the file would not read anyway, so it hides no missing include of the file. It
does change the order, though: the file's project headers are read after it, so one of them
that leans on it would pass. Hence every project header such a file reads is also compiled
alone (a one-line file that includes it), unless a file that starts with it proves it already
(a file whose first include it is, compiled with no precompiled header or with one the header
itself reads all of). --no-shared-headers compiles every file from its own text only (slower;
to compare the two).

--every K checks only every K-th file (for measuring a sample); --only TEXT only the files and
headers alone whose path holds TEXT (planned as for the whole tree, for a quick look). Prints
each file that fails with the compiler's words, then how many were checked and the CPU seconds
they took; the status is 1 when any failed.
"""

import argparse
import concurrent.futures
import functools
import hashlib
import json
import os
import pathlib
import re
import resource
import shlex
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "each-file"

# The standard headers that cost most of a file's time, and those most files read besides.
CORE_HEADERS = ["<functional>", "<ostream>", "<string>", "<vector>"]
WIDE_HEADERS = CORE_HEADERS + ["<memory>", "<optional>", "<deque>", "<unordered_map>", "<map>"]
FILE_HEADERS = ["<filesystem>", "<fstream>"]
TEST_HEADERS = ["<gtest/gtest.h>"]
# The sets of system headers precompiled for the files that read them all, the largest first: a
# file gets the first set whose every header it includes itself, directly or through the
# project's headers (a header spelled as in an include line, in angle brackets).
SHARED_HEADERS = [
    ("test-files", TEST_HEADERS + FILE_HEADERS),
    ("test", TEST_HEADERS),
    ("wide-files", WIDE_HEADERS + FILE_HEADERS),
    ("wide", WIDE_HEADERS),
    ("core", CORE_HEADERS),
    ("functional", ["<functional>", "<ostream>"]),
    ("functional-alone", ["<functional>"]),
    ("ostream", ["<ostream>"]),
    ("string", ["<string>"]),
]

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.M)
SKIPPED_FOLDERS = {".git", "build", "out"}


def configure():
    subprocess.run(
        ["cmake", "-S", str(ROOT), "-B", str(BUILD), "-G", "Ninja", "-DVL_UNITY_BUILD=OFF",
         "-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"],
        check=True, stdout=subprocess.DEVNULL)


class IncludeGraph:
    """The include lines of the tree's sources, each resolved as the compiler finds it with the
    top of the tree on the include path: `#include "name"` next to the including file or from
    the top, `#include <name>` from the top; any other include is kept as "<name>"."""

    def __init__(self, root):
        self.root = root
        self.files = set()
        for folder, subfolders, names in os.walk(root):
            subfolders[:] = [s for s in subfolders
                             if not (folder == str(root) and s in SKIPPED_FOLDERS)]
            for name in names:
                if name.endswith((".h", ".hpp", ".cpp", ".c")):
                    self.files.add(os.path.relpath(os.path.join(folder, name), root))
        self.includes = {}

    def includes_of(self, path):
        if path not in self.includes:
            found = []
            if path in self.files:
                text = (self.root / path).read_text(errors="replace")
                for delimiter, name in INCLUDE.findall(text):
                    found.append(self.resolve(path, delimiter, name))
            self.includes[path] = found
        return self.includes[path]

    def resolve(self, path, delimiter, name):
        candidates = [name]
        if delimiter == '"':
            candidates.insert(0, os.path.normpath(os.path.join(os.path.dirname(path), name)))
        for candidate in candidates:
            if candidate in self.files:
                return candidate
        return f"<{name}>"

    @functools.lru_cache(maxsize=None)
    def closure(self, path):
        """Every header path reads, directly or through the project's headers."""
        seen = set()
        pending = [path]
        while pending:
            for included in self.includes_of(pending.pop()):
                if included not in seen:
                    seen.add(included)
                    if not included.startswith("<"):
                        pending.append(included)
        return frozenset(seen)

    def first_include(self, path):
        found = self.includes_of(path)
        return found[0] if found else None


def shared_headers_for(graph, path):
    """The first set of SHARED_HEADERS that path reads all of, or None."""
    reads = graph.closure(path)
    for name, headers in SHARED_HEADERS:
        if all(header in reads for header in headers):
            return name
    return None


def flags_of(entry):
    """The compile command without its output and input (what a precompiled header must share)."""
    arguments = shlex.split(entry["command"])
    kept = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
        elif argument in ("-o", "-c"):
            skip = True
        else:
            kept.append(argument)
    return kept


def project_definition(flag):
    """Whether flag defines one of the project's own macros (not NDEBUG, GoogleTest's or the
    system's, which the standard headers and GoogleTest read)."""
    return flag.startswith("-D") and not flag.startswith(("-DNDEBUG", "-DGTEST", "-D_"))


def flags_that_matter(flags):
    """The compile flags that decide whether a precompiled header can serve a file: the project's
    own definitions and include folders do not touch the standard headers nor GoogleTest, so
    the targets that differ only in those share one (gcc refuses one whose definitions would
    matter, and -Winvalid-pch turns that into an error)."""
    kept = []
    skip = False
    for flag in flags:
        if skip:
            skip = False
        elif flag in ("-isystem", "-I"):
            skip = True
        elif flag.startswith("-I") or project_definition(flag):
            continue
        else:
            kept.append(flag)
    return kept


def run(arguments, cwd):
    """Runs one compile: its status, its words and the CPU seconds it took."""
    compiler = subprocess.Popen(arguments, cwd=cwd, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)
    words = compiler.stdout.read()
    compiler.stdout.close()
    _, status, used = os.wait4(compiler.pid, 0)
    compiler.returncode = os.waitstatus_to_exitcode(status)
    return compiler.returncode, words, used.ru_utime + used.ru_stime


class SharedHeaders:
    """One precompiled header per set of SHARED_HEADERS and per set of compile flags, in
    build/each-file/shared-headers: named when a check is planned, made before the checks that
    use it run."""

    def __init__(self):
        self.folder = BUILD / "shared-headers"
        self.commands = {}

    def header(self, name, flags, directory):
        key = hashlib.sha1(" ".join(flags_that_matter(flags)).encode()).hexdigest()[:12]
        header = self.folder / key / f"{name}.h"
        if header not in self.commands:
            # Made without the project's definitions, which a file may add freely then.
            flags = [f for f in flags if not project_definition(f)]
            self.commands[header] = (name, flags + ["-x", "c++-header", str(header), "-o",
                                                    str(header) + ".gch"], directory)
        return header

    def make(self, headers, pool):
        """Makes the precompiled headers named: how many failed and their CPU seconds."""
        failed = 0
        seconds = 0.0

        def make_one(header):
            name, arguments, directory = self.commands[header]
            header.parent.mkdir(parents=True, exist_ok=True)
            header.write_text("".join(f"#include {h}\n" for h in dict(SHARED_HEADERS)[name]))
            return run(arguments, directory)

        for header, (status, words, used) in zip(headers, pool.map(make_one, headers)):
            seconds += used
            if status != 0:
                failed += 1
                print(f"FAILED: the shared header {header}\n{words}", flush=True)
        return failed, seconds


class Check:
    """One compile of the check: a file of the tree, or a header alone."""

    def __init__(self, what, flags, source, directory, shared_header, alone):
        self.what = what
        self.directory = directory
        self.shared_header = shared_header
        self.alone = alone
        self.arguments = list(flags)
        if shared_header is not None:
            self.arguments += ["-include", str(shared_header), "-Winvalid-pch"]
        self.arguments += ["-fsyntax-only", str(source)]


def plan(entries, graph, shared, use_shared_headers):
    """The checks of the files of entries, then of the headers that must be checked alone."""
    checks = []
    proven = set()  # headers that a file starting with them compiles as if alone
    at_risk = {}  # header -> the flags of a file that reads it after a shared header
    for entry in entries:
        path = os.path.relpath(entry["file"], ROOT)
        flags = flags_of(entry)
        name = shared_headers_for(graph, path) if use_shared_headers else None
        first_header = graph.first_include(path)
        if first_header is not None and first_header.startswith("<"):
            first_header = None
        shared_header = None
        if name is None:
            if first_header:
                proven.add(first_header)
        else:
            shared_header = shared.header(name, flags, entry["directory"])
            if first_header and all(h in graph.closure(first_header)
                                    for h in dict(SHARED_HEADERS)[name]):
                proven.add(first_header)
            for included in graph.closure(path):
                if not included.startswith("<"):
                    at_risk.setdefault(included, (flags, entry["directory"]))
        checks.append(Check(path, flags, entry["file"], entry["directory"], shared_header, False))

    for header, (flags, directory) in sorted(at_risk.items()):
        if header in proven:
            continue
        source = BUILD / "alone" / (header + ".cpp")
        source.parent.mkdir(parents=True, exist_ok=True)
        source.write_text(f'#include "{header}"\n')
        name = shared_headers_for(graph, header)
        shared_header = None if name is None else shared.header(name, flags, directory)
        checks.append(Check(f"{header} (alone)", flags, source, directory, shared_header, True))
    return checks


def main():
    parser = argparse.ArgumentParser(description="Compile every source file on its own.")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--every", type=int, default=1)
    parser.add_argument("--only", action="append", default=[], metavar="TEXT")
    parser.add_argument("--no-shared-headers", action="store_true")
    options = parser.parse_args()
    configure()
    entries = json.loads((BUILD / "compile_commands.json").read_text())
    if len(entries) < 1000:
        sys.exit(f"compile-each-file: only {len(entries)} compile commands found")
    # A file compiled for several targets is checked once: what it includes is the same.
    first = {}
    for entry in entries:
        first.setdefault(entry["file"], entry)
    entries = list(first.values())[::options.every]

    shared = SharedHeaders()
    checks = plan(entries, IncludeGraph(ROOT), shared, not options.no_shared_headers)
    if options.only:
        checks = [c for c in checks if any(text in c.what for text in options.only)]
    needed = list(dict.fromkeys(c.shared_header for c in checks if c.shared_header is not None))

    # CPU seconds: the precompiled headers, the files, the headers alone.
    seconds = {"shared": 0.0, "files": 0.0, "alone": 0.0}
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        failed, seconds["shared"] = shared.make(needed, pool)
        if failed == 0:
            for check, (status, words, used) in zip(
                    checks, pool.map(lambda c: run(c.arguments, c.directory), checks)):
                seconds["alone" if check.alone else "files"] += used
                if status != 0:
                    failed += 1
                    print(f"FAILED: {check.what}\n{words}", flush=True)
    used = resource.getrusage(resource.RUSAGE_CHILDREN)
    alone = sum(1 for c in checks if c.alone)
    print(f"compile-each-file: {len(checks) - alone} files and {alone} headers alone checked, "
          f"{failed} failed, {used.ru_utime + used.ru_stime:.0f} CPU seconds ({len(needed)} "
          f"shared headers {seconds['shared']:.0f}, files {seconds['files']:.0f}, headers alone "
          f"{seconds['alone']:.0f})")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
