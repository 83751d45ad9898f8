// A record clicked with the "Images" panel shown: each click selects another record of 40 image
// fields, whose files are looked for in an image folder of 1,000 to 100,000 files. The folder is
// listed once (its modification time an hour old, so the listing is trusted) and each field is
// looked up by name: a click should cost the record's fields, not the folder's size. Prints the
// time per click. Run by hand:
// build/<dir>/benchmarks/panels/panels_image_list_benchmark

#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "config/IvlImageData.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"
#include "host/testkit/PaletteActions.h"
#include "host/ui/widgets/IControlView.h"
#include "layouttools/images/IImageListOptionData.h"
#include "resources/VLID.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kImageFields = 40;
constexpr int kClicks = 100;

// `records` records "R-0" ... with 40 image fields each, naming files "f<n>.jpg" of a folder of
// `files` files (every seventh name is not there).
void WriteImageRecords(std::ostream& out, int records, int files)
{
    out << "<edition version=\"2.1\">\n  <sale-items name=\"Shop\">\n";
    for (int r = 0; r < records; ++r) {
        out << "    <sale-item item-id=\"R-" << r << "\" item-name=\"Record " << r
            << "\" format-ref=\"goods\">\n";
        for (int f = 0; f < kImageFields; ++f) {
            const int n = (r * kImageFields + f) * 37 % files;
            out << "      <property name=\"img" << f << "\" value=\"f" << n
                << (n % 7 == 0 ? "-missing" : "") << ".jpg\"/>\n";
        }
        out << "    </sale-item>\n";
    }
    out << "  </sale-items>\n  <format-def>\n    <form id=\"goods\" name=\"Goods\">\n";
    for (int f = 0; f < kImageFields; ++f) {
        out << "      <field id=\"img" << f << "\" seq=\"" << f + 1 << "\" image=\"true\"/>\n";
    }
    out << "    </form>\n  </format-def>\n</edition>\n";
}

// The image files of the selected record's image record that were found in the folder.
int CountFoundFiles(host::TestHost& host)
{
    InterfacePtr<IvlImageData> images(host.QueryWorkspace(), UseDefaultIID());
    const TF::Record* record =
        images ? host.Call([&] { return images->GetImageRecord(); }) : nullptr;
    int found = 0;
    for (const TF::FieldBase* node :
         record != nullptr ? record->getDescendants() : std::vector<TF::FieldBase*>()) {
        const auto* file = dynamic_cast<const TF::ImageFileField*>(node);
        found += file != nullptr && !file->getFilePath().empty() ? 1 : 0;
    }
    return found;
}

void BM_ImageListRecordClick(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    panelbench::PluginSession session;
    host::TestHost& host = session.Host();
    const std::string folder = host.PathOf("images");
    std::filesystem::create_directories(folder);
    for (int n = 0; n < files; ++n) {
        std::ofstream(folder + "/f" + std::to_string(n) + ".jpg") << "x";
    }
    std::filesystem::last_write_time(folder, std::filesystem::file_time_type::clock::now() -
                                                 std::chrono::hours(1));
    InterfacePtr<IImageListOptionData> options(host.QueryWorkspace(), UseDefaultIID());
    InterfacePtr<IvlDataRecordSetContena> data = session.LoadEdition(
        "images.xml", [files](std::ostream& out) { WriteImageRecords(out, kClicks, files); });
    host::PaletteActions palettes(host);
    if (!options || !data || !palettes.ShowPanel(kImageListPanelWidgetID)) {
        state.SkipWithError("no image list");
        return;
    }
    host.Call([&] {
        options->SetUseDataFolder(kFalse);
        options->SetUseDocumentFolder(kFalse);
        options->SetFolderList({WideString(PMString(folder.c_str()))});
        data->SetFormatName(PMString("Shop"));
    });
    // The first click lists the folder.
    const auto start = std::chrono::steady_clock::now();
    host.Call([&] { data->SetSelectedRecords({PMString("R-0")}); });
    const std::chrono::duration<double, std::milli> first =
        std::chrono::steady_clock::now() - start;
    int click = 1;
    for (auto _ : state) {
        const std::string key = "R-" + std::to_string(click++ % kClicks);
        host.Call([&] { data->SetSelectedRecords({PMString(key.c_str())}); });
    }
    state.counters["files"] = files;
    state.counters["first click ms"] = first.count();
    state.counters["files found"] = CountFoundFiles(host);
}
BENCHMARK(BM_ImageListRecordClick)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kClicks);

}  // namespace

BENCHMARK_MAIN();
