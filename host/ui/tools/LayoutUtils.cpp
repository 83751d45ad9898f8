/*
 * Layout look-ups and coordinate conversion, neither of which keeps state. LayoutUtils tests a
 * pasteboard point against each spread's page bounds grown to include the pasteboard.
 * LayoutUIUtils turns a global point into a pasteboard point, and back, through the view's
 * window-local conversion and the pasteboard origin from the view's layout control data. It also
 * answers the document of the session's active context.
 */
#include "host/ui/tools/ILayoutUIUtils.h"
#include "host/ui/tools/ILayoutUtils.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ISpreadList.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "host/ui/widgets/IControlView.h"

namespace host {

// The host's ILayoutUtils (kLayoutUtilsImpl on kUtilsBoss).
class LayoutUtils final : public CPMUnknown<ILayoutUtils> {
public:
    explicit LayoutUtils(IPMUnknown* boss) : CPMUnknown<ILayoutUtils>(boss) {}

    UIDRef FindSpreadAt(const PMPoint& point, const ILayoutControlData* layoutData) const override
    {
        // With no layout data or no document, the spread list is null, the loop runs zero times,
        // and the answer is gNull.
        IDocument* document = layoutData ? layoutData->GetDocument() : nullptr;
        InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
        // Spreads lie one below the other: the last whose pasteboard holds the point is the
        // lower one of two that share an edge.
        for (int32 i = spreads ? spreads->GetSpreadCount() : 0; i-- > 0;) {
            InterfacePtr<ISpread> spread(spreads->QueryNthSpread(i));
            const PMRect bounds = spread ? spread->GetPagesBounds(TransformSpace(),
                                                                  /*includePasteboard=*/kTrue)
                                         : PMRect();
            // Edges count as inside because the tests use <= and >=; an empty rectangle, which is
            // also what a missing spread gives, never matches.
            if (!bounds.IsEmpty() && point.X() >= bounds.Left() && point.X() <= bounds.Right() &&
                point.Y() >= bounds.Top() && point.Y() <= bounds.Bottom()) {
                // The UID is taken from the list at the same index as the spread that matched, in
                // the document's database.
                return UIDRef(::GetDataBase(document), spreads->GetNthSpreadUID(i));
            }
        }
        return UIDRef::gNull;
    }
};

// The host's ILayoutUIUtils (kLayoutUIUtilsImpl on kUtilsBoss).
class LayoutUIUtils final : public CPMUnknown<ILayoutUIUtils> {
public:
    explicit LayoutUIUtils(IPMUnknown* boss) : CPMUnknown<ILayoutUIUtils>(boss) {}

    PMPoint GlobalToPasteboard(const IControlView* view, const PMPoint& global) const override
    {
        InterfacePtr<ILayoutControlData> layoutData(view, UseDefaultIID());
        if (!layoutData) {
            return global;
        }
        // Example: a window-local point (100, 50) with the origin (-60, -40) gives the pasteboard
        // point (40, 10); PasteboardToGlobal subtracts the origin again, undoing this as far as
        // LocalToWindow undoes WindowToLocal.
        return view->WindowToLocal(global) + layoutData->GetPasteboardOrigin();
    }

    PMPoint PasteboardToGlobal(const IControlView* view, const PMPoint& pasteboard) const override
    {
        InterfacePtr<ILayoutControlData> layoutData(view, UseDefaultIID());
        if (!layoutData) {
            return pasteboard;
        }
        return view->LocalToWindow(pasteboard - layoutData->GetPasteboardOrigin());
    }

    IDocument* GetFrontDocument() const override
    {
        // A missing session or active context answers null.
        const ISession* session = GetExecutionContextSession();
        const IActiveContext* context = session ? session->GetActiveContext() : nullptr;
        return context ? context->GetContextDocument() : nullptr;
    }
};

HOST_REGISTER_IMPLEMENTATION(LayoutUtils, kLayoutUtilsImpl);
HOST_REGISTER_IMPLEMENTATION(LayoutUIUtils, kLayoutUIUtilsImpl);

}  // namespace host
