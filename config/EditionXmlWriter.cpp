#include "config/EditionXmlWriter.h"

#include "config/EditionElements.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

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
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (file == nullptr) {
        errorText = "\"" + path + "\" cannot be made: " + std::strerror(errno);
        return false;
    }
    XmlOutput out(file.get());
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    XmlElementWriter writer(out);
    EmitEditionElements(rows, imageFieldNames, writer);
    const bool written = out.finish();
    const int closed = std::fclose(file.release());
    if (!written || closed != 0) {
        errorText = "\"" + path + "\" cannot be written: " + std::strerror(errno);
        std::remove(path.c_str());
        return false;
    }
    return true;
}
