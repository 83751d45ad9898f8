/*
 * Defines the user-interface test plug-in: a factory list, one owner-drawn view, two classes and
 * the PlugIn object that joins them with the string tables and views of UITestViews.h.
 * TestColorTextView is registered in gUITestFactoryList under kTestColorTextViewImpl, which
 * kTestColorTextWidgetBoss lists as its control view. kTestPanelBoss adds widget colour data to
 * the panel boss. GetUITestPlugIn hands the static PlugIn to the hosts that link it.
 */
#include "tests/host/ui/UITestPlugIn.h"

#include "host/core/ids/CoreIDs.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/StringUtils.h"
#include "host/ui/drawing/GraphicsContext.h"
#include "host/ui/drawing/IFontMgr.h"
#include "host/ui/drawing/IInterfaceColors.h"
#include "host/ui/drawing/IInterfaceFonts.h"
#include "host/ui/drawing/IPMFont.h"
#include "host/ui/widgets/DVControlView.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/IWidgetColorData.h"
#include "host/ui/widgets/IWidgetFontData.h"
#include "tests/host/ui/UITestViews.h"

// Filled by the VL_REGISTER_IMPLEMENTATION line below and handed to the PlugIn object.
FactoryList gUITestFactoryList;

// One line of text drawn the way a plug-in's owner-drawn view draws it: the frame filled with
// the state's background, then, when the font manager knows the state's interface font, the
// text with its baseline at (left + 4, vertical centre + 4) in an explicit colour
// (PMDrawStringRGB) or a colour index (PMDrawString).
class TestColorTextView final : public DVControlView {
public:
    explicit TestColorTextView(IPMUnknown* boss) : DVControlView(boss) {}

    void Draw(IPMUnknown* viewPort) override
    {
        // SaveState and RestoreState bracket the drawing so that colours set in DrawContent stay
        // out of later drawing on the port; since DrawContent can return early, the restore sits
        // here and not inside it.
        GraphicsContext context(viewPort, this);
        IGraphicsPort* port = context.GetGraphicsPort();
        if (!port) {
            return;
        }
        port->SaveState();
        DrawContent(port);
        port->RestoreState();
    }

private:
    void DrawContent(IGraphicsPort* port)
    {
        // The state picks the background, the text colour and the font, so a highlighted view can
        // look wholly different.
        const auto state =
            IsHighlighted() ? IWidgetColorData::kHighlightedState : IWidgetColorData::kNormalState;
        InterfacePtr<IWidgetColorData> colors(this, UseDefaultIID());
        InterfacePtr<IInterfaceColors> table(GetExecutionContextSession(), UseDefaultIID());
        // Without colour data or the session's colour table nothing is drawn at all, not even the
        // background.
        if (!colors || !table) {
            return;
        }
        // The frame is placed at the origin because drawing is in the view's own coordinates; for
        // the 150 by 20 widget of the test panel the baseline below is (4, 14).
        const PMRect frame(0, 0, GetFrame().Width(), GetFrame().Height());
        const int32 background = colors->GetBackgroundColorIndex(state);
        // kExplicitColor means the widget holds an RGB value itself; any other index is looked up
        // in the interface colour table.
        port->SetColor(background == IWidgetColorData::kExplicitColor
                           ? colors->GetBackgroundRGBColor(state)
                           : table->GetRGBColor(background));
        port->FillRect(frame);

        InterfacePtr<IWidgetFontData> fontData(this, UseDefaultIID());
        InterfacePtr<IInterfaceFonts> fonts(GetExecutionContextSession(), UseDefaultIID());
        InterfacePtr<IFontMgr> fontMgr(GetExecutionContextSession(), UseDefaultIID());
        if (!fontData || !fonts || !fontMgr) {
            return;
        }
        // The interface font's name must be known to the font manager; when it is not, or the text
        // is empty, only the filled background shows.
        const InterfaceFontInfo font = fonts->GetFontInfo(fontData->GetFontID(state));
        InterfacePtr<IPMFont> installed(
            fontMgr->QueryFont(PMString(font.mName), 0, 0x40000000, 0, 0.7));
        InterfacePtr<ITextControlData> text(this, UseDefaultIID());
        if (!installed || !text || text->GetString().IsEmpty()) {
            return;
        }
        const PMPoint baseline(frame.Left() + 4, frame.GetVCenter() + 4);
        const int32 textIndex = colors->GetTextColorIndex(state);
        // Text colour follows the same rule as the background: an explicit RGB value goes to
        // PMDrawStringRGB, and a table index goes to PMDrawString.
        if (textIndex == IWidgetColorData::kExplicitColor) {
            StringUtils::PMDrawStringRGB(port, text->GetString(), baseline, font,
                                         colors->GetTextRGBColor(state));
        } else {
            StringUtils::PMDrawString(port, text->GetString(), baseline, font, textIndex);
        }
    }
};

VL_REGISTER_IMPLEMENTATION(gUITestFactoryList, TestColorTextView, kTestColorTextViewImpl);

// Each class entry names the new class, the class it derives from and the interfaces listed for it
// here.
static constexpr InterfaceEntry kTestPanelInterfaces[] = {
    {IID_IWIDGETCOLORDATA, kWidgetColorDataImpl},
};
static constexpr InterfaceEntry kTestColorTextInterfaces[] = {
    {IID_ICONTROLVIEW, kTestColorTextViewImpl},
};
static constexpr ClassDefinition kUITestPlugInClasses[] = {
    {kTestPanelBoss, kPanelWidgetBoss, kTestPanelInterfaces},
    {kTestColorTextWidgetBoss, kHostedWidgetBoss, kTestColorTextInterfaces},
};
// The builder chain gathers classes, string tables and views into one constexpr resource set.
static constexpr PluginResources kUITestPlugInResources = PluginResources()
                                                              .Classes(kUITestPlugInClasses)
                                                              .StringTables(kUITestStringTables)
                                                              .Views(kUITestViews);

// Never set: the keep function refers to every record without doing anything.
static volatile int16 sUITestPlugInKeepFlag = 0;

static void KeepUITestRecords()
{
    if (sUITestPlugInKeepFlag != 0) {
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestColorTextView));
    }
}

// The PlugIn is static, so the whole test program shares one instance with its factory list,
// resources and keep function.
static PlugIn sUITestPlugInPlugIn(kUITestPlugInID, gUITestFactoryList, kUITestPlugInResources,
                                  &KeepUITestRecords);

// Callers get the address of the static object and do not own it.
const PlugIn* GetUITestPlugIn()
{
    return &sUITestPlugInPlugIn;
}
