#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/PictureIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IPMStream;
struct ImageRecord;

// The two interfaces of an import-preview provider: a boss that offers kImportPreviewService
// (IK2ServiceProvider) and draws previews of files it can read. The host has none of its own:
// previews of EPS, PDF, PSD, AI and template files exist only where a plug-in (or a test)
// registers a provider.

// Whether the provider can read a stream (0x7301). It may read the stream; the caller sets it
// back to its start before it hands it to anyone else.
class IImportPreview : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IIMPORTPREVIEW;

    enum ImportAbility : int32 {
        kCannotRead = 0,
        // Maybe, with losses: callers that want a preview treat it as kCannotRead.
        kMightRead = 1,
        kCanRead = 2,
    };

    virtual ImportAbility CanReadStream(IPMStream* stream) = 0;
};

// Draws a preview (0x730E): into `image` (24-bit RGB, kRGB24PixelFormat, at least `width` ×
// `height` pixels, filled by the caller with its background grey), from `stream` at its start.
// `options` is 1 from the plug-in's previews. Answers kFailure when it drew nothing.
class IPreviewDrawer : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPREVIEWDRAWER;

    [[nodiscard]] virtual ErrorCode DrawPreview(ImageRecord& image, int32 width, int32 height,
                                                IPMStream* stream, int32 options) = 0;
};
