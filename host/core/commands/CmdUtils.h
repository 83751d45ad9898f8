#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/commands/ICommandSequence.h"

template <class T>
class InterfacePtr;

class ICommand;
class PMString;

// Creating and processing commands, and command sequences (see host::CommandProcessor for
// the rules of steps, errors and reverting). Without a running host every call does nothing
// and creation answers null.
namespace CmdUtils {

// A new command boss of `classID` as ICommand (the caller adopts the reference); null when the
// class is unknown or is no command.
ICommand* CreateCommand(ClassID classID);

// Runs the command (see CommandProcessor::Process); answers the global error code.
ErrorCode ProcessCommand(ICommand* command);
ErrorCode ProcessCommand(const InterfacePtr<ICommand>& command);
// The same; the caller then reads the command's resulting item list.
ErrorCode ExecuteCommand(ICommand* command);
ErrorCode ExecuteCommand(const InterfacePtr<ICommand>& command);

ICommandSequence* BeginCommandSequence();
// Ends the sequence (and any still open inside it); answers the global error code.
ErrorCode EndCommandSequence(ICommandSequence* sequence);
IAbortableCmdSeq* BeginAbortableCmdSeq();
// Reverts everything done since the sequence began, and ends it.
void AbortCommandSequence(IAbortableCmdSeq* sequence);

// A command sequence for the lifetime of this object. State() reads the global error code into
// the context's state and gives access to it; a state left non-zero is set as the global error
// code when the context ends, so that the sequence is reverted.
class SequenceContext {
public:
    SequenceContext();
    explicit SequenceContext(const PMString& name);
    ~SequenceContext();
    SequenceContext(const SequenceContext&) = delete;
    SequenceContext& operator=(const SequenceContext&) = delete;

    ErrorCode& State();
    ICommandSequence* GetSequence() const { return mSequence; }

private:
    ICommandSequence* mSequence;
    ErrorCode mState = kSuccess;
};

}  // namespace CmdUtils
