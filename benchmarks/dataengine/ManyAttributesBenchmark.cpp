// Parses one element of 20,000, 40,000 and 160,000 attributes through XF::MXMLParser into a
// data object that knows every attribute and keeps none in a member, so each one is stored in
// the object's attribute list; "time/attribute" is the CPU time per attribute, which stays flat
// when storing is linear in the attributes. Run by hand:
// build/<dir>/benchmarks/dataengine/dataengine_attributes_benchmark

#include "dataengine/xf/DataObject.h"
#include "dataengine/xf/IDataFactory.h"
#include "dataengine/xf/MXMLParser.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <memory>
#include <string>

namespace {

// Knows every attribute, so the parse stores each one and traces none; takes no child.
class KnowsEveryAttribute : public XF::DataObject {
public:
    explicit KnowsEveryAttribute(const std::string& tag) : DataObject(tag) {}
    bool onSetAttribute(const std::string&, const std::string&) override { return true; }
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>&) override { return XF::kChildMerged; }
};

class MakeKnowing : public XF::IDataFactory {
public:
    std::unique_ptr<XF::DataObject> create(const std::string& tag) override
    {
        return std::make_unique<KnowsEveryAttribute>(tag);
    }
};

// One "sale-item" element whose attributes are named in no order of their own ("a7919",
// "a15838", ...), so a sorted list is filled out of order.
std::string elementOf(int attributes)
{
    std::string xml = "<sale-item";
    for (int i = 0; i < attributes; ++i) {
        const std::string number = std::to_string((static_cast<long long>(i) * 7919) % attributes);
        xml += " a" + number + "=\"v" + number + "\"";
    }
    return xml + "/>";
}

void BM_ElementOfManyAttributes(benchmark::State& state)
{
    const int attributes = static_cast<int>(state.range(0));
    const std::string xml = elementOf(attributes);
    MakeKnowing factory;
    for (auto _ : state) {
        XF::MXMLParser parser(xml, &factory);
        if (!parser.parse()) {
            state.SkipWithError("the element did not parse");
            return;
        }
        std::unique_ptr<XF::DataObject> element = parser.getDocument();
        state.PauseTiming();  // freeing the element is not part of the parse
        element.reset();
        state.ResumeTiming();
    }
    state.counters["time/attribute"] = benchmark::Counter(
        static_cast<double>(attributes),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ElementOfManyAttributes)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(160000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The same element read by expat alone, with a start handler that does nothing (without one,
// expat does not gather the attributes): what the binding adds is the difference.
void BM_ElementOfManyAttributesBareExpat(benchmark::State& state)
{
    const int attributes = static_cast<int>(state.range(0));
    const std::string xml = elementOf(attributes);
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetStartElementHandler(parser, [](void*, const XML_Char*, const XML_Char**) {});
        const XML_Status status =
            XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE);
        XML_ParserFree(parser);
        if (status != XML_STATUS_OK) {
            state.SkipWithError("expat failed");
            return;
        }
    }
    state.counters["time/attribute"] = benchmark::Counter(
        static_cast<double>(attributes),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ElementOfManyAttributesBareExpat)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(160000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
