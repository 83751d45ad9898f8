/*
 * Builds a two-spread layout with three layers, one of them locked. It holds a graphic frame, a
 * two-column text frame and a group of two rectangles, and two items are named. The test takes a
 * text snapshot, then saves, closes and reopens the document. It checks that the reopened
 * snapshot, names, layer lookup and lock match, and that new UIDs continue past the old ones.
 * Snapshot joins the host's layout description with one line per item giving its matrix, children
 * and layer. That lets the comparison catch changes that bounds alone would hide.
 */
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ILayerList.h"
#include "host/document/layout/IPageItemName.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/LayoutReadBack.h"
#include "tests/host/document/layout/LayoutTestSupport.h"

#include <sstream>
#include <vector>

using LayoutPersistenceTest = LayoutTest;

// Everything a layout holds, with matrices, as one text.
static std::string Snapshot(const IDocument* document, const std::vector<UIDRef>& items)
{
    std::string text = host::DescribeLayout(document);
    for (const UIDRef& item : items) {
        std::ostringstream line;
        // Each line starts with the UID number, so reopened items are compared by UID rather than
        // by position.
        line << "#" << item.GetUID().Get() << " " << host::MatrixOf(item) << " children "
             << host::ChildrenOf(item) << " layer " << host::LayerNameOf(item) << "\n";
        text += line.str();
    }
    return text;
}

TEST_F(LayoutPersistenceTest, ALayoutSurvivesSaveCloseAndReopenWithItsUIDs)
{
    // The second spread has two pages; in the description below it is 1224 wide (2 × 612) and 1656
    // − 864 = 792 tall.
    const UIDRef second = mLayout.AddSpread(2);
    mLayout.AddLayer("A");
    mLayout.AddLayer("B", host::LayerLock::kLocked);
    const UIDRef photo = mLayout.OnLayer("A").AddGraphicFrame(PMRect(10, 10, 110, 60));
    // The last argument gives the column count, which the description shows as "2 columns".
    const UIDRef text = mLayout.OnSpread(1).AddTextFrame(PMRect(20, 900, 320, 1000), 2);
    const UIDRef left = mLayout.OnLayer("B").OnSpread(0).AddRectangle(PMRect(0, 100, 50, 150));
    // As the description shows, the right rectangle ends up in the group on layer B.
    const UIDRef right = mLayout.AddRectangle(PMRect(60, 100, 110, 150));
    const UIDRef group = mLayout.Group({left, right});
    // A fractional move turns (10, 10, 110, 60) into (10.5, 10.25, 110.5, 60.25), so save and
    // reopen must keep fractions exactly.
    ASSERT_EQ(host::LayoutActions::MoveBy(mHost, UIDList(photo), 0.5, 0.25), kSuccess);
    const std::vector<UIDRef> items = {second, photo, text, left, right, group};
    // Names are kept with the items (one with a blank and a "#" among them).
    mHost.Call([&] {
        InterfacePtr<IPageItemName>(photo, UseDefaultIID())->SetName("photo");
        InterfacePtr<IPageItemName>(group, UseDefaultIID())->SetName("shelf #2");
    });
    IDocument* document = mLayout.GetDocument();
    const std::string before = Snapshot(document, items);
    EXPECT_EQ(host::DescribeLayout(document), "spread 1: 1 page (0, 0, 612, 792)\n"
                                              "  layer \"Layer 1\"\n"
                                              "  layer \"A\"\n"
                                              "    graphic frame " +
                                                  Name(photo) +
                                                  " (10.5, 10.25, 110.5, 60.25)\n"
                                                  "  layer \"B\" locked\n"
                                                  "    group " +
                                                  Name(group) +
                                                  " (0, 100, 110, 150)\n"
                                                  "      rectangle " +
                                                  Name(left) +
                                                  " (0, 100, 50, 150)\n"
                                                  "      rectangle " +
                                                  Name(right) +
                                                  " (60, 100, 110, 150)\n"
                                                  "spread 2: 2 pages (0, 864, 1224, 1656)\n"
                                                  "  layer \"Layer 1\"\n"
                                                  "  layer \"A\"\n"
                                                  "    text frame " +
                                                  Name(text) +
                                                  " (20, 900, 320, 1000) 2 columns\n"
                                                  "  layer \"B\" locked\n");
    InterfacePtr<ILayerList> layers(document, UseDefaultIID());
    EXPECT_EQ(layers->FindByName(PMString("A")), 2);

    const std::string path = mHost.PathOf("layout.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(document, path));
    // The copy is taken before closing; afterwards its database reads as null and no interface can
    // be made from it.
    const UIDRef kept = photo;
    ASSERT_TRUE(mHost.CloseDocument(document));
    // References into a closed document instantiate nothing.
    EXPECT_FALSE(InterfacePtr<IHierarchy>(kept, UseDefaultIID()));
    EXPECT_EQ(kept.GetDataBase(), nullptr);

    IDocument* reopened = mHost.OpenDocument(path);
    ASSERT_TRUE(reopened);
    IDataBase* reopenedDB = ::GetDataBase(reopened);
    std::vector<UIDRef> reopenedItems;
    for (const UIDRef& item : items) {
        // The same UID numbers are bound to the reopened database, so identity is checked through
        // save and reopen.
        reopenedItems.emplace_back(reopenedDB, item.GetUID());
    }
    EXPECT_EQ(Snapshot(reopened, reopenedItems), before);
    const auto nameOf = [&](const UIDRef& item) {
        InterfacePtr<IPageItemName> name(UIDRef(reopenedDB, item.GetUID()), UseDefaultIID());
        return name ? name->GetName() : std::string("(no name interface)");
    };
    EXPECT_EQ(nameOf(photo), "photo");
    EXPECT_EQ(nameOf(group), "shelf #2");
    // No name was ever set on the text frame, so an empty name is expected, not a missing
    // interface.
    EXPECT_EQ(nameOf(text), "");
    // Every stored block was read exactly.
    EXPECT_TRUE(mHost.GetHost().GetProblems().empty());
    InterfacePtr<ILayerList> reopenedLayers(reopened, UseDefaultIID());
    EXPECT_EQ(reopenedLayers->FindByName(PMString("A")), 2);

    // The locked layer stays locked; UIDs go on from where they were.
    host::LayoutBuilder again(mHost, reopened);
    const UIDRef lockedGroup(reopenedDB, group.GetUID());
    // Moving the group on the locked layer B is refused after reopening.
    EXPECT_EQ(host::LayoutActions::MoveBy(mHost, UIDList(lockedGroup), 1, 1), kFailure);
    const UIDRef added = again.AddRectangle(PMRect(0, 0, 1, 1));
    // The group was the last item created before saving, so a larger UID shows numbering resumed
    // past it.
    EXPECT_GT(added.GetUID().Get(), group.GetUID().Get());
}
