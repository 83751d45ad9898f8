/*
 * Keeps the session's interface fonts as a map from font ID to font, seeded with the dialog and
 * small fonts, falling back to the dialog font for IDs not held.
 */
#include "host/ui/drawing/IInterfaceFonts.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

#include <map>

namespace host {

// The host's IInterfaceFonts (kInterfaceFontsImpl), on the session.
class InterfaceFonts final : public CPMUnknown<IInterfaceFonts> {
public:
    explicit InterfaceFonts(IPMUnknown* boss)
        : CPMUnknown<IInterfaceFonts>(boss),
          mFonts{
              {kDialogFont, {"DejaVu Sans", 11.0}},
              {kSmallFont, {"DejaVu Sans", 9.0}},
          }
    {}

    InterfaceFontInfo GetFontInfo(int32 fontID) const override
    {
        const auto found = mFonts.find(fontID);
        // No method erases an entry, so the kDialogFont entry seeded in the constructor is always
        // there for at() to find, even after it is overwritten.
        return found == mFonts.end() ? mFonts.at(kDialogFont) : found->second;
    }
    void SetFontInfo(int32 fontID, const InterfaceFontInfo& font) override
    {
        // Creates or replaces the entry; overwriting kDialogFont also changes the fallback.
        mFonts[fontID] = font;
    }

private:
    std::map<int32, InterfaceFontInfo> mFonts;
};

HOST_REGISTER_IMPLEMENTATION(InterfaceFonts, kInterfaceFontsImpl);

}  // namespace host
