#include "host/core/ids/PictureIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// The picture services: the session's service registry and its record of the wait cursor and
// snapshots; the document utilities and the thumbnail cache on the utils boss.
static constexpr InterfaceEntry kPictureSessionInterfaces[] = {
    {IID_IK2SERVICEREGISTRY, kServiceRegistryFacadeImpl},
    {IID_IPICTURESERVICELOG, kPictureServiceLogImpl},
};
static constexpr InterfaceEntry kPictureUtilsInterfaces[] = {
    {IID_IDOCUMENTUTILS, kDocumentUtilsImpl},
    {IID_ITHUMBNAILCACHE, kThumbnailCacheImpl},
};
static constexpr AddInDefinition kPictureAddIns[] = {
    {kSessionBoss, kPictureSessionInterfaces},
    {kUtilsBoss, kPictureUtilsInterfaces},
};

static constexpr PluginResources kPictureResources = PluginResources().AddIns(kPictureAddIns);

HOST_REGISTER_AREA_RESOURCES(Pictures, kPictureResources);

}  // namespace host
