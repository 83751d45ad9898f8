#pragma once

#include <cstdint>
#include <fstream>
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

// The report file: lines of UTF-8 text, each ended by a line feed and flushed. The file is
// opened (truncated) by open() or by the first line written; a file that cannot be opened
// fails every line, and the failure is kept, so the caller learns of it from isGood().
// Closed when the provider is destroyed or by close().
class OutputFileProvider : public Exporter, public IStream {
public:
    explicit OutputFileProvider(std::string path) : path(std::move(path)) {}

    // Opens the file for writing when it is not open yet; false when it cannot be opened.
    bool open();
    bool writeLine(const std::string& text) override;
    // Closes the file; false when a line or the close failed.
    bool close();
    bool isGood() const { return !mFailed; }

    const std::string path;

private:
    std::ofstream mStream;
    bool mFailed = false;
};

}  // namespace rpt
