#pragma once

#include "reports/rpt/EngineContena.h"

namespace rpt {

// The container of the XML report of the front document: its page model is read from the
// front document at the first getPageInfo call (every page in document order, each data-field
// element's frame on the first page that holds it, every page then moved to its own origin; a
// field placed in text is held by the text frame that shows it) and kept until the container is destroyed. Without a front document the page model
// is empty. Never cancels a walk.
class IDEngineContena : public ExportEngineContena {
public:
    using ExportEngineContena::ExportEngineContena;

    PageInfo* getPageInfo() override;
};

}  // namespace rpt
