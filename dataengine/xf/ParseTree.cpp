/*
 * Turns a stream into a tree that may be used, or explains why not. parseTree runs MXMLParser
 * through the factory and, on a parse error, logs it and fills the problem with its place.
 * Otherwise it hands the document to judgeTree, which TreeBuilder callers reach directly.
 * judgeTree checks the document object and logs every traced message at the level of its kind. It
 * then refuses the tree at the first refused child, naming the place the builder recorded and the
 * cause that the same object traced just before.
 */
#include "dataengine/xf/ParseTree.h"

#include "dataengine/util/MessageQuote.h"
#include "dataengine/util/TraceLog.h"
#include "dataengine/xf/MXMLParser.h"
#include "dataengine/xf/TracerMessage.h"

#include <istream>

namespace XF {

std::string ParseProblem::describe() const
{
    if (line == 0) {
        return reason;
    }
    std::string text = "line " + std::to_string(line);
    if (column > 0) {
        text += ", column " + std::to_string(column);
    }
    return text + ": " + reason;
}

// The trace level of a message kind; -1 for a kind that is not logged.
static std::int32_t levelOfKind(std::uint32_t kind)
{
    switch (kind) {
    case kTraceInformation:
        return kTraceLevelInfo;
    case kTraceInvalidAttribute:
        return kTraceLevelWarn;
    case kTraceInvalidChildNode:
    case kTraceRefusalCause:
        return kTraceLevelError;
    }
    return -1;
}

// The line goes through "%s" so that a percent sign in a path or message is never taken as a
// format directive; the write's answer is ignored.
static void logLine(std::int32_t level, const std::string& line)
{
    (void)TraceLog::instance().write(level, "%s", line.c_str());
}

// "line L, column C: description" -> "description".
static std::string withoutPlace(const std::string& errorText)
{
    const std::size_t colon = errorText.find(": ");
    return errorText.compare(0, 5, "line ") == 0 && colon != std::string::npos
               ? errorText.substr(colon + 2)
               : errorText;
}

std::unique_ptr<DataObject> parseTree(std::istream& in, const std::string& path,
                                      IDataFactory& factory,
                                      bool (*isExpectedRoot)(const DataObject&),
                                      ParseProblem& problem, std::uint64_t maxBytes)
{
    problem = ParseProblem();
    MXMLParser parser(std::string(), &factory);
    parser.setStreamLimit(maxBytes);
    if (!parser.parseStream(in)) {
        logLine(kTraceLevelError, "XMLParser:\"" + path + "\": " + parser.getErrorText());
        problem.kind = parser.getErrorLine() == 0 ? ParseProblemKind::kUnreadable
                                                  : ParseProblemKind::kMalformed;
        problem.line = parser.getErrorLine();
        problem.column = parser.getErrorColumn();
        problem.reason = withoutPlace(parser.getErrorText());
        return nullptr;
    }
    // The place where the parser met the first refusal is passed on for judgeTree to name.
    return judgeTree(parser.getDocument(), isExpectedRoot, parser.getRefusalLine(),
                     parser.getRefusalColumn(), problem);
}

std::unique_ptr<DataObject> judgeTree(std::unique_ptr<DataObject> document,
                                      bool (*isExpectedRoot)(const DataObject&),
                                      unsigned long refusalLine, unsigned long refusalColumn,
                                      ParseProblem& problem)
{
    // Emptied first, so that an accepted tree leaves no earlier problem behind.
    problem = ParseProblem();
    if (document == nullptr || !isExpectedRoot(*document)) {
        problem.kind = ParseProblemKind::kWrongDocument;
        problem.reason = "the document is not of the expected kind";
        return nullptr;
    }
    const TracerMessage* firstRefusal = nullptr;
    const TracerMessage* firstRefusalCause = nullptr;
    // The message just before the current one when that was a refusal cause, null otherwise: only
    // a cause traced immediately before a refusal can be paired with it.
    const TracerMessage* cause = nullptr;
    for (const TracerMessage& message : document->getTracer().getMessages()) {
        const std::int32_t level = levelOfKind(message.kind);
        if (level >= 0) {
            logLine(level,
                    "XMLParser:Element " + NameForMessage(message.nodeName) + " / " + message.text);
        }
        // Only the first refusal is kept for the problem; later ones are still logged.
        if (message.kind == kTraceInvalidChildNode && firstRefusal == nullptr) {
            firstRefusal = &message;
            firstRefusalCause = cause;
        }
        cause = message.kind == kTraceRefusalCause ? &message : nullptr;
    }
    if (firstRefusal != nullptr) {
        problem.kind = ParseProblemKind::kRefusedChild;
        problem.line = refusalLine;
        problem.column = refusalColumn;
        problem.reason =
            "element " + QuoteForMessage(firstRefusal->nodeName) + ": " + firstRefusal->text;
        // The cause is appended only when the same object traced it, giving "element <name>:
        // <refusal text>: <cause text>".
        if (firstRefusalCause != nullptr && firstRefusalCause->nodeName == firstRefusal->nodeName) {
            problem.reason += ": " + firstRefusalCause->text;
        }
        return nullptr;
    }
    return document;
}

}  // namespace XF
