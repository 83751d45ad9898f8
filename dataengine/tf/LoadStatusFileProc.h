#pragma once

#include "dataengine/tf/LoadProcessor.h"

#include <istream>
#include <memory>
#include <string>

namespace TF {

class DocumentRoot;

// Reads an ignore-status text (IgnoreStatusText.h) into a tree: every path under the ignore
// header that finds a node sets that node's own ignore mark, every path under the ignore-paste
// header its own ignore-paste mark. Marks already set are never cleared; unknown paths and the
// lines of other sections are skipped silently. As a load processor it works on the tree it is
// given and never replaces it, and it never fails the load: a missing file is logged and leaves
// the tree as it was. The document-side loader overrides readStatus to take the text from the
// document instead of a file.
class LoadStatusFileProc : public LoadProcessor {
public:
    // Reads the status of the tree the slot holds (see readStatus). Always kProcessOk; the option
    // is not used.
    [[nodiscard]] std::int32_t load(std::unique_ptr<DocumentRoot>* root, const std::string& option,
                                    const char* filePath) override;

    // Reads the file chosen in this order: `path` when given (not null, not empty), else the
    // processor's file path when set, each read exactly as named; else the ".ign" file of the
    // root's data file. False for a null root or a file that cannot be opened ("STATUS_LOAD:File
    // not found. = <file>" at INFO); true when it was read ("STATUS_LOAD:<file>" at INFO, and the
    // root's status-file mark set) and when there is no file to choose.
    [[nodiscard]] virtual bool readStatus(DocumentRoot* root, const char* path);

    // Reads the text to its end and sets the marks on the root's nodes. Always true.
    bool parseStatusText(std::istream& in, DocumentRoot* root);

    void setFilePath(const std::string& path) { mFilePath = path; }
    const std::string& getFilePath() const { return mFilePath; }

private:
    std::string mFilePath;
};

}  // namespace TF
