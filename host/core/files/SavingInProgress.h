#pragma once

#include <string>

namespace host {

// A whole-file write in progress, kept where a signal handler can reach it: while it lives, its
// target and its temporary file are in a fixed table of the process, so that a signal that ends
// the process can remove the temporary file (and say which file is not saved) with
// async-signal-safe calls only. A write whose paths do not fit the table, or that finds the
// table full, is simply not kept: its temporary file is left to the next write of the path.
class SavingInProgress {
public:
    SavingInProgress(const std::string& target, const std::string& temporary);
    ~SavingInProgress();
    SavingInProgress(const SavingInProgress&) = delete;
    SavingInProgress& operator=(const SavingInProgress&) = delete;

    // For a signal handler, async-signal-safe: removes the temporary file of every write in
    // progress and writes "vlhost: \"TARGET\" is not saved: interrupted while it was written"
    // for each to `reportDescriptor`. The writes are not kept any more.
    static void AbandonAll(int reportDescriptor);

private:
    int mSlot = -1;
};

}  // namespace host
