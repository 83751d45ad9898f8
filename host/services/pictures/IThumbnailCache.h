#pragma once

#include "host/core/ids/PictureIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/services/pictures/ThumbnailCache.h"

// The session's thumbnail cache, on the utils boss: thumbnail views keep the rasters they draw
// there, so that a redraw, or a view made again for the same file (a row scrolled back into
// view), draws without decoding the file. It lives and dies with the session.
class IThumbnailCache : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITHUMBNAILCACHE;

    virtual host::ThumbnailCache& GetThumbnails() = 0;
};
