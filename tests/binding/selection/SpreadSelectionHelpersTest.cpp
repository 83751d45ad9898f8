/*
 * Checks that GetItemHierarchyRef maps a placed item to its spread, or to an empty UIDRef when
 * there is no database, and that SelectWithHostSuite makes that spread the view's active one.
 */
#include "binding/selection/SpreadSelectionHelpers.h"

#include "host/core/objectmodel/PlugIn.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"

#include <gtest/gtest.h>

TEST(SpreadSelectionHelpers, FindTheSpreadOfAPlacedItemAndMakeItTheActiveOne)
{
    host::TestHost testHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()));
    ASSERT_TRUE(testHost.Start());
    host::LayoutBuilder layout(testHost);
    // The rectangle goes on spread index 1, which is the spread AddSpread returned, so the lookup
    // must find second.
    const UIDRef second = layout.AddSpread(2);
    const UIDRef item = layout.OnSpread(1).AddRectangle(PMRect(10, 900, 50, 950));
    layout.Finish();
    IDataBase* db = layout.GetDataBase();

    EXPECT_EQ(GetItemHierarchyRef(db, item.GetUID()), second);
    // With no database, the result has a null database and an invalid UID.
    const UIDRef none = GetItemHierarchyRef(nullptr, item.GetUID());
    EXPECT_EQ(none.GetDataBase(), nullptr);
    EXPECT_FALSE(none.GetUID().IsValid());

    ILayoutView* view = host::GetLayoutView(layout.GetDocument());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetActiveSpreadUID(), layout.GetSpread(0).GetUID());
    const int32 scrolls = view->GetScrollCount();
    // Without a database the suite still hears of it, with no spread: the view only scrolls.
    testHost.Call([&] { SelectWithHostSuite(nullptr, second.GetUID()); });
    EXPECT_EQ(view->GetActiveSpreadUID(), layout.GetSpread(0).GetUID());
    EXPECT_EQ(view->GetScrollCount(), scrolls + 1);

    const UIDRef spread = GetItemHierarchyRef(db, item.GetUID());
    // With the spread's database the view switches to that spread and scrolls to it; the scroll
    // count rises by two here, from scrolls + 1 to scrolls + 3.
    testHost.Call([&] { SelectWithHostSuite(spread.GetDataBase(), spread.GetUID()); });
    EXPECT_EQ(view->GetActiveSpreadUID(), second.GetUID());
    EXPECT_EQ(view->GetScrolledSpreadUID(), second.GetUID());
    EXPECT_EQ(view->GetScrollCount(), scrolls + 3);
    testHost.Stop();
}
