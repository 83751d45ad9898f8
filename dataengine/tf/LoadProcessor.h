#pragma once

#include "dataengine/xf/ParseTree.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace TF {

class DocumentRoot;

// Status of a load or save step that succeeded; any other value is a failure code.
constexpr std::int32_t kProcessOk = 0;
constexpr std::int32_t kProcessFailed = -1;

// One step of a data manager's load chain. Given the slot of the tree being built, a step may
// put a new tree there (the one it held is deleted) or work on the tree the slot holds. A null
// slot is a failure. The file path may be null (a reload of a tree already built).
class LoadProcessor {
public:
    LoadProcessor() = default;
    LoadProcessor(const LoadProcessor&) = delete;
    LoadProcessor& operator=(const LoadProcessor&) = delete;
    virtual ~LoadProcessor() = default;

    // kProcessOk on success, any other value to end the load.
    [[nodiscard]] virtual std::int32_t load(std::unique_ptr<DocumentRoot>* root,
                                            const std::string& option, const char* filePath) = 0;

    // True for a step that reads the data file into a new tree: DataManager::execLoadTree, which
    // gets its tree from elsewhere, leaves such steps out.
    virtual bool readsDataFile() const { return false; }

    // Why the last load of this step failed, when the step can tell (a step that reads a file
    // keeps the first problem it met); no problem after a success.
    const XF::ParseProblem& getProblem() const { return mProblem; }

protected:
    void setProblem(XF::ParseProblem problem) { mProblem = std::move(problem); }

private:
    XF::ParseProblem mProblem;
};

// Makes a tree from data the load chain does not read itself (the rows of a table): answers the
// tree, or null with `problem` telling why there is none.
using TreeSource = std::function<std::unique_ptr<DocumentRoot>(XF::ParseProblem& problem)>;

}  // namespace TF
