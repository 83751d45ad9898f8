#include "common/VLFactoryList.h"
#include "dataengine/util/TraceLog.h"
#include "host/core/files/HostEnvironment.h"
#include "host/core/objectmodel/PlugIn.h"
#include "resources/VLID.h"
#include "resources/VLResources.h"

// The plug-in's one PlugIn object: asked to register, it hands the host every record of the
// plug-in's factory list and the plug-in's resource tables.
static PlugIn sVLPlugIn(kVLPluginID, gVLFactoryList, kVLResources, &VLKeepFactoryRecords);

// A host that asks for it (a headless run, whose user sees no log file) gets the trace log's
// warnings and errors on standard error, where every refusal the plug-in logs is seen.
extern "C" PlugIn* GetPlugIn()
{
    if (host::HostEnvironment::GetActiveSettings().mTraceToStandardError) {
        TraceLog::instance().setStream(stderr);
        TraceLog::instance().setLevelThreshold(kTraceLevelWarn);
    }
    return &sVLPlugIn;
}
