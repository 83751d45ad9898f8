#!/usr/bin/env python3
"""Random but valid user sessions through `vlhost run`, each checked against invariants that need
no expected output; a failing session is shrunk to a short script and can be kept as a case.

    scripts/sessions.py --seeds 200 --time 600            # seeds 1..200, at most ten minutes
    scripts/sessions.py --seed 17 --keep out/seed-17      # one seed, its folder kept
    scripts/sessions.py --seed 17 --shrink-into tests/sessions/cases/NAME
    scripts/sessions.py --case tests/sessions/cases/NAME  # a kept case, checked

A session is one folder: `session.vls` with its data files. Its script holds segments, each a
run of the runner of its own (same output folder and profile); a line `#@ data-change N` between
two segments copies the files of `changes/N/` over the data before the next one, so the same
data file changes on disk and is loaded again. The runner skips these lines as comments, so
each segment also runs by hand. Status: 0 when every session keeps every invariant (or breaks
only those named by --known), 1 otherwise, 2 for a harness problem.
"""

import argparse
import os
import random
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "sessions"))

from session_generator import generate_session  # noqa: E402
from session_files import read_case, write_case  # noqa: E402
from session_checks import run_and_check  # noqa: E402
from session_shrink import shrink_session  # noqa: E402


def read_known_invariants(path):
    """Lines "INVARIANT [WORDS]": a finding of INVARIANT whose detail holds WORDS is known."""
    if not path:
        return []
    known = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            words = line.split("#", 1)[0].split(None, 1)
            if words:
                known.append((words[0], words[1].strip() if len(words) > 1 else ""))
    return known


def is_known(finding, known):
    return any(finding.invariant == name and words in finding.detail for name, words in known)


def describe(findings):
    return "; ".join("%s: %s" % (finding.invariant, finding.detail) for finding in findings)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--vlhost", default=os.path.join(here, "..", "build", "release", "runner",
                                                         "vlhost"))
    parser.add_argument("--seeds", type=int, help="run seeds 1..N (with --first, FIRST..)")
    parser.add_argument("--first", type=int, default=1)
    parser.add_argument("--seed", type=int, action="append", default=[])
    parser.add_argument("--time", type=float, default=0, help="stop starting seeds after S s")
    parser.add_argument("--case", action="append", default=[], help="a kept case folder")
    parser.add_argument("--work", default=None, help="folder for the sessions' runs")
    parser.add_argument("--keep", default=None, help="with one seed: write its case here")
    parser.add_argument("--shrink-into", default=None,
                        help="with one failing seed: the shrunk case written here")
    parser.add_argument("--invariant", default=None,
                        help="with --shrink-into: the invariant to keep failing (default: the "
                             "first found)")
    parser.add_argument("--known", default=None,
                        help="file of invariants whose findings are reported, not failed")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()

    if not os.access(args.vlhost, os.X_OK):
        print("sessions: no runner at %s" % args.vlhost, file=sys.stderr)
        return 2
    work = args.work or os.path.join(os.environ.get("TMPDIR", "/tmp"),
                                     "vl-sessions-%d" % os.getpid())
    os.makedirs(work, exist_ok=True)
    known = read_known_invariants(args.known)

    jobs = [("case " + path, read_case(path)) for path in args.case]
    seeds = list(args.seed)
    if args.seeds:
        seeds += range(args.first, args.first + args.seeds)
    started = time.monotonic()
    failed = 0
    known_found = 0
    ran = 0

    def check(name, session):
        nonlocal failed, known_found, ran
        ran += 1
        outcome = run_and_check(session, args.vlhost, os.path.join(work, "run"))
        new = [f for f in outcome.findings if not is_known(f, known)]
        old = [f for f in outcome.findings if is_known(f, known)]
        if args.verbose or outcome.findings:
            state = "FAIL" if new else ("known" if old else "ok")
            print("%s: %s (%d lines, %.2f s CPU)%s" %
                  (name, state, session.line_count(), outcome.cpu_seconds,
                   ": " + describe(outcome.findings) if outcome.findings else ""), flush=True)
        if outcome.refused:
            print("%s: a line was refused: %s" % (name, outcome.refused), flush=True)
        failed += bool(new)
        known_found += bool(old)
        return outcome

    for name, session in jobs:
        check(name, session)
    for seed in seeds:
        if args.time and time.monotonic() - started > args.time:
            print("sessions: time is up after %d seeds" % ran)
            break
        session = generate_session(random.Random(seed))
        if args.keep:
            write_case(session, args.keep)
        outcome = check("seed %d" % seed, session)
        found = [f.invariant for f in outcome.findings]
        if args.shrink_into and found and (args.invariant is None or args.invariant in found):
            invariant = args.invariant or found[0]
            small = shrink_session(session, invariant, args.vlhost, os.path.join(work, "shrink"))
            write_case(small, args.shrink_into, invariant)
            print("seed %d: shrunk to %d lines for %s in %s" %
                  (seed, small.line_count(), invariant, args.shrink_into))

    print("sessions: %d run, %d failed, %d with known faults, %.1f s" %
          (ran, failed, known_found, time.monotonic() - started))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
