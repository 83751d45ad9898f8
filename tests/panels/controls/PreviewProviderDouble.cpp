/*
 * Builds a test plug-in with two import-preview provider classes that differ only in their judge:
 * one answers kCannotRead, the other kCanRead. Both share a service provider that declares the
 * import-preview service, and a drawer that fills the image's top-left quarter with red. Each
 * judge call and each draw call appends a line to gPreviewProviderLog naming the stream's first
 * four bytes, so a test can check which providers were asked and in what order.
 * GetPreviewProviderDoublePlugIn hands the statically built plug-in to a host.
 */
#include "tests/panels/controls/PreviewProviderDouble.h"

#include "host/core/CPMUnknown.h"
#include "host/core/ClassDefinition.h"
#include "host/core/IPMStream.h"
#include "host/core/PlugIn.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/services/CServiceProvider.h"
#include "host/services/pictures/IImportPreview.h"
#include "host/ui/drawing/ImageRecord.h"

#include <sstream>

std::vector<std::string> gPreviewProviderLog;

// Every plug-in, class and implementation ID below is this prefix plus a small offset.
static constexpr uint32 kPreviewDoublePrefix = 0x6B0000;
static constexpr PluginID kPreviewDoublePluginID{kPreviewDoublePrefix};
static constexpr ClassID kRefusingProviderBoss{kPreviewDoublePrefix + 0x01};
static constexpr ClassID kDrawingProviderBoss{kPreviewDoublePrefix + 0x02};
static constexpr ImplementationID kPreviewServiceImpl{kPreviewDoublePrefix + 0x01};
static constexpr ImplementationID kRefusingJudgeImpl{kPreviewDoublePrefix + 0x02};
static constexpr ImplementationID kDrawingJudgeImpl{kPreviewDoublePrefix + 0x03};
static constexpr ImplementationID kSquareDrawerImpl{kPreviewDoublePrefix + 0x04};

static FactoryList gPreviewDoubleFactoryList;

// The stream's next four bytes as text.
static std::string firstBytes(IPMStream* stream)
{
    // Zeroed first; the returned text always has exactly four characters, zero bytes included.
    uchar bytes[4] = {};
    stream->XferByte(bytes, sizeof bytes);
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

namespace {

class PreviewService final : public CServiceProvider {
public:
    explicit PreviewService(IPMUnknown* boss) : CServiceProvider(boss) {}
    ServiceID GetServiceID() override { return kImportPreviewService; }
};

// One template serves both judges: its argument fixes both the answer and the word that is logged.
template <IImportPreview::ImportAbility kAnswer>
class Judge final : public CPMUnknown<IImportPreview> {
public:
    explicit Judge(IPMUnknown* boss) : CPMUnknown<IImportPreview>(boss) {}

    ImportAbility CanReadStream(IPMStream* stream) override
    {
        const char* name = kAnswer == kCanRead ? "drawing" : "refusing";
        gPreviewProviderLog.push_back(std::string("judge ") + name + " " + firstBytes(stream));
        return kAnswer;
    }
};
using RefusingJudge = Judge<IImportPreview::kCannotRead>;
using DrawingJudge = Judge<IImportPreview::kCanRead>;

class SquareDrawer final : public CPMUnknown<IPreviewDrawer> {
public:
    explicit SquareDrawer(IPMUnknown* boss) : CPMUnknown<IPreviewDrawer>(boss) {}

    ErrorCode DrawPreview(ImageRecord& image, int32 width, int32 height, IPMStream* stream,
                          int32 options) override
    {
        std::ostringstream entry;
        entry << "draw " << width << " " << height << " " << firstBytes(stream) << " options "
              << options;
        gPreviewProviderLog.push_back(entry.str());
        // Covers half of each side, rounded down: a 100 × 50 image gets 50 × 25 red pixels, three
        // bytes each, with rows mRowBytes apart; the other pixels are left as they were.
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

} // namespace

VL_REGISTER_IMPLEMENTATION(gPreviewDoubleFactoryList, PreviewService, kPreviewServiceImpl);
VL_REGISTER_IMPLEMENTATION(gPreviewDoubleFactoryList, RefusingJudge, kRefusingJudgeImpl);
VL_REGISTER_IMPLEMENTATION(gPreviewDoubleFactoryList, DrawingJudge, kDrawingJudgeImpl);
VL_REGISTER_IMPLEMENTATION(gPreviewDoubleFactoryList, SquareDrawer, kSquareDrawerImpl);

// The two tables differ only in their IImportPreview entry, so a single drawer serves both
// classes.
static constexpr InterfaceEntry kRefusingInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kPreviewServiceImpl},
    {IID_IIMPORTPREVIEW, kRefusingJudgeImpl},
    {IID_IPREVIEWDRAWER, kSquareDrawerImpl},
};
static constexpr InterfaceEntry kDrawingInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kPreviewServiceImpl},
    {IID_IIMPORTPREVIEW, kDrawingJudgeImpl},
    {IID_IPREVIEWDRAWER, kSquareDrawerImpl},
};
static constexpr ClassDefinition kClasses[] = {
    {kRefusingProviderBoss, kInvalidClass, kRefusingInterfaces},
    {kDrawingProviderBoss, kInvalidClass, kDrawingInterfaces},
};
static constexpr PluginResources kResources = PluginResources().Classes(kClasses);

// Built from the factory list that the registrations above fill; GetPreviewProviderDoublePlugIn
// returns its address.
static PlugIn sPlugIn(kPreviewDoublePluginID, gPreviewDoubleFactoryList, kResources, nullptr);

const PlugIn* GetPreviewProviderDoublePlugIn()
{
    return &sPlugIn;
}
