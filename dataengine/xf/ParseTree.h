#pragma once

#include "dataengine/xf/DataObject.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>

namespace XF {

class IDataFactory;

enum class ParseProblemKind {
    kNone,
    kUnreadable,     // the bytes could not be read
    kMalformed,      // not well-formed XML
    kWrongDocument,  // the factory's document object is not of the kind the caller wants
    kRefusedChild,   // an element of the tree refused a child (an element or text)
};

// The first thing that kept a file from becoming a tree, kept while it is parsed so that nobody
// needs to read the file again to learn why. A value type; the default is "no problem".
struct ParseProblem {
    ParseProblemKind kind = ParseProblemKind::kNone;
    unsigned long line = 0;    // 1-based; 0 when no line is concerned
    unsigned long column = 0;  // 1-based; 0 when no column is concerned
    std::string reason;        // what is wrong, without file or place

    bool isProblem() const { return kind != ParseProblemKind::kNone; }
    // "line L, column C: reason", the place only when there is one.
    std::string describe() const;
};

// Parses the bytes of `in` (those of the file `path`, which messages name) through `factory`
// into a tree and decides whether the tree may be used. Every message that the tree's objects
// traced goes to the trace log as "XMLParser:Element <node> / <text>" (information at INFO,
// unknown attributes at WARN, refused children at ERROR), in document order. A read error or a
// malformed text gives one ERROR line "XMLParser:\"<path>\": <problem>". Answers null, with
// `problem` filled in, when the text cannot be read or parsed, when `isExpectedRoot` refuses
// the document object (a null one included), or when any element of the tree refused a child;
// the problem then names the place of the first refusal. Otherwise `problem` is emptied.
// `maxBytes`: the most bytes taken from `in` (0: no limit); more is unreadable ("it is too
// large: more than N bytes").
std::unique_ptr<DataObject> parseTree(std::istream& in, const std::string& path,
                                      IDataFactory& factory,
                                      bool (*isExpectedRoot)(const DataObject&),
                                      ParseProblem& problem, std::uint64_t maxBytes = 0);

// The judgement of parseTree over a tree built otherwise (see TreeBuilder): logs what the tree's
// objects traced and answers the tree, or null with `problem` filled in when `isExpectedRoot`
// refuses the document object (a null one included) or an element refused a child (the problem
// then names `refusalLine` and `refusalColumn`, where the builder met the first refusal).
std::unique_ptr<DataObject> judgeTree(std::unique_ptr<DataObject> document,
                                      bool (*isExpectedRoot)(const DataObject&),
                                      unsigned long refusalLine, unsigned long refusalColumn,
                                      ParseProblem& problem);

// The test of parseTreeAs and judgeTreeAs: the document object is a Root.
template <typename Root>
bool isDocumentOf(const DataObject& root)
{
    return dynamic_cast<const Root*>(&root) != nullptr;
}

// parseTree for a document object of type Root.
template <typename Root>
std::unique_ptr<Root> parseTreeAs(std::istream& in, const std::string& path, IDataFactory& factory,
                                  ParseProblem& problem, std::uint64_t maxBytes = 0)
{
    std::unique_ptr<DataObject> document =
        parseTree(in, path, factory, &isDocumentOf<Root>, problem, maxBytes);
    return takeAs<Root>(document);
}

// judgeTree for a document object of type Root.
template <typename Root>
std::unique_ptr<Root> judgeTreeAs(std::unique_ptr<DataObject> document, unsigned long refusalLine,
                                  unsigned long refusalColumn, ParseProblem& problem)
{
    std::unique_ptr<DataObject> judged =
        judgeTree(std::move(document), &isDocumentOf<Root>, refusalLine, refusalColumn, problem);
    return takeAs<Root>(judged);
}

}  // namespace XF
