/*
 * Gathers the placing inputs once, at construction; a null context leaves the suite empty, so the
 * selection is incomplete and no records are read.
 */
#include "runner/PlacingSelection.h"

#include "common/VLDocumentHelpers.h"
#include "host/core/session/IActiveContext.h"
#include "host/selection/ISelectionManager.h"

namespace vlhost {

PlacingSelection::PlacingSelection(IActiveContext* context)
    : mDocument(GetFrontDocument()),
      mSuite(context ? context->GetContextSelection() : nullptr, UseDefaultIID()),
      mData(QuerySessionWorkspace(), UseDefaultIID())
{
    if (IsComplete()) {
        mRecords = mData->GetSelectedRecordObjects();
    }
}

}  // namespace vlhost
