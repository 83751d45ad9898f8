#include "host/core/commands/CommandProcessor.h"

#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"

#include <algorithm>

namespace host {

class CommandProcessor::Sequence final : public IAbortableCmdSeq {
public:
    explicit Sequence(uint64 firstSerial) : mFirstSerial(firstSerial) {}

    void SetName(const PMString& name) override { mName = name.GetUTF8String(); }

    uint64 mFirstSerial;
    std::string mName;
};

CommandProcessor::CommandProcessor(ObjectModel& model) : mModel(model) {}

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
    const Boss* boss = Boss::FromInterface(&command);
    return boss ? boss->GetClass() : kInvalidClass;
}

ErrorCode CommandProcessor::Process(ICommand* command)
{
    if (!command) {
        return kFailure;
    }
    InterfacePtr<ICommand> keepAlive(command, IID_ICOMMAND);
    const bool outermost = mDepth == 0;
    Enter();
    const uint64 firstSerial = GetMark();
    if (mFirstCommandName.empty()) {
        mFirstCommandName = command->GetName().GetUTF8String();
    }
    mErrorCode = kSuccess;
    const ClassID message = CommandClass(*command);
    const InterfacePtr<ISubject> owner = QueryOwnerSubject(command->GetItemList());
    command->SetCommandState(ICommand::kNotDone);
    if (owner) {
        owner->Change(message, IID_IDOCUMENTCOMMANDPROTOCOL, command);
    }
    command->Do();
    if (mErrorCode == kSuccess) {
        command->DoNotify();
        command->SetCommandState(ICommand::kDone);
        if (owner) {
            owner->Change(message, IID_IDOCUMENTCOMMANDPROTOCOL, command);
        }
    }
    const ErrorCode result = mErrorCode;
    if (result != kSuccess && !outermost) {
        RevertFrom(firstSerial);
    }
    Leave(mFirstCommandName);
    mErrorCode = result;
    return result;
}

IAbortableCmdSeq* CommandProcessor::BeginSequence()
{
    Enter();
    mSequences.push_back(std::make_unique<Sequence>(GetMark()));
    return mSequences.back().get();
}

ErrorCode CommandProcessor::EndSequence(ICommandSequence* sequence)
{
    const auto found = std::find_if(
        mSequences.begin(), mSequences.end(),
        [sequence](const std::unique_ptr<Sequence>& open) { return open.get() == sequence; });
    if (found == mSequences.end()) {
        return mErrorCode;
    }
    while (!mSequences.empty()) {
        const bool isTarget = mSequences.back().get() == sequence;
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
    RevertFrom((*found)->mFirstSerial);
    static_cast<void>(EndSequence(sequence));
}

void CommandProcessor::Touch(IDataBase& db)
{
    mTouched.push_back(db.GetHandle());
}

void CommandProcessor::Enter()
{
    if (mDepth == 0) {
        mFirstCommandName.clear();
    }
    ++mDepth;
    mMarks.push_back(mRecordSerial + 1);
}

void CommandProcessor::Leave(const std::string& stepName)
{
    --mDepth;
    mMarks.pop_back();
    if (mDepth > 0) {
        return;
    }
    if (mErrorCode != kSuccess) {
        RevertFrom(0);
    }
    std::vector<DataBaseHandlePtr> touched = std::move(mTouched);
    mTouched.clear();
    for (const DataBaseHandlePtr& handle : touched) {
        if (IDataBase* db = handle->Get()) {
            db->GetUndoHistory().Close(stepName);
        }
    }
    mFirstCommandName.clear();
}

void CommandProcessor::RevertFrom(uint64 fromSerial)
{
    mReverting = true;
    for (auto handle = mTouched.rbegin(); handle != mTouched.rend(); ++handle) {
        if (IDataBase* db = (*handle)->Get()) {
            db->GetUndoHistory().RollBack(fromSerial);
        }
    }
    mReverting = false;
}

}  // namespace host
