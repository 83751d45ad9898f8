// Draws the thumbnail of a 4,000 x 3,000 pixel JPEG (two colours with a fine texture over them,
// about as costly to decode as a photograph) into a 64 x 64 thumbnail widget, as the image
// list's rows do. The first draw reads the file and decodes it at the reduced scale the box
// needs (the session's thumbnail cache emptied before each), a redraw draws from the cache. A
// redraw looks at the file's stamp: the file's times, as for a catalogue's photos written before
// the session (the file's times are set a minute back), or, within two seconds of the file's
// last write (when its times cannot tell a later write), a hash of its bytes as well.
// Prints the time per draw of each (the Time column). Run by hand:
// build/<dir>/benchmarks/panels/panels_thumbnail_benchmark

#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/services/pictures/IThumbnailCache.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TestImages.h"
#include "host/ui/drawing/RecordingGraphicsPort.h"
#include "host/ui/drawing/WidgetDrawing.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/ITextControlData.h"
#include "resources/VLID.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <iostream>
#include <string>

namespace {

// Each component of the JPEG's pixels moved by up to this much.
constexpr int32 kTexture = 24;

// A running host with the plug-in, the JPEG file and one thumbnail widget showing it.
class ThumbnailOfLargeJPEG {
public:
    // `writtenBefore`: the file's times set a minute back, as a photo written before the session.
    explicit ThumbnailOfLargeJPEG(bool writtenBefore = true)
        : mFailures(std::cerr),
          mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()).ReportTo(mFailures)),
          mStarted(mHost.Start())
    {
        const std::string path = mHost.PathOf("large.jpg");
        if (!mStarted || !host::WriteTestTwoColourJPEG(path, 4000, 3000, kTexture)) {
            std::cerr << "cannot start the host or write the JPEG file\n";
            return;
        }
        const timespec aMinuteBack[2] = {{std::time(nullptr) - 60, 0},
                                         {std::time(nullptr) - 60, 0}};
        if (writtenBefore && ::utimensat(AT_FDCWD, path.c_str(), aMinuteBack, 0) != 0) {
            std::cerr << "cannot set the JPEG file's times back\n";
            return;
        }
        mHost.Call([&] {
            mWidget = InterfacePtr<IControlView>(
                CreateObject2<IControlView>(GetObjectModelInstance(), kVLImageThumbnailWidgetBoss));
            mViewPort = InterfacePtr<IPMUnknown>(
                CreateObject(GetObjectModelInstance(), kRecordingViewPortBoss));
        });
        if (!mWidget || !mViewPort) {
            std::cerr << "cannot make the thumbnail widget\n";
            return;
        }
        mWidget->Init(WidgetID(1), PMRect(0, 0, 64, 64), RsrcID());
        InterfacePtr<ITextControlData> text(mWidget, UseDefaultIID());
        text->SetString(PMString(path.c_str()), kFalse, kFalse);
    }
    ~ThumbnailOfLargeJPEG()
    {
        mWidget.reset();
        mViewPort.reset();
        mHost.Stop();
    }

    bool IsReady() const { return mWidget && mViewPort; }

    // Empties the session's thumbnail cache: the next draw reads and decodes the file.
    void ForgetThumbnails()
    {
        InterfacePtr<IThumbnailCache> cache(mHost.GetSession()->GetUtilsBoss(), UseDefaultIID());
        cache->GetThumbnails().Clear();
    }

    // One draw; false when it drew no image.
    bool Draw()
    {
        host::RecordingGraphicsPort* port = host::RecordingGraphicsPort::FromViewPort(mViewPort);
        port->Clear();
        mHost.Call([&] { host::DrawWidgetTree(mWidget.get(), mViewPort.get()); });
        return port->GetOperations().size() == 2;
    }

private:
    host::StreamFailureSink mFailures;
    host::TestHost mHost;
    bool mStarted;
    InterfacePtr<IControlView> mWidget;
    InterfacePtr<IPMUnknown> mViewPort;
};

void FirstDrawOfLargeJPEG(benchmark::State& state)
{
    ThumbnailOfLargeJPEG thumbnail;
    if (!thumbnail.IsReady() || !thumbnail.Draw()) {
        state.SkipWithError("the thumbnail draws no image");
        return;
    }
    for (auto _ : state) {
        thumbnail.ForgetThumbnails();
        benchmark::DoNotOptimize(thumbnail.Draw());
    }
}
BENCHMARK(FirstDrawOfLargeJPEG)->Unit(benchmark::kMillisecond);

void RedrawOfLargeJPEG(benchmark::State& state)
{
    ThumbnailOfLargeJPEG thumbnail;
    if (!thumbnail.IsReady() || !thumbnail.Draw()) {
        state.SkipWithError("the thumbnail draws no image");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(thumbnail.Draw());
    }
}
BENCHMARK(RedrawOfLargeJPEG)->Unit(benchmark::kMicrosecond);

// The same right after the file was written: each redraw hashes the file's bytes. A short run,
// so that it stays within the two seconds.
void RedrawOfJustWrittenLargeJPEG(benchmark::State& state)
{
    ThumbnailOfLargeJPEG thumbnail(false);
    if (!thumbnail.IsReady() || !thumbnail.Draw()) {
        state.SkipWithError("the thumbnail draws no image");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(thumbnail.Draw());
    }
}
BENCHMARK(RedrawOfJustWrittenLargeJPEG)->Unit(benchmark::kMillisecond)->MinTime(0.3);

}  // namespace

BENCHMARK_MAIN();
