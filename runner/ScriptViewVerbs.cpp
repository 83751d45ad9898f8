/*
 * Script verbs that drive the session's views and panels: the active context's ruler units, the
 * front layout view's active layer, typing into a shown panel's widget, and a listing of the front
 * document's text frames. Each verb first resolves what it needs from its words. It returns false
 * with a problem when a word, document, view, layer, panel or widget is missing. Only after that
 * does it change host state, inside mHost.Call. RunUnits works on the active context and needs no
 * front document.
 */
#include "runner/ScriptRunner.h"

#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ILayerList.h"
#include "host/document/layout/IPageItemTypeUtils.h"
#include "host/document/layout/ISpreadList.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"
#include "host/ui/tools/ILayoutControlData.h"
#include "host/ui/units/IUnitList.h"
#include "host/ui/units/IUnitPreferences.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/WidgetInput.h"
#include "runner/ScriptWords.h"

#include <ostream>

namespace vlhost {

// The unit a script word names: "pt" or "mm"; -1 for anything else.
static int32 unitOf(const std::string& word)
{
    // Only "pt" and "mm" map to units. Every other word gives -1, which RunUnits rejects through
    // its < 0 checks.
    return word == "pt" ? IUnitList::kPoints : word == "mm" ? IUnitList::kMillimetres : -1;
}

// units H V: the ruler units of the active context (pt or mm each). active-layer NAME: the
// front layout view's active layer. type-in PANEL WIDGET TEXT...: TEXT (the rest of the line,
// possibly empty) typed into the widget (both by widget ID) of the shown panel, as the user
// types and commits it. print-texts: every text frame of the front document with its story.
bool ScriptRunner::RunUnits(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    InterfacePtr<IUnitPreferences> units(mHost.GetSession()->GetActiveContext(), UseDefaultIID());
    // The words are checked before the preferences pointer. A missing IUnitPreferences and a
    // SetUnits answer of false give the same refusal.
    if (words.size() != 2 || unitOf(words[0]) < 0 || unitOf(words[1]) < 0) {
        problem = "expected the horizontal and the vertical unit, pt or mm";
        return false;
    }
    if (!units ||
        !mHost.Call([&] { return units->SetUnits(unitOf(words[0]), unitOf(words[1])); })) {
        problem = "the host refused the units";
        return false;
    }
    return true;
}

bool ScriptRunner::RunActiveLayer(const Line& line, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    InterfacePtr<ILayerList> layers(document, UseDefaultIID());
    InterfacePtr<ILayoutControlData> view(host::GetLayoutView(document), UseDefaultIID());
    const std::string name = line.RestOf(0);
    // Only a positive index is accepted. A missing layer list also yields 0 and so the same
    // refusal as an unknown name.
    const int32 index = layers ? layers->FindByName(PMString(name)) : 0;
    if (!view || index <= 0) {
        problem = "no layer \"" + name + "\" in a shown document";
        return false;
    }
    // The view is given the UID of the layer found at that index.
    mHost.Call([&] { view->SetActiveLayer(layers->GetLayerRef(index).GetUID()); });
    return true;
}

bool ScriptRunner::RunPrintTexts(const Line&, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    IDataBase* db = ::GetDataBase(document);
    // If the spread list or the type utilities are missing, the loop prints nothing and the verb
    // still succeeds.
    for (int32 s = 0; spreads && types && s < spreads->GetSpreadCount(); ++s) {
        InterfacePtr<IHierarchy> spread(db, spreads->GetNthSpreadUID(s), UseDefaultIID());
        UIDList items(db);
        if (spread) {
            // The items are the spread's descendants with IID_IFRAMEDATA. A spread without a
            // hierarchy leaves the list empty.
            spread->GetDescendents(&items, IID_IFRAMEDATA);
        }
        for (int32 i = 0; i < items.Length(); ++i) {
            const UIDRef item = items.GetRef(i);
            if (!types->IsTextFrame(item)) {
                continue;
            }
            // One line per text frame: its script name, pasteboard bounds, layer name and the
            // quoted story description.
            mOut << "text frame " << NameOf(item.GetUID()) << " "
                 << host::FormatRect(::GetPasteboardBounds(item)) << " on \""
                 << host::LayerNameOf(item) << "\": \""
                 << host::TextActions::DescribeStory(host::TextActions::StoryOf(item)) << "\"\n";
        }
    }
    return true;
}

bool ScriptRunner::RunTypeIn(const Line& line, std::string& problem)
{
    uint32 panelID = 0;
    uint32 widgetID = 0;
    // The panel and widget IDs are both required. The text is whatever follows them and may be
    // empty.
    if (line.mWords.size() < 2 || !ReadID(line.mWords[0], panelID) ||
        !ReadID(line.mWords[1], widgetID)) {
        problem = "expected a panel and a widget (their IDs) and the text";
        return false;
    }
    host::PaletteActions palettes(mHost);
    if (!palettes.IsPanelShown(WidgetID(panelID))) {
        problem = "the panel is not shown";
        return false;
    }
    InterfacePtr<IControlView> panel = palettes.QueryPanel(WidgetID(panelID));
    InterfacePtr<IPanelControlData> widgets(panel, UseDefaultIID());
    IControlView* widget = widgets ? widgets->FindWidget(WidgetID(widgetID)) : nullptr;
    if (!widget) {
        problem = "the panel has no widget " + line.mWords[1];
        return false;
    }
    PMString text(line.RestOf(2));
    // Marked not translatable so the widget receives the text as written.
    text.SetTranslatable(false);
    std::string why;
    // TypeIntoWidget reports its reason in why, which is carried into the problem along with the
    // widget word.
    if (mHost.Call([&] { return host::TypeIntoWidget(widget, text, why); }) != kSuccess) {
        problem = "cannot type into " + line.mWords[1] + ": " + why;
        return false;
    }
    return true;
}

}  // namespace vlhost
