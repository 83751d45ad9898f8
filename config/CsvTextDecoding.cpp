#include "config/CsvTextDecoding.h"

#include "dataengine/util/MessageQuote.h"
#include "dataengine/util/TraceLog.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/strings/EncodingConverter.h"
#include "host/core/strings/StringUtils.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

// The 1-based line that holds the byte at `offset`.
static std::int32_t lineOfOffset(std::string_view text, std::size_t offset)
{
    std::int32_t line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
        }
    }
    return line;
}

// The first line of `text` that is not valid UTF-8, or 0 when all are.
static std::int32_t findInvalidUTF8Line(std::string_view text)
{
    std::size_t start = 0;
    std::int32_t line = 1;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!StringUtils::IsValidUTF8(text.substr(start, end - start))) {
            return line;
        }
        start = end + 1;
        ++line;
    }
    return 0;
}

// A converter from the named encoding to UTF-8; iconv's spellings differ in "-" and "_", so
// both are tried. Null when iconv knows none of them.
static std::unique_ptr<host::EncodingConverter> openConverter(const std::string& name)
{
    std::string dashed = name;
    std::string underscored = name;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '_') {
            dashed[i] = '-';
        } else if (name[i] == '-') {
            underscored[i] = '_';
        }
    }
    for (const std::string& spelling : {name, dashed, underscored}) {
        if (auto converter = host::EncodingConverter::Open(spelling, "UTF-8")) {
            return converter;
        }
    }
    return nullptr;
}

// Makes `text` UTF-8. The line of a failure counts the lines of the original bytes.
static bool decodeText(std::string& text, const std::string& encodingName, const std::string& path,
                       DataLoadFailure& failure)
{
    std::string name = encodingName;
    if (name.empty()) {
        name = host::HostEnvironment::GetActiveSettings().mPlatformEncoding;
    }
    if (host::EncodingConverter::IsUTF8Name(name)) {
        if (const std::int32_t line = findInvalidUTF8Line(text); line > 0) {
            failure = DataLoadFailure::make(DataLoadFailureKind::kBadCsvLine, path, line,
                                            "the line is not valid UTF-8 text: save the "
                                            "file as UTF-8, or name its encoding in "
                                            "vlEncodeDef.conf beside it, e.g. Windows-1252");
            return false;
        }
        return true;
    }
    std::unique_ptr<host::EncodingConverter> converter = openConverter(name);
    if (converter == nullptr) {
        const std::string reason =
            "vlEncodeDef.conf names the encoding " + QuoteForMessage(name) + ", which is not known";
        (void)TraceLog::instance().write(kTraceLevelError, "CSV: \"%s\": %s", path.c_str(),
                                         reason.c_str());
        failure = DataLoadFailure::make(DataLoadFailureKind::kUnknownEncoding, path, 0, reason);
        return false;
    }
    std::string decoded;
    if (converter->Convert(text, decoded)) {
        text = std::move(decoded);
        return true;
    }
    // Find the line that does not convert, so the user can mend it. In an encoding whose line
    // feed is not one byte (UTF-16) every line may convert alone: then the whole text's error
    // stands.
    const std::string wholeTextError = converter->GetErrorText();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string ignored;
        if (!converter->Convert(std::string_view(text).substr(start, end - start), ignored)) {
            failure = DataLoadFailure::make(DataLoadFailureKind::kBadCsvLine, path,
                                            lineOfOffset(text, start), converter->GetErrorText());
            return false;
        }
        start = end + 1;
    }
    failure = DataLoadFailure::make(DataLoadFailureKind::kBadCsvLine, path, 0, wholeTextError);
    return false;
}

static bool skipByteOrderMark(std::string& text)
{
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text.erase(0, 3);
        return true;
    }
    return false;
}

// The encoding of a file that starts with the UTF-8 byte order mark: the mark says the text is
// UTF-8, which wins over another encoding that the settings name (a spreadsheet saved the file as
// UTF-8 in a folder whose other files are not); a warning names the setting it overrules.
static std::string encodingOfMarkedText(const std::string& encodingName, const std::string& path)
{
    const std::string named = encodingName.empty()
                                  ? host::HostEnvironment::GetActiveSettings().mPlatformEncoding
                                  : encodingName;
    if (host::EncodingConverter::IsUTF8Name(named)) {
        return named;
    }
    (void)TraceLog::instance().write(
        kTraceLevelWarn,
        "CSV: \"%s\": the file starts with a UTF-8 byte order mark, so it is read as UTF-8, "
        "not as \"%s\" as vlEncodeDef.conf beside it says; the setting is for the folder's "
        "files without the mark",
        path.c_str(), named.c_str());
    return "UTF-8";
}

bool DecodeCsvText(std::string& text, const std::string& encodingName, const std::string& path,
                   DataLoadFailure& failure)
{
    const std::string encoding =
        skipByteOrderMark(text) ? encodingOfMarkedText(encodingName, path) : encodingName;
    if (!decodeText(text, encoding, path, failure)) {
        return false;
    }
    // A converter may hand the byte order mark of a Unicode encoding on as U+FEFF.
    skipByteOrderMark(text);
    return true;
}
