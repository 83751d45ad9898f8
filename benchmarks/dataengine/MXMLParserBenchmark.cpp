// Parses a generated 50 MB catalogue through XF::MXMLParser and, in the same run, through bare
// expat (no handlers), then prints how many times slower the binding is. Two factories: a
// trivial one whose objects take every child without keeping it (so each object is freed when
// its element ends: the cost of the binding itself), and one whose objects keep every child
// (the whole tree is built, as a real load does).

#include "dataengine/xf/DataObject.h"
#include "dataengine/xf/IDataFactory.h"
#include "dataengine/xf/MXMLParser.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kTargetBytes = 50u * 1024u * 1024u;
constexpr int kFieldsPerRecord = 20;

// Knows every attribute and merges every child, so no child outlives its element.
class KeepNone : public XF::DataObject {
public:
    explicit KeepNone(const std::string& tag) : DataObject(tag) {}
    bool onSetAttribute(const std::string&, const std::string&) override { return true; }
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>&) override { return XF::kChildMerged; }
};

// Adopts every child, so the parse builds the whole tree as a real load does.
class KeepAll : public XF::DataObject {
public:
    explicit KeepAll(const std::string& tag) : DataObject(tag) {}
    bool onSetAttribute(const std::string&, const std::string&) override { return true; }
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override
    {
        mChildren.push_back(std::move(child));
        return XF::kChildAdopted;
    }

private:
    std::vector<std::unique_ptr<XF::DataObject>> mChildren;
};

template <typename Object>
class MakeEvery : public XF::IDataFactory {
public:
    std::unique_ptr<XF::DataObject> create(const std::string& tag) override
    {
        return std::make_unique<Object>(tag);
    }
};

// An edition file of records with twenty fields each, a description with an entity per record.
static const std::string& catalogue()
{
    static const std::string text = [] {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<edition version=\"1.0\">\n<sale-items name=\"Products\">\n";
        xml.reserve(kTargetBytes + 4096);
        for (int record = 1; xml.size() < kTargetBytes; ++record) {
            const std::string id = std::to_string(record);
            xml += "<sale-item item-id=\"ITEM" + id + "\" item-name=\"Item " + id +
                   "\" format-ref=\"product\" sort-index=\"" + id + ",1\">\n";
            xml += "  <description>Item " + id + " in oak &amp; brass</description>\n";
            for (int field = 1; field <= kFieldsPerRecord; ++field) {
                const std::string f = std::to_string(field);
                xml += "  <property name=\"field" + f + "\" index=\"1\" value=\"value " + id + "-" +
                       f + "\"/>\n";
            }
            xml += "</sale-item>\n";
        }
        xml += "</sale-items>\n</edition>\n";
        return xml;
    }();
    return text;
}

void BM_BareExpat(benchmark::State& state)
{
    const std::string& xml = catalogue();
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        const XML_Status status =
            XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE);
        XML_ParserFree(parser);
        if (status != XML_STATUS_OK) {
            state.SkipWithError("expat failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}

template <typename Object>
void BM_MXMLParser(benchmark::State& state)
{
    const std::string& xml = catalogue();
    MakeEvery<Object> factory;
    for (auto _ : state) {
        XF::MXMLParser parser(xml, &factory);
        if (!parser.parse()) {
            state.SkipWithError("MXMLParser failed");
            return;
        }
        std::unique_ptr<XF::DataObject> tree = parser.getDocument();
        state.PauseTiming();  // freeing the tree is not part of the parse
        tree.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}

BENCHMARK(BM_BareExpat)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_TEMPLATE(BM_MXMLParser, KeepNone)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK_TEMPLATE(BM_MXMLParser, KeepAll)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// Remembers the time per iteration of each benchmark while printing as usual.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                mSeconds[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of the benchmark whose name starts with `prefix`, or 0 when it did not run.
    double secondsOf(const std::string& prefix) const
    {
        const auto found = mSeconds.lower_bound(prefix);
        if (found == mSeconds.end() || found->first.compare(0, prefix.size(), prefix) != 0) {
            return 0.0;
        }
        return found->second;
    }

private:
    std::map<std::string, double> mSeconds;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::printf("catalogue: %zu bytes\n", catalogue().size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bare = reporter.secondsOf("BM_BareExpat");
    const struct {
        const char* label;
        double seconds;
    } bound[] = {
        {"trivial factory", reporter.secondsOf("BM_MXMLParser<KeepNone>")},
        {"tree-building factory", reporter.secondsOf("BM_MXMLParser<KeepAll>")},
    };
    for (const auto& row : bound) {
        if (bare > 0.0 && row.seconds > 0.0) {
            std::printf("MXMLParser (%s) / bare expat: %.2f (%.1f ms / %.1f ms)\n", row.label,
                        row.seconds / bare, row.seconds * 1e3, bare * 1e3);
        }
    }
    benchmark::Shutdown();
    return 0;
}
