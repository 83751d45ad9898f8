#pragma once

#include "host/core/base/Types.h"
#include "host/core/files/HostSettings.h"
#include "host/core/session/HostState.h"

#include <memory>
#include <string>
#include <vector>

class IDataBase;
class IDFile;
class ISession;
class PlugIn;

namespace host {

class FileSystemCalls;
class HostEnvironment;
class ModalInteractions;
class ObjectModel;
class ServiceRegistry;

// What a host starts with: its settings and its plug-ins, loaded from module files with
// dlopen or linked into the program.
struct HostOptions {
    HostSettings mSettings;
    std::vector<std::string> mPlugInModules;
    std::vector<const PlugIn*> mLinkedPlugIns;
    // The calls whole files are written through (borrowed; null for the POSIX calls).
    FileSystemCalls* mFileSystemCalls = nullptr;
};

// The stand-in host of one session (one at a time: while it runs it is the one that
// GetExecutionContextSession and the host's look-ups answer).
//
// Start: checks the settings and makes them the active host environment; registers the host's
// implementations and classes, then each plug-in (modules first, then linked ones); builds the
// class table; adds the string tables of the host and the plug-ins to the session's string
// tables; creates the application, the session workspace (restored from "workspace.dat"
// in the preferences folder when there is one), the utils boss and the active context; starts
// the service providers. Any problem stops the start: Start then answers kFailure, undoes what
// it made and GetProblems says why. An unreadable workspace file is no such problem: it is
// renamed "workspace.dat.unreadable", reported, and the session starts with a new workspace
// (which, when the file cannot be renamed, is not saved over it).
//
// Stop: closes the dialogs still open (without applying) and the documents (their responders
// hear it), writes the session workspace to "workspace.dat" (a file kept at the start is not
// replaced, and that is reported as a problem naming it), stops the services, drops the
// session, and unloads. Bosses that something still references then are listed by
// GetLeakedBosses; their modules stay loaded.
class Host final : public HostState {
public:
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    [[nodiscard]] ErrorCode Start();
    void Stop();
    bool IsRunning() const override { return mRunning; }

    // The running host, or null.
    static Host* FindCurrent();

    const HostOptions& GetOptions() const { return mOptions; }
    // Puts other file-system calls in place now (while running) and for later starts.
    void SetFileSystemCalls(FileSystemCalls* calls);
    // Null while the host does not run.
    ISession* GetSession() const override { return mSession; }
    ObjectModel* GetObjectModel() const override { return mModel.get(); }
    IDataBase* GetWorkspaceDataBase() const { return mWorkspaceDataBase.get(); }
    ServiceRegistry& GetServiceRegistry() override { return *mServices; }
    ModalInteractions& GetModalInteractions() { return *mModals; }
    // "workspace.dat" in the preferences folder; empty without a preferences folder.
    std::string GetWorkspaceFilePath() const;

    // Everything that went wrong since the host was made: at start, reading and writing the
    // workspace file, and what the object model reported while the host ran (see
    // ObjectModel::ReportProblem).
    const std::vector<std::string>& GetProblems() const { return mProblems; }
    // After Stop: one line per boss still referenced when the host stopped.
    const std::vector<std::string>& GetLeakedBosses() const { return mLeakedBosses; }

private:
    [[nodiscard]] ErrorCode Register();
    [[nodiscard]] ErrorCode CreateSession();
    [[nodiscard]] ErrorCode RestoreWorkspace();
    // The workspace at the root of `db`, made there when the root is none; false when it
    // cannot be made.
    [[nodiscard]] bool QueryOrMakeWorkspace(IDataBase& db);
    void SetWorkspaceFileAside(const std::string& path, const std::string& error);
    void KeepUnreadableWorkspaceFile(const std::string& error);
    void SaveWorkspace();
    void TearDown();

    HostOptions mOptions;
    bool mRunning = false;
    // An unreadable workspace file that could not be moved aside is not overwritten.
    bool mKeepWorkspaceFile = false;
    std::unique_ptr<HostEnvironment> mEnvironment;
    std::unique_ptr<ObjectModel> mModel;
    std::unique_ptr<IDataBase> mWorkspaceDataBase;
    std::unique_ptr<ServiceRegistry> mServices;
    std::unique_ptr<ModalInteractions> mModals;
    ISession* mSession = nullptr;  // one reference, held while the host runs
    std::vector<std::string> mProblems;
    std::vector<std::string> mLeakedBosses;
};

}  // namespace host
