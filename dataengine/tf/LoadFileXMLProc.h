#pragma once

#include "dataengine/tf/LoadProcessor.h"

#include <cstdint>
#include <memory>
#include <string>

namespace TF {

class DocumentRoot;

// The load processor that reads an edition data file: it parses the file's bytes as they are
// through the edition tag factory and puts the tree in the data manager's slot. Every message
// the objects traced while they were built goes to the trace log ("XMLParser:Element <node> /
// <text>": refused children at ERROR, unknown attributes at WARN); a single refused child
// anywhere rejects the whole file. A file that cannot be read (a folder included), does not
// parse or is rejected leaves the slot as it was and fails the load; getProblem() then tells
// why, with the line of the parse error or of the first refused element.
class LoadFileXMLProc : public LoadProcessor {
public:
    // The largest edition file read (1 GiB): a larger one is refused by its size ("it is too
    // large: N bytes, at most M") before anything is read, as the other readers refuse theirs.
    static constexpr std::uint64_t kMaxEditionFileBytes = std::uint64_t{1} << 30;

    // The option text is not used. A null slot or file path fails.
    [[nodiscard]] std::int32_t load(std::unique_ptr<DocumentRoot>* root, const std::string& option,
                                    const char* filePath) override;
    bool readsDataFile() const override { return true; }

    // The tree of the file, its data file path set and its status-file mark cleared; null when
    // the file cannot be read, is not well-formed XML, its document is not an edition tree or
    // any element refused a child (getProblem() tells which).
    virtual std::unique_ptr<DocumentRoot> parseFile(const std::string& path);
};

}  // namespace TF
