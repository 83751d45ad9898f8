#include "common/VLFactoryList.h"
#include "host/core/objectmodel/PlugIn.h"
#include "resources/VLID.h"
#include "resources/VLResources.h"

// The plug-in's one PlugIn object: asked to register, it hands the host every record of the
// plug-in's factory list and the plug-in's resource tables.
static PlugIn sVLPlugIn(kVLPluginID, gVLFactoryList, kVLResources, &VLKeepFactoryRecords);

extern "C" PlugIn* GetPlugIn()
{
    return &sVLPlugIn;
}
