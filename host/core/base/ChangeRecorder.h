#pragma once

#include "host/core/base/DataBaseHandle.h"
#include "host/core/base/Types.h"

#include <utility>
#include <vector>

namespace host {

// Where the databases and the command processor meet while commands run: how deep the running
// commands and sequences nest, the serial of each undo record, where the innermost running
// command or sequence began, and which databases opened an undo step that must be closed with
// the outermost one. Databases record their changes through it; the command processor opens and
// closes the levels and closes or rolls back the steps of the databases it lists. It holds the
// databases by handle only, so it needs neither them nor the processor.
class ChangeRecorder {
public:
    // Nesting of commands and sequences now running (0: none).
    int32 GetDepth() const { return static_cast<int32>(mMarks.size()); }
    // Whether changes go into undo steps: while a command runs, but not while one is reverted.
    bool IsRecording() const { return !mMarks.empty() && !mReverting; }
    uint64 NextRecordSerial() { return ++mRecordSerial; }
    // The first record serial of the innermost running command or sequence (0: none runs).
    uint64 GetMark() const { return mMarks.empty() ? 0 : mMarks.back(); }
    // The database of this handle has opened an undo step.
    void Touch(DataBaseHandlePtr database) { mTouched.push_back(std::move(database)); }

    // A command or sequence begins (its mark is the serial of its first record) or ends.
    void Enter() { mMarks.push_back(mRecordSerial + 1); }
    void Leave() { mMarks.pop_back(); }
    // The databases with an open step, in the order they opened it.
    const std::vector<DataBaseHandlePtr>& GetTouched() const { return mTouched; }
    // The same, handed over when the steps are closed: the list is empty afterwards.
    std::vector<DataBaseHandlePtr> TakeTouched() { return std::exchange(mTouched, {}); }
    // Set while recorded changes are reverted, which records nothing.
    void SetReverting(bool reverting) { mReverting = reverting; }

private:
    bool mReverting = false;
    uint64 mRecordSerial = 0;
    std::vector<uint64> mMarks;
    std::vector<DataBaseHandlePtr> mTouched;
};

}  // namespace host
