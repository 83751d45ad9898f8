#pragma once

#include "host/core/objectmodel/HostCallScope.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/services/system/IProcessRunner.h"
#include "host/session/Host.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/TemporaryFolder.h"

#include "host/core/base/UID.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class IDataBase;
class IDialog;
class IDocument;
class IDocumentList;
class ISession;
class IWorkspace;

namespace host {

class DialogRobot;
class FileSystemCalls;
class ModalInteractions;

// The plug-ins and locale a TestHost starts with (the test face's own classes come always),
// where it reports failures (GoogleTest's sink when none is given) and, for the runner, the
// folders to use instead of temporary ones.
struct TestHostOptions {
    std::vector<const PlugIn*> mLinkedPlugIns;
    std::vector<std::string> mPlugInModules;
    std::string mLocale = kEnglishLocale;
    FailureSink* mFailureSink = nullptr;  // borrowed; outlives the TestHost
    std::optional<HostSettings> mSettings;

    TestHostOptions& LinkPlugIn(const PlugIn* plugIn)
    {
        mLinkedPlugIns.push_back(plugIn);
        return *this;
    }
    TestHostOptions& LoadPlugInModule(std::string path)
    {
        mPlugInModules.push_back(std::move(path));
        return *this;
    }
    // The session locale (English by default).
    TestHostOptions& Locale(std::string locale)
    {
        mLocale = std::move(locale);
        return *this;
    }
    TestHostOptions& ReportTo(FailureSink& sink)
    {
        mFailureSink = &sink;
        return *this;
    }
    // These settings (folders, locale, ...) instead of temporary folders; the locale above is
    // ignored then.
    TestHostOptions& UseSettings(HostSettings settings)
    {
        mSettings = std::move(settings);
        return *this;
    }
};

// The test face: a host::Host over temporary folders (home, plug-in bundle with "Resources",
// plug-in resources, preferences), kept across restarts and removed when the TestHost goes
// (or over the folders the options give, which stay). HOME is the host's home while the host
// runs. Calls that act as the user or the host's outside world are each one call into the
// host, so deferred deliveries happen as each returns.
//
// Failures go to the failure sink (the running GoogleTest test by default) and are answered
// harmlessly (false, null): a start that fails names its problems; Stop reports every boss
// still referenced, every problem the host met while stopping, every chooser shown while no
// answer was queued and every queued answer left unused. After Stop the TestHost holds a fresh
// host::Host for the next Start, so what the stopped one recorded (problems, alerts, choosers)
// is gone.
class TestHost {
public:
    TestHost();
    explicit TestHost(TestHostOptions options);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    [[nodiscard]] bool Start();
    void Stop();
    // Stop, then Start over the same folders.
    [[nodiscard]] bool Restart();
    bool IsRunning() const { return mHost && mHost->IsRunning(); }

    Host& GetHost() { return *mHost; }
    ISession* GetSession() const;
    IDataBase* GetWorkspaceDataBase() const;
    InterfacePtr<IWorkspace> QueryWorkspace() const;

    // The temporary folders (POSIX paths) and a path under the root for the test's own files.
    const std::string& GetRootFolder() const { return mRoot.Path(); }
    const HostSettings& GetSettings() const { return mOptions.mSettings; }
    std::string PathOf(const std::string& relativePath) const;

    // Runs `action` as one call into the host: what it defers is delivered when it returns.
    // Without a running host the action simply runs.
    template <class Action>
    decltype(auto) Call(Action&& action)
    {
        const HostCallScope scope(mHost->GetObjectModel());
        return std::forward<Action>(action)();
    }
    // Delivers everything deferred now.
    void Idle();

    // Whole files are written through `calls` (borrowed, null for the POSIX calls) from now on
    // and after restarts: a FileFaults makes chosen writes fail.
    // Tests put their calls in place through a FileSystemCallsScope, which undoes it on every
    // exit.
    void UseFileSystemCalls(FileSystemCalls* calls);
    // The calls in place (null for the POSIX calls).
    FileSystemCalls* GetFileSystemCalls() const;

    // Documents, through the application's document list.
    InterfacePtr<IDocumentList> QueryDocumentList() const;
    IDocument* NewDocument();
    IDocument* OpenDocument(const std::string& path);
    bool SaveDocument(IDocument* document);
    bool SaveDocumentAs(IDocument* document, const std::string& path);
    bool CloseDocument(IDocument* document);
    void SetFrontDocument(IDocument* document);
    IDocument* GetFrontDocument() const;
    static std::string GetDocumentName(const IDocument* document);

    // Undo and dirty counts of a database (the workspace's or a document's).
    bool Undo(IDataBase* db);
    bool Redo(IDataBase* db);
    static int32 GetDirtyCount(const IDataBase* db);
    // PreDirty calls made on the database while no command ran (changes no undo reverts).
    static int32 GetDirtyCountOutsideCommands(const IDataBase* db);

    // Reports a failure through the failure sink.
    void Fail(const std::string& message) { mFailures->Fail(message); }
    FailureSink& GetFailureSink() { return *mFailures; }
    // Failures go to `sink` (borrowed) from now on; answers the sink they went to before.
    FailureSink& ReportTo(FailureSink& sink)
    {
        FailureSink& previous = *mFailures;
        mFailures = &sink;
        return previous;
    }

    // Alerts and choosers: queued answers and what was shown.
    ModalInteractions& GetModals() { return mHost->GetModalInteractions(); }
    void QueueAlertAnswer(int16 button);
    void QueueChooserAnswer(const std::string& posixPath);
    void QueueChooserCancel();

    // The host clock (IHostClock): fixed at `time` until UseSystemClock.
    void SetClock(std::time_t time);
    void UseSystemClock();
    // The programs run through the session's process runner, in order.
    std::vector<ProcessRun> GetProcessRuns() const;
    // The programs asked to start without waiting (started only when the settings allow it).
    std::vector<ProcessStart> GetProcessStarts() const;

    // Modal dialogs: `script` answers the next modal dialog of the view `resourceID`, inside its
    // open, through a DialogRobot, and ends with Ok() or Cancel() (IDialogUsers). A modal dialog
    // with no script queued, a script that leaves its dialog open, and (at Stop) a script that
    // never ran fail the test.
    void Expect(RsrcID resourceID, std::function<void(DialogRobot& dialog)> script);
    // The most recently opened dialog of the view that is still open (a modeless one stays
    // open after the action that opened it returns), or null.
    InterfacePtr<IDialog> QueryOpenDialog(RsrcID resourceID) const;

private:
    void ReportStopFindings(std::size_t problemsBefore, int32 unusedScripts);

    GoogleTestFailureSink mGoogleTestSink;
    FailureSink* mFailures;
    TemporaryFolder mRoot;
    HostOptions mOptions;
    std::unique_ptr<Host> mHost;
};

}  // namespace host
