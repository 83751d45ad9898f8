#pragma once

class PMString;

// A command sequence begun with CmdUtils: every command processed until it ends belongs to it,
// and an outermost sequence is one undo step, named with the sequence's name. The host owns
// it; the pointer is valid until CmdUtils ends or aborts it.
class ICommandSequence {
public:
    virtual void SetName(const PMString& name) = 0;

protected:
    ~ICommandSequence() = default;
};

// A sequence that can be aborted (CmdUtils::AbortCommandSequence), which reverts everything
// done since it began.
class IAbortableCmdSeq : public ICommandSequence {
protected:
    ~IAbortableCmdSeq() = default;
};
