// Resolves the overset text of 200 text frames (100 x 30 pt, 37 to 52 characters at 12 pt, so
// 3 or 4 lines where 2 fit), each with the same three overset options: horizontal scale down to
// 70 % in 5 % steps, point size down to 9 pt in 0.5 pt steps, tracking down to -50/1000 em in
// 10/1000 steps. Every frame needs the first option and most need the second or the third.
// Each run resolves all 200 frames inside one sequence that is then aborted (not timed), so
// every run starts from the same overset frames. Prints the time per frame. Run by hand:
// build/<dir>/benchmarks/binding/binding_overset_benchmark

#include "binding/frames/FrameFitting.h"
#include "binding/frames/FrameOverset.h"
#include "binding/interfaces/IvlTmplFmtDefCmds.h"
#include "binding/interfaces/VLOversetOptionItem.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommandSequence.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 200;

// A running host with the plug-in and one document holding the overset frames.
class OversetFrames {
public:
    OversetFrames()
        : mFailures(std::cerr),
          mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()).ReportTo(mFailures)),
          mStarted(mHost.Start())
    {
        host::LayoutBuilder layout(mHost);
        for (int i = 0; i < kFrames; ++i) {
            const PMReal left = 10.0 + (i % 5) * 120.0;
            const PMReal top = 10.0 + (i / 5) * 40.0;
            mFrames.push_back(layout.AddTextFrame(PMRect(left, top, left + 100, top + 30)));
        }
        for (int i = 0; i < kFrames; ++i) {
            const std::string text(37 + (i % 4) * 5, 'x');
            if (host::TextActions::Type(mHost, host::TextActions::StoryOf(mFrames[i]), 0, text) !=
                kSuccess) {
                std::cerr << "cannot type into frame " << i << "\n";
            }
            AddOption(mFrames[i], 1, 70, 5);
            AddOption(mFrames[i], 0, 9, 0.5);
            AddOption(mFrames[i], 4, -50, 10);
        }
        layout.Finish();
    }

    host::TestHost& Host() { return mHost; }
    const std::vector<UIDRef>& Frames() const { return mFrames; }

private:
    void AddOption(const UIDRef& frame, int32 kind, PMReal limit, PMReal step)
    {
        const ErrorCode added = mHost.Call([&] {
            InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
            return cmds ? cmds->AddOversetOptionItem(
                              frame, VLOversetOptionItem(kind, limit, step, kFalse,
                                                         WideString(PMString("option"))))
                        : kFailure;
        });
        if (added != kSuccess) {
            std::cerr << "cannot add an overset option\n";
        }
    }

    host::StreamFailureSink mFailures;
    host::TestHost mHost;
    bool mStarted;
    std::vector<UIDRef> mFrames;
};

OversetFrames& Frames()
{
    static OversetFrames frames;
    return frames;
}

void BM_ResolveOverset(benchmark::State& state)
{
    OversetFrames& frames = Frames();
    int fitting = 0;
    for (auto _ : state) {
        frames.Host().Call([&] {
            IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
            for (const UIDRef& frame : frames.Frames()) {
                benchmark::DoNotOptimize(VL::ResolveOverset(frame));
            }
            state.PauseTiming();
            fitting = 0;
            for (const UIDRef& frame : frames.Frames()) {
                fitting += VL::IsFrameOverset(frame) == kFalse ? 1 : 0;
            }
            CmdUtils::AbortCommandSequence(sequence);
            state.ResumeTiming();
        });
    }
    state.counters["fitting"] = fitting;
    state.counters["per_frame"] = benchmark::Counter(
        kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ResolveOverset)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
