// The data-field element in the document's view: selecting it and drawing its difference marks.
#include "binding/interfaces/DataFieldElement.h"

#include "binding/differences/DifferenceMarks.h"
#include "binding/elements/ElementFrames.h"
#include "binding/text/TextRangeLineRects.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/TextRange.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionSuites.h"
#include "host/selection/ISelectionUtils.h"

#include <algorithm>

namespace VL {

// Whether text may be selected now: the text-edit suite is available, or the layout view is
// available for it.
static bool CanSelectText()
{
    InterfacePtr<ISelectionTestUtils> utils(UtilsBoss::QueryUtils<ISelectionTestUtils>());
    if (!utils) {
        return false;
    }
    InterfacePtr<ITextEditSuite> suite(
        static_cast<ITextEditSuite*>(utils->QuerySuite(IID_ITEXTEDITSUITE)));
    if (suite && suite->CanEditText()) {
        return true;
    }
    InterfacePtr<IPMUnknown> view(utils->QueryObject(IID_ILAYOUTVIEW));
    return view && utils->IsSuiteAvailable(view.get(), IID_ITEXTEDITSUITE);
}

void DataFieldElement::SelectInDocument(ISelectionManager* manager) const
{
    if (IsTextElement()) {
        InterfacePtr<ITextModel> model(QueryTextModel());
        if (!model || manager == nullptr || !CanSelectText()) {
            return;
        }
        InterfacePtr<ITextSelectionSuite> text(manager, UseDefaultIID());
        if (!text) {
            return;
        }
        const int32 start = std::max<int32>(GetTextStart(), 0);
        const int32 end = std::max(GetTextEnd(), start);
        (void)text->SetTextSelection(::GetUIDRef(model.get()),
                                     RangeData(start, end, RangeData::kLeanForward),
                                     Selection::kAddTo, nullptr);
        return;
    }
    if (manager == nullptr) {
        return;
    }
    InterfacePtr<ILayoutSelectionSuite> layout(manager, UseDefaultIID());
    if (layout) {
        layout->SelectPageItems(UIDList(GetPageItemRef()), Selection::kAddTo,
                                Selection::kScrollToSelection);
    }
}

void DataFieldElement::DrawDifferenceMark(const UIDRef& markerLayer, int32 state) const
{
    ElementFrameFinder frames;
    DrawDifferenceMark(markerLayer, state, frames);
}

void DataFieldElement::DrawDifferenceMark(const UIDRef& markerLayer, int32 state,
                                          ElementFrameFinder& frames) const
{
    const UIDRef item = GetPageItemRef();
    if (!IsTextElement()) {
        (void)DrawDifferenceMarkRect(markerLayer, item, GetPageItemBounds(), state);
        return;
    }
    InterfacePtr<ITextModel> model(QueryTextModel());
    const int32 start = GetTextStart();
    const InDesign::TextRange range(model.get(), start, GetTextEnd() - start,
                                    RangeData::kLeanForward);
    for (const PMRect& rect : GetTextRangeLineRects(range)) {
        (void)DrawDifferenceMarkRect(markerLayer, item, rect, state);
    }
    // Overset text is on no line: its mark covers the frame that shows the text is left over
    // (the thread's last), so a difference hidden there is seen.
    if (frames.IsTextOverset(*this)) {
        const UIDRef frame = frames.GetFrame(*this);
        (void)DrawDifferenceMarkRect(markerLayer, frame, frames.GetFrameBounds(*this), state);
    }
}

}  // namespace VL
