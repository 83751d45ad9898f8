#include "dataengine/tf/LoadFileXMLProc.h"

#include "dataengine/tf/DataFactory.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/util/TraceLog.h"
#include "dataengine/xf/MXMLParser.h"
#include "dataengine/xf/TracerMessage.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace TF {

// Kind of a traced message that only informs.
static constexpr std::uint32_t kTraceInformation = 0;

// Writes one traced message at the level of its kind; answers whether it refuses the tree.
static bool reportMessage(const XF::TracerMessage& message)
{
    std::int32_t level = 0;
    switch (message.kind) {
    case kTraceInformation:
        level = kTraceLevelInfo;
        break;
    case XF::kTraceInvalidAttribute:
        level = kTraceLevelWarn;
        break;
    case XF::kTraceInvalidChildNode:
        level = kTraceLevelError;
        break;
    default:
        return false;
    }
    const std::string line = "XMLParser:Element " + message.nodeName + " / " + message.text;
    (void)TraceLog::instance().write(level, "%s", line.c_str());
    return message.kind == XF::kTraceInvalidChildNode;
}

std::int32_t LoadFileXMLProc::load(std::unique_ptr<DocumentRoot>* root,
                                   const std::string& /*option*/, const char* filePath)
{
    if (root == nullptr || filePath == nullptr) {
        return kProcessFailed;
    }
    std::unique_ptr<DocumentRoot> parsed = parseFile(filePath);
    if (parsed == nullptr) {
        return kProcessFailed;
    }
    *root = std::move(parsed);
    return kProcessOk;
}

std::unique_ptr<DocumentRoot> LoadFileXMLProc::parseFile(const std::string& path)
{
    // The file's bytes go to the parser as they are, block by block, never held whole.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        const std::string reason = std::strerror(errno);
        (void)TraceLog::instance().write(kTraceLevelError, "XMLParser:cannot read \"%s\": %s",
                                         path.c_str(), reason.c_str());
        return nullptr;
    }
    DataFactory factory;
    XF::MXMLParser parser(std::string(), &factory);
    if (!parser.parseStream(in)) {
        const std::string line = "XMLParser:\"" + path + "\": " + parser.getErrorText();
        (void)TraceLog::instance().write(kTraceLevelError, "%s", line.c_str());
        return nullptr;
    }
    std::unique_ptr<XF::DataObject> document = parser.getDocument();
    std::unique_ptr<DocumentRoot> root = XF::takeAs<DocumentRoot>(document);
    if (root == nullptr) {
        return nullptr;
    }
    bool refused = false;
    for (const XF::TracerMessage& message : root->getTracer().getMessages()) {
        refused = reportMessage(message) || refused;
    }
    if (refused) {
        return nullptr;
    }
    root->setDataFilePath(path);
    root->setStatusFileRead(false);
    return root;
}

}  // namespace TF
