// vlfuzz_make_host_seeds OUTPUT_FOLDER: writes the seeds of the host's file targets as the
// stand-in host with the plug-in writes them: "document_file/empty.indd" (a new document),
// "document_file/ignore-marks.indd" (a document holding the plug-in's ignore marks) and
// "workspace_file/workspace.dat" (a session workspace with plug-in settings changed). Run it
// again when the file format changes; the seeds in corpus/ were made by it.
#include "fuzz/FuzzHost.h"
#include "fuzz/FuzzSupport.h"

#include "config/DocumentIgnoreData.h"
#include "config/IVLIgnoreData.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/HostCallScope.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/strings/StringUtils.h"
#include "host/core/strings/WideString.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "layouttools/templates/ITmplFileListData.h"

#include <filesystem>
#include <iostream>
#include <string>

// One mark under a plain ignore header and one under a paste header, so the marked seed carries
// both kinds.
static constexpr const char* kIgnoreText =
    "##IGNORE/2.0\n//Furniture/F-210\n##IGNOREPASTE/2.0\n//Lighting/L-7/light/battery/hours\n";

// Makes a new document, optionally gives it the ignore text, saves it at path and closes it. A
// failed save aborts with the error text the host reports.
static void saveDocument(IDocumentList& documents, const std::string& path, bool withMarks)
{
    IDocument* document = documents.NewDoc();
    vlfuzz::Check(document != nullptr, "no new document");
    if (withMarks) {
        InterfacePtr<IVLIgnoreData> marks = QueryDocumentIgnoreData(document);
        vlfuzz::Check(marks != nullptr, "a document without ignore data");
        // SetIgnoreText takes a wide string, so the UTF-8 literal is converted first.
        marks->SetIgnoreText(StringUtils::ConvertUTF8ToWideString(kIgnoreText));
    }
    std::string error;
    if (documents.SaveAsDoc(document, IDFile::FromPOSIXPath(path), error) != kSuccess) {
        vlfuzz::Fail(error);
    }
    vlfuzz::Check(documents.CloseDoc(document) == kSuccess, "a document does not close");
}

// Changes plug-in settings held on the session workspace (two not-difference flags, a template
// folder and the preview flag), so that the saved workspace differs from a default one.
static void changeWorkspace(const ISession& session)
{
    InterfacePtr<IWorkspace> workspace(session.QueryWorkspace());
    InterfacePtr<IVLIgnoreFieldMapData> notDiff(workspace, UseDefaultIID());
    InterfacePtr<ITmplFileListData> templates(workspace, UseDefaultIID());
    // Both interfaces must be present on the workspace; if either is missing, seed making aborts.
    vlfuzz::Check(notDiff && templates, "the workspace lacks the plug-in's data");
    notDiff->SetNotDiffFlag("price", true);
    notDiff->SetNotDiffFlag("item-code", true);
    templates->SetTemplateFolder(StringUtils::ConvertUTF8ToWideString("/home/anna/templates"));
    templates->SetPreviewFlag(kTrue);
}

int main(int argc, char** argv)
{
    // Exit status 2 marks wrong usage, distinct from 0 on success and from an abort.
    if (argc != 2) {
        std::cerr << "usage: vlfuzz_make_host_seeds OUTPUT_FOLDER\n";
        return 2;
    }
    const std::string output = argv[1];
    // These overloads take no error_code, so a folder that cannot be made throws
    // std::filesystem::filesystem_error.
    std::filesystem::create_directories(output + "/document_file");
    std::filesystem::create_directories(output + "/workspace_file");

    host::Host host(vlfuzz::MakeHostOptions());
    if (host.Start() != kSuccess) {
        vlfuzz::Fail("the host does not start");
    }
    {
        // Every call into the host's objects runs inside this scope, which ends at the closing
        // brace, before the host is stopped.
        host::HostCallScope call(*host.GetObjectModel());
        InterfacePtr<IApplication> application(host.GetSession()->QueryApplication());
        InterfacePtr<IDocumentList> documents(application->QueryDocumentList());
        saveDocument(*documents, output + "/document_file/empty.indd", /*withMarks=*/false);
        saveDocument(*documents, output + "/document_file/ignore-marks.indd", /*withMarks=*/true);
        changeWorkspace(*host.GetSession());
    }
    // The path is fetched while the host still runs, but the file is copied only after Stop
    // returns, so the seed is the file as the stopped host leaves it.
    const std::string workspaceFile = host.GetWorkspaceFilePath();
    host.Stop();
    // overwrite_existing lets the program run again over an earlier output folder; copy_file
    // throws if the workspace file does not exist.
    std::filesystem::copy_file(workspaceFile, output + "/workspace_file/workspace.dat",
                               std::filesystem::copy_options::overwrite_existing);
    return 0;
}
