#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/commands/ICommandSequence.h"

#include <memory>
#include <string>
#include <vector>

class ICommand;

namespace host {

class ChangeRecorder;

// Runs commands and command sequences and decides what becomes an undo step. Everything
// processed inside one outermost command or sequence is one step per database it changed,
// named after the outermost sequence (or the first command when the sequence has no name).
//
// Process: resets the global error code and its cause; when the item list lies in a database
// with an owner (a document), broadcasts the command on the owner's subject on
// IID_IDOCUMENTCOMMANDPROTOCOL with state kNotDone; runs Do; when the error code is still 0, runs
// DoNotify, sets kDone and broadcasts again; otherwise reverts what the command changed. Answers
// the global error code (its cause stays readable until the next command runs).
// Commands may be processed from Do, DoNotify and observers (re-entrant).
//
// An outermost sequence that ends while the global error code is set is reverted whole; an
// aborted sequence reverts what happened since it began (inner sequences included) and ends.
// Ending a sequence also ends any still open inside it.
//
// The databases record their changes through `changes`, which this processor drives.
class CommandProcessor final {
public:
    explicit CommandProcessor(ChangeRecorder& changes);
    ~CommandProcessor();
    CommandProcessor(const CommandProcessor&) = delete;
    CommandProcessor& operator=(const CommandProcessor&) = delete;

    ErrorCode GetErrorCode() const { return mErrorCode; }
    // The words of the error's cause (see ErrorUtils::PMSetGlobalErrorCode): a failure with a
    // cause replaces it, one without keeps it, 0 clears it.
    void SetErrorCode(ErrorCode code, const std::string& cause = std::string());
    const std::string& GetErrorCause() const { return mErrorCause; }

    [[nodiscard]] ErrorCode Process(ICommand* command);

    IAbortableCmdSeq* BeginSequence();
    // Answers the global error code at the end.
    ErrorCode EndSequence(ICommandSequence* sequence);
    void AbortSequence(ICommandSequence* sequence);

    // Nesting of commands and sequences now running (0: none).
    int32 GetDepth() const;

private:
    class Sequence;

    void Enter();
    void Leave(const std::string& stepName);
    // Reverts, in every database with an open step, the records from `fromSerial` on.
    void RevertFrom(uint64 fromSerial);

    ChangeRecorder& mChanges;
    ErrorCode mErrorCode = kSuccess;
    std::string mErrorCause;
    std::string mFirstCommandName;
    // The class of the first command of the step now open (kInvalidClass when none has run),
    // to name it when the step has no name.
    ClassID mFirstCommandClass = kInvalidClass;
    std::vector<std::unique_ptr<Sequence>> mSequences;
};

}  // namespace host
