#include "host/ui/tools/IToolRegistry.h"

#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/CServiceProvider.h"
#include "host/core/services/ServiceInterfaces.h"
#include "host/ui/tools/ITool.h"

#include "host/core/strings/PMString.h"
#include <vector>

namespace host {

// The host's IToolRegistry (kToolRegistryImpl on kSessionBoss). The tools are the service
// providers themselves (one instance per session).
class ToolRegistry final : public CPMUnknown<IToolRegistry> {
public:
    explicit ToolRegistry(IPMUnknown* boss) : CPMUnknown<IToolRegistry>(boss) {}

    int32 GetToolCount() override { return static_cast<int32>(Tools().size()); }

    ITool* QueryNthTool(int32 index) override
    {
        std::vector<InterfacePtr<ITool>> tools = Tools();
        if (index < 0 || index >= static_cast<int32>(tools.size())) {
            return nullptr;
        }
        return tools[index].forget();
    }

    ITool* QueryTool(ClassID toolBoss) override
    {
        std::vector<InterfacePtr<ITool>> tools = Tools();
        for (InterfacePtr<ITool>& tool : tools) {
            if (ClassOf(tool.get()) == toolBoss) {
                return tool.forget();
            }
        }
        return nullptr;
    }

    bool16 SetActiveTool(ClassID toolBoss) override
    {
        if (!toolBoss.IsValid()) {
            mActive = kInvalidClass;
            return kTrue;
        }
        InterfacePtr<ITool> tool(QueryTool(toolBoss));
        if (!tool) {
            return kFalse;
        }
        mActive = toolBoss;
        return kTrue;
    }

    ClassID GetActiveToolClass() const override { return mActive; }

    ITool* QueryActiveTool() override { return mActive.IsValid() ? QueryTool(mActive) : nullptr; }

private:
    static ClassID ClassOf(const IPMUnknown* object)
    {
        const Boss* boss = Boss::FromInterface(object);
        return boss ? boss->GetClass() : kInvalidClass;
    }

    // The tools, held for the caller (the registry keeps none: the service registry owns the
    // providers and stops them with the host); initialised the first time they are found.
    std::vector<InterfacePtr<ITool>> Tools()
    {
        std::vector<InterfacePtr<ITool>> tools = QueryServiceInterfaces<ITool>(kToolService);
        if (!mInitialised && !tools.empty()) {
            mInitialised = true;
            for (std::size_t i = 0; i < tools.size(); ++i) {
                tools[i]->Init(static_cast<int32>(i), /*position=*/0);
            }
        }
        return tools;
    }

    bool mInitialised = false;
    ClassID mActive;
};

// The service provider of tool bosses (kToolServiceProviderImpl on kToolBoss).
class ToolServiceProvider final : public CServiceProvider {
public:
    explicit ToolServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    ServiceID GetServiceID() override { return kToolService; }
};

HOST_REGISTER_IMPLEMENTATION(ToolRegistry, kToolRegistryImpl);
HOST_REGISTER_IMPLEMENTATION(ToolServiceProvider, kToolServiceProviderImpl);

}  // namespace host
