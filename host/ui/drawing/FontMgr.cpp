/*
 * Provides the session's font manager and the font objects it hands out. FontMgr keeps a set of
 * installed names, seeded with three faces. QueryFont creates a new object on kFontBoss, expects
 * that boss's IPMFont to be PMFont, and stamps the requested name into it before passing the
 * reference on.
 */
#include "host/ui/drawing/IFontMgr.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/ui/drawing/IPMFont.h"

#include "host/core/strings/PMString.h"
#include <set>

namespace host {

// The host's IPMFont (kPMFontImpl on kFontBoss): the name it was found by.
class PMFont final : public CPMUnknown<IPMFont> {
public:
    explicit PMFont(IPMUnknown* boss) : CPMUnknown<IPMFont>(boss) {}

    PMString GetFontName() const override { return mName; }
    // Only FontMgr sets the name, right after creating the object.
    void SetFontName(const PMString& name) { mName = name; }

private:
    PMString mName;
};

HOST_REGISTER_IMPLEMENTATION(PMFont, kPMFontImpl);

// The host's IFontMgr (kFontMgrImpl), on the session.
class FontMgr final : public CPMUnknown<IFontMgr> {
public:
    explicit FontMgr(IPMUnknown* boss)
        : CPMUnknown<IFontMgr>(boss), mFonts{"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"}
    {}

    IPMFont* QueryFont(const PMString& name, int32, int32, int32, PMReal) const override
    {
        // Only the name is checked; the other arguments are ignored.
        if (!HasFont(name.GetUTF8String())) {
            return nullptr;
        }
        InterfacePtr<IPMFont> font(CreateObject2<IPMFont>(GetObjectModelInstance(), kFontBoss));
        auto* found = dynamic_cast<PMFont*>(font.get());
        // When the boss's IPMFont is some other implementation, the name cannot be set; the
        // InterfacePtr releases the new object and the caller gets null.
        if (!found) {
            return nullptr;
        }
        PMString shownName(name);
        // Marked not translatable, so GetFontName answers the name exactly as it was asked for,
        // not a translation of it.
        shownName.SetTranslatable(false);
        found->SetFontName(shownName);
        // forget hands the creation reference to the caller.
        return font.forget();
    }

    bool16 HasFont(const std::string& name) const override { return mFonts.count(name) != 0; }
    // Being a set, adding a name twice or removing an absent one changes nothing.
    void AddFont(const std::string& name) override { mFonts.insert(name); }
    void RemoveFont(const std::string& name) override { mFonts.erase(name); }

private:
    std::set<std::string> mFonts;
};

HOST_REGISTER_IMPLEMENTATION(FontMgr, kFontMgrImpl);

}  // namespace host
