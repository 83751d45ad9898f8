#pragma once

// The user's path over a placed document, shared by the benchmarks of panels_placed_document_
// benchmark: an edition of records of two fields (title and price) loaded, and a front document
// where the records were placed in a grid through the record list's place button, or an empty
// front document, with the record list shown; and the CPU time of an action.

#include "bases/vlBaseWidgetObserver.h"
#include "benchmarks/panels/PluginSessionBenchmark.h"
#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TextActions.h"
#include "host/testkit/TreeRobot.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "panels/records/IDataRcLstPanel.h"
#include "resources/VLActions.h"
#include "resources/VLDialogIDs.h"
#include "resources/VLID.h"
#include "resources/VLPanelIDs.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace placedbench {

constexpr int kRowsClicked = 10;
// An action is repeated up to its count, or until this much time went by (the slow ones).
constexpr double kBudgetMicroseconds = 5e6;

// The process's CPU time in microseconds: what a busy machine disturbs least.
inline double CpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Microseconds of CPU time a call of `action` took.
template <class Action>
double MicrosecondsOf(Action&& action)
{
    const double start = CpuMicroseconds();
    action();
    return CpuMicroseconds() - start;
}

// Microseconds a call of `action(i)` took, for i = 0 ... up to `count` - 1 or the budget.
template <class Action>
double MicrosecondsEach(int count, Action&& action)
{
    double spent = 0;
    int done = 0;
    while (done < count && spent < kBudgetMicroseconds) {
        spent += MicrosecondsOf([&] { action(done); });
        ++done;
    }
    return done > 0 ? spent / done : 0;
}

// `records` records "R-1" ... of the record set "Shop", each with a title and a price, and
// with `fields` above two, the fields "field-3" ... up to that many. With `changedEvery` above
// 0, the price of every record whose number it divides is one more (a later edition).
inline void WriteRecords(std::ostream& out, int records, int fields = 2, int changedEvery = 0)
{
    out << "<edition version=\"2.1\">\n  <sale-items name=\"Shop\">\n";
    for (int i = 1; i <= records; ++i) {
        out << "    <sale-item item-id=\"R-" << i << "\" item-name=\"Record " << i
            << "\" format-ref=\"goods\">\n      <property name=\"title\" value=\"Title " << i
            << "\"/>\n      <property name=\"price\" value=\""
            << i % 97 + (changedEvery > 0 && i % changedEvery == 0 ? 1 : 0) << ".50\"/>\n";
        for (int f = 3; f <= fields; ++f) {
            out << "      <property name=\"field-" << f << "\" value=\"Value " << f << "-" << i
                << "\"/>\n";
        }
        out << "    </sale-item>\n";
    }
    out << "  </sale-items>\n  <format-def>\n    <form id=\"goods\" name=\"Goods\">\n"
           "      <field id=\"title\" seq=\"1\" name=\"Title\"/>\n"
           "      <field id=\"price\" seq=\"2\" name=\"Price\"/>\n";
    for (int f = 3; f <= fields; ++f) {
        out << "      <field id=\"field-" << f << "\" seq=\"" << f << "\" name=\"Field " << f
            << "\"/>\n";
    }
    out << "    </form>\n  </format-def>\n</edition>\n";
}

// The host with the plug-in, the edition loaded and a front document, placed or empty.
class PlacedDocument {
public:
    // `fields` as WriteRecords reads it.
    PlacedDocument(int records, int placed, int fields = 2) : mPalettes(mHost)
    {
        mData = mSession.LoadEdition("records.xml", [records, fields](std::ostream& out) {
            WriteRecords(out, records, fields);
        });
        mLayout = std::make_unique<host::LayoutBuilder>(mHost);
        if (placed == 0) {
            mLayout->Finish();
            mPlaced = true;
        } else if (mData != nullptr) {
            mPlaced = PlaceInGrid(placed);
        }
        InterfacePtr<IControlView> list = mPalettes.ShowPanel(kVLDataRecordListPanelWidgetID);
        mList = InterfacePtr<IDataRcLstPanel>(list, UseDefaultIID());
        InterfacePtr<IPanelControlData> widgets(list, UseDefaultIID());
        mTree = widgets ? widgets->FindWidget(kVLRcLstTreeWidgetID) : nullptr;
    }

    bool IsReady() const { return mPlaced && mList != nullptr && mTree != nullptr; }
    host::TestHost& Host() { return mHost; }
    host::PaletteActions& Palettes() { return mPalettes; }
    const InterfacePtr<IvlDataRecordSetContena>& Data() const { return mData; }
    host::LayoutBuilder& Layout() { return *mLayout; }
    const InterfacePtr<IDataRcLstPanel>& List() const { return mList; }
    IControlView* Tree() const { return mTree; }
    // The grid placing's CPU time (the record list hidden) and the undo steps it left.
    double PlacingMicroseconds() const { return mPlacingMicroseconds; }
    int PlacingSteps() const { return mPlacingSteps; }

    // The front document's data-field elements (those bound to a record).
    int CountDataFields()
    {
        return mHost.Call([] {
            int count = 0;
            for (const VL::DataFieldElement& element :
                 VL::ManagedDataFieldsUtils().GetAllElements()) {
                count += element.GetRecordKey().IsEmpty() ? 0 : 1;
            }
            return count;
        });
    }

    // Clicks on the rows in view one after another, `clicks` times (or fewer, see
    // kBudgetMicroseconds); microseconds a click.
    double ClickRows(int clicks)
    {
        host::TreeRobot rows(mHost, mTree);
        return MicrosecondsEach(clicks, [&](int click) { (void)rows.Click(click % kRowsClicked); });
    }

    // From no selection, adds the rows 0 ... `clicks` - 1 one click at a time; microseconds a
    // click.
    double GrowSelection(int clicks)
    {
        InterfacePtr<ITreeViewController> selection(mTree, UseDefaultIID());
        InterfacePtr<ITreeViewMgr> rows(mTree, UseDefaultIID());
        mHost.Call([&] { selection->DeselectAll(); });
        return MicrosecondsEach(clicks, [&](int32 row) {
            mHost.Call([&] { selection->Select(rows->GetRowNode(row), kTrue, kTrue); });
        });
    }

    // The list's select-all from no selection; microseconds.
    double SelectAll()
    {
        InterfacePtr<ITreeViewController> selection(mTree, UseDefaultIID());
        mHost.Call([&] { selection->DeselectAll(); });
        return MicrosecondsOf([&] { mHost.Call([&] { mList->ToggleSelectAllRecords(); }); });
    }

    // Draws `count` text frames, each made and selected; microseconds a frame.
    double DrawFrames(int count)
    {
        return MicrosecondsEach(count, [&](int) {
            const PMReal top = 10 + (mFrame % 50) * 12;
            const PMReal left = 10 + (mFrame / 50 % 20) * 30;
            ++mFrame;
            const UIDRef made = mLayout->AddTextFrame(PMRect(left, top, left + 25, top + 10));
            host::SelectionActions::Select(mHost, UIDList(made));
        });
    }

    // A new text frame showing `text`, all of it bound to the field at the path; the frame.
    UIDRef BindTextFrame(const std::string& path, const std::string& text)
    {
        const UIDRef frame = mLayout->AddTextFrame(PMRect(10, 10, 200, 40));
        const UIDRef story = host::TextActions::StoryOf(frame);
        (void)host::TextActions::Type(mHost, story, 0, text);
        mHost.Call([&] {
            InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
            TF::Field* field =
                dynamic_cast<TF::Field*>(FindFieldByPathText(WideString(PMString(path.c_str()))));
            XMLReference made;
            (void)cmds->CreateTextElement(
                InDesign::TextRange(
                    story, 0, static_cast<int32>(WideString(PMString(text.c_str())).Length())),
                WideString(), GetFormatOfField(field), field, &made);
        });
        return frame;
    }
    // The frame's story as the test face describes it: "[vl-field-title|Title 1]".
    std::string DescribeStory(const UIDRef& frame)
    {
        return host::TextActions::DescribeStory(host::TextActions::StoryOf(frame));
    }

    // Shows the Fields and Images panels beside the record list.
    void ShowFieldsAndImages()
    {
        mPalettes.ShowPanel(kVLDataFieldListPanelWidgetID);
        mPalettes.ShowPanel(kImageListPanelWidgetID);
    }

    // The record list sorted by its first key, the title, descending or not, through the sort
    // order dialog of the list's menu; microseconds.
    double SortByTitle(bool descending)
    {
        mHost.Expect(kVLSortOrderDialogRsrcID, [descending](host::DialogRobot& dialog) {
            (void)dialog.Click(kVLSortByKeysWidgetID);
            (void)dialog.Choose(kVLSortKey1FieldWidgetID, std::string("Title"));
            (void)dialog.Click(descending ? kVLSortKey1DescendingWidgetID
                                          : kVLSortKey1AscendingWidgetID);
            (void)dialog.Ok();
        });
        return MicrosecondsOf(
            [&] { (void)mPalettes.ChooseMenuItem(kVLRecordListPanelMenu, kVLSortOrderActionID); });
    }

private:
    // One 4 x 2 text frame bound to the first record's title and price, selected, the first
    // `placed` records selected in the session, then the place button with a grid of 120
    // columns without spacing. False when the dialog did not confirm.
    bool PlaceInGrid(int placed)
    {
        const UIDRef frame = mLayout->AddTextFrame(PMRect(20, 20, 24, 22));
        mLayout->Finish();
        const UIDRef story = host::TextActions::StoryOf(frame);
        (void)host::TextActions::Type(mHost, story, 0, "Title Price");
        std::vector<PMString> keys;
        for (int i = 1; i <= placed; ++i) {
            keys.emplace_back(("R-" + std::to_string(i)).c_str());
        }
        mHost.Call([&] {
            InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
            const auto bind = [&](const char* path, int32 start, int32 length) {
                TF::Field* field =
                    dynamic_cast<TF::Field*>(FindFieldByPathText(WideString(PMString(path))));
                XMLReference made;
                (void)cmds->CreateTextElement(InDesign::TextRange(story, start, length),
                                              WideString(), GetFormatOfField(field), field, &made);
            };
            // The first element's two markers move the second word by two.
            bind("//Shop/R-1/title", 0, 5);
            bind("//Shop/R-1/price", 8, 5);
            mData->SetSelectedRecords(keys);
        });
        host::SelectionActions::Select(mHost, UIDList(frame));
        bool confirmed = false;
        mHost.Expect(kVLOffsetOptionDialogRsrcID, [&confirmed](host::DialogRobot& dialog) {
            dialog.Type(kVLSpacingXWidgetID, "0");
            dialog.Type(kVLSpacingYWidgetID, "0");
            dialog.Type(kVLColumnCountWidgetID, "120");
            confirmed = dialog.Ok() == WidgetID();
        });
        IDataBase* db = mLayout->GetDataBase();
        const int32 steps = db->GetUndoHistory().GetUndoCount();
        mPlacingMicroseconds = MicrosecondsOf(
            [&] { mHost.Call([] { CvlBaseWidgetObserver::DoAction(kVLPlaceRecordsActionID); }); });
        mPlacingSteps = db->GetUndoHistory().GetUndoCount() - steps;
        mHost.Call([&] { mData->SetSelectedRecords({}); });
        return confirmed;
    }

    panelbench::PluginSession mSession;
    host::TestHost& mHost = mSession.Host();
    host::PaletteActions mPalettes;
    InterfacePtr<IvlDataRecordSetContena> mData;
    std::unique_ptr<host::LayoutBuilder> mLayout;
    bool mPlaced = false;
    InterfacePtr<IDataRcLstPanel> mList;
    IControlView* mTree = nullptr;
    int mFrame = 0;
    double mPlacingMicroseconds = 0;
    int mPlacingSteps = 0;
};

}  // namespace placedbench
