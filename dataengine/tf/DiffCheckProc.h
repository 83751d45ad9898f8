#pragma once

namespace TF {

class DocumentRoot;

// A difference check between the document and a loaded tree, run by the data manager on its
// current tree (TF::DataManager::execDiffCheckProc). The root may be null.
class DiffCheckProc {
public:
    DiffCheckProc() = default;
    DiffCheckProc(const DiffCheckProc&) = delete;
    DiffCheckProc& operator=(const DiffCheckProc&) = delete;
    virtual ~DiffCheckProc() = default;

    // Whether the check could record its results in the tree.
    [[nodiscard]] virtual bool exec(DocumentRoot* root) = 0;
};

}  // namespace TF
