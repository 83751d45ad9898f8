/*
 * Builds a static list of area resource records during static initialisation and defines the core
 * area's class tables. Each HostAreaResources constructor pushes itself onto the front of the
 * list, so First walks the areas from the last one linked back to the first. The core record here
 * is one such link.
 */
#include "host/core/objectmodel/HostResources.h"

#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/SessionIDs.h"

namespace host {

// Constant-initialised, so records of any translation unit can link themselves in.
static const HostAreaResources* sFirstArea = nullptr;

// Links this record in front of the current first one. The resources are held by reference, so the
// tables must outlive the record; constexpr tables do.
HostAreaResources::HostAreaResources(const char* area, const PluginResources& resources)
    : mArea(area), mResources(resources), mNext(sFirstArea)
{
    sFirstArea = this;
}

const HostAreaResources* HostAreaResources::First()
{
    return sFirstArea;
}

// The core area: session, application, workspaces, utils boss and active context.
static constexpr InterfaceEntry kSessionInterfaces[] = {
    {IID_ISESSION, kSessionImpl},
};
static constexpr InterfaceEntry kApplicationInterfaces[] = {
    {IID_IAPPLICATION, kApplicationImpl},
};
// The workspace and the active context both expose IID_ISUBJECT through the same kSubjectImpl.
static constexpr InterfaceEntry kSessionWorkspaceInterfaces[] = {
    {IID_IWORKSPACE, kWorkspaceImpl},
    {IID_ISUBJECT, kSubjectImpl},
};
static constexpr InterfaceEntry kUtilsInterfaces[] = {
    {IID_IDOCUMENTNOTIFYUTILS, kDocumentNotifyUtilsImpl},
};
static constexpr InterfaceEntry kActiveContextInterfaces[] = {
    {IID_IACTIVECONTEXT, kActiveContextImpl},
    {IID_ISUBJECT, kSubjectImpl},
};

static constexpr ClassDefinition kCoreClasses[] = {
    {kSessionBoss, kInvalidClass, kSessionInterfaces},
    {kApplicationBoss, kInvalidClass, kApplicationInterfaces},
    {kSessionWorkspaceBoss, kInvalidClass, kSessionWorkspaceInterfaces},
    {kUtilsBoss, kInvalidClass, kUtilsInterfaces},
    {kActiveContextBoss, kInvalidClass, kActiveContextInterfaces},
};

static constexpr PluginResources kCoreResources = PluginResources().Classes(kCoreClasses);

// Defines a static record named gAreaResources_Core, which is linked during static initialisation.
HOST_REGISTER_AREA_RESOURCES(Core, kCoreResources);

}  // namespace host
