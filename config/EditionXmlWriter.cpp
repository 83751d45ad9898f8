#include "config/EditionXmlWriter.h"

#include "config/EditionElements.h"
#include "host/core/files/WholeFile.h"

#include <algorithm>
#include <string_view>

namespace {

// Collects the file's text, which the host's whole-file writer then writes in one piece.
class XmlOutput {
public:
    XmlOutput& operator<<(std::string_view text)
    {
        mBuffer.append(text);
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
    }

    const std::string& text() const { return mBuffer; }

private:
    std::string mBuffer;
};

// Writes each element on a line of its own, indented by two blanks per level.
class XmlElementWriter : public EditionElementSink {
public:
    explicit XmlElementWriter(XmlOutput& out) : mOut(out) {}

    void startElement(const std::string& name, const Attribute* attributes, std::size_t count,
                      bool empty, int depth) override
    {
        indent(depth);
        mOut << "<" << name;
        for (std::size_t i = 0; i < count; ++i) {
            mOut.attribute(*attributes[i].first, *attributes[i].second);
        }
        mOut << (empty ? "/>\n" : ">\n");
    }

    void endElement(const std::string& name, int depth) override
    {
        indent(depth);
        mOut << "</" << name << ">\n";
    }

private:
    void indent(int depth)
    {
        static constexpr std::string_view kBlanks = "                ";
        mOut << kBlanks.substr(0, std::min(kBlanks.size(), 2 * static_cast<std::size_t>(depth)));
    }

    XmlOutput& mOut;
};

}  // namespace

bool WriteEditionXml(const std::string& path, const CsvRows& rows,
                     const std::map<std::string, std::string>& imageFieldNames,
                     std::string& errorText)
{
    if (rows.empty()) {
        errorText = "there is no row to write";
        return false;
    }
    XmlOutput out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    XmlElementWriter writer(out);
    EmitEditionElements(rows, imageFieldNames, writer);
    // Written whole: on any failure the file at `path` is as it was, and nothing half-written
    // is left for a load to take.
    return host::WriteWholeFile(path, out.text(), errorText) == kSuccess;
}
