#include "host/session/Host.h"

#include "host/core/database/DataBaseFile.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/files/FileSystemCalls.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/files/HostFolders.h"
#include "host/core/files/SettingsFileAside.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostCallScope.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/HostResources.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/services/IK2ServiceProvider.h"
#include "host/core/services/ServiceRegistry.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/document/IDocumentList.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/dialogs/IDialogMgr.h"
#include "host/ui/palettes/IPanelMgr.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace host {

static constexpr const char* kWorkspaceFileName = "workspace.dat";
static constexpr std::string_view kWorkspaceFileMagic = "VL stand-in workspace";

Host::Host(HostOptions options)
    : mOptions(std::move(options)),
      mServices(std::make_unique<ServiceRegistry>()),
      mModals(std::make_unique<ModalInteractions>())
{}

Host::~Host()
{
    Stop();
}

Host* Host::FindCurrent()
{
    // Host is the one implementation of HostState.
    return static_cast<Host*>(HostState::FindCurrent());
}

ErrorCode Host::Start()
{
    if (mRunning) {
        return kSuccess;
    }
    if (HostState::FindCurrent()) {
        mProblems.push_back("another host is running");
        return kFailure;
    }
    if (const auto problem = FindSettingsProblem(mOptions.mSettings)) {
        mProblems.push_back(*problem);
        return kFailure;
    }
    SetCurrent(this);
    ModalInteractions::SetCurrent(mModals.get());
    mLeakedBosses.clear();
    mKeepWorkspaceFile = false;
    mEnvironment = std::make_unique<HostEnvironment>(mOptions.mSettings);
    mEnvironment->SetFileSystemCalls(mOptions.mFileSystemCalls);
    mModel = std::make_unique<ObjectModel>();
    mModel->SetProblemSink(
        [this](std::string problem) { mProblems.push_back(std::move(problem)); });
    if (Register() != kSuccess || CreateSession() != kSuccess) {
        TearDown();
        return kFailure;
    }
    mRunning = true;
    return kSuccess;
}

void Host::Stop()
{
    if (!mRunning) {
        return;
    }
    {
        // One call into the host: what the closing defers is delivered before the session goes.
        HostCallScope call(*mModel);
        InterfacePtr<IApplication> application(mSession->QueryApplication());
        InterfacePtr<IDialogMgr> dialogs(application, UseDefaultIID());
        if (dialogs) {
            dialogs->CloseAll();
        }
        InterfacePtr<IDocumentList> documents(application ? application->QueryDocumentList()
                                                          : nullptr);
        if (documents) {
            documents->CloseAll();
        }
        // The panels' view states go into the workspace before it is written.
        InterfacePtr<IPanelMgr> panels(application, UseDefaultIID());
        if (panels) {
            panels->SaveAndCloseAll();
        }
        SaveWorkspace();
    }
    TearDown();
}

std::string Host::GetWorkspaceFilePath() const
{
    const std::string& folder = mOptions.mSettings.mUserPreferencesFolder;
    return folder.empty() ? std::string() : folder + "/" + kWorkspaceFileName;
}

ErrorCode Host::Register()
{
    mModel->AddImplementations(gHostFactoryList);
    // The areas link themselves in as the static objects of the host's files are initialised,
    // an order that the linker and the build's batching decide: registered by area name, the
    // host's actions, menus and panels come in the same order from every build.
    std::vector<const HostAreaResources*> areas;
    for (const HostAreaResources* area = HostAreaResources::First(); area; area = area->GetNext()) {
        areas.push_back(area);
    }
    std::sort(areas.begin(), areas.end(),
              [](const HostAreaResources* a, const HostAreaResources* b) {
                  return std::strcmp(a->GetArea(), b->GetArea()) < 0;
              });
    for (const HostAreaResources* area : areas) {
        mModel->AddResources(kHostPluginID, area->GetResources());
    }
    for (const std::string& path : mOptions.mPlugInModules) {
        std::string error;
        // The object model keeps the reason with its problems.
        static_cast<void>(mModel->LoadPlugIn(path, error));
    }
    for (const PlugIn* plugIn : mOptions.mLinkedPlugIns) {
        mModel->RegisterPlugIn(*plugIn);
    }
    if (mModel->BuildClassTable() != kSuccess) {
        for (std::string& problem : mModel->GetProblems()) {
            mProblems.push_back(std::move(problem));
        }
        return kFailure;
    }
    // In registration order, so a plug-in's text for a key replaces the host's.
    StringTableRegistry& strings = mEnvironment->GetStrings().GetStringTables();
    for (const StringTable& table : mModel->GetStringTables()) {
        strings.AddTable(table);
    }
    return kSuccess;
}

ErrorCode Host::CreateSession()
{
    ObjectModel& model = *mModel;
    mSession = CreateObject2<ISession>(&model, kSessionBoss);
    InterfacePtr<IPMUnknown> application(CreateObject(&model, kApplicationBoss));
    if (!mSession || !application) {
        mProblems.push_back("the host's session classes are missing");
        return kFailure;
    }
    // Each part is in the session before the next one is made, so a part's creation can
    // reach the ones before it.
    ISession::Parts parts;
    parts.mApplication = application.get();
    mSession->SetParts(parts);
    if (RestoreWorkspace() != kSuccess) {
        return kFailure;
    }
    InterfacePtr<IPMUnknown> workspace(mWorkspaceDataBase.get(), mWorkspaceDataBase->GetRootUID(),
                                       IID_IPMUNKNOWN);
    parts.mWorkspace = workspace.get();
    mSession->SetParts(parts);
    InterfacePtr<IPMUnknown> utils(CreateObject(&model, kUtilsBoss));
    parts.mUtils = utils.get();
    mSession->SetParts(parts);
    InterfacePtr<IPMUnknown> context(CreateObject(&model, kActiveContextBoss));
    parts.mActiveContext = context.get();
    mSession->SetParts(parts);
    if (!utils || !context) {
        mProblems.push_back("the host's session classes are missing");
        return kFailure;
    }
    mServices->Start(model, model.GetClasses().FindClassesWith(IID_IK2SERVICEPROVIDER));
    {
        // The panels shown when the host last stopped come back (their observers attach).
        HostCallScope call(model);
        InterfacePtr<IPanelMgr> panels(application, UseDefaultIID());
        if (panels) {
            panels->RestorePanels();
        }
    }
    return kSuccess;
}

void Host::SetFileSystemCalls(FileSystemCalls* calls)
{
    mOptions.mFileSystemCalls = calls;
    if (mEnvironment) {
        mEnvironment->SetFileSystemCalls(calls);
    }
}

ErrorCode Host::RestoreWorkspace()
{
    const std::string path = GetWorkspaceFilePath();
    if (!path.empty()) {
        HostFolders::GetUserPreferencesFolder(/*createWhenMissing=*/true);
    }
    mWorkspaceDataBase = std::make_unique<IDataBase>(*mModel, "workspace");
    // Anything at the path, a dangling link included, is read or kept; only no entry at all
    // means a first session.
    struct stat entry {};
    if (!path.empty() && ::lstat(path.c_str(), &entry) == 0) {
        std::string error;
        DataBaseFileProblemKind problem = DataBaseFileProblemKind::kNone;
        if (ReadDataBaseFile(*mWorkspaceDataBase, path, kWorkspaceFileMagic, error, problem) !=
            kSuccess) {
            if (problem == DataBaseFileProblemKind::kNotReadable) {
                KeepUnreadableWorkspaceFile(error);
            } else {
                SetWorkspaceFileAside(path, error);
            }
        } else if (!QueryOrMakeWorkspace(*mWorkspaceDataBase)) {
            // A file whose root is no workspace gets one made; one without a free object
            // number for it cannot be used.
            SetWorkspaceFileAside(path, "\"" + path +
                                            "\" holds no workspace and has no room to make one");
        }
    }
    if (!QueryOrMakeWorkspace(*mWorkspaceDataBase)) {
        mProblems.push_back("the host's session workspace class is missing");
        return kFailure;
    }
    return kSuccess;
}

bool Host::QueryOrMakeWorkspace(IDataBase& db)
{
    InterfacePtr<IWorkspace> workspace(&db, db.GetRootUID(), UseDefaultIID());
    if (workspace) {
        return true;
    }
    workspace.reset(CreateObject2<IWorkspace>(&db, kSessionWorkspaceBoss));
    if (!workspace) {
        return false;
    }
    db.SetRootUID(::GetUID(workspace.get()));
    db.SetModified(false);
    return true;
}

// Reports the workspace file that cannot be used and starts this session with a new workspace.
// Nothing is lost: the file is kept aside for whoever wants to look at it, or, when it cannot be
// moved, this session leaves it where it is.
void Host::SetWorkspaceFileAside(const std::string& path, const std::string& error)
{
    std::string aside;
    std::string reason;
    if (!PutSettingsFileAside(path, aside, reason)) {
        mKeepWorkspaceFile = true;
        mProblems.push_back(error + "; it cannot be moved aside (" + reason +
                            "), so this session starts with a new workspace and does not save it");
    } else {
        mProblems.push_back(error + "; kept as \"" + aside +
                            "\", the session starts with a new workspace");
    }
    mWorkspaceDataBase = std::make_unique<IDataBase>(*mModel, "workspace");
}

// A file that cannot be read for a reason other than its content (no permission, a read-only or
// failing disk, a fifo or folder in its place) is not damaged: it stays where it is, untouched,
// and this session neither reads nor replaces it.
void Host::KeepUnreadableWorkspaceFile(const std::string& error)
{
    mKeepWorkspaceFile = true;
    mProblems.push_back(error + "; it stays as it is, this session starts with a new workspace and "
                                "does not save it");
    mWorkspaceDataBase = std::make_unique<IDataBase>(*mModel, "workspace");
}

void Host::SaveWorkspace()
{
    const std::string path = GetWorkspaceFilePath();
    if (path.empty() || !mWorkspaceDataBase) {
        return;
    }
    // The file kept at the start is not replaced: what this session set is not kept, which is
    // said as any settings file that cannot be saved is.
    if (mKeepWorkspaceFile) {
        mProblems.push_back("the session workspace is not saved: \"" + path +
                            "\" could not be used at the start and stays as it is");
        return;
    }
    HostFolders::GetUserPreferencesFolder(/*createWhenMissing=*/true);
    std::string error;
    if (WriteDataBaseFile(*mWorkspaceDataBase, path, kWorkspaceFileMagic, error) != kSuccess) {
        mProblems.push_back(error);
        return;
    }
    mWorkspaceDataBase->SetModified(false);
}

void Host::TearDown()
{
    mServices->Stop();
    if (mSession) {
        mSession->SetParts(ISession::Parts());
        mSession->Release();
        mSession = nullptr;
    }
    mWorkspaceDataBase.reset();
    if (mModel) {
        mModel->Idle();
        mLeakedBosses = mModel->DescribeLiveBosses();
        mModel.reset();
    }
    mEnvironment.reset();
    mRunning = false;
    SetCurrent(nullptr);
    ModalInteractions::SetCurrent(nullptr);
}

}  // namespace host
