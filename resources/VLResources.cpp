#include "resources/VLResources.h"

#include "resources/VLActions.h"
#include "resources/VLAddIns.h"
#include "resources/VLClasses.h"
#include "resources/VLStrings.h"
#include "resources/VLViews.h"

// Each area adds its tables here as they come: .Classes(kVLClasses).AddIns(kVLAddIns), ...
constexpr PluginResources kVLResources = PluginResources()
                                             .Classes(kVLClasses)
                                             .AddIns(kVLAddIns)
                                             .StringTables(kVLStringTables)
                                             .Actions(kVLActions)
                                             .Menus(kVLMenus)
                                             .Views(kVLViews)
                                             .Panels(kVLPanels);
