/*
 * Stores a background color and a text color for the normal and the highlighted state. Each color
 * is either an interface color index or an explicit RGB value. Getters and setters pick the
 * state's pair through At, then use one of its two colors.
 */
#include "host/ui/widgets/IWidgetColorData.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/ui/drawing/IInterfaceColors.h"

namespace host {

// The host's IWidgetColorData (kWidgetColorDataImpl). A state outside the two reads as the
// normal state.
class WidgetColorData final : public CPMUnknown<IWidgetColorData> {
public:
    explicit WidgetColorData(IPMUnknown* boss) : CPMUnknown<IWidgetColorData>(boss)
    {
        // The defaults are a white background with black text when normal, and the interface
        // highlight colors when highlighted; the RGB values keep their default.
        mStates[kNormalState].mBackground.mIndex = IInterfaceColors::kWhite;
        mStates[kNormalState].mText.mIndex = IInterfaceColors::kBlack;
        mStates[kHighlightedState].mBackground.mIndex = IInterfaceColors::kHighlight;
        mStates[kHighlightedState].mText.mIndex = IInterfaceColors::kHighlightedText;
    }

    int32 GetBackgroundColorIndex(ColorState state) const override
    {
        return At(state).mBackground.mIndex;
    }
    void SetBackgroundColorIndex(ColorState state, int32 index) override
    {
        At(state).mBackground.SetIndex(index);
    }
    RGBColor GetBackgroundRGBColor(ColorState state) const override
    {
        return At(state).mBackground.mColor;
    }
    void SetBackgroundRGBColor(ColorState state, const RGBColor& color) override
    {
        At(state).mBackground.SetColor(color);
    }

    int32 GetTextColorIndex(ColorState state) const override { return At(state).mText.mIndex; }
    void SetTextColorIndex(ColorState state, int32 index) override
    {
        At(state).mText.SetIndex(index);
    }
    RGBColor GetTextRGBColor(ColorState state) const override { return At(state).mText.mColor; }
    void SetTextRGBColor(ColorState state, const RGBColor& color) override
    {
        At(state).mText.SetColor(color);
    }

private:
    // A color is either an index or, when mIndex is kExplicitColor, the RGB value, and each setter
    // overwrites the other half. Example: after SetColor(c) the index reads kExplicitColor; after
    // SetIndex(kBlack) the RGB reads as a default RGBColor.
    struct Color {
        int32 mIndex = kExplicitColor;
        RGBColor mColor;

        void SetIndex(int32 index)
        {
            mIndex = index;
            mColor = RGBColor();
        }
        void SetColor(const RGBColor& color)
        {
            mIndex = kExplicitColor;
            mColor = color;
        }
    };
    struct StateColors {
        Color mBackground;
        Color mText;
    };

    StateColors& At(ColorState state)
    {
        return mStates[state == kHighlightedState ? kHighlightedState : kNormalState];
    }
    const StateColors& At(ColorState state) const
    {
        return mStates[state == kHighlightedState ? kHighlightedState : kNormalState];
    }

    // The array is indexed directly by kNormalState and kHighlightedState.
    StateColors mStates[2];
};

HOST_REGISTER_IMPLEMENTATION(WidgetColorData, kWidgetColorDataImpl);

}  // namespace host
