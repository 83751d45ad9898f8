/*
 * Reads a report file into rows by running two expat passes over it, a header pass and then a
 * records pass, which share one `columnIds` vector so the second pass can fill the columns the
 * first one found. Each pass feeds the file to expat in fixed blocks through a `RowScanner`, whose
 * element call-backs drive a `ReportRowBuilder`; when the builder answers false, parsing stops.
 * After a stop, the pass fails if the sink failed, succeeds if the builder's pass is done, and
 * otherwise reports a parse error with the path, line and column.
 */
#include "tests/reports/package/ReportRowReader.h"

#include "host/core/files/WholeFile.h"
#include "reports/package/ReportRowBuilder.h"

#include <expat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

// Each `fread` takes at most this many bytes, so a larger report reaches expat over several
// `XML_Parse` calls.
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
class StartTagAttributes : public ReportAttributes {
public:
    StartTagAttributes(XML_Parser parser, const XML_Char** attributes)
        : mAttributes(attributes), mWrittenCount(XML_GetSpecifiedAttributeCount(parser))
    {}

    bool find(std::string_view name, std::string& value) const override
    {
        // Expat lays attributes out as name, value pairs, and the specified count counts names and
        // values both, so the loop steps by two and stops before any defaulted pair; `i + 1 <
        // count` keeps the value index in range.
        for (int i = 0; i + 1 < mWrittenCount; i += 2) {
            if (name == mAttributes[i]) {
                value = mAttributes[i + 1];
                return true;
            }
        }
        return false;
    }

private:
    const XML_Char** mAttributes;
    int mWrittenCount;  // names and values of mAttributes written in the tag
};

// One pass over the report: expat's element call-backs feed the row builder, and the parser
// stops when the builder's pass is over.
class RowScanner {
public:
    RowScanner(XML_Parser parser, ReportRowPass pass, const ReportRowSink& sink,
               std::vector<std::string>& columnIds)
        : mParser(parser), mBuilder(pass, sink, columnIds)
    {
        // The static call-backs find the scanner through the user data, so the scanner must
        // outlive parsing; it lives in `readReportPass` until that returns.
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &RowScanner::onStart, &RowScanner::onEnd);
    }

    const ReportRowBuilder& builder() const { return mBuilder; }

private:
    static void XMLCALL onStart(void* self, const XML_Char* name, const XML_Char** attributes)
    {
        auto* scanner = static_cast<RowScanner*>(self);
        scanner->stopUnless(
            scanner->mBuilder.start(name, StartTagAttributes(scanner->mParser, attributes)));
    }
    static void XMLCALL onEnd(void* self, const XML_Char* /*name*/)
    {
        auto* scanner = static_cast<RowScanner*>(self);
        scanner->stopUnless(scanner->mBuilder.end());
    }

    void stopUnless(bool goesOn)
    {
        // With resumable false, the current `XML_Parse` returns an error status, which
        // `readReportPass` then sorts out from the builder's state.
        if (!goesOn) {
            (void)XML_StopParser(mParser, XML_FALSE);
        }
    }

    XML_Parser mParser;
    ReportRowBuilder mBuilder;
};

std::string quotedReportPath(const std::string& path)
{
    return "\"" + path + "\"";
}

// One pass over the file at `path`, in blocks.
bool readReportPass(const std::string& path, ReportRowPass pass, const ReportRowSink& sink,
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
        // After the `ferror` check, a short read can only mean end of file, so that block goes in
        // as the final one. For example, a file of exactly 131072 bytes gives two full reads and
        // then a zero-byte final call.
        const bool last = read < block.size();
        if (XML_Parse(parser.get(), block.data(), static_cast<int>(read),
                      last ? XML_TRUE : XML_FALSE) == XML_STATUS_OK) {
            if (last) {
                return true;
            }
            continue;
        }
        // A builder stop also makes `XML_Parse` fail, so the builder's state is checked before
        // blaming the XML: a sink failure first, then a finished pass.
        if (scanner.builder().hasSinkFailed()) {
            sinkFailed = true;
            error = scanner.builder().sinkReason();
            return false;
        }
        if (scanner.builder().isDone()) {
            return true;
        }
        // Expat counts columns from 0; the message counts them from 1.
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
    // The header pass must run first to fill `columnIds`; `&&` skips the records pass when it
    // fails.
    return readReportPass(reportPath, ReportRowPass::kHeader, sink, columnIds, error, sinkFailed) &&
           readReportPass(reportPath, ReportRowPass::kRecords, sink, columnIds, error, sinkFailed);
}
