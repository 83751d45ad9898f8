#pragma once

#include "dataengine/tf/LoadProcessor.h"

#include <cstdint>

namespace TF {

class DocumentRoot;

// One step of a data manager's save chain: persists what belongs to a tree before the tree is
// replaced or released. The root may be null (nothing loaded); the file path may be null. The
// base step saves nothing and fails.
class SaveProcessor {
public:
    SaveProcessor() = default;
    SaveProcessor(const SaveProcessor&) = delete;
    SaveProcessor& operator=(const SaveProcessor&) = delete;
    virtual ~SaveProcessor() = default;

    // kProcessOk on success; the chain stops at the first other value.
    [[nodiscard]] virtual std::int32_t save(DocumentRoot* /*root*/, const char* /*filePath*/)
    {
        return kProcessFailed;
    }
};

}  // namespace TF
