// Applies data fields to 100 selected text frames bound to 10 records (frame i's story holds
// one data field of code "title", bound to record i % 10), through the selection's IvlSuite
// as a panel or menu action does: the field list holds the title of each frame's record in
// frame order, so each element of the one code group takes a value (the titles of records
// R-0 ... R-9 are 20 to 29 characters long, so every frame's text changes). Each run applies
// inside a sequence that is then aborted (not timed), so every run starts from the same
// document. Prints the time per frame and how many frames took their title. Run by hand:
// build/<dir>/benchmarks/binding/binding_apply_data_fields_benchmark

#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "binding/interfaces/IvlSuite.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommandSequence.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"
#include "host/document/text/TextRange.h"
#include "host/selection/ISelectionManager.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 100;
constexpr int kRecords = 10;

std::string RecordPath(int record)
{
    return "//Items/R-" + std::to_string(record) + "/title";
}

// Ten records with a title, one form.
std::string DataFile()
{
    std::string xml = "<edition><sale-items name=\"Items\">";
    for (int r = 0; r < kRecords; ++r) {
        xml += "<sale-item item-id=\"R-" + std::to_string(r) +
               "\" format-ref=\"item\"><property name=\"title\" value=\"Title of record " +
               std::string(static_cast<std::size_t>(r + 1), '*') + "\"/></sale-item>";
    }
    return xml + "</sale-items><format-def><form id=\"item\" name=\"Item\"><field id=\"title\" "
                 "seq=\"1\" name=\"Title\"/></form></format-def></edition>";
}

// A running host with the plug-in, the records as the session's data, and one document of
// 100 selected text frames, each bound to its record's title.
class BoundFrames {
public:
    BoundFrames()
        : mFailures(std::cerr),
          mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()).ReportTo(mFailures)),
          mStarted(mHost.Start())
    {
        const std::string path = mHost.PathOf("records.xml");
        std::ofstream(path, std::ios::binary) << DataFile();
        InterfacePtr<IWorkspace> workspace = mHost.QueryWorkspace();
        InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
        mHost.Call([&] { data->SetDataFile(PMString(path)); });
        host::LayoutBuilder layout(mHost);
        UIDList items(layout.GetDataBase());
        for (int i = 0; i < kFrames; ++i) {
            const PMReal left = 10.0 + (i % 5) * 120.0;
            const PMReal top = 10.0 + (i / 5) * 40.0;
            const UIDRef frame = layout.AddTextFrame(PMRect(left, top, left + 110, top + 30));
            items.Insert(frame.GetUID());
            mFrames.push_back(frame);
            if (host::TextActions::Type(mHost, host::TextActions::StoryOf(frame), 0, "x") !=
                kSuccess) {
                std::cerr << "cannot type into frame " << i << "\n";
            }
            Bind(frame, i % kRecords);
            mFields.push_back(FindField(i % kRecords));
        }
        layout.Finish();
        host::SelectionActions::Select(mHost, items);
    }

    host::TestHost& Host() { return mHost; }
    std::vector<TF::FieldBase*>& Fields() { return mFields; }
    const std::vector<UIDRef>& FrameList() const { return mFrames; }

private:
    TF::FieldBase* FindField(int record)
    {
        return mHost.Call(
            [&] { return FindFieldByPathText(WideString(PMString(RecordPath(record)))); });
    }

    void Bind(const UIDRef& frame, int record)
    {
        const ErrorCode bound = mHost.Call([&] {
            auto* field = dynamic_cast<TF::Field*>(FindField(record));
            InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
            if (field == nullptr || !cmds) {
                return kFailure;
            }
            return cmds->CreateTextElement(
                InDesign::TextRange(host::TextActions::StoryOf(frame), 0, 1), WideString(),
                GetFormatOfField(field), field, nullptr);
        });
        if (bound != kSuccess) {
            std::cerr << "cannot bind a frame to record " << record << "\n";
        }
    }

    host::StreamFailureSink mFailures;
    host::TestHost mHost;
    bool mStarted;
    std::vector<TF::FieldBase*> mFields;
    std::vector<UIDRef> mFrames;
};

BoundFrames& Frames()
{
    static BoundFrames frames;
    return frames;
}

void BM_ApplyDataFields(benchmark::State& state)
{
    BoundFrames& frames = Frames();
    ErrorCode result = kFailure;
    int written = 0;
    for (auto _ : state) {
        frames.Host().Call([&] {
            InterfacePtr<IvlSuite> suite(host::GetActiveSelectionManager(), UseDefaultIID());
            IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
            result = suite ? suite->ApplyDataFields(&frames.Fields(), kTrue) : kFailure;
            state.PauseTiming();
            written = 0;
            for (const UIDRef& frame : frames.FrameList()) {
                const std::string story =
                    host::TextActions::DescribeStory(host::TextActions::StoryOf(frame));
                written += story.find("Title of record") != std::string::npos ? 1 : 0;
            }
            CmdUtils::AbortCommandSequence(sequence);
            state.ResumeTiming();
        });
    }
    state.counters["result"] = result;
    state.counters["written"] = written;
    state.counters["per_frame"] = benchmark::Counter(
        kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ApplyDataFields)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
