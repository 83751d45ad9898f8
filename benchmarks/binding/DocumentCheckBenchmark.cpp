// The difference check of a document over 10,000 bound text elements (100 text frames of 100
// prices each, every second price shown otherwise than the data says) against a catalogue of
// 10,000 records, one price each. Times the document's check as the user runs it (the managed
// data fields collected from the document, then the check run on the session's data) and, on
// the same data, the data engine's own check of the same fields with their texts already made
// (what the check costs without the document side), and prints the time per element of each
// and their ratio, with the share of collecting the fields from the document. Run by hand:
// build/<dir>/benchmarks/binding/binding_document_check_benchmark

#include "binding/differences/DocumentDifferenceCheck.h"
#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/elements/IDManagedDataField.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DifferenceCheckProcess.h"
#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/ManagedDataField.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 100;
constexpr int kPerFrame = 100;
constexpr int kElements = kFrames * kPerFrame;

std::string PriceOf(int record)
{
    return std::to_string(record) + ".50";
}

// What the document shows: the data's price, or for every second record another one.
std::string ShownPriceOf(int record)
{
    return record % 2 == 0 ? PriceOf(record) : std::to_string(record) + ".95";
}

// A managed data field with its texts made once, as the engine's own check gets them.
class MadeField : public TF::ManagedDataField {
public:
    explicit MadeField(const TF::ManagedDataField& from)
        : ManagedDataField("MADE_FIELD"), mTexts{from.getRecordSetName(), from.getRecordKey(),
                                                 from.getRecordLabel(),   from.getFormatRef(),
                                                 from.getSortIndex(),     from.getDataPath(),
                                                 from.getDocumentValue(), from.getContentText(),
                                                 from.getDataLabel(),     from.getDataValue(),
                                                 from.getRecordDate()}
    {}

    std::string getRecordSetName() const override { return mTexts[0]; }
    std::string getRecordKey() const override { return mTexts[1]; }
    std::string getRecordLabel() const override { return mTexts[2]; }
    std::string getFormatRef() const override { return mTexts[3]; }
    std::string getSortIndex() const override { return mTexts[4]; }
    std::string getDataPath() const override { return mTexts[5]; }
    std::string getDocumentValue() const override { return mTexts[6]; }
    std::string getContentText() const override { return mTexts[7]; }
    std::string getDataLabel() const override { return mTexts[8]; }
    std::string getDataValue() const override { return mTexts[9]; }
    std::string getRecordDate() const override { return mTexts[10]; }

private:
    std::string mTexts[11];
};

// The engine's check of the made fields, comparing values byte for byte.
class MadeFieldsCheck : public TF::DifferenceCheckProcess {
public:
    explicit MadeFieldsCheck(std::vector<TF::ManagedDataField*> fields) : mFields(std::move(fields))
    {}
    bool isSameFieldValue(const TF::Field* managed, const TF::Field* data,
                          const std::string& /*loadOption*/) override
    {
        return managed->getValue() == data->getValue();
    }
    std::vector<TF::ManagedDataField*> getManagedFields(const std::string& /*prefix*/) override
    {
        return mFields;
    }

private:
    std::vector<TF::ManagedDataField*> mFields;
};

// A running host with the plug-in, the catalogue as the session's data and the document of
// bound prices in front.
class BoundCatalogue {
public:
    BoundCatalogue()
        : mFailures(std::cerr),
          mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()).ReportTo(mFailures))
    {
        if (!mHost.Start()) {
            std::cerr << "cannot start the host\n";
            return;
        }
        const auto started = std::chrono::steady_clock::now();
        WriteCatalogue();
        InterfacePtr<IWorkspace> workspace = mHost.QueryWorkspace();
        mData = InterfacePtr<IvlDataRecordSetContena>(workspace, UseDefaultIID());
        mHost.Call([&] { mData->SetDataFile(PMString(mHost.PathOf("catalogue.xml"))); });
        host::LayoutBuilder layout(mHost);
        std::vector<UIDRef> frames;
        for (int f = 0; f < kFrames; ++f) {
            const PMReal left = 10.0 + (f % 10) * 520.0;
            const PMReal top = 10.0 + (f / 10) * 1000.0;
            frames.push_back(layout.AddTextFrame(PMRect(left, top, left + 500, top + 980)));
        }
        layout.Finish();
        for (int f = 0; f < kFrames; ++f) {
            BindFrame(frames[f], f * kPerFrame);
        }
        mSetupSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }

    host::TestHost& Host() { return mHost; }
    IvlDataRecordSetContena& Data() { return *mData; }
    double SetupSeconds() const { return mSetupSeconds; }

    // The state the last check recorded for a record's price.
    std::int32_t PriceState(int record)
    {
        return mHost.Call([&] {
            TF::TXPATH path("//Shop/P-" + std::to_string(record) + "/price[1]");
            return mData->GetDataManager()->getState(path, TF::kManagedRecordSetPrefix);
        });
    }

private:
    void WriteCatalogue()
    {
        std::ofstream out(mHost.PathOf("catalogue.xml"));
        out << "<edition update-date=\"2025-02-03\">\n  <sale-items name=\"Shop\">\n";
        for (int r = 0; r < kElements; ++r) {
            out << "    <sale-item item-id=\"P-" << r << "\" item-name=\"Item " << r
                << "\" format-ref=\"goods\" create-date=\"2025-01-10\"><property name=\"price\" "
                << "value=\"" << PriceOf(r) << "\"/></sale-item>\n";
        }
        out << "  </sale-items>\n  <format-def><form id=\"goods\" name=\"Goods\">"
            << "<field id=\"price\" seq=\"1\" name=\"Price\"/></form></format-def>\n</edition>\n";
    }

    // Types the prices of records first .. first + kPerFrame - 1 into the frame's story, one
    // blank between them, and binds each, the last first so that the markers of one element
    // do not move the ranges before it.
    void BindFrame(const UIDRef& frame, int first)
    {
        const UIDRef story = host::TextActions::StoryOf(frame);
        std::string text;
        std::vector<std::pair<int32, int32>> ranges;
        for (int r = first; r < first + kPerFrame; ++r) {
            const std::string shown = ShownPriceOf(r);
            ranges.emplace_back(static_cast<int32>(text.size()), static_cast<int32>(shown.size()));
            text += shown + " ";
        }
        if (host::TextActions::Type(mHost, story, 0, text) != kSuccess) {
            std::cerr << "cannot type the prices\n";
        }
        mHost.Call([&] {
            InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
            for (int i = kPerFrame - 1; i >= 0; --i) {
                auto* field = dynamic_cast<TF::Field*>(FindFieldByPathText(
                    WideString(PMString("//Shop/P-" + std::to_string(first + i) + "/price"))));
                const InDesign::TextRange range(story, ranges[i].first, ranges[i].second);
                if (field == nullptr ||
                    cmds->CreateTextElement(range, WideString(), GetFormatOfField(field), field,
                                            nullptr) != kSuccess) {
                    std::cerr << "cannot bind record " << first + i << "\n";
                }
            }
        });
    }

    host::StreamFailureSink mFailures;
    host::TestHost mHost;
    InterfacePtr<IvlDataRecordSetContena> mData;
    double mSetupSeconds = 0.0;
};

BoundCatalogue& Catalogue()
{
    static BoundCatalogue catalogue;
    return catalogue;
}

bool StatesAreRight(BoundCatalogue& catalogue)
{
    return catalogue.PriceState(0) == TF::kDiffEqual &&
           catalogue.PriceState(1) == TF::kDiffDifferent &&
           catalogue.PriceState(kElements - 1) == TF::kDiffDifferent;
}

void BM_DocumentCheck(benchmark::State& state)
{
    BoundCatalogue& catalogue = Catalogue();
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue.Host().Call([] { return CheckFrontDocument(); }));
    }
    if (!StatesAreRight(catalogue)) {
        state.SkipWithError("the document check recorded unexpected states");
    }
    state.counters["setup_s"] = catalogue.SetupSeconds();
}

// The document side's first part alone: the managed data fields collected from the document.
void BM_CollectFields(benchmark::State& state)
{
    BoundCatalogue& catalogue = Catalogue();
    for (auto _ : state) {
        catalogue.Host().Call([&] {
            VL::ManagedDataFieldsUtils collector;
            benchmark::DoNotOptimize(collector.GetManagedDataFields().size());
        });
    }
}

void BM_EngineCheck(benchmark::State& state)
{
    BoundCatalogue& catalogue = Catalogue();
    std::vector<std::unique_ptr<MadeField>> made;
    std::vector<TF::ManagedDataField*> fields;
    catalogue.Host().Call([&] {
        VL::ManagedDataFieldsUtils collector;
        for (const TF::IDManagedDataField* field : collector.GetManagedDataFields()) {
            made.push_back(std::make_unique<MadeField>(*field));
            fields.push_back(made.back().get());
        }
    });
    for (auto _ : state) {
        MadeFieldsCheck check(fields);
        catalogue.Host().Call([&] { catalogue.Data().RunDataProcess(&check); });
    }
    if (fields.size() != static_cast<std::size_t>(kElements) || !StatesAreRight(catalogue)) {
        state.SkipWithError("the engine check saw other fields or states");
    }
}

BENCHMARK(BM_DocumentCheck)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CollectFields)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EngineCheck)->Unit(benchmark::kMillisecond)->Iterations(5);

// Prints the runs as usual, then the time per element of each check and their ratio.
class PerElementReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                mSeconds[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintSummary() const
    {
        const auto document = mSeconds.find("BM_DocumentCheck/iterations:5");
        const auto collect = mSeconds.find("BM_CollectFields/iterations:5");
        const auto engine = mSeconds.find("BM_EngineCheck/iterations:5");
        if (document == mSeconds.end() || collect == mSeconds.end() || engine == mSeconds.end()) {
            return;
        }
        std::printf("\n%d elements against %d records: document check %.2f us per element "
                    "(collecting the fields %.2f us), engine check %.2f us per element, "
                    "ratio %.1f\n",
                    kElements, kElements, document->second * 1e6 / kElements,
                    collect->second * 1e6 / kElements, engine->second * 1e6 / kElements,
                    document->second / engine->second);
    }

private:
    std::map<std::string, double> mSeconds;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    PerElementReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
