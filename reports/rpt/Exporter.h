#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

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
    // Writes the text alone, a piece of a line; false when it could not be written.
    virtual bool writeText(const std::string& text) = 0;
};

// An exporter to another data manager; known by type only (nothing makes one).
class DMExporter : public Exporter {
public:
    virtual std::int32_t exportData() = 0;
};

// The report file: lines of UTF-8 text, each ended by a line feed, handed as they come to the
// host's whole-file writer in pieces (WriteWholeFileInPieces), which writes them into a
// temporary file beside the target that replaces the file at the path once every line is
// written. A report that cannot be written leaves the file there before as it was; the failure
// is kept, so the caller learns of it from isGood() and getError(). Nothing of the report is
// held in memory beyond the writer's piece.
class OutputFileProvider : public Exporter, public IStream {
public:
    explicit OutputFileProvider(std::string path) : path(std::move(path)) {}
    OutputFileProvider(const OutputFileProvider&) = delete;
    OutputFileProvider& operator=(const OutputFileProvider&) = delete;

    // Starts the report; false when the file's folder cannot hold it.
    bool open();
    // Runs `writeLines`, whose writeLine calls go into the file as they come, then puts the
    // file in place; false when it or an earlier step failed (nothing is then written). Once
    // only: a second call answers false.
    bool write(const std::function<void()>& writeLines);
    // Writes the text and a line feed while write() runs; false outside it, and once a line
    // could not be written (the rest are dropped).
    bool writeLine(const std::string& text) override;
    // The same without the line feed.
    bool writeText(const std::string& text) override;
    bool isGood() const { return !mFailed; }
    // How many characters XML cannot hold the lines held, written as U+FFFD (XMLCharacters.h).
    std::size_t getReplacedCharacterCount() const { return mReplacedCharacters; }
    // Why the report was not written, naming the file; empty while nothing failed.
    const std::string& getError() const { return mError; }

    const std::string path;

private:
    // Puts the text, its characters XML cannot hold replaced and counted.
    bool put(const std::string& text);

    // What takes the lines while write() runs.
    const std::function<bool(std::string_view)>* mPut = nullptr;
    std::size_t mReplacedCharacters = 0;
    std::string mError;
    bool mFailed = false;
    bool mWritten = false;
};

}  // namespace rpt
