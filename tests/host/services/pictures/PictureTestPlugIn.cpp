/*
 * Builds a plug-in linked into the tests with two classes; each offers a service provider for the
 * import-preview service, an IImportPreview judge and an IPreviewDrawer. The two classes differ
 * only in the judge, which gives one fixed ImportAbility for every stream. Judge and drawer both
 * append a line with the stream's first four bytes to gPictureTestLog, so a test can read which
 * providers were asked and in what order. The implementations go into gPictureTestFactoryList, the
 * class definitions map interface IDs onto them, and the static PlugIn binds both under
 * kPictureTestPluginID for GetPictureTestPlugIn to return.
 */
#include "tests/host/services/pictures/PictureTestPlugIn.h"

#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/services/CServiceProvider.h"
#include "host/core/session/ISession.h"
#include "host/core/streams/IPMStream.h"
#include "host/services/pictures/IImportPreview.h"
#include "host/services/pictures/IPictureServiceLog.h"
#include "host/ui/drawing/ImageRecord.h"

#include <sstream>

// Shared by every judge and drawer of both classes and only ever appended to here, so a test that
// reads it needs to clear it first.
std::vector<std::string> gPictureTestLog;

// The same list is given to the registration lines below and to sPictureTestPlugIn, which ties the
// implementations to the plug-in.
static FactoryList gPictureTestFactoryList;

namespace {

// Numbered 0x01 to 0x04 above the prefix; the class IDs in the header use the same numbers but are
// of another ID type.
constexpr ImplementationID kPreviewProviderImpl{kPictureTestPrefix + 0x01};
constexpr ImplementationID kRefusingPreviewImpl{kPictureTestPrefix + 0x02};
constexpr ImplementationID kDrawingPreviewImpl{kPictureTestPrefix + 0x03};
constexpr ImplementationID kPreviewDrawerImpl{kPictureTestPrefix + 0x04};

// The stream's next four bytes as text ("%PDF").
std::string FirstBytes(IPMStream* stream)
{
    // Zero-filled first, so any byte the read does not fill shows as a NUL in the text.
    uchar bytes[4] = {};
    stream->XferByte(bytes, sizeof bytes);
    // Always four characters, NULs included, so a log line keeps its shape whatever the stream
    // holds.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Only tells the service registry which service this class provides: the import-preview service.
class PreviewProvider final : public CServiceProvider {
public:
    explicit PreviewProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    ServiceID GetServiceID() override { return kImportPreviewService; }
};

// Judges every stream the same: kCannotRead ("refusing") or kCanRead ("drawing").
template <IImportPreview::ImportAbility kAnswer>
class JudgingPreview final : public CPMUnknown<IImportPreview> {
public:
    explicit JudgingPreview(IPMUnknown* boss) : CPMUnknown<IImportPreview>(boss) {}

    // Logs, for example, "judge refusing %PDF" and returns kAnswer whatever the bytes were.
    ImportAbility CanReadStream(IPMStream* stream) override
    {
        const char* name = kAnswer == kCanRead ? "drawing" : "refusing";
        gPictureTestLog.push_back(std::string("judge ") + name + " " + FirstBytes(stream));
        return kAnswer;
    }
};
using RefusingPreview = JudgingPreview<IImportPreview::kCannotRead>;
using DrawingPreview = JudgingPreview<IImportPreview::kCanRead>;

class PreviewDrawer final : public CPMUnknown<IPreviewDrawer> {
public:
    explicit PreviewDrawer(IPMUnknown* boss) : CPMUnknown<IPreviewDrawer>(boss) {}

    ErrorCode DrawPreview(ImageRecord& image, int32 width, int32 height, IPMStream* stream,
                          int32 options) override
    {
        // The session's picture-service log is asked whether the wait cursor is up while drawing;
        // with no log the entry says "wait 0".
        InterfacePtr<IPictureServiceLog> log(GetExecutionContextSession(), UseDefaultIID());
        std::ostringstream entry;
        entry << "draw " << width << " " << height << " " << FirstBytes(stream) << " options "
              << options << " wait " << (log && log->IsWaitCursorShown() ? 1 : 0);
        gPictureTestLog.push_back(entry.str());
        // Paints the top-left quarter red, 3 bytes a pixel; rows start at multiples of mRowBytes,
        // so row padding is kept. With width 5 and height 4, integer halving gives rows 0 to 1 and
        // columns 0 to 1.
        for (int32 y = 0; y < height / 2; ++y) {
            uchar* row = image.mPixels + static_cast<std::size_t>(y) * image.mRowBytes;
            for (int32 x = 0; x < width / 2; ++x) {
                row[x * 3] = 255;
                row[x * 3 + 1] = 0;
                row[x * 3 + 2] = 0;
            }
        }
        return kSuccess;
    }
};

}  // namespace

VL_REGISTER_IMPLEMENTATION(gPictureTestFactoryList, PreviewProvider, kPreviewProviderImpl);
VL_REGISTER_IMPLEMENTATION(gPictureTestFactoryList, RefusingPreview, kRefusingPreviewImpl);
VL_REGISTER_IMPLEMENTATION(gPictureTestFactoryList, DrawingPreview, kDrawingPreviewImpl);
VL_REGISTER_IMPLEMENTATION(gPictureTestFactoryList, PreviewDrawer, kPreviewDrawerImpl);

// The two tables differ only in which judge answers IID_IIMPORTPREVIEW; the provider and drawer
// are shared.
static constexpr InterfaceEntry kRefusingInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kPreviewProviderImpl},
    {IID_IIMPORTPREVIEW, kRefusingPreviewImpl},
    {IID_IPREVIEWDRAWER, kPreviewDrawerImpl},
};
static constexpr InterfaceEntry kDrawingInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kPreviewProviderImpl},
    {IID_IIMPORTPREVIEW, kDrawingPreviewImpl},
    {IID_IPREVIEWDRAWER, kPreviewDrawerImpl},
};
// Refusing class first, then drawing; neither has a parent class.
static constexpr ClassDefinition kPictureTestPlugInClasses[] = {
    {kRefusingPreviewBoss, kInvalidClass, kRefusingInterfaces},
    {kDrawingPreviewBoss, kInvalidClass, kDrawingInterfaces},
};
static constexpr PluginResources kPictureTestPlugInResources =
    PluginResources().Classes(kPictureTestPlugInClasses);

static PlugIn sPictureTestPlugIn(kPictureTestPluginID, gPictureTestFactoryList,
                                 kPictureTestPlugInResources, nullptr);

// Returns the address of a static object, so the pointer stays valid for the whole run.
const PlugIn* GetPictureTestPlugIn()
{
    return &sPictureTestPlugIn;
}
