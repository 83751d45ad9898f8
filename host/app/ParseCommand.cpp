/*
 * Reads a whole file into memory and parses it with an EchoFactory, so every element and text node
 * survives. It then prints the tree, followed by the root tracer's message count and each message.
 * A failure to read or to parse writes one line on err and answers 1.
 */
#include "host/app/ParseCommand.h"

#include "host/app/EchoElement.h"
#include "host/app/EchoFactory.h"

#include "dataengine/xf/DataObject.h"
#include "dataengine/xf/MXMLParser.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace vlhost {

static bool readWholeFile(const std::string& path, std::string& content, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    // An empty file gives empty content and still counts as read; only a stream that went bad is a
    // failure.
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "read error";
        return false;
    }
    return true;
}

int RunParseCommand(const std::string& path, std::ostream& out, std::ostream& err)
{
    std::string content;
    std::string readError;
    if (!readWholeFile(path, content, readError)) {
        err << "vlhost: cannot read \"" << path << "\": " << readError << '\n';
        return 1;
    }
    // The factory is declared before the parser, so it outlives every create call the parser
    // makes.
    EchoFactory factory;
    XF::MXMLParser parser(content, &factory);
    if (!parser.parse()) {
        err << "vlhost: \"" << path << "\": " << parser.getErrorText() << '\n';
        return 1;
    }
    const std::unique_ptr<XF::DataObject> root = parser.getDocument();
    PrintTree(*root, out);
    const auto& messages = root->getTracer().getMessages();
    out << "traced messages: " << messages.size() << '\n';
    for (const XF::TracerMessage& message : messages) {
        out << "XMLParser:Element " << message.nodeName << " / " << message.text << '\n';
    }
    return 0;
}

}  // namespace vlhost
