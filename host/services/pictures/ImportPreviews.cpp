/*
 * Finds the first registered import-preview provider that accepts a file's stream and lets it draw
 * into a grey-filled raster. The size is checked first; the stream is then opened once and rewound
 * before each provider's question and again before drawing.
 */
#include "host/services/pictures/ImportPreviews.h"

#include "host/core/files/IDFile.h"
#include "host/core/files/StreamUtil.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/IK2ServiceProvider.h"
#include "host/core/services/IK2ServiceRegistry.h"
#include "host/core/session/ISession.h"
#include "host/services/pictures/DecodedImage.h"
#include "host/services/pictures/IImportPreview.h"
#include "host/services/pictures/WaitCursor.h"

namespace host {

ErrorCode DrawImportPreview(const IDFile& file, int32 width, int32 height, uchar grey,
                            RGBRaster& preview, std::string& error)
{
    preview = RGBRaster();
    // Negative sides are clamped to 0 before the cast, which would otherwise wrap to a huge value;
    // the size check then refuses the zero.
    if (!IsDecodableImageSize(static_cast<uint64>(width < 0 ? 0 : width),
                              static_cast<uint64>(height < 0 ? 0 : height))) {
        error = "cannot make a preview of " + std::to_string(width) + " x " +
                std::to_string(height) + " pixels";
        return kFailure;
    }
    std::unique_ptr<IPMReadStream> stream = StreamUtil::CreateFileStreamRead(file);
    if (!stream) {
        error = "\"" + file.GetPOSIXPath() + "\": cannot open the file";
        return kFailure;
    }
    InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), UseDefaultIID());
    const int32 count = registry ? registry->GetServiceProviderCount(kImportPreviewService) : 0;
    for (int32 i = 0; i < count; ++i) {
        InterfacePtr<IK2ServiceProvider> provider(
            registry->QueryNthServiceProvider(kImportPreviewService, i));
        InterfacePtr<IImportPreview> judge(provider, UseDefaultIID());
        InterfacePtr<IPreviewDrawer> drawer(provider, UseDefaultIID());
        // A provider's question may move the stream, hence the second seek before drawing; a
        // provider that lacks either interface, or whose seek fails, is skipped rather than
        // treated as an error.
        if (!judge || !drawer || stream->Seek(0, IPMReadStream::kSeekFromStart) != kSuccess ||
            judge->CanReadStream(stream.get()) != IImportPreview::kCanRead ||
            stream->Seek(0, IPMReadStream::kSeekFromStart) != kSuccess) {
            continue;
        }
        preview.mWidth = width;
        preview.mHeight = height;
        // RowBytes() gives the row stride, so the buffer holds stride × height bytes, all set to
        // grey.
        preview.mPixels.assign(static_cast<std::size_t>(preview.RowBytes()) * height, grey);
        ImageRecord record = preview.GetImageRecord();
        WaitCursor waiting;
        static_cast<void>(drawer->DrawPreview(record, width, height, stream.get(), 1));
        return kSuccess;
    }
    // Also reached when there is no registry, since count is then 0.
    error = "\"" + file.GetPOSIXPath() + "\": no import-preview provider can read the file";
    return kFailure;
}

}  // namespace host
