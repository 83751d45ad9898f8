/*
 * Checks the spread and layer structure of a new document and the commands that add and delete
 * document layers. Tests build on the LayoutTest fixture, then read structure back through the
 * document's layer and spread lists, spread hierarchies and the readable layout descriptions of
 * the test kit. Commands run inside mHost.Call or through LayoutActions, and each test checks the
 * undo history and the state after undo.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ILayerList.h"
#include "host/document/layout/INewLayerCmdData.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/document/layout/ISpreadList.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/LayoutReadBack.h"
#include "tests/host/document/layout/LayoutTestSupport.h"

using SpreadAndLayerTest = LayoutTest;

TEST_F(SpreadAndLayerTest, ANewDocumentHasThePagesLayerLayerOneAndOneLetterPage)
{
    // mStarted holds the result of starting the host in the fixture; the rest means little if
    // start-up failed.
    ASSERT_TRUE(mStarted);
    IDocument* document = mLayout.GetDocument();
    InterfacePtr<ILayerList> layers(document, UseDefaultIID());
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    InterfacePtr<ISpreadList> first(document, IID_IFIRSTSPREADLIST);
    ASSERT_TRUE(layers && spreads && first);
    // The two layers are the pages layer at index 0 and "Layer 1" at index 1.
    EXPECT_EQ(layers->GetCount(), 2);
    // The pages layer is never found by name.
    EXPECT_EQ(layers->FindByName(PMString("Pages")), 0);
    EXPECT_EQ(layers->FindByName(PMString("Layer 1")), 1);
    EXPECT_EQ(layers->FindByName(PMString("Layer 2")), 0);
    // An index past the two layers gives the null reference.
    EXPECT_EQ(layers->GetLayerRef(5), UIDRef::gNull);
    EXPECT_EQ(spreads->GetSpreadCount(), 1);
    EXPECT_EQ(first->GetNthSpreadUID(0), spreads->GetNthSpreadUID(0));
    // One letter-sized page of 612 by 792; the pages layer is not listed in the description.
    EXPECT_EQ(host::DescribeLayout(document), "spread 1: 1 page (0, 0, 612, 792)\n"
                                              "  layer \"Layer 1\"\n");
    // Set up outside any command, yet clean: nothing to undo, nothing dirty.
    EXPECT_FALSE(db()->IsModified());
    EXPECT_EQ(db()->GetUndoHistory().GetUndoCount(), 0);
    EXPECT_EQ(host::TestHost::GetDirtyCount(db()), 0);
    EXPECT_EQ(host::TestHost::GetDirtyCountOutsideCommands(db()), 0);
}

TEST_F(SpreadAndLayerTest, SpreadsLieOneBelowTheOtherWithALayerPerDocumentLayer)
{
    // With "A" added the document has three layers: pages, "Layer 1" and "A".
    mLayout.AddLayer("A");
    const UIDRef second = mLayout.AddSpread(2);
    InterfacePtr<ISpread> spread(second, UseDefaultIID());
    ASSERT_TRUE(spread);
    EXPECT_EQ(spread->GetNumPages(), 2);
    // The two pages are indices 0 and 1, so index 2 gives kInvalidUID.
    EXPECT_EQ(spread->GetNthPageUID(2), kInvalidUID);
    // Below the first spread's page (792) and the gap (72).
    EXPECT_EQ(spread->GetPagesBounds(TransformSpace()), PMRect(0, 864, 1224, 1656));
    // Passing kTrue widens the bounds by 36 on each side: (0, 864, 1224, 1656) becomes (-36, 828,
    // 1260, 1692).
    EXPECT_EQ(spread->GetPagesBounds(TransformSpace(), kTrue), PMRect(-36, 828, 1260, 1692));
    // The half scale halves every coordinate: 864 to 432, 1224 to 612, 1656 to 828.
    EXPECT_EQ(spread->GetPagesBounds(TransformSpace(0, PMMatrix::Scale(0.5, 0.5))),
              PMRect(0, 432, 612, 828));
    EXPECT_EQ(spread->GetOrigin(), PMPoint(0, 864));
    // Its children: the pages layer, then one spread layer per document layer, in order.
    InterfacePtr<IHierarchy> hierarchy(spread, UseDefaultIID());
    InterfacePtr<ILayerList> layers(mLayout.GetDocument(), UseDefaultIID());
    // Three children, one per document layer, pages layer included.
    ASSERT_EQ(hierarchy->GetChildCount(), 3);
    for (int32 i = 0; i < 3; ++i) {
        InterfacePtr<IHierarchy> child(hierarchy->QueryChild(i));
        InterfacePtr<ISpreadLayer> spreadLayer(child, UseDefaultIID());
        ASSERT_TRUE(spreadLayer);
        // Spread child i answers the UID of document layer i, so the order of both lists matches.
        EXPECT_EQ(spreadLayer->GetDocumentLayerUID(), layers->GetLayerRef(i).GetUID());
        EXPECT_EQ(child->GetSpreadUID(), second.GetUID());
    }
    // Index 2 is layer "A", the last one added.
    InterfacePtr<IDocumentLayer> layerA(layers->QueryLayer(2));
    InterfacePtr<IHierarchy> found(spread->QueryLayer(layerA));
    EXPECT_EQ(::GetUID(found.get()), hierarchy->GetChildUID(2));
    // One content layer per document layer and no guide layers.
    EXPECT_FALSE(InterfacePtr<IHierarchy>(spread->QueryLayer(layerA, 1)));
    EXPECT_FALSE(InterfacePtr<IHierarchy>(spread->QueryLayer(layerA, 0, kTrue)));
    EXPECT_FALSE(InterfacePtr<IHierarchy>(spread->QueryLayer(nullptr)));
}

TEST_F(SpreadAndLayerTest, NewLayerCommandAddsANamedLayerInFrontAndUndoRemovesIt)
{
    // The command is built and filled by hand rather than through a test-kit action, so the data
    // record is exactly the one checked.
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewLayerCmdBoss));
    InterfacePtr<INewLayerCmdData> data(command, UseDefaultIID());
    ASSERT_TRUE(data);
    // The values the plug-in passes.
    data->Set(mLayout.GetDocumentRef(), PMString("Marks"), kTrue, kFalse, kFalse, kFalse, kFalse,
              kTrue, kTrue);
    ASSERT_EQ(mHost.Call([&] { return CmdUtils::ProcessCommand(command); }), kSuccess);
    InterfacePtr<ILayerList> layers(mLayout.GetDocument(), UseDefaultIID());
    const int32 index = layers->FindByName(PMString("Marks"));
    // The new layer goes after the pages layer and "Layer 1", hence index 2.
    EXPECT_EQ(index, 2);
    // The command's item list holds the reference of the layer it made.
    EXPECT_EQ(command->GetItemList()->GetRef(0), layers->GetLayerRef(index));
    InterfacePtr<IDocumentLayer> layer(layers->QueryLayer(index));
    EXPECT_TRUE(layer->IsVisible());
    EXPECT_FALSE(layer->IsLocked());
    EXPECT_EQ(db()->GetUndoHistory().GetUndoCount(), 1);

    ASSERT_TRUE(mHost.Undo(db()));
    // After undo the name is gone (0 means not found) and the count is back to the two starting
    // layers.
    EXPECT_EQ(layers->FindByName(PMString("Marks")), 0);
    EXPECT_EQ(layers->GetCount(), 2);

    // The same command object is filled again with an empty name, and processing it then fails.
    data->Set(mLayout.GetDocumentRef(), PMString(""), kTrue, kFalse, kFalse, kFalse, kFalse, kTrue,
              kTrue);
    EXPECT_EQ(mHost.Call([&] { return CmdUtils::ProcessCommand(command); }), kFailure);
}

TEST_F(SpreadAndLayerTest, DeleteLayerCommandTakesTheLayersItemsAlong)
{
    // Layer "A" is locked, yet deleting it below still succeeds.
    const UIDRef layer = mLayout.AddLayer("A", host::LayerLock::kLocked);
    // Adds a second spread, which lies below the first at y 864.
    mLayout.AddSpread();
    const UIDRef first = mLayout.OnLayer("A").AddGraphicFrame(PMRect(0, 0, 10, 10));
    // The layer chosen by OnLayer("A") still holds, so this text frame also lands on "A", on the
    // second spread, as the check after undo confirms.
    const UIDRef second = mLayout.OnSpread(1).AddTextFrame(PMRect(0, 900, 10, 910));
    // A rectangle on "Layer 1" of the second spread, which must survive the deletion.
    const UIDRef kept = mLayout.OnLayer("Layer 1").AddRectangle(PMRect(0, 900, 10, 910));
    // Clearing the log leaves in it only what the delete command reports.
    gPageItemHookLog.clear();

    ASSERT_EQ(host::LayoutActions::Process(mHost, kDeleteLayerCmdBoss, UIDList(layer)), kSuccess);
    InterfacePtr<ILayerList> layers(mLayout.GetDocument(), UseDefaultIID());
    EXPECT_EQ(layers->FindByName(PMString("A")), 0);
    EXPECT_FALSE(layer.ExistsInDB());
    EXPECT_FALSE(first.ExistsInDB());
    EXPECT_FALSE(second.ExistsInDB());
    EXPECT_TRUE(kept.ExistsInDB());
    // The text frame's multi-column item and column go with it.
    EXPECT_EQ(gPageItemHookLog, "delete " + Name(first) + " " + Name(second) + " #" +
                                    std::to_string(second.GetUID().Get() + 1) + " #" +
                                    std::to_string(second.GetUID().Get() + 2) + "; ");
    // The description no longer lists layer "A" on either spread, only the kept rectangle on
    // "Layer 1".
    EXPECT_EQ(host::DescribeLayout(mLayout.GetDocument()), "spread 1: 1 page (0, 0, 612, 792)\n"
                                                           "  layer \"Layer 1\"\n"
                                                           "spread 2: 1 page (0, 864, 612, 1656)\n"
                                                           "  layer \"Layer 1\"\n"
                                                           "    rectangle " +
                                                               Name(kept) + " (0, 900, 10, 910)\n");

    ASSERT_TRUE(mHost.Undo(db()));
    // Undo puts "A" back at index 2 and its items back on it.
    EXPECT_EQ(layers->FindByName(PMString("A")), 2);
    EXPECT_TRUE(first.ExistsInDB());
    EXPECT_EQ(host::LayerNameOf(second), "A");

    // The pages layer is never deleted.
    EXPECT_EQ(
        host::LayoutActions::Process(mHost, kDeleteLayerCmdBoss, UIDList(layers->GetLayerRef(0))),
        kFailure);
    // The refused deletion leaves all three layers, "A" included after undo.
    EXPECT_EQ(layers->GetCount(), 3);
}
