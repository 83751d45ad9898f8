#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/ui/dialogs/MLocaleSetting.h"

// The type of view resources.
constexpr uint32 kViewRsrcType = 0x56494557;  // 'VIEW'

// Names one resource of a plug-in: its locale, the plug-in, the resource type, the resource ID
// and whether a resource of another locale may stand in when the locale has none. The stand-in's
// view resources are the same in every locale.
class ResourceRef {
public:
    ResourceRef(PMLocaleId locale, PluginID plugIn, uint32 type, RsrcID id, bool16 fallBack)
        : mLocale(std::move(locale)), mPlugIn(plugIn), mType(type), mID(id), mFallBack(fallBack)
    {}

    const PMLocaleId& GetLocale() const { return mLocale; }
    PluginID GetPluginID() const { return mPlugIn; }
    uint32 GetType() const { return mType; }
    RsrcID GetRsrcID() const { return mID; }
    bool16 GetFallBack() const { return mFallBack; }

private:
    PMLocaleId mLocale;
    PluginID mPlugIn;
    uint32 mType;
    RsrcID mID;
    bool16 mFallBack;
};
