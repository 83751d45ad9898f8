/*
 * Owns a host::Host built from HostOptions that the constructor fills in: temporary folders unless
 * settings are given, the test kit plug-in first and then the caller's plug-ins. Start installs
 * failure handlers for dialog users and misuse. Stop counts unused dialog scripts while the
 * session still exists, then stops the host, clears the misuse sink and reports leaks, problems
 * met while stopping and unmatched choosers or answers. It then replaces the Host with a new one
 * from the same options, so Restart reuses folders and settings. Most document, undo and dialog
 * helpers wrap the host action in Call and report failure through Fail.
 */
#include "host/testkit/TestHost.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/MisuseReport.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "host/services/system/IHostClock.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/TestKitPlugIn.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/dialogs/IDialogMgr.h"
#include "host/ui/dialogs/IDialogUsers.h"

#include <filesystem>
#include <sstream>
#include <system_error>

namespace host {

// Errors are ignored and the path is returned unchanged, so the call can sit inside an assignment.
// create_directories also makes any missing parent folders.
static std::string makeFolder(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}

TestHost::TestHost() : TestHost(TestHostOptions()) {}

// mGoogleTestSink is declared before mFailures, so its address is valid here. mRoot is declared
// before mOptions and mHost, so the folder exists before the body runs; it is also destroyed after
// mHost, so the host is gone before the folder is removed.
TestHost::TestHost(TestHostOptions options)
    : mFailures(options.mFailureSink ? options.mFailureSink : &mGoogleTestSink)
{
    const std::string& root = mRoot.Path();
    if (root.empty()) {
        Fail("cannot make a temporary folder");
    }
    HostSettings& settings = mOptions.mSettings;
    if (options.mSettings) {
        // Given settings are used whole, so options.mLocale is ignored. mRoot is still made, but
        // none of these settings point into it.
        settings = *options.mSettings;
    } else {
        settings.mHomeFolder = makeFolder(root + "/home");
        settings.mPluginBundleFolder = root + "/bundle";
        // The bundle folder itself is created through its "Resources" subfolder, because
        // create_directories makes parents.
        makeFolder(settings.mPluginBundleFolder + "/Resources");
        settings.mPluginResourcesFolder = makeFolder(root + "/resources");
        settings.mUserPreferencesFolder = makeFolder(root + "/preferences");
        settings.mLocale = options.mLocale;
    }
    mOptions.mPlugInModules = std::move(options.mPlugInModules);
    // The test kit plug-in always comes first, followed by the caller's plug-ins in their given
    // order.
    mOptions.mLinkedPlugIns.push_back(GetTestKitPlugIn());
    for (const PlugIn* plugIn : options.mLinkedPlugIns) {
        mOptions.mLinkedPlugIns.push_back(plugIn);
    }
    // The Host is built but not started; Start must be called before the session exists.
    mHost = std::make_unique<Host>(mOptions);
}

TestHost::~TestHost()
{
    // Stopping in the destructor means leaks and unused scripts are still reported when a test
    // never calls Stop.
    Stop();
}

void TestHost::UseFileSystemCalls(FileSystemCalls* calls)
{
    // Stored in mOptions so the Host that Stop rebuilds, and any restart after it, keeps these
    // calls; it is also applied to the current host.
    mOptions.mFileSystemCalls = calls;
    mHost->SetFileSystemCalls(calls);
}

FileSystemCalls* TestHost::GetFileSystemCalls() const
{
    return mOptions.mFileSystemCalls;
}

bool TestHost::Start()
{
    // Only problems added by this start are listed on failure. For example, 2 problems before and
    // 5 after lists the last 3.
    const std::size_t problemsBefore = mHost->GetProblems().size();
    if (mHost->Start() == kSuccess) {
        // Problems met while starting that did not stop the start (an unreadable workspace
        // file) are for the test to read; they are not failures.
        InterfacePtr<IDialogUsers> users(GetSession(), UseDefaultIID());
        if (users) {
            // These handlers are installed only after a successful start. From then on, dialog
            // failures and API misuse become test failures through Fail.
            users->SetFailureHandler([this](const std::string& message) { Fail(message); });
        }
        SetMisuseSink([this](const std::string& misuse) { Fail(misuse); });
        return true;
    }
    std::string problems;
    const std::vector<std::string>& all = mHost->GetProblems();
    for (std::size_t i = problemsBefore; i < all.size(); ++i) {
        problems += "\n  " + all[i];
    }
    Fail("the host did not start:" + problems);
    return false;
}

void TestHost::Stop()
{
    // When the host is not running, Stop does nothing at all: no findings are reported and no new
    // Host is made.
    if (!IsRunning()) {
        return;
    }
    const std::size_t problemsBefore = mHost->GetProblems().size();
    InterfacePtr<IDialogUsers> users(GetSession(), UseDefaultIID());
    // The count has to be taken before mHost->Stop(), while the session and its IDialogUsers still
    // exist. The reference is released before the host stops so it is not held during shutdown.
    const int32 unusedScripts = users ? users->CountWaiting() : 0;
    users.reset();
    mHost->Stop();
    // Clears the sink whose handler captured this TestHost, so later misuse is no longer reported
    // here.
    SetMisuseSink({});
    ReportStopFindings(problemsBefore, unusedScripts);
}

bool TestHost::Restart()
{
    Stop();
    return Start();
}

void TestHost::ReportStopFindings(std::size_t problemsBefore, int32 unusedScripts)
{
    if (unusedScripts > 0) {
        Fail(std::to_string(unusedScripts) + " dialog script(s) queued with Expect never ran");
    }
    for (const std::string& boss : mHost->GetLeakedBosses()) {
        Fail("still referenced after the host stopped: " + boss);
    }
    const std::vector<std::string>& problems = mHost->GetProblems();
    for (std::size_t i = problemsBefore; i < problems.size(); ++i) {
        Fail("while the host stopped: " + problems[i]);
    }
    ModalInteractions& modals = mHost->GetModalInteractions();
    // The message reads, for example, "1 chooser(s) shown without a queued answer, 0 queued
    // answer(s) unused; shown:" followed by the record from Describe.
    if (modals.CountUnansweredChoosers() > 0 || modals.CountUnusedAnswers() > 0) {
        std::ostringstream message;
        message << modals.CountUnansweredChoosers() << " chooser(s) shown without a queued answer, "
                << modals.CountUnusedAnswers() << " queued answer(s) unused; shown:\n"
                << modals.Describe();
        Fail(message.str());
    }
    // The next session starts with a clean record.
    mHost = std::make_unique<Host>(mOptions);
}

ISession* TestHost::GetSession() const
{
    return mHost->GetSession();
}

IDataBase* TestHost::GetWorkspaceDataBase() const
{
    return mHost->GetWorkspaceDataBase();
}

InterfacePtr<IWorkspace> TestHost::QueryWorkspace() const
{
    // Without a session the result is an empty pointer.
    const ISession* session = GetSession();
    return InterfacePtr<IWorkspace>(session ? session->QueryWorkspace() : nullptr);
}

std::string TestHost::PathOf(const std::string& relativePath) const
{
    // Only joins the strings; nothing is created. A root of /tmp/vlhost-test-ab12cd and
    // "docs/a.txt" give /tmp/vlhost-test-ab12cd/docs/a.txt.
    return GetRootFolder() + "/" + relativePath;
}

void TestHost::Idle()
{
    // Without an object model, Idle does nothing.
    if (ObjectModel* model = mHost->GetObjectModel()) {
        model->Idle();
    }
}

InterfacePtr<IDocumentList> TestHost::QueryDocumentList() const
{
    const ISession* session = GetSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    return InterfacePtr<IDocumentList>(application ? application->QueryDocumentList() : nullptr);
}

IDocument* TestHost::NewDocument()
{
    InterfacePtr<IDocumentList> documents = QueryDocumentList();
    // NewDoc runs inside Call, so what it defers is delivered before NewDocument returns.
    IDocument* document = documents ? Call([&] { return documents->NewDoc(); }) : nullptr;
    if (!document) {
        Fail("no new document");
    }
    return document;
}

IDocument* TestHost::OpenDocument(const std::string& path)
{
    InterfacePtr<IDocumentList> documents = QueryDocumentList();
    IDocument* document = nullptr;
    std::string error;
    // When there is no document list, the result is kFailure with an empty error, so the reported
    // message ends with ": " and the answer is null.
    const ErrorCode opened =
        documents
            ? Call([&] { return documents->OpenDoc(IDFile::FromPOSIXPath(path), document, error); })
            : kFailure;
    if (opened != kSuccess) {
        Fail("cannot open \"" + path + "\": " + error);
    }
    return document;
}

bool TestHost::SaveDocument(IDocument* document)
{
    InterfacePtr<IDocumentList> documents = QueryDocumentList();
    std::string error;
    const ErrorCode saved =
        documents ? Call([&] { return documents->SaveDoc(document, error); }) : kFailure;
    if (saved != kSuccess) {
        // GetDocumentName gives an empty name for a null document.
        Fail("cannot save \"" + GetDocumentName(document) + "\": " + error);
    }
    return saved == kSuccess;
}

bool TestHost::SaveDocumentAs(IDocument* document, const std::string& path)
{
    InterfacePtr<IDocumentList> documents = QueryDocumentList();
    std::string error;
    const ErrorCode saved = documents ? Call([&] {
        return documents->SaveAsDoc(document, IDFile::FromPOSIXPath(path), error);
    })
                                      : kFailure;
    if (saved != kSuccess) {
        Fail("cannot save \"" + GetDocumentName(document) + "\" as \"" + path + "\": " + error);
    }
    return saved == kSuccess;
}

bool TestHost::CloseDocument(IDocument* document)
{
    InterfacePtr<IDocumentList> documents = QueryDocumentList();
    const ErrorCode closed =
        documents ? Call([&] { return documents->CloseDoc(document); }) : kFailure;
    if (closed != kSuccess) {
        Fail("cannot close the document");
    }
    return closed == kSuccess;
}

void TestHost::SetFrontDocument(IDocument* document)
{
    InterfacePtr<IDocumentList> documents = QueryDocumentList();
    // Without a document list this silently does nothing; no failure is reported.
    if (documents) {
        Call([&] { documents->SetFrontDoc(document); });
    }
}

IDocument* TestHost::GetFrontDocument() const
{
    const ISession* session = GetSession();
    // The front document is read from the session's active context, not from the document list.
    const IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    return context ? context->GetContextDocument() : nullptr;
}

std::string TestHost::GetDocumentName(const IDocument* document)
{
    if (!document) {
        return {};
    }
    PMString name;
    document->GetName(name);
    return name.GetUTF8String();
}

bool TestHost::Undo(IDataBase* db)
{
    // A null database gives false without entering the host.
    return db && Call([&] { return db->GetUndoHistory().Undo(); }) == kSuccess;
}

bool TestHost::Redo(IDataBase* db)
{
    return db && Call([&] { return db->GetUndoHistory().Redo(); }) == kSuccess;
}

int32 TestHost::GetDirtyCount(const IDataBase* db)
{
    // A null database counts as 0.
    return db ? db->GetDirtyCount() : 0;
}

int32 TestHost::GetDirtyCountOutsideCommands(const IDataBase* db)
{
    return db ? db->GetDirtyCountOutsideCommands() : 0;
}

void TestHost::QueueAlertAnswer(int16 button)
{
    GetModals().QueueAlertAnswer(button);
}

void TestHost::QueueChooserAnswer(const std::string& posixPath)
{
    GetModals().QueueChooserAnswer(posixPath);
}

void TestHost::QueueChooserCancel()
{
    GetModals().QueueChooserCancel();
}

void TestHost::SetClock(std::time_t time)
{
    // Without a running session there is no clock, so the call fails the test instead of setting
    // the time.
    InterfacePtr<IHostClock> clock(GetSession(), IID_IHOSTCLOCK);
    if (!clock) {
        Fail("SetClock: no host runs");
        return;
    }
    clock->SetTime(time);
}

void TestHost::UseSystemClock()
{
    InterfacePtr<IHostClock> clock(GetSession(), IID_IHOSTCLOCK);
    // Without a clock this silently does nothing, unlike SetClock.
    if (clock) {
        clock->UseSystemTime();
    }
}

std::vector<ProcessRun> TestHost::GetProcessRuns() const
{
    InterfacePtr<IProcessRunner> runner(GetSession(), IID_IPROCESSRUNNER);
    // Without a session or process runner the result is an empty list.
    return runner ? runner->GetRuns() : std::vector<ProcessRun>();
}

std::vector<ProcessStart> TestHost::GetProcessStarts() const
{
    InterfacePtr<IProcessRunner> runner(GetSession(), IID_IPROCESSRUNNER);
    return runner ? runner->GetStarts() : std::vector<ProcessStart>();
}

void TestHost::Expect(RsrcID resourceID, std::function<void(DialogRobot& dialog)> script)
{
    InterfacePtr<IDialogUsers> users(GetSession(), UseDefaultIID());
    if (!users) {
        Fail("Expect: no host runs");
        return;
    }
    // The script is moved into a wrapper that builds a DialogRobot on the stack when the dialog
    // opens. The wrapper captures this, so it depends on the TestHost still existing at that
    // moment.
    users->Expect(resourceID, [this, script = std::move(script)](IDialog& dialog) {
        DialogRobot robot(*this, dialog);
        script(robot);
    });
}

InterfacePtr<IDialog> TestHost::QueryOpenDialog(RsrcID resourceID) const
{
    ISession* session = GetSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IDialogMgr> dialogs(application, UseDefaultIID());
    // Null when there is no session, application or dialog manager, or when no open dialog has
    // that resource ID.
    return InterfacePtr<IDialog>(dialogs ? dialogs->QueryOpenDialog(resourceID) : nullptr);
}

}  // namespace host
