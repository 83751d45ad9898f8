#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"

#include <memory>
#include <string>
#include <vector>

class PluginResources;

namespace host {

class ClassTable;

// Resource tables that a layer above the object model keeps (the user interface keeps the view
// resources, actions, menu items and palette panels): the object model hands it the resources
// of everything that registers, asks it to check them once the class table is built, and
// reports its problems after its own.
class ResourceRegistry {
public:
    virtual ~ResourceRegistry() = default;

    virtual void Add(PluginID plugIn, const PluginResources& resources) = 0;
    [[nodiscard]] virtual ErrorCode Check(const ClassTable& classes) = 0;
    virtual void AppendProblems(std::vector<std::string>& problems) const = 0;
};

// Makes one registry for each new object model. A layer adds its maker during static
// initialisation (AddResourceRegistryMaker); every object model made later gets one registry
// from each maker, in the order the makers were added.
using ResourceRegistryMaker = std::unique_ptr<ResourceRegistry> (*)();
void AddResourceRegistryMaker(ResourceRegistryMaker maker);
const std::vector<ResourceRegistryMaker>& GetResourceRegistryMakers();

}  // namespace host
