/*
 * Runs the clipboard steps on the active selection that the selection utilities answer. Select
 * all, copy, cut and paste go through that selection's scrap suite and the session's clipboard
 * controller, and the move goes through the plug-in's IvlSuite. Each step looks up its interfaces
 * at its own call, so it acts on whatever selection is active at that moment, including one left
 * by the step before.
 */
#include "binding/selection/TemplateClipboardSteps.h"

#include "binding/interfaces/IvlSuite.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/selection/IClipboardController.h"
#include "host/selection/IScrapSuite.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionUtils.h"

namespace {

ISelectionManager* GetActiveSelection()
{
    InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
    // Nil when the selection utilities can't be queried, which every caller treats as nothing to
    // do.
    return utils ? utils->GetActiveSelection() : nullptr;
}

// The active selection's scrap suite and the session's clipboard controller, both nil when
// either is missing.
struct ScrapAccess {
    InterfacePtr<IScrapSuite> mSuite;
    InterfacePtr<IClipboardController> mClipboard;

    ScrapAccess()
        : mSuite(GetActiveSelection(), UseDefaultIID()),
          mClipboard(GetExecutionContextSession(), UseDefaultIID())
    {}
    // Both pointers must be present. The Can* tests run only after this check, so a missing suite
    // or controller never reaches a call.
    bool IsComplete() const { return mSuite && mClipboard; }
};

}  // namespace

void SelectAll()
{
    ISession* session = GetExecutionContextSession();
    IActiveContext* context = session != nullptr ? session->GetActiveContext() : nullptr;
    ISelectionManager* selection = GetActiveSelection();
    if (context == nullptr || selection == nullptr) {
        return;
    }
    selection->SelectAll(context, kFalse);
}

ErrorCode CopySelection()
{
    ScrapAccess scrap;
    if (!scrap.IsComplete() || !scrap.mSuite->CanCopy(scrap.mClipboard.get())) {
        return kFailure;
    }
    return scrap.mSuite->Copy(scrap.mClipboard.get());
}

ErrorCode CutSelection()
{
    ScrapAccess scrap;
    if (!scrap.IsComplete() || !scrap.mSuite->CanCut(scrap.mClipboard.get())) {
        return kFailure;
    }
    return scrap.mSuite->Cut(scrap.mClipboard.get());
}

ErrorCode PasteClipboard(IPMUnknown* target)
{
    ScrapAccess scrap;
    if (!scrap.IsComplete() || !scrap.mSuite->CanPaste(scrap.mClipboard.get())) {
        return kFailure;
    }
    return scrap.mSuite->Paste(scrap.mClipboard.get(), target, kFalse);
}

ErrorCode MoveSelectionTo(const PMPoint& point, PMRect::PointIndex index)
{
    // Queries IvlSuite on the same active selection as the scrap suite. A selection that lacks
    // IvlSuite answers kFailure without moving anything.
    InterfacePtr<IvlSuite> suite(GetActiveSelection(), UseDefaultIID());
    if (!suite) {
        return kFailure;
    }
    return suite->MoveSelectionToPoint(point, index);
}
