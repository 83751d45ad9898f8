#include "dataengine/xf/MXMLParser.h"

#include "dataengine/xf/DataObject.h"
#include "dataengine/xf/IDataFactory.h"
#include "dataengine/xf/ObjectArena.h"
#include "dataengine/xf/SourceLine.h"
#include "dataengine/xf/TagTable.h"
#include "dataengine/xf/TextContents.h"

#include <expat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <istream>
#include <string_view>
#include <utility>

namespace XF {

// Bytes read from a stream and handed to expat at a time when no block size is set.
static constexpr std::size_t kStreamBlockSize = 64 * 1024;
// A text at least this long (1 MiB) is handed over to the object made of it, not copied.
static constexpr std::size_t kHandedOverTextBytes = std::size_t{1} << 20;
// The most handed to expat at once (its lengths are ints).
static constexpr std::size_t kLargestBlock = static_cast<std::size_t>(INT_MAX / 2);

// The factory of the parse in progress; read by the call-backs.
static IDataFactory* sCurrentFactory = nullptr;

namespace {

bool isWhitespaceOnly(std::string_view text)
{
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            return false;
        }
    }
    return true;
}

// Installs a factory as the current one and puts the previous one back when it goes.
class CurrentFactoryScope {
public:
    explicit CurrentFactoryScope(IDataFactory* factory) : mPrevious(sCurrentFactory)
    {
        sCurrentFactory = factory;
    }
    CurrentFactoryScope(const CurrentFactoryScope&) = delete;
    CurrentFactoryScope& operator=(const CurrentFactoryScope&) = delete;
    ~CurrentFactoryScope() { sCurrentFactory = mPrevious; }

private:
    IDataFactory* mPrevious;
};

struct ExpatParserFree {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};
using ExpatParserOwner = std::unique_ptr<XML_ParserStruct, ExpatParserFree>;

}  // namespace

// The state of one parse: the open elements from the document down, the character data gathered
// since the last markup, and every object not yet owned by a parent. Destroying it frees what a
// failed parse left behind.
struct MXMLParser::Builder {
    // One open node. `object` is null for a node that is skipped with everything inside it;
    // `unowned` holds the object while no parent owns it; `attached` tells whether the object
    // belongs to the document's tree (every object from the document down to it was adopted), so
    // that its refusals reach the document's tracer.
    struct Frame {
        DataObject* object;
        std::unique_ptr<DataObject> unowned;
        bool attached;
    };

    std::unique_ptr<DataObject> document;
    std::vector<Frame> open;
    std::string textRun;
    // Whether the run holds anything but whitespace (most runs are the line breaks and indents
    // between elements).
    bool textRunHasText = false;
    bool inCdata = false;
    // Where an object of the tree first refused a child; line 0 while none did.
    unsigned long refusalLine = 0;
    unsigned long refusalColumn = 0;
    // Where the first element deeper than the factory allows began (the parse stops there);
    // line 0 while none did.
    unsigned long tooDeepLine = 0;
    unsigned long tooDeepColumn = 0;
    // How many call-backs expat made: what shows that it got past a token.
    std::uint64_t events = 0;

    static void XMLCALL onStartElement(void* data, const XML_Char* name, const XML_Char** atts)
    {
        auto* builder = static_cast<Builder*>(data);
        ++builder->events;
        builder->startElement(name, atts);
    }
    static void XMLCALL onEndElement(void* data, const XML_Char* /*name*/)
    {
        auto* builder = static_cast<Builder*>(data);
        ++builder->events;
        // A stopped parser may still report the end of the element it stopped in.
        if (builder->tooDeepLine == 0) {
            builder->endElement();
        }
    }
    static void XMLCALL onCharacterData(void* data, const XML_Char* text, int length)
    {
        auto* builder = static_cast<Builder*>(data);
        ++builder->events;
        if (!builder->inCdata && builder->open.back().object != nullptr) {
            const auto size = static_cast<std::size_t>(length);
            builder->textRun.append(text, size);
            builder->textRunHasText =
                builder->textRunHasText || !isWhitespaceOnly(std::string_view(text, size));
        }
    }
    static void XMLCALL onComment(void* data, const XML_Char* /*text*/)
    {
        auto* builder = static_cast<Builder*>(data);
        ++builder->events;
        builder->flushText();
    }
    static void XMLCALL onProcessingInstruction(void* data, const XML_Char* /*target*/,
                                                const XML_Char* /*text*/)
    {
        auto* builder = static_cast<Builder*>(data);
        ++builder->events;
        builder->flushText();
    }
    static void XMLCALL onStartCdata(void* data)
    {
        auto* builder = static_cast<Builder*>(data);
        ++builder->events;
        builder->flushText();
        builder->inCdata = true;
    }
    static void XMLCALL onEndCdata(void* data)
    {
        auto* builder = static_cast<Builder*>(data);
        ++builder->events;
        builder->inCdata = false;
    }

    void begin(XML_Parser parser)
    {
        if (sCurrentFactory != nullptr) {
            document = sCurrentFactory->create(kRootTagName);
        }
        open.push_back(Frame{document.get(), nullptr, document != nullptr});
        mParser = parser;
    }

    void startElement(const XML_Char* name, const XML_Char** atts)
    {
        flushText();
        // The document's frame is the first one, so the new element's depth is open.size().
        if (sCurrentFactory != nullptr && open.size() > sCurrentFactory->getMaxElementDepth()) {
            tooDeepLine = XML_GetCurrentLineNumber(mParser);
            tooDeepColumn = XML_GetCurrentColumnNumber(mParser) + 1;
            (void)XML_StopParser(mParser, XML_FALSE);
            return;
        }
        DataObject* const parent = open.back().object;
        if (parent == nullptr || sCurrentFactory == nullptr) {
            open.push_back(Frame{nullptr, nullptr, false});
            return;
        }
        // The texts go through kept buffers, so that no element costs an allocation here.
        mName.assign(name);
        std::unique_ptr<DataObject> object = sCurrentFactory->create(mName);
        DataObject* const raw = object.get();
        if (raw != nullptr) {
            // Only the attributes written in the document; defaults from a DTD are not ours.
            const int specified = XML_GetSpecifiedAttributeCount(mParser);
            for (int i = 0; i + 1 < specified; i += 2) {
                const std::string& attributeName = keptAttributeName(atts[i]);
                if (std::strlen(atts[i + 1]) >= kHandedOverTextBytes) {
                    // A long value is handed over, not copied once more.
                    std::string value(atts[i + 1]);
                    (void)raw->takeAttribute(attributeName, value);
                } else {
                    mValue.assign(atts[i + 1]);
                    (void)raw->setAttribute(attributeName, mValue);
                }
            }
            const std::int32_t result = parent->addChild(object);
            noteResult(result);
        }
        const bool attached = open.back().attached && raw != nullptr && object == nullptr;
        open.push_back(Frame{raw, std::move(object), attached});
    }

    void endElement()
    {
        flushText();
        Frame frame = std::move(open.back());
        open.pop_back();
        finish(frame);
    }

    // A node whose content is complete: an adopted object hands its messages up to its parent,
    // an unowned one is deleted with its subtree and its messages.
    static void finish(Frame& frame)
    {
        if (frame.unowned != nullptr) {
            frame.unowned.reset();
            return;
        }
        if (frame.object != nullptr && frame.object->hasParent() &&
            frame.object->hasTraceMessages()) {
            frame.object->getParent()->getTracer().merge(frame.object->getTracer());
        }
    }

    // Character data becomes a text node once the run is complete and not whitespace only.
    void flushText()
    {
        if (textRun.empty()) {
            return;
        }
        DataObject* const parent = open.back().object;
        if (textRunHasText && parent != nullptr) {
            // A long run is handed over rather than copied, so that a long value is not held
            // twice over while its element takes it; a short one is copied, and the run keeps its
            // memory for the next.
            std::unique_ptr<DataObject> text =
                textRun.size() >= kHandedOverTextBytes
                    ? std::make_unique<TextContents>(std::exchange(textRun, std::string()))
                    : std::make_unique<TextContents>(textRun);
            DataObject* const raw = text.get();
            noteResult(parent->addChild(text));
            Frame frame{raw, std::move(text), false};
            finish(frame);
        }
        textRun.clear();
        textRunHasText = false;
    }

private:
    // Whether the text `text` (ending at its zero byte) is `kept`; reads no further than the
    // first byte that differs.
    static bool isKept(const XML_Char* text, const std::string& kept)
    {
        const std::size_t size = kept.size();
        for (std::size_t i = 0; i < size; ++i) {
            if (text[i] != kept[i]) {
                return false;
            }
        }
        return text[size] == '\0';
    }

    // The attribute name as a string, kept from the last time it came: a document repeats a
    // handful of attribute names, and expat most often hands each in the same place, so that a
    // name is found by that place and its bytes compared instead of copied.
    const std::string& keptAttributeName(const XML_Char* name)
    {
        const auto place = reinterpret_cast<std::uintptr_t>(name);
        KeptName& kept = mAttributeNames[(place >> 3) % kAttributeNameCount];
        if (kept.place != name || !isKept(name, kept.text)) {
            kept.place = name;
            kept.text.assign(name);
        }
        return kept.text;
    }

    // Keeps the place of the first refusal by an object of the tree (the open node's).
    void noteResult(std::int32_t result)
    {
        if (result == kChildRefused && open.back().attached && refusalLine == 0) {
            refusalLine = XML_GetCurrentLineNumber(mParser);
            refusalColumn = XML_GetCurrentColumnNumber(mParser) + 1;
        }
    }

    struct KeptName {
        const XML_Char* place = nullptr;
        std::string text;
    };
    static constexpr std::size_t kAttributeNameCount = 32;

    XML_Parser mParser = nullptr;
    std::string mName;
    std::string mValue;
    KeptName mAttributeNames[kAttributeNameCount];
};

MXMLParser::MXMLParser(const std::string& xmlText, IDataFactory* factory)
    : mText(xmlText.substr(0, xmlText.find('\0'))), mFactory(factory)
{}

MXMLParser::~MXMLParser() = default;

IDataFactory* MXMLParser::getCurrentFactory()
{
    return sCurrentFactory;
}

bool MXMLParser::parse()
{
    const std::size_t total = mText.size();
    const std::size_t block = mBlockSize == 0 ? kLargestBlock : std::min(mBlockSize, kLargestBlock);
    std::size_t offset = 0;
    return run([&](XML_Parser, std::uint64_t, Block& next) {
        next.data = mText.data() + offset;
        next.length = std::min(block, total - offset);
        offset += next.length;
        next.isFinal = offset == total;
        return true;
    });
}

bool MXMLParser::parseStream(std::istream& in)
{
    const std::size_t first = mBlockSize == 0 ? kStreamBlockSize : mBlockSize;
    std::size_t size = first;
    std::uint64_t eventsBefore = 0;
    std::uint64_t total = 0;
    bool started = false;
    bool ended = false;
    return run([&](XML_Parser parser, std::uint64_t events, Block& next) {
        // A block after which expat made no call-back ended inside one token (a long value or
        // comment), which expat scans again from its start with every block: the next block is
        // twice as large, so that a token of any length costs time in proportion to it. The
        // first block after progress is small again.
        size = started && events == eventsBefore ? std::min(size * 2, kLargestBlock) : first;
        started = true;
        eventsBefore = events;
        std::size_t length = 0;
        // The bytes are read into expat's own buffer: nothing is held twice.
        char* buffer =
            ended ? nullptr : static_cast<char*>(XML_GetBuffer(parser, static_cast<int>(size)));
        if (!ended && buffer == nullptr) {
            next.problem = "out of memory";
            return false;
        }
        if (!ended) {
            // A file stream's failed read leaves the system's reason in errno.
            errno = 0;
            in.read(buffer, static_cast<std::streamsize>(size));
            length = static_cast<std::size_t>(in.gcount());
            if (in.bad() || (in.fail() && !in.eof())) {
                const int readErrno = errno;
                next.problem = "read error";
                if (readErrno != 0) {
                    next.problem += std::string(": ") + std::strerror(readErrno);
                }
                return false;
            }
            // The text ends at its first zero byte, as the text of parse() does.
            const void* zero = std::memchr(buffer, '\0', length);
            if (zero != nullptr) {
                length = static_cast<std::size_t>(static_cast<const char*>(zero) - buffer);
            }
            ended = zero != nullptr || in.eof();
            total += length;
            if (mMaxStreamBytes != 0 && total > mMaxStreamBytes) {
                next.problem =
                    "it is too large: more than " + std::to_string(mMaxStreamBytes) + " bytes";
                return false;
            }
        }
        next.data = buffer;
        next.length = length;
        next.isFinal = ended;
        next.inParserBuffer = true;
        return true;
    });
}

bool MXMLParser::run(const std::function<bool(XML_ParserStruct* parser, std::uint64_t events,
                                              Block& next)>& nextBlock)
{
    mDocument.reset();
    mErrorText.clear();
    mErrorLine = 0;
    mErrorColumn = 0;
    mRefusalLine = 0;
    mRefusalColumn = 0;

    const CurrentFactoryScope factoryScope(mFactory);
    const ExpatParserOwner parser(XML_ParserCreate(nullptr));
    if (parser == nullptr) {
        mErrorText = "out of memory";
        return false;
    }
    // The objects may ask for the line of the element they are handed (expat counts lines as it
    // goes, so asking costs little).
    const SourceLineScope lineScope(
        [](const void* context) -> unsigned long {
            return XML_GetCurrentLineNumber(static_cast<XML_Parser>(const_cast<void*>(context)));
        },
        parser.get());
    Builder builder;
    builder.begin(parser.get());
    // The objects of the document's tree go into its arena (if it keeps one) while it is built.
    const ArenaScope arenaScope(builder.document != nullptr ? builder.document->getTreeArena()
                                                            : nullptr);
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), &Builder::onStartElement, &Builder::onEndElement);
    XML_SetCharacterDataHandler(parser.get(), &Builder::onCharacterData);
    XML_SetCommentHandler(parser.get(), &Builder::onComment);
    XML_SetProcessingInstructionHandler(parser.get(), &Builder::onProcessingInstruction);
    XML_SetCdataSectionHandler(parser.get(), &Builder::onStartCdata, &Builder::onEndCdata);

    Block block;
    do {
        block = Block();
        if (!nextBlock(parser.get(), builder.events, block)) {
            mErrorText = block.problem;
            return false;  // the builder frees every object built so far
        }
        const XML_Bool isFinal = block.isFinal ? XML_TRUE : XML_FALSE;
        const int length = static_cast<int>(block.length);
        const XML_Status status = block.inParserBuffer
                                      ? XML_ParseBuffer(parser.get(), length, isFinal)
                                      : XML_Parse(parser.get(), block.data, length, isFinal);
        if (status != XML_STATUS_OK) {
            if (builder.tooDeepLine != 0) {
                mErrorLine = builder.tooDeepLine;
                mErrorColumn = builder.tooDeepColumn;
                mErrorText = "line " + std::to_string(mErrorLine) + ", column " +
                             std::to_string(mErrorColumn) + ": " + mFactory->describeDepthLimit();
                return false;
            }
            mErrorLine = XML_GetCurrentLineNumber(parser.get());
            mErrorColumn = XML_GetCurrentColumnNumber(parser.get()) + 1;
            mErrorText = "line " + std::to_string(mErrorLine) + ", column " +
                         std::to_string(mErrorColumn) + ": " +
                         XML_ErrorString(XML_GetErrorCode(parser.get()));
            return false;
        }
    } while (!block.isFinal);

    mDocument = std::move(builder.document);
    mRefusalLine = builder.refusalLine;
    mRefusalColumn = builder.refusalColumn;
    return true;
}

std::unique_ptr<DataObject> MXMLParser::getDocument()
{
    return std::move(mDocument);
}

}  // namespace XF
