#pragma once

#include "dataengine/xf/ParseTree.h"

#include <cstdint>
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

    // Why the last load of this step failed, when the step can tell (a step that reads a file
    // keeps the first problem it met); no problem after a success.
    const XF::ParseProblem& getProblem() const { return mProblem; }

protected:
    void setProblem(XF::ParseProblem problem) { mProblem = std::move(problem); }

private:
    XF::ParseProblem mProblem;
};

}  // namespace TF
