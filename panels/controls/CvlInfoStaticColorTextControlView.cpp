/*
 * Draws the name widget's static coloured text. Draw hands DrawContent to the saved-state helper.
 * DrawContent fills the background, then picks one state from highlighting and uses it for both
 * the font and the text colour. findDrawingFont acts only as a gate: the text is drawn with the
 * interface font info, and the font manager's lookup decides only whether drawing goes ahead.
 */
#include "panels/controls/CvlInfoStaticColorTextControlView.h"

#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/StringUtils.h"
#include "host/ui/drawing/IFontMgr.h"
#include "host/ui/drawing/IInterfaceFonts.h"
#include "host/ui/drawing/IPMFont.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/IWidgetColorData.h"
#include "host/ui/widgets/IWidgetFontData.h"
#include "panels/controls/SavedStateDrawing.h"
#include "panels/controls/WidgetBackground.h"
#include "resources/VLID.h"

// The font manager is asked with these values beside the font's name.
static constexpr int32 kFontQueryOptions = 0x40000000;
static constexpr double kFontQueryScale = 0.7;

// The interface font of the widget's state, when the font manager has a font of its name.
static bool findDrawingFont(const IControlView* view, IWidgetColorData::ColorState state,
                            InterfaceFontInfo& font)
{
    // A widget without IWidgetFontData falls back to the dialog font; only missing session font
    // services stop the draw.
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IWidgetFontData> fontData(view, UseDefaultIID());
    InterfacePtr<IInterfaceFonts> fonts(session, UseDefaultIID());
    InterfacePtr<IFontMgr> fontMgr(session, UseDefaultIID());
    if (!fonts || !fontMgr) {
        return false;
    }
    font = fonts->GetFontInfo(fontData ? fontData->GetFontID(state)
                                       : int32(IInterfaceFonts::kDialogFont));
    PMString name(font.mName);
    name.SetTranslatable(kFalse);
    // The queried font is never drawn with; the InterfacePtr releases it on return, and only its
    // existence counts.
    InterfacePtr<IPMFont> found(fontMgr->QueryFont(name, 0, kFontQueryOptions, 0, kFontQueryScale));
    return found != nullptr;
}

void CvlInfoStaticColorTextControlView::Draw(IPMUnknown* viewPort)
{
    vl::DrawInSavedState(viewPort, this, [this](IGraphicsPort* port) { DrawContent(port); });
}

void CvlInfoStaticColorTextControlView::DrawContent(IGraphicsPort* port)
{
    // The background is filled before any early return, so a widget with no usable font or no text
    // still has its old content painted over.
    vl::FillWidgetBackground(port, this);
    const IWidgetColorData::ColorState state =
        IsHighlighted() ? IWidgetColorData::kHighlightedState : IWidgetColorData::kNormalState;
    InterfaceFontInfo font;
    if (!findDrawingFont(this, state, font)) {
        return;
    }
    InterfacePtr<ITextControlData> textData(this, UseDefaultIID());
    const PMString text = textData ? textData->GetString() : PMString();
    if (text.empty()) {
        return;
    }
    // Example: a frame 120 by 20 gives the baseline (4, 14), 4 in from the left and 4 below the
    // vertical centre 10.
    const PMRect frame = vl::GetWidgetDrawingFrame(this);
    const PMPoint baseline(frame.Left() + 4, (frame.Top() + frame.Bottom()) / 2 + 4);
    InterfacePtr<IWidgetColorData> colors(this, UseDefaultIID());
    // Without colour data the index falls back to interface colour 1. The explicit branch is
    // reached only through a real colour data index, so `colors` is non-null there.
    const int32 index = colors ? colors->GetTextColorIndex(state) : 1;
    if (index == IWidgetColorData::kExplicitColor) {
        StringUtils::PMDrawStringRGB(port, text, baseline, font, colors->GetTextRGBColor(state));
    } else {
        StringUtils::PMDrawString(port, text, baseline, font, index);
    }
}

CREATE_PMINTERFACE(CvlInfoStaticColorTextControlView, kCvlInfoStaticColorTextControlViewImpl);
