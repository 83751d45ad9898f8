#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/services/pictures/IThumbnailCache.h"

namespace host {

// The host's IThumbnailCache (kThumbnailCacheImpl on kUtilsBoss), with the default bounds.
class ThumbnailCacheUtils final : public CPMUnknown<IThumbnailCache> {
public:
    explicit ThumbnailCacheUtils(IPMUnknown* boss) : CPMUnknown<IThumbnailCache>(boss) {}

    ThumbnailCache& GetThumbnails() override { return mThumbnails; }

private:
    ThumbnailCache mThumbnails;
};

HOST_REGISTER_IMPLEMENTATION(ThumbnailCacheUtils, kThumbnailCacheImpl);

}  // namespace host
