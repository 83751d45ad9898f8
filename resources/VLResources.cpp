#include "resources/VLResources.h"

#include "resources/VLAddIns.h"

// Each area adds its tables here as they come: .Classes(kVLClasses).AddIns(kVLAddIns), ...
constexpr PluginResources kVLResources = PluginResources().AddIns(kVLAddIns);
