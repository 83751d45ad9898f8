/*
 * Reads an XML report with expat in two passes over the same file and hands CSV rows to the sink.
 * Each pass makes a fresh parser and RowScanner. The header pass reads the header row from the
 * first "format-def" and fills the column ids, then stops the parser. The records pass maps each
 * field's name onto those ids and fills one row per record of every "sale-items" block. A sink
 * that refuses a row stops the parser, and that pass's failure ends the read.
 */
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

// The id of the depth-3 element of "format-def" whose children are the header's columns.
constexpr const char* kHeaderFormId = "item";
constexpr const char* kHeaderNameCell = "\xE5\x90\x8D\xE7\xA7\xB0";  // 名称
// Size of each fread; a read shorter than this marks the last piece handed to XML_Parse.
constexpr std::size_t kReportBlockBytes = 64 * 1024;

struct ReportParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
struct ReportFileClose {
    void operator()(std::FILE* file) const { (void)std::fclose(file); }
};

// The attributes of a start tag as expat hands them: entities and character references
// decoded, and only those written in the tag (defaults declared in a document type are not the
// report's).
class StartTagAttributes {
public:
    // Expat counts names and values separately and lists the written attributes first, so
    // defaulted ones past that count are never seen.
    StartTagAttributes(XML_Parser parser, const XML_Char** attributes)
        : mAttributes(attributes), mWrittenCount(XML_GetSpecifiedAttributeCount(parser))
    {}

    // False when the tag has no attribute of that name.
    bool find(std::string_view name, std::string& value) const
    {
        // Names sit at even indexes: for <f name="a" value="1"/> the count is 4, and names are
        // checked at 0 and 2.
        for (int i = 0; i + 1 < mWrittenCount; i += 2) {
            if (name == mAttributes[i]) {
                value = mAttributes[i + 1];
                return true;
            }
        }
        return false;
    }

    std::string valueOf(std::string_view name) const
    {
        std::string value;
        // An absent attribute and an empty one both give an empty string; callers that must tell
        // them apart use find.
        return find(name, value) ? value : std::string();
    }

private:
    const XML_Char** mAttributes;
    int mWrittenCount;  // names and values of mAttributes written in the tag
};

enum class PassKind { kHeader, kRecords };

// One pass over the report: the element call-backs keep the depth and the block being read.
// Depth 1 is the root, which must be "edition"; below it the header pass reads the first
// "format-def" (others are skipped) and the records pass every "sale-items" block, in file order:
// a report holds one block per record set.
class RowScanner {
public:
    RowScanner(XML_Parser parser, PassKind pass, const ReportRowSink& sink,
               std::vector<std::string>& columnIds)
        : mParser(parser), mPass(pass), mSink(sink), mColumnIds(columnIds)
    {
        // A column id that appears more than once maps to each of its columns: ids {"p","q","p"}
        // give "p" → {0, 2}. The header pass starts with no ids, so its map stays empty.
        for (std::size_t column = 0; column < columnIds.size(); ++column) {
            mColumnsOfId[columnIds[column]].push_back(column);
        }
        // Expat hands this pointer to onStart and onEnd, so the scanner must live while the parser
        // parses.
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
    // Expat reports ends in the reverse order of their starts, so the depth alone tells which
    // element closes.
    static void XMLCALL onEnd(void* self, const XML_Char* /*name*/)
    {
        static_cast<RowScanner*>(self)->end();
    }

    void start(std::string_view name, const XML_Char** attributes)
    {
        // Every element counts, even skipped ones, so the depth stays in step with end().
        ++mDepth;
        if (mDepth == 1) {
            // With a root other than "edition", every later start returns early: the pass reads to
            // the end of the file and hands no row.
            mIsEdition = name == "edition";
        } else if (!mIsEdition) {
            return;
        } else if (mDepth == 2 && !mHeaderRead) {
            mInBlock = name == (mPass == PassKind::kHeader ? "format-def" : "sale-items");
        } else if (mInBlock && mPass == PassKind::kHeader) {
            startInFormatDefinition(StartTagAttributes(mParser, attributes));
        } else if (mInBlock) {
            startInSaleItems(name, attributes);
        }
    }

    void startInFormatDefinition(const StartTagAttributes& attributes)
    {
        // Only the form with this id starts a header row. Its first two cells line up with the
        // item-id and item-name cells of the record rows.
        if (mDepth == 3 && attributes.valueOf("id") == kHeaderFormId) {
            mInRow = true;
            mRow = {"ID", kHeaderNameCell};
        } else if (mDepth == 4 && mInRow) {
            std::string name;
            // find is used rather than valueOf, so an element without "name" adds no column, while
            // name="" adds one with an empty cell. Column k's id and header cell 2 + k are pushed
            // together.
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
            // Every cell is reset, so a field a record lacks leaves an empty cell rather than the
            // previous record's value.
            mRow.assign(2 + mColumnIds.size(), std::string());
            mRow[0] = record.valueOf("item-id");
            mRow[1] = record.valueOf("item-name");
            return;
        }
        const bool isProperty = name == "property";
        // Only a "property" child directly under the record counts, so a record of "sale-item"
        // fields alone is not handed out.
        mRecordHasProperty = mRecordHasProperty || (mDepth == 4 && isProperty);
        std::string fieldName;
        // Fields are read only one level below the record; deeper elements and other names are
        // skipped.
        if (mDepth != 4 || !(isProperty || name == "sale-item")) {
            return;
        }
        const StartTagAttributes field(mParser, attributes);
        if (!field.find("name", fieldName)) {
            return;
        }
        const auto columns = mColumnsOfId.find(fieldName);
        // A field whose name is no header column id is dropped.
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
        // A record, or a header form, closes at depth 3. In the header pass, forms other than the
        // matching one never set mInRow, so they hand nothing.
        if (mInBlock && mDepth == 3 && mInRow) {
            mInRow = false;
            if (mPass == PassKind::kHeader || mRecordHasProperty) {
                hand(mRow);
            }
        } else if (mInBlock && mDepth == 2) {
            mInBlock = false;
            // The header is complete; the records pass reads on, to the end of the file.
            if (mPass == PassKind::kHeader) {
                mHeaderRead = true;
                mDone = true;
                (void)XML_StopParser(mParser, XML_FALSE);
            }
        }
        // The depth is decremented last, so the checks above see the closing element's own depth.
        --mDepth;
    }

    void hand(const ReportRow& row)
    {
        // After one refusal no further row reaches the sink, even if a call-back still arrives.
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
    bool mHeaderRead = false;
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
        // For a file of exactly 128 KiB the reads give 65536, 65536 and 0 bytes, and the empty
        // third call is the final one.
        const bool last = read < block.size();
        // read is at most 64 KiB, so it fits in the int that XML_Parse takes.
        if (XML_Parse(parser.get(), block.data(), static_cast<int>(read),
                      last ? XML_TRUE : XML_FALSE) == XML_STATUS_OK) {
            if (last) {
                return true;
            }
            continue;
        }
        // A stopped parser also returns an error, so the scanner's state is checked first: a sink
        // refusal reports the sink's own reason, and a finished header pass counts as success.
        if (scanner.hasSinkFailed()) {
            sinkFailed = true;
            error = scanner.sinkReason();
            return false;
        }
        if (scanner.isDone()) {
            return true;
        }
        // Expat counts columns from 0; the +1 gives a 1-based column.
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
    // The passes share columnIds: the header pass fills them and the records pass maps fields onto
    // them. If the header pass fails, && skips the records pass.
    sinkFailed = false;
    std::vector<std::string> columnIds;
    return readReportPass(reportPath, PassKind::kHeader, sink, columnIds, error, sinkFailed) &&
           readReportPass(reportPath, PassKind::kRecords, sink, columnIds, error, sinkFailed);
}
