/*
 * Tests graphic attributes on page items, on top of the LayoutTest fixture that gives a document,
 * a spread and layers. DrawMark builds a rectangle and applies its attributes in one command
 * sequence, which can be ended as failed, so tests can check that undo and failure treat the whole
 * sequence as one step. Other tests apply single attributes through GraphicsActions and compare
 * the host's text description of an item: refused values and items, groups taking or passing on
 * attributes, copies and files keeping them, and attributes ordered by class through undo, redo
 * and reopening. The last test uses a GraphicAttributeList directly, without a document.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/graphics/IAttributeListData.h"
#include "host/document/graphics/IAttributeUtils.h"
#include "host/document/graphics/IGraphicAttributeUtils.h"
#include "host/document/graphics/IGraphicAttributeValue.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IRectangleUtils.h"
#include "host/document/layout/ISpread.h"
#include "host/testkit/GraphicsActions.h"
#include "host/testkit/GraphicsReadBack.h"
#include "host/testkit/LayoutActions.h"
#include "tests/host/document/layout/LayoutTestSupport.h"

using GraphicAttributeTest = LayoutTest;
namespace GraphicsActions = host::GraphicsActions;

// The spread's sub-layer of the document layer, as the plug-in asks for it.
static UIDRef SpreadLayerOf(const UIDRef& spread, const UIDRef& layer)
{
    InterfacePtr<ISpread> spreadItem(spread, UseDefaultIID());
    InterfacePtr<IDocumentLayer> documentLayer(layer, UseDefaultIID());
    // ISpread::QueryLayer answers the spread's hierarchy for the document layer; its UIDRef is the
    // parent under which the rectangle utility creates the rectangle.
    InterfacePtr<IHierarchy> spreadLayer(spreadItem->QueryLayer(documentLayer, 0, kFalse));
    return ::GetUIDRef(spreadLayer.get());
}

// A difference mark as the plug-in draws one: in one command sequence, a rectangle from the
// rectangle utility on `layer`, a stroke weight of 1 and the swatch as fill from 0x16D9, then
// the apply-attributes command with an opacity of 50 (0x10818) and the swatch as stroke
// (0x16D9), whose list 0x10818 applies once more. With `fail` the sequence ends with the global
// error code 1. Answers the rectangle.
static UIDRef DrawMark(host::TestHost& host, const UIDRef& layer, const PMRect& bounds, UID swatch,
                       bool fail)
{
    // All work runs inside host.Call, and the rectangle's UIDRef is returned through it.
    return host.Call([&] {
        // Beginning the sequence first makes the rectangle and every command that follows one undo
        // step, as the test below checks with a single Undo.
        ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
        InterfacePtr<IRectangleUtils> rectangles(UtilsBoss::QueryUtils<IRectangleUtils>());
        InterfacePtr<IGraphicAttributeUtils> graphics(
            UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
        InterfacePtr<IAttributeUtils> attributes(UtilsBoss::QueryUtils<IAttributeUtils>());
        // The rectangle is created first because every command after it works on the UIDList made
        // from it.
        const UIDRef rectangle =
            rectangles->CreateRectangle(layer, bounds, kTrue, kTrue, PMMatrix());
        const UIDList items(rectangle);
        InterfacePtr<ICommand> weight(
            graphics->CreateStrokeWeightCommand(1.0, &items, kTrue, kTrue));
        ErrorCode status = CmdUtils::ProcessCommand(weight);
        InterfacePtr<ICommand> fill(
            graphics->CreateFillSwatchCommand(swatch, &items, kTrue, kTrue));
        // Once a step fails, later ProcessCommand calls are skipped, and status keeps the first
        // failure.
        status = status == kSuccess ? CmdUtils::ProcessCommand(fill) : status;
        InterfacePtr<ICommand> apply(CmdUtils::CreateCommand(kApplyAttributesCmdBoss));
        // The attribute list belongs to the apply command itself; filling it before processing
        // decides what the command applies.
        InterfacePtr<IAttributeListData> list(apply, UseDefaultIID());
        InterfacePtr<IPMUnknown> opacity(attributes->CreateOpacityAttribute(50.0));
        InterfacePtr<IPMUnknown> stroke(graphics->CreateStrokeSwatchAttribute(swatch));
        list->AddAttribute(opacity);
        list->AddAttribute(stroke);
        apply->SetItemList(items);
        status = status == kSuccess ? CmdUtils::ProcessCommand(apply) : status;
        if (status == kSuccess) {
            // The same list is applied a second time through the utility, straight onto the items.
            status = attributes->ApplyAttributes(list->GetAttributeList(), items, kFalse);
        }
        if (fail || status != kSuccess) {
            // Setting the global error before EndCommandSequence makes the sequence end as failed,
            // which the first test checks leaves no new object in the database.
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
        }
        // The result of ending the sequence is discarded; callers judge the outcome from the
        // database instead.
        static_cast<void>(CmdUtils::EndCommandSequence(sequence));
        // The rectangle is returned even when the sequence failed, so a caller can check that its
        // UID is no longer valid.
        return rectangle;
    });
}

TEST_F(GraphicAttributeTest, AMarkRectangleCarriesItsAttributesAndGoesWithThemOnUndo)
{
    UID swatch;
    ASSERT_EQ(GraphicsActions::CreateSwatch(mHost, mLayout.GetDocument(), "X", 0, 0, 1, swatch),
              kSuccess);
    const UIDRef layer = SpreadLayerOf(mLayout.GetSpread(0), mLayout.GetCurrentLayer());
    const UIDRef rectangle = DrawMark(mHost, layer, PMRect(10, 10, 60, 30), swatch, false);
    ASSERT_TRUE(db()->IsValidUID(rectangle.GetUID()));
    EXPECT_EQ(host::DescribeAttributes(rectangle),
              "fill \"X\", stroke \"X\", stroke-weight 1, opacity 50");
    // One step for the whole sequence: undo takes the rectangle and its attributes.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_FALSE(db()->IsValidUID(rectangle.GetUID()));
    ASSERT_TRUE(mHost.Redo(db()));
    EXPECT_EQ(host::DescribeAttributes(rectangle),
              "fill \"X\", stroke \"X\", stroke-weight 1, opacity 50");

    // A sequence ended with error 1 leaves nothing.
    const std::size_t objects = db()->GetObjectCount();
    const UIDRef failed = DrawMark(mHost, layer, PMRect(10, 50, 60, 70), swatch, true);
    EXPECT_FALSE(db()->IsValidUID(failed.GetUID()));
    EXPECT_EQ(db()->GetObjectCount(), objects);
}

TEST_F(GraphicAttributeTest, ValuesThatDoNotFitAndItemsThatCannotChangeAreRefused)
{
    UID swatch;
    ASSERT_EQ(GraphicsActions::CreateSwatch(mHost, mLayout.GetDocument(), "X", 0, 0, 1, swatch),
              kSuccess);
    const UIDRef item = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    mLayout.AddLayer("Locked", host::LayerLock::kLocked);
    const UIDRef locked = mLayout.OnLayer("Locked").AddRectangle(PMRect(0, 20, 10, 30));
    // Each helper sets only the GraphicAttributeValue field its attribute class reads.
    const auto swatchValue = [](UID uid) {
        GraphicAttributeValue value;
        value.mSwatch = uid;
        return value;
    };
    const auto realValue = [](PMReal real) {
        GraphicAttributeValue value;
        value.mReal = real;
        return value;
    };
    struct Row {
        const char* name;
        UIDRef item;
        ClassID attribute;
        GraphicAttributeValue value;
        ErrorCode result;
        const char* attributes;
    };
    // The rows run in order on one item and their effects carry over: the expected text after a
    // refused row is what earlier rows left. For example, "opacity above 100" still shows the
    // opacity 100 set by the row before it.
    const Row rows[] = {
        {"a swatch", item, kFillSwatchAttrBoss, swatchValue(swatch), kSuccess, "fill \"X\""},
        {"no swatch", item, kFillSwatchAttrBoss, swatchValue(kInvalidUID), kSuccess, "fill none"},
        {"a page item as swatch", item, kStrokeSwatchAttrBoss, swatchValue(locked.GetUID()),
         kFailure, "fill none"},
        {"negative stroke weight", item, kStrokeWeightAttrBoss, realValue(-1), kFailure,
         "fill none"},
        {"opacity 100", item, kOpacityAttrBoss, realValue(100), kSuccess, "fill none, opacity 100"},
        {"opacity above 100", item, kOpacityAttrBoss, realValue(100.5), kFailure,
         "fill none, opacity 100"},
        {"an item on a locked layer", locked, kOpacityAttrBoss, realValue(10), kFailure, ""},
        {"a spread", mLayout.GetSpread(0), kOpacityAttrBoss, realValue(10), kFailure, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The outcome is checked twice: by the result code and by the item's description.
        EXPECT_EQ(
            GraphicsActions::ApplyAttribute(mHost, UIDList(row.item), row.attribute, row.value),
            row.result);
        EXPECT_EQ(host::DescribeAttributes(row.item), row.attributes);
    }
}

TEST_F(GraphicAttributeTest, GroupsTakeAttributesThemselvesOrPassThemToTheirMembers)
{
    const UIDRef a = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    const UIDRef b = mLayout.AddGraphicFrame(PMRect(20, 0, 30, 10));
    const UIDRef inner = mLayout.Group({a, b});
    const UIDRef c = mLayout.AddRectangle(PMRect(40, 0, 50, 10));
    const UIDRef group = mLayout.Group({inner, c});
    InterfacePtr<IGraphicAttributeUtils> graphics(
        mHost.Call([] { return UtilsBoss::QueryUtils<IGraphicAttributeUtils>(); }));
    const UIDList items(group);
    // The first pass sets nonprinting on the group itself; the second, with intoGroups, clears it
    // on the leaves a, b and c, reaching them through the inner group without setting anything on
    // the inner group.
    for (bool16 intoGroups : {kFalse, kTrue}) {
        SCOPED_TRACE(intoGroups ? "into groups" : "on the group");
        InterfacePtr<ICommand> command(graphics->CreateNonprintingCommand(
            intoGroups ? kFalse : kTrue, &items, intoGroups, kTrue));
        ASSERT_EQ(mHost.Call([&] { return CmdUtils::ProcessCommand(command); }), kSuccess);
    }
    EXPECT_EQ(host::DescribeAttributes(group), "nonprinting yes");
    EXPECT_EQ(host::DescribeAttributes(inner), "");
    for (const UIDRef& member : {a, b, c}) {
        EXPECT_EQ(host::DescribeAttributes(member), "nonprinting no");
    }
}

TEST_F(GraphicAttributeTest, AttributesGoWithCopiesAndTheFile)
{
    const UIDRef item = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    GraphicAttributeValue weight;
    weight.mReal = 2.5;
    ASSERT_EQ(GraphicsActions::ApplyAttribute(mHost, UIDList(item), kStrokeWeightAttrBoss, weight),
              kSuccess);
    UIDRef copy;
    // The duplicate is offset 20 down and carries the stroke weight of its source.
    ASSERT_EQ(host::LayoutActions::Duplicate(mHost, item, PMPoint(0, 20), copy), kSuccess);
    EXPECT_EQ(host::DescribeAttributes(copy), "stroke-weight 2.5");
    const std::string path = mHost.PathOf("attributes.indd");
    IDocument* document = mLayout.GetDocument();
    ASSERT_TRUE(mHost.SaveDocumentAs(document, path));
    ASSERT_TRUE(mHost.CloseDocument(document));
    IDocument* reopened = mHost.OpenDocument(path);
    ASSERT_TRUE(reopened);
    // The copy is looked up by its old UID in the reopened database, which shows that UIDs survive
    // the save.
    EXPECT_EQ(host::DescribeAttributes(UIDRef(::GetDataBase(reopened), copy.GetUID())),
              "stroke-weight 2.5");
    // Reopening reported no problems to the host.
    EXPECT_TRUE(mHost.GetHost().GetProblems().empty());
}

// An item's attributes stay in the order of their classes whatever order they are set in, a
// class set again keeps its place with the last value, and undo, redo and the file give back
// exactly the attributes an item had.
TEST_F(GraphicAttributeTest, AttributesKeepTheOrderOfTheirClassesThroughUndoAndTheFile)
{
    struct Setting {
        ClassID attribute;
        PMReal real;
        bool boolean;
    };
    struct Case {
        const char* what;
        std::vector<Setting> settings;
        const char* described;
    };
    const Case cases[] = {
        {"set against their classes' order",
         {{kNonprintingAttrBoss, 0, true},
          {kOpacityAttrBoss, 40, false},
          {kStrokeWeightAttrBoss, 3, false}},
         "stroke-weight 3, opacity 40, nonprinting yes"},
        {"a class set again",
         {{kStrokeWeightAttrBoss, 1, false},
          {kOpacityAttrBoss, 30, false},
          {kStrokeWeightAttrBoss, 4, false}},
         "stroke-weight 4, opacity 30"},
        {"one attribute", {{kOpacityAttrBoss, 10, false}}, "opacity 10"},
    };
    std::vector<std::pair<UIDRef, std::string>> items;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const UIDRef item = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
        // steps[0] is the description before any setting, so undoing every setting must return to
        // it.
        std::vector<std::string> steps{host::DescribeAttributes(item)};
        for (const Setting& setting : test.settings) {
            GraphicAttributeValue value;
            value.mReal = setting.real;
            value.mBoolean = setting.boolean ? kTrue : kFalse;
            ASSERT_EQ(
                GraphicsActions::ApplyAttribute(mHost, UIDList(item), setting.attribute, value),
                kSuccess);
            steps.push_back(host::DescribeAttributes(item));
        }
        EXPECT_EQ(steps.back(), test.described);
        // Undo gives back each state before, redo each state after.
        for (std::size_t step = steps.size() - 1; step > 0; --step) {
            ASSERT_TRUE(mHost.Undo(db()));
            EXPECT_EQ(host::DescribeAttributes(item), steps[step - 1]) << "undo to " << step - 1;
        }
        // Redo then walks forward again and compares against steps[1] up to the last entry.
        for (std::size_t step = 1; step < steps.size(); ++step) {
            ASSERT_TRUE(mHost.Redo(db()));
            EXPECT_EQ(host::DescribeAttributes(item), steps[step]) << "redo to " << step;
        }
        // Each item is kept with its final description to check it again after reopening.
        items.emplace_back(item, test.described);
    }
    const std::string path = mHost.PathOf("ordered-attributes.indd");
    IDocument* document = mLayout.GetDocument();
    ASSERT_TRUE(mHost.SaveDocumentAs(document, path));
    ASSERT_TRUE(mHost.CloseDocument(document));
    IDocument* reopened = mHost.OpenDocument(path);
    ASSERT_TRUE(reopened);
    for (const auto& [item, described] : items) {
        EXPECT_EQ(host::DescribeAttributes(UIDRef(::GetDataBase(reopened), item.GetUID())),
                  described);
    }
}

TEST(GraphicAttributeListTest, AnAttributeOfAClassListedReplacesItInPlace)
{
    host::TestHost host;
    ASSERT_TRUE(host.Start());
    // Utilities are queried outside host.Call here, and the list they fill belongs to no document.
    InterfacePtr<IAttributeUtils> attributes(UtilsBoss::QueryUtils<IAttributeUtils>());
    InterfacePtr<IGraphicAttributeUtils> graphics(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
    InterfacePtr<IPMUnknown> half(attributes->CreateOpacityAttribute(50));
    InterfacePtr<IPMUnknown> stroke(graphics->CreateStrokeSwatchAttribute(UID(7)));
    InterfacePtr<IPMUnknown> quarter(attributes->CreateOpacityAttribute(25));
    GraphicAttributeList list;
    list.ApplyAttribute(half);
    list.ApplyAttribute(stroke);
    // The quarter opacity has the same class as the half, so it replaces it at index 0 rather than
    // being appended.
    list.ApplyAttribute(quarter);
    // A null attribute adds nothing, which leaves the count at 2.
    list.ApplyAttribute(nullptr);
    ASSERT_EQ(list.CountBossAttributes(), 2);
    InterfacePtr<IGraphicAttributeValue> first(list.GetAttribute(0), UseDefaultIID());
    EXPECT_EQ(first->GetAttributeClass(), kOpacityAttrBoss);
    // The value at index 0 is the last one applied for that class, 25, not 50.
    EXPECT_EQ(first->GetValue().mReal, 25.0);
    InterfacePtr<IGraphicAttributeValue> second(list.GetAttribute(1), UseDefaultIID());
    EXPECT_EQ(second->GetAttributeClass(), kStrokeSwatchAttrBoss);
    // An index past the end answers null.
    EXPECT_EQ(list.GetAttribute(2), nullptr);
}
