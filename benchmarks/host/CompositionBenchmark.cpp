// Composes a story of 10,000 characters threaded through 20 text frames (200 x 300 pt each,
// about 500 characters per frame at 12 pt), as the overset loops of the plug-in ask for it
// again and again: the whole story at once, and the overset test of the last frame (the text
// start and span of each of its columns, each a fresh composition). Run by hand:
// build/<dir>/benchmarks/host/host_composition_benchmark

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/composition/ITextColumn.h"
#include "host/document/text/composition/StoryComposition.h"
#include "host/testkit/CompositionActions.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 20;
constexpr int kCharacters = 10000;

// A running host with one document holding the threaded frames and their story.
class ThreadedStory {
public:
    ThreadedStory()
        : mFailures(std::cerr),
          mHost(host::TestHostOptions().ReportTo(mFailures)),
          mStarted(mHost.Start())
    {
        host::LayoutBuilder layout(mHost);
        layout.AddSpread(kFrames);
        for (int i = 0; i < kFrames; ++i) {
            const PMReal left = 612.0 * i + 36.0;
            mFrames.push_back(layout.OnSpread(1).AddTextFrame(PMRect(left, 900, left + 200, 1200)));
        }
        layout.Finish();
        for (int i = 1; i < kFrames; ++i) {
            if (host::CompositionActions::Link(mHost, mFrames[i - 1], mFrames[i]) != kSuccess) {
                std::cerr << "cannot link frame " << i << "\n";
            }
        }
        std::string text;
        static const char* const kWords[] = {"chair ", "beech ",   "oak ",    "table ", "woven ",
                                             "seat ",  "natural ", "smoked ", "black "};
        for (int i = 0; static_cast<int>(text.size()) < kCharacters; ++i) {
            text += kWords[i % 9];
        }
        text.resize(kCharacters);
        mStory = host::TextActions::StoryOf(mFrames.front());
        if (host::TextActions::Type(mHost, mStory, 0, text) != kSuccess) {
            std::cerr << "cannot type the text\n";
        }
    }

    InterfacePtr<ITextModel> Model() const
    {
        return InterfacePtr<ITextModel>(mStory, UseDefaultIID());
    }
    const UIDRef& LastFrame() const { return mFrames.back(); }

private:
    host::StreamFailureSink mFailures;
    host::TestHost mHost;
    bool mStarted;
    std::vector<UIDRef> mFrames;
    UIDRef mStory;
};

ThreadedStory& Story()
{
    static ThreadedStory story;
    return story;
}

void BM_ComposeStory(benchmark::State& state)
{
    InterfacePtr<ITextModel> model = Story().Model();
    bool overset = true;
    for (auto _ : state) {
        const host::StoryComposition composition = host::ComposeStory(model.get());
        overset = composition.mComposition.mOverset;
        benchmark::DoNotOptimize(composition.mComposition.mLines.data());
    }
    state.counters["overset"] = overset ? 1 : 0;
}

void BM_OversetTestOfLastFrame(benchmark::State& state)
{
    InterfacePtr<IHierarchy> frame(Story().LastFrame(), UseDefaultIID());
    InterfacePtr<IHierarchy> multiColumn(frame->QueryChild(0));
    int32 end = 0;
    for (auto _ : state) {
        for (int32 i = 0; i < multiColumn->GetChildCount(); ++i) {
            InterfacePtr<IHierarchy> child(multiColumn->QueryChild(i));
            InterfacePtr<ITextColumn> column(child, UseDefaultIID());
            end = column->GetTextStart() + column->GetTextSpan();
        }
        benchmark::DoNotOptimize(end);
    }
    state.counters["end"] = end;
}

}  // namespace

BENCHMARK(BM_ComposeStory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OversetTestOfLastFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
