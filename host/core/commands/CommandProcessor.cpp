/*
 * Runs commands and sequences on a ChangeRecorder that counts nesting and hands out serial marks.
 * Entering and leaving bracket every command and sequence. A failure inside a nested command is
 * rolled back at once from its mark. At depth 0, Leave reverts everything if the code is set, then
 * closes one undo step per touched database under the step name.
 */
#include "host/core/commands/CommandProcessor.h"

#include "host/core/base/ChangeRecorder.h"
#include "host/core/commands/ICommand.h"
#include "host/core/commands/StepNameWords.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UndoHistory.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"

#include <algorithm>

namespace host {

// The open sequence, with the recorder's mark taken when it began; AbortSequence rolls back to
// this mark.
class CommandProcessor::Sequence final : public IAbortableCmdSeq {
public:
    explicit Sequence(uint64 firstSerial) : mFirstSerial(firstSerial) {}

    void SetName(const PMString& name) override { mName = name.GetUTF8String(); }

    uint64 mFirstSerial;
    std::string mName;
};

CommandProcessor::CommandProcessor(ChangeRecorder& changes) : mChanges(changes) {}

CommandProcessor::~CommandProcessor() = default;

// The subject that hears about commands on these items: the owner of their database.
static InterfacePtr<ISubject> QueryOwnerSubject(const UIDList* items)
{
    IDataBase* db = items ? items->GetDataBase() : nullptr;
    if (!db || !db->GetOwnerUID().IsValid()) {
        return InterfacePtr<ISubject>();
    }
    return InterfacePtr<ISubject>(db, db->GetOwnerUID(), IID_ISUBJECT);
}

static ClassID CommandClass(const ICommand& command)
{
    // Answers kInvalidClass when the command is not part of a boss.
    const Boss* boss = Boss::FromInterface(&command);
    return boss ? boss->GetClass() : kInvalidClass;
}

void CommandProcessor::SetErrorCode(ErrorCode code, const std::string& cause)
{
    // A failure with an empty cause keeps the earlier cause, so an outer failure does not erase
    // the reason an inner command gave.
    mErrorCode = code;
    if (code == kSuccess) {
        mErrorCause.clear();
    } else if (!cause.empty()) {
        mErrorCause = cause;
    }
}

ErrorCode CommandProcessor::Process(ICommand* command)
{
    if (!command) {
        return kFailure;
    }
    // Holds a reference while Do and observers run, so the command outlives any release they make.
    InterfacePtr<ICommand> keepAlive(command, IID_ICOMMAND);
    // Read before Enter: outermost failures are reverted whole by Leave, nested ones here.
    const bool outermost = GetDepth() == 0;
    Enter();
    // Changes recorded from this mark on belong to this command and its nested commands.
    const uint64 firstSerial = mChanges.GetMark();
    // Only the step's first command names and classifies it; Enter clears both at depth 0.
    if (mFirstCommandClass == kInvalidClass) {
        mFirstCommandClass = CommandClass(*command);
    }
    if (mFirstCommandName.empty()) {
        mFirstCommandName = command->GetName().GetUTF8String();
    }
    SetErrorCode(kSuccess);
    const ClassID message = CommandClass(*command);
    const InterfacePtr<ISubject> owner = QueryOwnerSubject(command->GetItemList());
    command->SetCommandState(ICommand::kNotDone);
    if (owner) {
        // Observers hear the command twice: before Do with kNotDone, and after success with kDone.
        owner->Change(message, IID_IDOCUMENTCOMMANDPROTOCOL, command);
    }
    command->Do();
    // The command signals failure only through the global error code, which was reset just above.
    if (mErrorCode == kSuccess) {
        command->DoNotify();
        command->SetCommandState(ICommand::kDone);
        if (owner) {
            owner->Change(message, IID_IDOCUMENTCOMMANDPROTOCOL, command);
        }
    }
    // Saved and restored around Leave, so the answer and the global code stay this command's,
    // whatever reverting or closing did to them.
    const ErrorCode result = mErrorCode;
    const std::string cause = mErrorCause;
    if (result != kSuccess && !outermost) {
        RevertFrom(firstSerial);
    }
    Leave(mFirstCommandName);
    SetErrorCode(result, cause);
    return result;
}

IAbortableCmdSeq* CommandProcessor::BeginSequence()
{
    Enter();
    // The sequence's mark is taken after Enter, so its rollback covers only what runs inside it.
    mSequences.push_back(std::make_unique<Sequence>(mChanges.GetMark()));
    return mSequences.back().get();
}

ErrorCode CommandProcessor::EndSequence(ICommandSequence* sequence)
{
    const auto found = std::find_if(
        mSequences.begin(), mSequences.end(),
        [sequence](const std::unique_ptr<Sequence>& open) { return open.get() == sequence; });
    // An unknown or already ended sequence changes nothing.
    if (found == mSequences.end()) {
        return mErrorCode;
    }
    // Pops from the innermost outward, leaving once per sequence, until the target is gone.
    while (!mSequences.empty()) {
        const bool isTarget = mSequences.back().get() == sequence;
        // The name matters only when Leave brings the depth to 0; the last open sequence gives its
        // own name if it has one.
        const std::string name = mSequences.size() == 1 && !mSequences.back()->mName.empty()
                                     ? mSequences.back()->mName
                                     : mFirstCommandName;
        mSequences.pop_back();
        Leave(name);
        if (isTarget) {
            break;
        }
    }
    return mErrorCode;
}

void CommandProcessor::AbortSequence(ICommandSequence* sequence)
{
    const auto found = std::find_if(
        mSequences.begin(), mSequences.end(),
        [sequence](const std::unique_ptr<Sequence>& open) { return open.get() == sequence; });
    if (found == mSequences.end()) {
        return;
    }
    // Rolls back only the changes since this sequence began; ending then closes what remains, and
    // the outer step is reverted only if the global code is set.
    RevertFrom((*found)->mFirstSerial);
    static_cast<void>(EndSequence(sequence));
}

int32 CommandProcessor::GetDepth() const
{
    return mChanges.GetDepth();
}

void CommandProcessor::Enter()
{
    // A new outermost step starts without a first command.
    if (GetDepth() == 0) {
        mFirstCommandName.clear();
        mFirstCommandClass = kInvalidClass;
    }
    mChanges.Enter();
}

void CommandProcessor::Leave(const std::string& stepName)
{
    mChanges.Leave();
    // Steps close only when the outermost command or sequence leaves.
    if (GetDepth() > 0) {
        return;
    }
    if (mErrorCode != kSuccess) {
        RevertFrom(0);
    }
    const bool checkStepName = StepNamesAreChecked();
    bool stepNameChecked = false;
    for (const DataBaseHandlePtr& handle : mChanges.TakeTouched()) {
        // A database that was destroyed meanwhile has a cleared handle and is skipped.
        if (IDataBase* db = handle->Get()) {
            UndoHistory& history = db->GetUndoHistory();
            const int32 stepsBefore = history.GetUndoCount();
            history.Close(stepName);
            // The name is checked at most once per step, and only when closing actually added an
            // undo step.
            if (checkStepName && !stepNameChecked && history.GetUndoCount() > stepsBefore) {
                CheckStepNameHasWords(stepName, mFirstCommandClass);
                stepNameChecked = true;
            }
        }
    }
    mFirstCommandName.clear();
    mFirstCommandClass = kInvalidClass;
}

void CommandProcessor::RevertFrom(uint64 fromSerial)
{
    mChanges.SetReverting(true);
    const std::vector<DataBaseHandlePtr>& touched = mChanges.GetTouched();
    // Rolls back the databases in the reverse of the order they were touched.
    for (auto handle = touched.rbegin(); handle != touched.rend(); ++handle) {
        if (IDataBase* db = (*handle)->Get()) {
            db->GetUndoHistory().RollBack(fromSerial);
        }
    }
    mChanges.SetReverting(false);
}

}  // namespace host
