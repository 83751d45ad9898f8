#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace rpt {

// Where an engine's output goes. The property map is kept for exporters that want settings;
// the report writes none.
class Exporter {
public:
    Exporter() = default;
    virtual ~Exporter() = default;
    Exporter(const Exporter&) = delete;
    Exporter& operator=(const Exporter&) = delete;

    // Stores the pair unless the key is present already. Always 0.
    virtual std::int32_t setProperty(const std::string& key, const std::string& value);

private:
    std::map<std::string, std::string> mProperties;
};

// A sink of text lines.
class IStream {
public:
    virtual ~IStream() = default;
    // Writes the text and a line feed; false when the line could not be written.
    virtual bool writeLine(const std::string& text) = 0;
};

// An exporter to another data manager; known by type only (nothing makes one).
class DMExporter : public Exporter {
public:
    virtual std::int32_t exportData() = 0;
};

// The report file: lines of UTF-8 text, each ended by a line feed. The lines are kept until
// close(), which replaces the file with them through the host's whole-file writer, so a report
// that cannot be written leaves the file there before as it was; the failure is kept, so the
// caller learns of it from isGood() and getError(). A provider destroyed without close()
// writes nothing.
class OutputFileProvider : public Exporter, public IStream {
public:
    explicit OutputFileProvider(std::string path) : path(std::move(path)) {}

    // Starts the report; false when the file's folder cannot hold it.
    bool open();
    bool writeLine(const std::string& text) override;
    // Writes the file; false when it or an earlier step failed.
    bool close();
    bool isGood() const { return !mFailed; }
    // Why the report was not written, naming the file; empty while nothing failed.
    const std::string& getError() const { return mError; }

    const std::string path;

private:
    std::string mText;
    std::string mError;
    bool mFailed = false;
    bool mClosed = false;
};

}  // namespace rpt
