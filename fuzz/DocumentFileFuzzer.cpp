// Fuzz target "document_file": a document file of the stand-in host (its own binary format:
// header, then every persistent boss with its implementations' length-prefixed blocks), opened
// through the session's document list with the plug-in running. A file that does not open is
// refused with an error naming it and is left as it was. A document that opens answers its
// plug-in data (the ignore marks, read into loaded data by the session's load chain), saves
// under another name and opens again from there.
#include "fuzz/FuzzHost.h"
#include "fuzz/FuzzSupport.h"

#include "config/DocumentIgnoreData.h"
#include "config/IVLIgnoreData.h"
#include "config/load/SessionLoadChain.h"
#include "dataengine/tf/DataManager.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/HostCallScope.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"

#include <memory>
#include <string>

static const std::string kDataFile = std::string(VL_FUZZ_SOURCE_DIR) + "/examples/catalogue.xml";

static host::Host* g_host = nullptr;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static host::Host runningHost(vlfuzz::MakeHostOptions());
    if (runningHost.Start() != kSuccess) {
        std::string problems;
        for (const std::string& problem : runningHost.GetProblems()) {
            problems += "\n  " + problem;
        }
        vlfuzz::Fail("the host does not start:" + problems);
    }
    g_host = &runningHost;
    return 0;
}

static InterfacePtr<IDocumentList> queryDocumentList()
{
    InterfacePtr<IApplication> application(g_host->GetSession()->QueryApplication());
    return InterfacePtr<IDocumentList>(application ? application->QueryDocumentList() : nullptr);
}

// Reads the document's ignore marks as the plug-in does: its text, and the text applied to the
// data by the session's load chain while the document is in front.
static void readPlugInData(const IDocument* document)
{
    const InterfacePtr<IVLIgnoreData> ignoreData = QueryDocumentIgnoreData(document);
    if (ignoreData) {
        (void)StringUtils::ConvertWideStringToUTF8(ignoreData->GetIgnoreText());
    }
    const std::unique_ptr<TF::DataManager> manager = CreateSessionDataManager();
    vlfuzz::Check(manager->execLoadProc("fuzz", kDataFile, "0", /*keepOverrides=*/false),
                  "the example data does not load with the document in front");
}

static void saveAndOpenAgain(IDocumentList& documents, IDocument* document)
{
    const std::string copy = vlfuzz::ScratchFolder() + "/copy.indd";
    std::string error;
    vlfuzz::Check(documents.SaveAsDoc(document, IDFile::FromPOSIXPath(copy), error) == kSuccess,
                  "an opened document cannot be saved");
    vlfuzz::Check(documents.CloseDoc(document) == kSuccess, "a saved document cannot be closed");
    IDocument* again = nullptr;
    if (documents.OpenDoc(IDFile::FromPOSIXPath(copy), again, error) != kSuccess) {
        vlfuzz::Fail("a saved document does not open again: " + error);
    }
    vlfuzz::Check(documents.CloseDoc(again) == kSuccess, "a document cannot be closed");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = vlfuzz::WriteScratchFile("damaged.indd", bytes);
    host::HostCallScope call(*g_host->GetObjectModel());
    InterfacePtr<IDocumentList> documents = queryDocumentList();
    vlfuzz::Check(documents != nullptr, "the session has no document list");
    const int32 openBefore = documents->GetDocCount();

    IDocument* document = nullptr;
    std::string error;
    const ErrorCode opened = documents->OpenDoc(IDFile::FromPOSIXPath(path), document, error);
    vlfuzz::Check(vlfuzz::ReadWholeFile(path) == bytes, "opening changed the document file");
    if (opened != kSuccess) {
        vlfuzz::Check(document == nullptr && documents->GetDocCount() == openBefore,
                      "a refused document file left a document open");
        vlfuzz::Check(error.find(path) != std::string::npos,
                      "the error of a refused document file does not name it");
        return 0;
    }
    vlfuzz::Check(document != nullptr, "an opened document is missing");
    readPlugInData(document);
    saveAndOpenAgain(*documents, document);
    vlfuzz::Check(documents->GetDocCount() == openBefore, "a document stayed open");
    return 0;
}
