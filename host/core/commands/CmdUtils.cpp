/*
 * Each wrapper looks up the running object model's command processor and forwards to it; creation
 * makes a boss and queries its ICommand. SequenceContext ties one sequence to a scope and carries
 * an error state into the global code before the sequence ends.
 */
#include "host/core/commands/CmdUtils.h"

#include "host/core/commands/CommandProcessor.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/strings/PMString.h"

namespace CmdUtils {

// Null when no host is running; each caller then answers its failure value.
static host::CommandProcessor* Processor()
{
    host::ObjectModel* model = host::ObjectModel::Current();
    return model ? &model->GetCommandProcessor() : nullptr;
}

ICommand* CreateCommand(ClassID classID)
{
    host::ObjectModel* model = host::ObjectModel::Current();
    if (!model) {
        return nullptr;
    }
    // The InterfacePtr drops the creation reference at scope end, so the caller holds only the
    // queried ICommand's reference.
    InterfacePtr<host::Boss> boss(model->CreateBoss(classID));
    return boss ? static_cast<ICommand*>(boss->QueryInterface(IID_ICOMMAND)) : nullptr;
}

ErrorCode ProcessCommand(ICommand* command)
{
    host::CommandProcessor* processor = Processor();
    return processor ? processor->Process(command) : kFailure;
}

ErrorCode ProcessCommand(const InterfacePtr<ICommand>& command)
{
    return ProcessCommand(command.get());
}

ErrorCode ExecuteCommand(ICommand* command)
{
    return ProcessCommand(command);
}

ErrorCode ExecuteCommand(const InterfacePtr<ICommand>& command)
{
    return ProcessCommand(command.get());
}

ICommandSequence* BeginCommandSequence()
{
    host::CommandProcessor* processor = Processor();
    return processor ? processor->BeginSequence() : nullptr;
}

ErrorCode EndCommandSequence(ICommandSequence* sequence)
{
    host::CommandProcessor* processor = Processor();
    return processor ? processor->EndSequence(sequence) : kFailure;
}

// Every sequence the processor begins can be aborted, so this is the same call as
// BeginCommandSequence.
IAbortableCmdSeq* BeginAbortableCmdSeq()
{
    host::CommandProcessor* processor = Processor();
    return processor ? processor->BeginSequence() : nullptr;
}

void AbortCommandSequence(IAbortableCmdSeq* sequence)
{
    if (host::CommandProcessor* processor = Processor()) {
        processor->AbortSequence(sequence);
    }
}

SequenceContext::SequenceContext() : mSequence(BeginCommandSequence()) {}

SequenceContext::SequenceContext(const PMString& name) : SequenceContext()
{
    // The name is set only when a sequence could be begun.
    if (mSequence) {
        mSequence->SetName(name);
    }
}

SequenceContext::~SequenceContext()
{
    // A global code already set wins; the state only fills a 0 code. This must come before ending
    // the sequence, because an outermost end reverts only when the global code is non-zero at that
    // moment.
    if (mState != kSuccess && ErrorUtils::PMGetGlobalErrorCode() == kSuccess) {
        ErrorUtils::PMSetGlobalErrorCode(mState);
    }
    static_cast<void>(EndCommandSequence(mSequence));
}

ErrorCode& SequenceContext::State()
{
    // Each call refreshes the state from the global code, so the value left through the reference
    // after the last call is what the destructor carries over.
    mState = ErrorUtils::PMGetGlobalErrorCode();
    return mState;
}

}  // namespace CmdUtils
