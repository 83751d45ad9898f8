#include "resources/VLResources.h"

// Each area adds its tables here as they come: .Classes(kVLClasses).AddIns(kVLAddIns), ...
constexpr PluginResources kVLResources = PluginResources();
