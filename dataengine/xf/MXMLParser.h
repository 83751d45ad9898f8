#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

struct XML_ParserStruct;

namespace XF {

class DataObject;
class IDataFactory;

// Turns one XML text into a tree of data objects through a tag factory, over expat. The factory
// is asked for "_ROOT" (the document's object) and for one object per element; each object gets
// its attributes in document order, is offered to its parent before its own content, and is
// deleted when its element ends unless its parent adopted it. Comments, processing instructions,
// the XML declaration, the document type and CDATA sections make nothing; entities are
// unescaped; a run of character data that is whitespace only makes no text node. External
// entities are never loaded and expat's limits on entity expansion stay on.
//
// The factory in use is one process-wide pointer (getCurrentFactory) that the call-backs read.
// parse() installs this parser's factory there for the duration of the parse and puts back the
// previous one afterwards, so parsers constructed in any order, or a parse started from inside a
// factory, each use their own factory and nothing points at a factory after its parse.
// A parser parses once; the caller owns the tree it built (getDocument).
class MXMLParser {
public:
    // Keeps a copy of the text up to its first zero byte; nothing is parsed yet. The factory is
    // borrowed and must outlive parse().
    MXMLParser(const std::string& xmlText, IDataFactory* factory);
    MXMLParser(const MXMLParser&) = delete;
    MXMLParser& operator=(const MXMLParser&) = delete;
    virtual ~MXMLParser();

    // True on success. On failure the error text holds expat's description with its line and
    // column, and every object built before the error has been deleted.
    [[nodiscard]] bool parse();
    // Parses the bytes read from `in` instead of the kept text, exactly as parse() would parse
    // them, reading one block at a time into expat's buffer so that a large file is never held
    // twice. A block that ends inside a token makes the next block twice as large, so that time
    // grows in proportion to the length of the longest token, not with its square. The text
    // ends at its first zero byte. A read error fails the parse with the error text "read
    // error"; more than the stream limit, with "it is too large: more than N bytes".
    [[nodiscard]] bool parseStream(std::istream& in);

    // After a successful parse, the object made for the document (null when the factory made
    // none); the caller owns it and the tree below it. A second call answers null.
    std::unique_ptr<DataObject> getDocument();

    // "line L, column C: description" of the last failed parse (1-based), or empty.
    const std::string& getErrorText() const { return mErrorText; }
    unsigned long getErrorLine() const { return mErrorLine; }
    unsigned long getErrorColumn() const { return mErrorColumn; }
    // After a successful parse, where an object of the document's tree first refused a child
    // (the refusal that a loader rejects the tree for): 1-based, the line 0 when none did.
    unsigned long getRefusalLine() const { return mRefusalLine; }
    unsigned long getRefusalColumn() const { return mRefusalColumn; }

    // How many bytes parse() hands expat at a time; 0 (the default) means the whole text. For
    // parseStream() the size of the blocks read, 0 meaning 64 KiB.
    // Tests use tiny blocks to show that the tree does not depend on how the text is split.
    void setBlockSize(std::size_t bytes) { mBlockSize = bytes; }
    // The most bytes parseStream() takes from its stream; 0 (the default) for no limit.
    void setStreamLimit(std::uint64_t bytes) { mMaxStreamBytes = bytes; }

    // The factory of the parse in progress, or null outside any parse.
    static IDataFactory* getCurrentFactory();

private:
    struct Builder;
    // One piece of the text for expat; the last one is final. `inParserBuffer`: the bytes were
    // put into the buffer that expat handed out (XML_GetBuffer), not at `data` alone.
    struct Block {
        const char* data = nullptr;
        std::size_t length = 0;
        bool isFinal = false;
        bool inParserBuffer = false;
        std::string problem;  // why there is no next block
    };

    // The parse over the blocks that `nextBlock` hands out (false: the text cannot be read,
    // the block's problem saying why), given the parser and how many call-backs it made so far.
    bool run(const std::function<bool(XML_ParserStruct* parser, std::uint64_t events, Block& next)>&
                 nextBlock);

    std::string mText;
    IDataFactory* mFactory;
    std::size_t mBlockSize = 0;
    std::uint64_t mMaxStreamBytes = 0;
    std::unique_ptr<DataObject> mDocument;
    std::string mErrorText;
    unsigned long mErrorLine = 0;
    unsigned long mErrorColumn = 0;
    unsigned long mRefusalLine = 0;
    unsigned long mRefusalColumn = 0;
};

}  // namespace XF
