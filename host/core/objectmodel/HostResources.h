#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/objectmodel/PluginResources.h"

namespace host {

// The host registers its own boss classes under this ID, as a plug-in would.
constexpr PluginID kHostPluginID{0x3F00};

// The resource tables of one area of the host (core, documents, layout, services, ...),
// registered from the area's own folder so that no central table grows with every area. A
// record links itself into gHostAreaResources when the host library's static objects are
// initialised, as factory records do; its tables are constexpr data that outlive it. The host
// hands every area's tables to the class table at start, under kHostPluginID.
class HostAreaResources {
public:
    HostAreaResources(const char* area, const PluginResources& resources);
    HostAreaResources(const HostAreaResources&) = delete;
    HostAreaResources& operator=(const HostAreaResources&) = delete;

    const char* GetArea() const { return mArea; }
    const PluginResources& GetResources() const { return mResources; }
    const HostAreaResources* GetNext() const { return mNext; }

    // The first record (the last one linked), or null.
    static const HostAreaResources* First();

private:
    const char* mArea;
    const PluginResources& mResources;
    const HostAreaResources* mNext;
};

}  // namespace host

// Registers an area's resources; use once, at namespace scope in namespace host, in the area's
// resources file: HOST_REGISTER_AREA_RESOURCES(Layout, kLayoutResources);
#define HOST_REGISTER_AREA_RESOURCES(area, resources)                                              \
    static const ::host::HostAreaResources gAreaResources_##area(#area, resources)
