#include "host/core/notification/ISubject.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/selection/ISelectionManager.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/SelectionActions.h"
#include "tests/panels/records/RecordListTestSupport.h"

#include <algorithm>

namespace {

using namespace recordlisttest;

// The record list's "Items" button selects the page items of every selected record.
class RecordListItemsTest : public RecordListTest {
protected:
    // The selection manager's kSelectionChangedMessage broadcasts among those recorded.
    static long SelectionChanges(const host::BroadcastRecorder& heard)
    {
        return std::count_if(heard.GetBroadcasts().begin(), heard.GetBroadcasts().end(),
                             [](const host::Broadcast& broadcast) {
                                 return broadcast.mMessage == kSelectionChangedMessage;
                             });
    }

    int32 ScrollCount() const
    {
        return host::GetLayoutView(mLayout->GetDocument())->GetScrollCount();
    }
};

TEST_F(RecordListItemsTest, EveryRecordsItemsAreSelectedInOneChange)
{
    ShowGarden();
    // Rows: S-300, S-100, S-200. S-300 is shown twice, its frames made apart from each other.
    const UIDRef bench = BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 10, 200, 60));
    const UIDRef lamp = BindText("//Garden/S-100/title", "Desk lamp", PMRect(10, 70, 200, 120));
    const UIDRef swing = BindText("//Garden/S-200/title", "Swing", PMRect(10, 130, 200, 180));
    const UIDRef benchAgain =
        BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 190, 200, 240));
    const UIDRef unbound = mLayout->AddTextFrame(PMRect(220, 10, 300, 60));
    host::SelectionActions::Select(mHost, UIDList(unbound));
    ASSERT_TRUE(mPanel->Click(kVLRcLstSelectAllButtonWidgetID));
    ASSERT_EQ(SelectedKeys(), (std::vector<std::string>{"S-300", "S-100", "S-200"}));

    ISelectionManager* manager = mHost.Call([] { return host::GetActiveSelectionManager(); });
    InterfacePtr<ISubject> subject(manager, UseDefaultIID());
    host::BroadcastRecorder heard(subject, IID_ISELECTIONMANAGER);
    const int32 scrollsBefore = ScrollCount();
    ASSERT_TRUE(mPanel->Click(kVLRcLstSelectItemsButtonWidgetID));

    // The records' items in record order, each once; what was selected before is replaced.
    UIDList expected(bench);
    for (const UIDRef& item : {benchAgain, lamp, swing}) {
        expected.Insert(item.GetUID());
    }
    EXPECT_EQ(host::SelectionActions::GetSelectedItems(), expected);
    // One selection call for all the records: observers hear one change, the view scrolls once.
    EXPECT_EQ(SelectionChanges(heard), 1);
    EXPECT_EQ(ScrollCount() - scrollsBefore, 1);
}

TEST_F(RecordListItemsTest, RecordsWithoutItemsLeaveNothingSelected)
{
    ShowGarden();
    const UIDRef bench = BindText("//Garden/S-300/title", "Garden bench", PMRect(10, 10, 200, 60));
    host::SelectionActions::Select(mHost, UIDList(bench));
    ASSERT_TRUE(mTree->Click(1));
    ASSERT_EQ(SelectedKeys(), (std::vector<std::string>{"S-100"}));

    ASSERT_TRUE(mPanel->Click(kVLRcLstSelectItemsButtonWidgetID));

    EXPECT_TRUE(host::SelectionActions::GetSelectedItems().IsEmpty());
}

}  // namespace
