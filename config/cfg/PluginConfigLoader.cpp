#include "config/cfg/PluginConfigLoader.h"

#include "config/cfg/ConfigDataFactory.h"
#include "dataengine/util/TraceLog.h"
#include "dataengine/xf/MXMLParser.h"
#include "dataengine/xf/TracerMessage.h"

#include <fstream>
#include <iterator>

namespace cfg {

// The trace level of a tree message; -1 for a kind that is not logged.
static std::int32_t levelOfMessageKind(std::uint32_t kind)
{
    switch (kind) {
    case 0:
        return kTraceLevelInfo;
    case XF::kTraceInvalidAttribute:
        return kTraceLevelWarn;
    case XF::kTraceInvalidChildNode:
        return kTraceLevelError;
    default:
        return -1;
    }
}

static void logLine(std::int32_t level, const std::string& line)
{
    (void)TraceLog::instance().write(level, "%s", line.c_str());
}

std::unique_ptr<ConfigRoot> PluginConfigLoader::load(const std::string& path)
{
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open() || !file.good()) {
        return nullptr;
    }
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    file.close();

    ConfigDataFactory factory;
    XF::MXMLParser parser(text, &factory);
    if (!parser.parse()) {
        logLine(kTraceLevelError, "XMLParser:" + parser.getErrorText());
        return nullptr;
    }
    std::unique_ptr<XF::DataObject> document = parser.getDocument();
    std::unique_ptr<ConfigRoot> root = XF::takeAs<ConfigRoot>(document);
    if (root == nullptr) {
        return nullptr;
    }

    bool refused = false;
    for (const XF::TracerMessage& message : root->getTracer().getMessages()) {
        const std::int32_t level = levelOfMessageKind(message.kind);
        if (level >= 0) {
            logLine(level, "XMLParser:Element " + message.nodeName + " / " + message.text);
        }
        refused = refused || message.kind == XF::kTraceInvalidChildNode;
    }
    if (refused) {
        return nullptr;
    }
    return root;
}

}  // namespace cfg
