// Placing records all at once: N records (1,000, 2,000, 4,000 and 8,000 by default), each with a
// title and a price, placed with the record list's place button into one text frame whose story
// holds a title element and a price element bound to the first record, then undone and redone.
// Each size runs in a process of its own, so that its memory is its own; for each it prints the
// processor time of the placing, per record, how much more resident memory the process took at
// its peak during the placing than it held just before it, and the time of the undo and the
// redo.
//
// Run by hand: build/<dir>/benchmarks/panels/panels_place_all_at_once_benchmark [RECORDS...]

#include "bases/vlBaseWidgetObserver.h"
#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"
#include "resources/VLDialogIDs.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

void writeEdition(std::ostream& out, int records)
{
    out << "<edition version=\"2.1\">\n  <sale-items name=\"Shop\">\n";
    for (int i = 1; i <= records; ++i) {
        out << "    <sale-item item-id=\"R-" << i << "\" item-name=\"Record " << i
            << "\" format-ref=\"goods\">\n      <property name=\"title\" value=\"Title " << i
            << "\"/>\n      <property name=\"price\" value=\"" << (i % 500) + 1
            << ".00\"/>\n    </sale-item>\n";
    }
    out << "  </sale-items>\n  <format-def>\n    <form id=\"goods\" name=\"Goods\">\n"
           "      <field id=\"title\" seq=\"1\" name=\"Title\"/>\n"
           "      <field id=\"price\" seq=\"2\" name=\"Price\"/>\n    </form>\n"
           "  </format-def>\n</edition>\n";
}

// Binds [start, start + length) of the story to a field of the first record.
bool bindText(host::TestHost& host, const UIDRef& story, int32 start, int32 length,
              const char* path)
{
    return host.Call([&] {
        auto* field = dynamic_cast<TF::Field*>(FindFieldByPathText(WideString(PMString(path))));
        InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
        XMLReference made;
        return field != nullptr && cmds &&
               cmds->CreateTextElement(InDesign::TextRange(story, start, length), WideString(),
                                       GetFormatOfField(field), field, &made) == kSuccess;
    });
}

int32 storyLength(const UIDRef& story)
{
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    return model ? model->TotalLength() : 0;
}

// Places `records` records all at once and prints what it cost; 0 when it ran.
int runPlacing(int records)
{
    panelbench::PluginSession session;
    host::TestHost& host = session.Host();
    InterfacePtr<IvlDataRecordSetContena> data = session.LoadEdition(
        "records.xml", [records](std::ostream& out) { writeEdition(out, records); });
    if (!data || !data->GetDataManager()) {
        std::cerr << "no data\n";
        return 1;
    }
    std::vector<PMString> keys;
    for (int i = 1; i <= records; ++i) {
        keys.emplace_back(("R-" + std::to_string(i)).c_str());
    }
    host::LayoutBuilder layout(host);
    const UIDRef frame = layout.AddTextFrame(PMRect(20, 20, 220, 120));
    layout.Finish();
    const UIDRef story = host::TextActions::StoryOf(frame);
    if (host::TextActions::Type(host, story, 0, "Title Price") != kSuccess ||
        !bindText(host, story, 0, 5, "//Shop/R-1/title") ||
        !bindText(host, story, 7, 5, "//Shop/R-1/price")) {
        std::cerr << "the frame was not bound\n";
        return 1;
    }
    host.Call([&] { data->SetSelectedRecords(keys); });
    host::SelectionActions::Select(host, UIDList(frame));
    IDataBase* db = ::GetDataBase(host.GetFrontDocument());
    const int32 lengthBefore = storyLength(story);

    bool confirmed = false;
    host.Expect(kVLOffsetOptionDialogRsrcID, [&confirmed](host::DialogRobot& dialog) {
        confirmed = dialog.Click(kVLPlaceAllAtOnceWidgetID) && dialog.Ok() == WidgetID();
    });
    const bool peakReset = panelbench::ResetPeakMemory();
    const double heldBefore = panelbench::StatusMegabytes("VmRSS");
    const double start = panelbench::CpuSeconds();
    host.Call([] { CvlBaseWidgetObserver::DoAction(kVLPlaceRecordsActionID); });
    const double placing = panelbench::CpuSeconds() - start;
    const double peak = panelbench::StatusMegabytes("VmHWM");
    const int32 lengthAfter = storyLength(story);
    if (!confirmed || lengthAfter <= lengthBefore) {
        std::cerr << "nothing was placed\n";
        return 1;
    }
    const double undoStart = panelbench::CpuSeconds();
    const bool undone = host.Undo(db);
    const double undo = panelbench::CpuSeconds() - undoStart;
    const bool undoRestored = storyLength(story) == lengthBefore;
    const double redoStart = panelbench::CpuSeconds();
    const bool redone = host.Redo(db);
    const double redo = panelbench::CpuSeconds() - redoStart;
    if (!undone || !redone || !undoRestored || storyLength(story) != lengthAfter) {
        std::cerr << "undo or redo did not restore the story\n";
        return 1;
    }
    std::printf("%6d records  placing %8.1f ms  %6.2f us/record  +%.0f MB at the peak%s  "
                "undo %.1f ms  redo %.1f ms\n",
                records, placing * 1e3, placing / records * 1e6, peak - heldBefore,
                peakReset ? "" : " (peak not reset: process peak)", undo * 1e3, redo * 1e3);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    return panelbench::RunEachSizeInItsOwnProcess(argc, argv, {1000, 2000, 4000, 8000}, runPlacing);
}
