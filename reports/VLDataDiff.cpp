#include "reports/VLDataDiff.h"

#include "binding/VLFactoryList.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "host/core/ISession.h"
#include "host/core/ISubject.h"
#include "host/core/IWorkspace.h"
#include "host/core/InterfacePtr.h"

// Entry name and load option of the source data.
static constexpr const char* kSourceEntryName = "!";
static constexpr const char* kSourceLoadOption = "0";

VLDataDiff::VLDataDiff(IPMUnknown* boss) : CPMUnknown<IVLDataDiff>(boss) {}

VLDataDiff::~VLDataDiff() = default;

void VLDataDiff::SetDataFile(const IDFile& folder)
{
    mFolder = folder;
    mLoaded = false;
}

void VLDataDiff::SetTargetName(const PMString& name)
{
    mTargetName = name;
    mLoaded = false;
    broadcast(kVLDiffTargetChangedMessage);
}

void VLDataDiff::SetSourceMode(int16 mode)
{
    if (mode == mSourceMode) {
        return;
    }
    mSourceMode = mode;
    broadcast(kVLDiffSettingsChangedMessage);
}

void VLDataDiff::SetDiffOptions(const DiffOptions& options)
{
    if (options == mOptions) {
        return;
    }
    mOptions = options;
    broadcast(kVLDiffSettingsChangedMessage);
}

TF::DataManager* VLDataDiff::GetDataManager()
{
    if (mDataManager == nullptr) {
        mDataManager = std::make_unique<TF::DataManager>();
        mDataManager->addLoadProcessor(std::make_unique<TF::LoadFileXMLProc>());
    }
    if (!mLoaded) {
        mLoaded = true;
        mDataManager->clear();
        if (!mFolder.IsEmpty() && !mTargetName.IsEmpty()) {
            const IDFile source = mFolder.GetChild(mTargetName.GetUTF8String());
            (void)mDataManager->execLoadProc(kSourceEntryName, source.GetPOSIXPath(),
                                             kSourceLoadOption, /*keepOverrides=*/false);
        }
    }
    return mDataManager.get();
}

void VLDataDiff::BuildDifference() {}

uint32 VLDataDiff::GetDifferenceState(const TF::FieldBase* node) const
{
    if (node == nullptr) {
        return kVLDiffDestinationOnly;
    }
    const auto found = mDifferences.find(node->getPathString());
    return found == mDifferences.end() ? kVLDiffDestinationOnly : found->second;
}

void VLDataDiff::SetDifferenceState(const std::string& pathText, uint32 state)
{
    mDifferences[pathText] = state;
}

void VLDataDiff::broadcast(ClassID message)
{
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IWorkspace> workspace(session != nullptr ? session->QueryWorkspace() : nullptr);
    InterfacePtr<ISubject> subject(workspace, UseDefaultIID());
    if (subject != nullptr) {
        subject->Change(message, IID_IVLDATADIFF, this);
    }
}

CREATE_PMINTERFACE(VLDataDiff, kVLDataDiffImpl);
