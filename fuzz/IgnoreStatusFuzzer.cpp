// Fuzz target "ignore_status": an ignore-status (".ign") file imported into loaded data, as the
// ignore import does (a reload of the current data through the status-file reader), then the
// marks written out as the document keeps them. Reading that text into the same data again must
// give the same text: the written form is the one the reader reads.
#include "fuzz/FuzzSupport.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/GetIgnoreDataVisitor.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "dataengine/tf/LoadStatusFileProc.h"

#include <memory>
#include <string>

// The data the marks go on: the runner's example catalogue.
static const std::string kDataFile = std::string(VL_FUZZ_SOURCE_DIR) + "/examples/catalogue.xml";

static std::unique_ptr<TF::DataManager> loadData()
{
    auto manager = std::make_unique<TF::DataManager>();
    manager->addLoadProcessor(std::make_unique<TF::LoadFileXMLProc>());
    if (!manager->execLoadProc("fuzz", kDataFile, "0", /*keepOverrides=*/false)) {
        vlfuzz::Fail("cannot load \"" + kDataFile + "\"");
    }
    return manager;
}

static std::string importMarks(const std::string& path)
{
    const std::unique_ptr<TF::DataManager> manager = loadData();
    TF::LoadStatusFileProc reader;
    reader.setFilePath(path);
    vlfuzz::Check(manager->execReloadProc(&reader), "the status import failed on loaded data");
    TF::GetIgnoreDataVisitor visitor;
    (void)manager->accept(visitor);
    return visitor.getIgnoreText();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = importMarks(vlfuzz::WriteScratchFile("marks.ign", data, size));
    const std::string again = importMarks(vlfuzz::WriteScratchFile("again.ign", text));
    vlfuzz::Check(again == text, "the written ignore-status text reads back differently");
    return 0;
}
