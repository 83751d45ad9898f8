/*
 * Keeps the session's colour table as a map from index to colour, seeded with the eight named
 * entries; reads fall back to black and writes create or overwrite entries.
 */
#include "host/ui/drawing/IInterfaceColors.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

#include <map>

namespace host {

// The host's IInterfaceColors (kInterfaceColorsImpl), on the session.
class InterfaceColors final : public CPMUnknown<IInterfaceColors> {
public:
    explicit InterfaceColors(IPMUnknown* boss)
        : CPMUnknown<IInterfaceColors>(boss),
          mColors{
              {kWhite, {1.0, 1.0, 1.0}},           {kBlack, {0.0, 0.0, 0.0}},
              {kHighlight, {0.2, 0.4, 0.8}},       {kLightGray, {0.85, 0.85, 0.85}},
              {kHighlightedText, {1.0, 1.0, 1.0}}, {kPanelBackground, {0.93, 0.93, 0.93}},
              {kFrameGray, {0.55, 0.55, 0.55}},    {kDisabledText, {0.6, 0.6, 0.6}},
          }
    {}

    RGBColor GetRGBColor(int32 index) const override
    {
        const auto found = mColors.find(index);
        // A missing index answers the default RGBColor, all components zero, which is black.
        return found == mColors.end() ? RGBColor() : found->second;
    }
    // Tells a missing index apart from one set to black, since both read the same.
    bool16 HasColor(int32 index) const override { return mColors.count(index) != 0; }
    // Any int32 index is accepted, negative ones included; an existing entry is replaced.
    void SetRGBColor(int32 index, const RGBColor& color) override { mColors[index] = color; }

private:
    std::map<int32, RGBColor> mColors;
};

HOST_REGISTER_IMPLEMENTATION(InterfaceColors, kInterfaceColorsImpl);

}  // namespace host
