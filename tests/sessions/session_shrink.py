"""Shrinks a failing session: drops segments, then blocks, then single lines, keeping each drop
while the same invariant still fails, until no drop keeps it failing."""

from session_checks import run_and_check


def still_fails(session, invariant, vlhost, work):
    outcome = run_and_check(session, vlhost, work)
    return any(f.invariant == invariant for f in outcome.findings)


def shrink_session(session, invariant, vlhost, work, max_runs=400):
    best = session.copy()
    runs = 0

    def attempt(candidate):
        nonlocal best, runs
        runs += 1
        if runs > max_runs or candidate.line_count() == 0:
            return False
        if still_fails(candidate, invariant, vlhost, work):
            best = candidate
            return True
        return False

    changed = True
    while changed and runs < max_runs:
        changed = False
        # Later segments first: the first opens with "new", the others open what it saved.
        for index in reversed(range(1, len(best.segments))):
            candidate = best.copy()
            del candidate.segments[index:]
            if attempt(candidate):
                changed = True
                break
        for segment_index in range(len(best.segments)):
            block_index = len(best.segments[segment_index].blocks) - 1
            while block_index >= 0:
                candidate = best.copy()
                del candidate.segments[segment_index].blocks[block_index]
                if attempt(candidate):
                    changed = True
                block_index = min(block_index, len(best.segments[segment_index].blocks)) - 1
        for segment_index in range(len(best.segments)):
            for block_index in range(len(best.segments[segment_index].blocks)):
                line_index = len(best.segments[segment_index].blocks[block_index].lines) - 1
                while line_index >= 0:
                    candidate = best.copy()
                    lines = candidate.segments[segment_index].blocks[block_index].lines
                    if len(lines) > 1:
                        del lines[line_index]
                        if attempt(candidate):
                            changed = True
                    line_index = min(line_index,
                                     len(best.segments[segment_index].blocks[block_index].lines)
                                     ) - 1
    return best
