/*
 * Checks how each kind of page item built by the layout builder answers the host's type utilities,
 * interface queries, hierarchy walks, bounds and rectangle creation. Every test starts from the
 * fresh document of the LayoutTest fixture, builds items through mLayout, then reads them back
 * through InterfacePtr queries, comparing against expected strings or rectangles. Calls that must
 * run inside the host, such as utility queries or commands, go through mHost.Call. Expectations
 * are often packed into rows of digit strings, so one loop checks every item kind the same way.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/layout/IContentBounds.h"
#include "host/document/layout/IFrameData.h"
#include "host/document/layout/IFrameType.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/IGeometryUtils.h"
#include "host/document/layout/IGraphicFrame.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IMultiColumnData.h"
#include "host/document/layout/IPageItemTypeUtils.h"
#include "host/document/layout/IRectangleUtils.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/LayoutReadBack.h"
#include "tests/host/document/layout/LayoutTestSupport.h"

using PageItemTest = LayoutTest;

// Each row's typeTests string is four digits in the order IsGroup, IsTextFrame,
// IsTextHoldingFrame, IsGraphicFrame; for example the text frame's "0110" means not a group, a
// text frame, a text-holding frame, not a graphic frame.
TEST_F(PageItemTest, EachKindAnswersItsTypeTestsAndInterfaces)
{
    const UIDRef graphic = mLayout.AddGraphicFrame(PMRect(0, 0, 100, 100));
    const UIDRef content = mLayout.AddPlacedContent(graphic, PMRect(10, 10, 50, 50));
    const UIDRef text = mLayout.AddTextFrame(PMRect(0, 200, 100, 300));
    const UIDRef rectangle = mLayout.AddRectangle(PMRect(0, 400, 100, 500));
    const UIDRef other = mLayout.AddRectangle(PMRect(200, 400, 300, 500));
    // Grouping the two rectangles means the "rectangle" row checks a rectangle that is a group
    // member, not a direct layer child.
    const UIDRef group = mLayout.Group({rectangle, other});
    // The utility is fetched inside mHost.Call; ASSERT_TRUE stops the test before any row
    // dereferences a null utility.
    InterfacePtr<IPageItemTypeUtils> types(
        mHost.Call([] { return UtilsBoss::QueryUtils<IPageItemTypeUtils>(); }));
    ASSERT_TRUE(types);
    struct Row {
        const char* name;
        UIDRef item;
        // Type utilities: group, text frame, frame holding text, graphic frame.
        const char* typeTests;
        // Frame type (text, graphic), or "-" without one.
        const char* frameType;
        bool graphicFrameInterface;
        // The frame's content: "child 0", "none", or "-" without frame data.
        const char* content;
    };
    // The frame-type column is two digits in the order IsTextFrame, IsGraphicFrame: the graphic
    // frame answers "01", the text frame "10", and the rectangle "00" because it carries a frame
    // type that says neither.
    const Row rows[] = {
        {"graphic frame", graphic, "0001", "01", true, "child 0"},
        {"text frame", text, "0110", "10", false, "child 0"},
        {"rectangle", rectangle, "0000", "00", false, "none"},
        {"group", group, "1000", "-", false, "-"},
        {"placed content", content, "0000", "-", false, "-"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string tests;
        // The answers are gathered in a fixed order so the joined string lines up with the row's
        // digits.
        const bool16 answers[] = {types->IsGroup(row.item), types->IsTextFrame(row.item),
                                  types->IsTextHoldingFrame(row.item),
                                  types->IsGraphicFrame(row.item)};
        for (bool16 answer : answers) {
            tests += answer ? "1" : "0";
        }
        EXPECT_EQ(tests, row.typeTests);
        InterfacePtr<IFrameType> frameType(row.item, UseDefaultIID());
        // Prints "-" when the item has no frame type at all, which tells a group or placed content
        // apart from a rectangle whose frame type answers "00".
        EXPECT_EQ(frameType ? std::string(frameType->IsTextFrame() ? "1" : "0") +
                                  (frameType->IsGraphicFrame() ? "1" : "0")
                            : "-",
                  row.frameType);
        InterfacePtr<IGraphicFrame> graphicFrame(row.item, UseDefaultIID());
        EXPECT_EQ(graphicFrame != nullptr, row.graphicFrameInterface);
        // The frame type is reached from the graphic-frame interface too.
        EXPECT_EQ(InterfacePtr<IFrameType>(graphicFrame, UseDefaultIID()) != nullptr,
                  row.graphicFrameInterface);
        InterfacePtr<IFrameData> frameData(row.item, UseDefaultIID());
        InterfacePtr<IHierarchy> hierarchy(row.item, UseDefaultIID());
        // Falls through the cases in order: no frame data gives "-", an invalid content UID gives
        // "none", content equal to the first hierarchy child gives "child 0", and anything else
        // gives "other"; the hierarchy is only dereferenced once frame data and a valid content
        // UID exist.
        const std::string contentAnswer = !frameData                                  ? "-"
                                          : frameData->GetContentUID() == kInvalidUID ? "none"
                                          : frameData->GetContentUID() == hierarchy->GetChildUID(0)
                                              ? "child 0"
                                              : "other";
        EXPECT_EQ(contentAnswer, row.content);
        // Every page item: a UID the database instantiates, a subject reached through 0x2201.
        EXPECT_TRUE(InterfacePtr<IPMUnknown>(row.item, IID_IPMPERSIST));
        InterfacePtr<IWorkspace> subjectHolder(row.item, IID_IWORKSPACE);
        EXPECT_TRUE(InterfacePtr<ISubject>(subjectHolder, UseDefaultIID()));
        EXPECT_TRUE(InterfacePtr<ITestItemValue>(row.item, UseDefaultIID()));
    }
    // The null reference answers no to IsGroup rather than failing.
    EXPECT_FALSE(types->IsGroup(UIDRef::gNull));
    // The placed content's bounds read back exactly as the rectangle it was placed with.
    InterfacePtr<IContentBounds> contentBounds(content, UseDefaultIID());
    ASSERT_TRUE(contentBounds);
    EXPECT_EQ(contentBounds->GetPasteboardBounds(), PMRect(10, 10, 50, 50));
}

TEST_F(PageItemTest, ATextFrameHoldsItsMultiColumnItemWhoseChildrenAreItsColumns)
{
    // The second argument asks for two columns; the frame is 300 wide.
    const UIDRef text = mLayout.AddTextFrame(PMRect(0, 0, 300, 100), 2);
    InterfacePtr<IHierarchy> frame(text, UseDefaultIID());
    ASSERT_EQ(frame->GetChildCount(), 1);
    InterfacePtr<IHierarchy> multiColumn(frame->QueryChild(0));
    InterfacePtr<IMultiColumnData> columns(multiColumn, UseDefaultIID());
    ASSERT_TRUE(columns);
    EXPECT_EQ(columns->GetColumnCount(), 2);
    // The default gutter shows in the expected bounds below as the 12-point gap between 144 and
    // 156.
    EXPECT_EQ(columns->GetGutter(), IMultiColumnData::kDefaultGutter);
    // The lambda queries the columns afresh on every call, so each use reflects the layout after
    // the latest command; every rectangle is followed by a space, trailing one included.
    const auto columnBounds = [&] {
        std::string bounds;
        for (int32 i = 0; i < multiColumn->GetChildCount(); ++i) {
            InterfacePtr<IHierarchy> column(multiColumn->QueryChild(i));
            bounds += host::FormatRect(GetPasteboardBounds(column)) + " ";
        }
        return bounds;
    };
    // (300 - 12) / 2 = 144 each.
    EXPECT_EQ(columnBounds(), "(0, 0, 144, 100) (156, 0, 300, 100) ");
    // Resizing the frame lays its columns out again; moving it carries them along.
    ASSERT_EQ(host::LayoutActions::Resize(mHost, UIDList(text), 412, 50, PMRect::kTopLeft),
              kSuccess);
    EXPECT_EQ(columnBounds(), "(0, 0, 200, 50) (212, 0, 412, 50) ");
    // Moving by (10, 20) shifts both columns by the same amount, with no further layout.
    ASSERT_EQ(host::LayoutActions::MoveBy(mHost, UIDList(text), 10, 20), kSuccess);
    EXPECT_EQ(columnBounds(), "(10, 20, 210, 70) (222, 20, 422, 70) ");
    // The parts are no page items: the layout commands refuse them.
    EXPECT_EQ(host::LayoutActions::Delete(mHost, UIDList(::GetUIDRef(multiColumn.get()))),
              kFailure);
}

TEST_F(PageItemTest, HierarchyAnswersSpreadLayerDescendantsAndAncestors)
{
    // Builds frame with content plus a text frame, grouped, so the group has two direct children
    // and deeper descendants below them.
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(0, 0, 10, 10));
    const UIDRef content = mLayout.AddPlacedContent(frame, PMRect(0, 0, 5, 5));
    const UIDRef text = mLayout.AddTextFrame(PMRect(0, 20, 10, 30));
    const UIDRef group = mLayout.Group({frame, text});
    InterfacePtr<IHierarchy> placed(content, UseDefaultIID());
    InterfacePtr<IHierarchy> groupHierarchy(group, UseDefaultIID());
    // The group's parent is the spread layer, as the next check confirms.
    InterfacePtr<IHierarchy> layer(groupHierarchy->QueryParent());
    ASSERT_TRUE(placed && layer);
    EXPECT_TRUE(InterfacePtr<ISpreadLayer>(layer, UseDefaultIID()));
    EXPECT_EQ(placed->GetSpreadUID(), mLayout.GetSpread(0).GetUID());
    EXPECT_EQ(placed->GetLayerUID(), ::GetUID(layer.get()));
    EXPECT_EQ(host::LayerNameOf(content), "Layer 1");
    // Only direct children are indexed: the text frame is child 1, while the content, a
    // grandchild, gives -1.
    EXPECT_EQ(groupHierarchy->GetChildIndex(text.GetUID()), 1);
    EXPECT_EQ(groupHierarchy->GetChildIndex(content.GetUID()), -1);
    // Index 2 is past the group's two children and gives kInvalidUID; a negative index gives no
    // child at all.
    EXPECT_EQ(groupHierarchy->GetChildUID(2), kInvalidUID);
    EXPECT_FALSE(InterfacePtr<IHierarchy>(groupHierarchy->QueryChild(-1)));

    // Descendants that carry the frame data: the frames, not their parts or content.
    UIDList withFrameData(db());
    // The interface filter keeps only descendants that have frame data, so the placed content and
    // the text frame's parts are left out.
    layer->GetDescendents(&withFrameData, IID_IFRAMEDATA);
    UIDList expected(db());
    expected.Insert(frame.GetUID());
    expected.Insert(text.GetUID());
    EXPECT_EQ(withFrameData, expected);
    UIDList everything(db());
    // Filtering on IID_IPMUNKNOWN keeps every descendant.
    groupHierarchy->GetDescendents(&everything, IID_IPMUNKNOWN);
    // Frame, its content, text frame, its multi-column item and column.
    EXPECT_EQ(everything.Length(), 5);
    // The list is depth-first: the frame comes first and its content right after it, before the
    // text frame.
    EXPECT_EQ(everything.At(1), content.GetUID());
    UIDList ancestors(db());
    // Ancestors run nearest first: frame, group, layer (index 2, not checked), then the spread.
    placed->GetAncestors(&ancestors, IID_IPMUNKNOWN);
    ASSERT_EQ(ancestors.Length(), 4);
    EXPECT_EQ(ancestors.At(0), frame.GetUID());
    EXPECT_EQ(ancestors.At(1), group.GetUID());
    EXPECT_EQ(ancestors.At(3), mLayout.GetSpread(0).GetUID());
}

// The expected union of the two items is (10, 10, 120, 60): the left and top from a, the right and
// bottom from b.
TEST_F(PageItemTest, PasteboardBoundsAndCommonBounds)
{
    const UIDRef a = mLayout.AddGraphicFrame(PMRect(10, 10, 20, 20));
    const UIDRef b = mLayout.AddRectangle(PMRect(100, 50, 120, 60));
    InterfacePtr<IGeometryUtils> geometry(UtilsBoss::QueryUtils<IGeometryUtils>());
    ASSERT_TRUE(geometry);
    UIDList both(db());
    both.Insert(a.GetUID());
    both.Insert(b.GetUID());
    struct Row {
        const char* name;
        UIDList items;
        const UIDList* excluding;
        PMRect expected;
    };
    UIDList onlyB(b);
    UIDList withLayer = both;
    // Something without geometry counts for nothing.
    withLayer.Insert(InterfacePtr<IHierarchy>(a, UseDefaultIID())->GetLayerUID());
    // An empty list gives the default PMRect, and excluding b leaves only a's bounds.
    const Row rows[] = {
        {"empty", UIDList(db()), nullptr, PMRect()},
        {"two", both, nullptr, PMRect(10, 10, 120, 60)},
        {"excluding one", both, &onlyB, PMRect(10, 10, 20, 20)},
        {"with a layer", withLayer, nullptr, PMRect(10, 10, 120, 60)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(geometry->GetItemsBounds(row.items, TransformSpace(0, PMMatrix()), row.excluding),
                  row.expected);
    }
    // Both a null reference and a UID the database does not hold read back as the default
    // rectangle.
    EXPECT_EQ(GetPasteboardBounds(UIDRef::gNull), PMRect());
    EXPECT_EQ(GetPasteboardBounds(UIDRef(db(), UID(99999))), PMRect());
    PMRect inner(0, 0, 1, 1);
    TransformInnerRectToPasteboard(InterfacePtr<IPMUnknown>(a, IID_IPMUNKNOWN), &inner);
    EXPECT_EQ(inner, PMRect(0, 0, 1, 1));
}

TEST_F(PageItemTest, RectangleUtilityCreatesARectangleAsOneUndoStep)
{
    const UIDRef existing = mLayout.AddGraphicFrame(PMRect(0, 0, 10, 10));
    // Finish is called before the utility runs, and the undo count checked below is exactly two,
    // one per created rectangle.
    mLayout.Finish();
    InterfacePtr<IHierarchy> frame(existing, UseDefaultIID());
    // The layer the existing frame sits on is used as the parent for the new rectangles.
    const UIDRef layer(db(), frame->GetLayerUID());
    InterfacePtr<IRectangleUtils> rectangles(UtilsBoss::QueryUtils<IRectangleUtils>());
    ASSERT_TRUE(rectangles);
    // The arguments the plug-in passes: bounds, true, true and the identity.
    const UIDRef front = mHost.Call([&] {
        return rectangles->CreateRectangle(layer, PMRect(5, 5, 50, 25), kTrue, kTrue, PMMatrix());
    });
    // The translation moves the given rectangle: (1, 2, 3, 4) plus (100, 0) gives (101, 2, 103,
    // 4).
    const UIDRef back = mHost.Call([&] {
        return rectangles->CreateRectangle(layer, PMRect(1, 2, 3, 4), kFalse, kFalse,
                                           PMMatrix::Translation(100, 0));
    });
    ASSERT_TRUE(front.ExistsInDB() && back.ExistsInDB());
    EXPECT_EQ(GetPasteboardBounds(front), PMRect(5, 5, 50, 25));
    EXPECT_EQ(GetPasteboardBounds(back), PMRect(101, 2, 103, 4));
    // The kTrue call lands in front of the existing frame and the kFalse call behind it, so the
    // layer's children read back, then existing, then front.
    EXPECT_EQ(host::ChildrenOf(layer), Name(back) + " " + Name(existing) + " " + Name(front));
    EXPECT_EQ(db()->GetUndoHistory().GetUndoCount(), 2);
    // The single undo removes only the most recent rectangle, back.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_FALSE(back.ExistsInDB());
    // Not under a frame.
    EXPECT_EQ(rectangles->CreateRectangle(existing, PMRect(0, 0, 1, 1), kTrue, kTrue, PMMatrix()),
              UIDRef::gNull);
}
