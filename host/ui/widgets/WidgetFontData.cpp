/*
 * Keeps one font ID for the normal state and one for the highlighted state, both kDialogFont at
 * first. Index maps the highlighted state to slot 1 and every other state to slot 0.
 */
#include "host/ui/widgets/IWidgetFontData.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/ui/drawing/IInterfaceFonts.h"

namespace host {

// The host's IWidgetFontData (kWidgetFontDataImpl). A state outside the two reads as the
// normal state.
class WidgetFontData final : public CPMUnknown<IWidgetFontData> {
public:
    explicit WidgetFontData(IPMUnknown* boss) : CPMUnknown<IWidgetFontData>(boss) {}

    int32 GetFontID(IWidgetColorData::ColorState state) const override
    {
        return mFonts[Index(state)];
    }
    void SetFontID(IWidgetColorData::ColorState state, int32 fontID) override
    {
        // Setting a font asks for no redraw and broadcasts nothing.
        mFonts[Index(state)] = fontID;
    }

private:
    static int Index(IWidgetColorData::ColorState state)
    {
        return state == IWidgetColorData::kHighlightedState ? 1 : 0;
    }

    int32 mFonts[2] = {IInterfaceFonts::kDialogFont, IInterfaceFonts::kDialogFont};
};

HOST_REGISTER_IMPLEMENTATION(WidgetFontData, kWidgetFontDataImpl);

}  // namespace host
