#pragma once

// Helpers of the edition-file tests: temporary folders and files, a capture of the trace log,
// parsing an inline edition text, and a load processor that serves inline texts by file path.

#include "dataengine/tf/DataFactory.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/LoadProcessor.h"
#include "dataengine/util/TraceLog.h"
#include "dataengine/xf/MXMLParser.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace editiontest {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "edition-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            mPath = pattern;
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }

    // Writes the bytes to a file of that name in the folder and answers its path.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path path = mPath / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::filesystem::path operator/(const std::string& name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};

// Points the process-wide trace log at a temporary file while it lives; lines() answers what was
// written since, each line without its time stamp ("[LEVEL] message").
class TraceCapture {
public:
    TraceCapture() : mFile((mFolder / "trace.log").string())
    {
        TraceLog::instance().setFileName(mFile);
        TraceLog::instance().setLevelThreshold(kTraceLevelAll);
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    ~TraceCapture() { TraceLog::instance().setFileName(std::string()); }

    std::vector<std::string> lines() const
    {
        std::ifstream in(mFile, std::ios::binary);
        std::vector<std::string> result;
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t level = line.find(" [");
            result.push_back(level == std::string::npos ? line : line.substr(level + 1));
        }
        return result;
    }

    // The lines joined by "\n", for one comparison.
    std::string text() const
    {
        std::string joined;
        for (const std::string& line : lines()) {
            joined += line + "\n";
        }
        return joined;
    }

private:
    TempFolder mFolder;
    std::string mFile;
};

// The tree of an edition text built through the data factory; null when the text does not parse
// or its document object is not a document root. Traced messages stay in the root's tracer.
inline std::unique_ptr<TF::DocumentRoot> parseEdition(const std::string& xml)
{
    TF::DataFactory factory;
    XF::MXMLParser parser(xml, &factory);
    if (!parser.parse()) {
        return nullptr;
    }
    std::unique_ptr<XF::DataObject> document = parser.getDocument();
    return XF::takeAs<TF::DocumentRoot>(document);
}

// A load processor that parses the text registered under the file path; an unknown path, or a
// text that does not parse, fails with kProcessFailed. Counts its loads.
class TextLoadProc : public TF::LoadProcessor {
public:
    explicit TextLoadProc(std::map<std::string, std::string>* files) : mFiles(files) {}

    std::int32_t load(std::unique_ptr<TF::DocumentRoot>* root, const std::string& /*option*/,
                      const char* filePath) override
    {
        const auto found = filePath != nullptr ? mFiles->find(filePath) : mFiles->end();
        if (root == nullptr || found == mFiles->end()) {
            return TF::kProcessFailed;
        }
        std::unique_ptr<TF::DocumentRoot> parsed = parseEdition(found->second);
        if (parsed == nullptr) {
            return TF::kProcessFailed;
        }
        parsed->setDataFilePath(filePath);
        *root = std::move(parsed);
        return TF::kProcessOk;
    }

private:
    std::map<std::string, std::string>* mFiles;
};

}  // namespace editiontest
