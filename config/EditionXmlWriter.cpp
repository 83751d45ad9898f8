#include "config/EditionXmlWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

// The form every converted record uses, and its display name.
static constexpr const char* kConvertedFormId = "item";
static constexpr const char* kConvertedFormName =
    "\xE5\x95\x86\xE5\x93\x81\xE6\x83\x85\xE5\xA0\xB1";  // "商品情報"
// The name of the one record set of a converted file.
static constexpr const char* kConvertedRecordSetName = "SHTINFCATEGORY";
// Index of the first field column: the item id and item name columns come before.
static constexpr std::size_t kFirstFieldColumn = 2;
// Bytes collected before they go to the file.
static constexpr std::size_t kFlushSize = 1 << 20;

namespace {

// Collects the text and writes it in large pieces; remembers the first write error.
class XmlOutput {
public:
    explicit XmlOutput(std::FILE* file) : mFile(file) { mBuffer.reserve(kFlushSize + 4096); }

    XmlOutput& operator<<(std::string_view text)
    {
        mBuffer.append(text);
        flushWhenFull();
        return *this;
    }

    // ` name="value"`, the value escaped.
    void attribute(std::string_view name, std::string_view value)
    {
        mBuffer.push_back(' ');
        mBuffer.append(name);
        mBuffer.append("=\"");
        for (const char c : value) {
            switch (c) {
            case '&':
                mBuffer.append("&amp;");
                break;
            case '<':
                mBuffer.append("&lt;");
                break;
            case '>':
                mBuffer.append("&gt;");
                break;
            case '"':
                mBuffer.append("&quot;");
                break;
            // Plain white space would be read back as a blank: a cell's line breaks stay.
            case '\t':
                mBuffer.append("&#9;");
                break;
            case '\n':
                mBuffer.append("&#10;");
                break;
            case '\r':
                mBuffer.append("&#13;");
                break;
            default:
                mBuffer.push_back(c);
                break;
            }
        }
        mBuffer.push_back('"');
        flushWhenFull();
    }

    // Writes what is left; false when any write failed.
    [[nodiscard]] bool finish()
    {
        flush();
        return mGood;
    }

private:
    void flushWhenFull()
    {
        if (mBuffer.size() >= kFlushSize) {
            flush();
        }
    }

    void flush()
    {
        if (mGood && !mBuffer.empty() &&
            std::fwrite(mBuffer.data(), 1, mBuffer.size(), mFile) != mBuffer.size()) {
            mGood = false;
        }
        mBuffer.clear();
    }

    std::FILE* mFile;
    std::string mBuffer;
    bool mGood = true;
};

}  // namespace

static void writeRecord(XmlOutput& out, const CsvRow& row, const CsvRow& header)
{
    out << "    <sale-item";
    out.attribute("create-date", "");
    out.attribute("format-ref", kConvertedFormId);
    out.attribute("update-date", "");
    if (row.size() > 0) {
        out.attribute("item-id", row[0]);
    }
    if (row.size() > 1) {
        out.attribute("item-name", row[1]);
    }
    if (row.size() <= kFirstFieldColumn) {
        out << "/>\n";
        return;
    }
    out << ">\n";
    for (std::size_t c = kFirstFieldColumn; c < row.size(); ++c) {
        out << "      <property";
        out.attribute("index", std::to_string(c));
        out.attribute("name", c < header.size() ? std::string_view(header[c]) : "");
        out.attribute("value", row[c]);
        out << "/>\n";
    }
    out << "    </sale-item>\n";
}

static void writeForm(XmlOutput& out, const CsvRow& header,
                      const std::map<std::string, std::string>& imageFieldNames)
{
    out << "    <form";
    out.attribute("id", kConvertedFormId);
    out.attribute("name", kConvertedFormName);
    if (header.size() <= kFirstFieldColumn) {
        out << "/>\n";
        return;
    }
    out << ">\n";
    for (std::size_t c = kFirstFieldColumn; c < header.size(); ++c) {
        out << "      <field";
        out.attribute("id", header[c]);
        out.attribute("name", header[c]);
        out.attribute("seq", std::to_string(c));
        if (imageFieldNames.count(header[c]) != 0) {
            out.attribute("image", "true");
        }
        out << "/>\n";
    }
    out << "    </form>\n";
}

bool WriteEditionXml(const std::string& path, const CsvRows& rows,
                     const std::map<std::string, std::string>& imageFieldNames,
                     std::string& errorText)
{
    if (rows.empty()) {
        errorText = "there is no row to write";
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (file == nullptr) {
        errorText = "\"" + path + "\" cannot be made: " + std::strerror(errno);
        return false;
    }
    XmlOutput out(file.get());
    const CsvRow& header = rows.front();
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<edition>\n  <sale-items";
    out.attribute("label", "");
    out.attribute("name", kConvertedRecordSetName);
    if (rows.size() == 1) {
        out << "/>\n";
    } else {
        out << ">\n";
        for (std::size_t r = 1; r < rows.size(); ++r) {
            writeRecord(out, rows[r], header);
        }
        out << "  </sale-items>\n";
    }
    out << "  <format-def>\n";
    writeForm(out, header, imageFieldNames);
    out << "  </format-def>\n</edition>\n";
    const bool written = out.finish();
    const int closed = std::fclose(file.release());
    if (!written || closed != 0) {
        errorText = "\"" + path + "\" cannot be written: " + std::strerror(errno);
        std::remove(path.c_str());
        return false;
    }
    return true;
}
