#include "reports/package/ReportRowReader.h"

#include "host/core/files/WholeFile.h"

#include <expat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

constexpr const char* kHeaderFormId = "item";
constexpr const char* kHeaderNameCell = "\xE5\x90\x8D\xE7\xA7\xB0";  // 名称
constexpr std::size_t kReportBlockBytes = 64 * 1024;

struct ReportParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
struct ReportFileClose {
    void operator()(std::FILE* file) const { (void)std::fclose(file); }
};

bool isXMLSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void appendCodePointUTF8(std::string& out, unsigned long code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// An attribute value as written, its five predefined entities and its character references
// decoded and nothing else changed; any other reference stays as written.
std::string decodeWrittenValue(std::string_view written)
{
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string value;
    value.reserve(written.size());
    std::size_t i = 0;
    while (i < written.size()) {
        const std::string_view rest = written.substr(i);
        const std::size_t end = rest.find(';');
        if (rest[0] != '&' || end == std::string_view::npos) {
            value += rest[0];
            ++i;
            continue;
        }
        const std::string_view reference = rest.substr(0, end + 1);
        bool decoded = false;
        for (const auto& [entity, character] : kEntities) {
            if (reference == entity) {
                value += character;
                decoded = true;
            }
        }
        if (!decoded && reference.size() > 3 && reference[1] == '#') {
            const bool hex = reference[2] == 'x';
            const std::string digits(reference.substr(hex ? 3 : 2, end - (hex ? 3 : 2)));
            appendCodePointUTF8(value, std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10));
            decoded = true;
        }
        if (!decoded) {
            value += reference;
        }
        i += reference.size();
    }
    return value;
}

// The attributes of a start tag. Expat hands values with each tab and line break turned into a
// space; when the tag as written holds one, its values are read from the written tag instead.
class StartTagAttributes {
public:
    StartTagAttributes(XML_Parser parser, const XML_Char** attributes)
        : mExpat(attributes), mWrittenCount(XML_GetSpecifiedAttributeCount(parser))
    {
        int offset = 0;
        int size = 0;
        const char* context = XML_GetInputContext(parser, &offset, &size);
        const int count = XML_GetCurrentByteCount(parser);
        if (context == nullptr || count <= 0 || offset < 0 || offset + count > size) {
            return;
        }
        const std::string_view tag(context + offset, static_cast<std::size_t>(count));
        if (tag.find_first_of("\t\n\r") != std::string_view::npos) {
            readWritten(tag);
        }
    }

    // False when the tag has no attribute of that name.
    bool find(std::string_view name, std::string& value) const
    {
        if (mFromTag) {
            for (const auto& [written, writtenValue] : mWritten) {
                if (written == name) {
                    value = decodeWrittenValue(writtenValue);
                    return true;
                }
            }
            return false;
        }
        // Only those written in the tag: defaults declared in a document type are not the
        // report's.
        for (int i = 0; i + 1 < mWrittenCount; i += 2) {
            if (name == mExpat[i]) {
                value = mExpat[i + 1];
                return true;
            }
        }
        return false;
    }

    std::string valueOf(std::string_view name) const
    {
        std::string value;
        return find(name, value) ? value : std::string();
    }

private:
    // `tag` is a well-formed start tag: expat has read it.
    void readWritten(std::string_view tag)
    {
        std::size_t i = 1;
        while (i < tag.size() && !isXMLSpace(tag[i]) && tag[i] != '/' && tag[i] != '>') {
            ++i;
        }
        for (;;) {
            while (i < tag.size() && isXMLSpace(tag[i])) {
                ++i;
            }
            if (i >= tag.size() || tag[i] == '/' || tag[i] == '>') {
                break;
            }
            const std::size_t nameStart = i;
            while (i < tag.size() && !isXMLSpace(tag[i]) && tag[i] != '=') {
                ++i;
            }
            const std::string_view name = tag.substr(nameStart, i - nameStart);
            i = tag.find_first_of("\"'", i);
            if (i == std::string_view::npos) {
                return;
            }
            const std::size_t end = tag.find(tag[i], i + 1);
            if (end == std::string_view::npos) {
                return;
            }
            mWritten.emplace_back(name, tag.substr(i + 1, end - i - 1));
            i = end + 1;
        }
        mFromTag = true;
    }

    const XML_Char** mExpat;
    int mWrittenCount;  // names and values of mExpat written in the tag
    bool mFromTag = false;
    std::vector<std::pair<std::string_view, std::string_view>> mWritten;
};

enum class PassKind { kHeader, kRecords };

// One pass over the report: the element call-backs keep the depth and the block being read.
// Depth 1 is the root, which must be "edition"; the first "format-def" and the first
// "sale-items" below it are read, others skipped.
class RowScanner {
public:
    RowScanner(XML_Parser parser, PassKind pass, const ReportRowSink& sink,
               std::vector<std::string>& columnIds)
        : mParser(parser), mPass(pass), mSink(sink), mColumnIds(columnIds)
    {
        for (std::size_t column = 0; column < columnIds.size(); ++column) {
            mColumnsOfId[columnIds[column]].push_back(column);
        }
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &RowScanner::onStart, &RowScanner::onEnd);
    }

    bool isDone() const { return mDone; }
    bool hasSinkFailed() const { return mSinkFailed; }
    const std::string& sinkReason() const { return mSinkReason; }

private:
    static void XMLCALL onStart(void* self, const XML_Char* name, const XML_Char** attributes)
    {
        static_cast<RowScanner*>(self)->start(name, attributes);
    }
    static void XMLCALL onEnd(void* self, const XML_Char* /*name*/)
    {
        static_cast<RowScanner*>(self)->end();
    }

    void start(std::string_view name, const XML_Char** attributes)
    {
        ++mDepth;
        if (mDepth == 1) {
            mIsEdition = name == "edition";
        } else if (!mIsEdition) {
            return;
        } else if (mDepth == 2 && !mBlockRead) {
            mInBlock = name == (mPass == PassKind::kHeader ? "format-def" : "sale-items");
        } else if (mInBlock && mPass == PassKind::kHeader) {
            startInFormatDefinition(StartTagAttributes(mParser, attributes));
        } else if (mInBlock) {
            startInSaleItems(name, attributes);
        }
    }

    void startInFormatDefinition(const StartTagAttributes& attributes)
    {
        if (mDepth == 3 && attributes.valueOf("id") == kHeaderFormId) {
            mInRow = true;
            mRow = {"ID", kHeaderNameCell};
        } else if (mDepth == 4 && mInRow) {
            std::string name;
            if (attributes.find("name", name)) {
                mColumnIds.push_back(attributes.valueOf("id"));
                mRow.push_back(std::move(name));
            }
        }
    }

    void startInSaleItems(std::string_view name, const XML_Char** attributes)
    {
        if (mDepth == 3) {
            const StartTagAttributes record(mParser, attributes);
            mInRow = true;
            mRecordHasProperty = false;
            mRow.assign(2 + mColumnIds.size(), std::string());
            mRow[0] = record.valueOf("item-id");
            mRow[1] = record.valueOf("item-name");
            return;
        }
        const bool isProperty = name == "property";
        mRecordHasProperty = mRecordHasProperty || (mDepth == 4 && isProperty);
        std::string fieldName;
        if (mDepth != 4 || !(isProperty || name == "sale-item")) {
            return;
        }
        const StartTagAttributes field(mParser, attributes);
        if (!field.find("name", fieldName)) {
            return;
        }
        const auto columns = mColumnsOfId.find(fieldName);
        if (columns == mColumnsOfId.end()) {
            return;
        }
        const std::string value = field.valueOf("value");
        for (const std::size_t column : columns->second) {
            mRow[2 + column] = value;
        }
    }

    void end()
    {
        if (mInBlock && mDepth == 3 && mInRow) {
            mInRow = false;
            if (mPass == PassKind::kHeader || mRecordHasProperty) {
                hand(mRow);
            }
        } else if (mInBlock && mDepth == 2) {
            mInBlock = false;
            mBlockRead = true;
            // The header is complete; the records pass reads on, to the end of the file.
            if (mPass == PassKind::kHeader) {
                mDone = true;
                (void)XML_StopParser(mParser, XML_FALSE);
            }
        }
        --mDepth;
    }

    void hand(const ReportRow& row)
    {
        if (mSinkFailed || mSink(row, mSinkReason)) {
            return;
        }
        mSinkFailed = true;
        (void)XML_StopParser(mParser, XML_FALSE);
    }

    XML_Parser mParser;
    PassKind mPass;
    const ReportRowSink& mSink;
    std::vector<std::string>& mColumnIds;
    std::unordered_map<std::string, std::vector<std::size_t>> mColumnsOfId;
    int mDepth = 0;
    bool mIsEdition = false;
    bool mInBlock = false;
    bool mBlockRead = false;
    bool mInRow = false;
    bool mRecordHasProperty = false;
    bool mDone = false;
    bool mSinkFailed = false;
    std::string mSinkReason;
    ReportRow mRow;
};

std::string quotedReportPath(const std::string& path)
{
    return "\"" + path + "\"";
}

// One pass over the file at `path`, in blocks.
bool readReportPass(const std::string& path, PassKind pass, const ReportRowSink& sink,
                    std::vector<std::string>& columnIds, std::string& error, bool& sinkFailed)
{
    std::unique_ptr<std::FILE, ReportFileClose> file(host::OpenRegularFileForReading(path, error));
    if (file == nullptr) {
        return false;
    }
    // The report is written in UTF-8; a declaration naming another encoding is not followed.
    std::unique_ptr<XML_ParserStruct, ReportParserFree> parser(XML_ParserCreate("UTF-8"));
    if (parser == nullptr) {
        error = quotedReportPath(path) + ": out of memory";
        return false;
    }
    RowScanner scanner(parser.get(), pass, sink, columnIds);
    std::vector<char> block(kReportBlockBytes);
    for (;;) {
        const std::size_t read = std::fread(block.data(), 1, block.size(), file.get());
        if (std::ferror(file.get()) != 0) {
            error = quotedReportPath(path) + ": " + std::strerror(errno);
            return false;
        }
        const bool last = read < block.size();
        if (XML_Parse(parser.get(), block.data(), static_cast<int>(read),
                      last ? XML_TRUE : XML_FALSE) == XML_STATUS_OK) {
            if (last) {
                return true;
            }
            continue;
        }
        if (scanner.hasSinkFailed()) {
            sinkFailed = true;
            error = scanner.sinkReason();
            return false;
        }
        if (scanner.isDone()) {
            return true;
        }
        error = quotedReportPath(path) + ": line " +
                std::to_string(XML_GetCurrentLineNumber(parser.get())) + ", column " +
                std::to_string(XML_GetCurrentColumnNumber(parser.get()) + 1) + ": " +
                XML_ErrorString(XML_GetErrorCode(parser.get()));
        return false;
    }
}

}  // namespace

bool ReadReportRows(const std::string& reportPath, const ReportRowSink& sink, std::string& error,
                    bool& sinkFailed)
{
    sinkFailed = false;
    std::vector<std::string> columnIds;
    return readReportPass(reportPath, PassKind::kHeader, sink, columnIds, error, sinkFailed) &&
           readReportPass(reportPath, PassKind::kRecords, sink, columnIds, error, sinkFailed);
}
