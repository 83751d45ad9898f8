/*
 * Checks the transform and resize commands as driven by the records the plug-in passes, plus how a
 * transform's matrix is stored and undone bit for bit. The fixture makes two equal frames, one on
 * the unlocked layer "A" and one on the locked "B", so every successful change on the first can be
 * paired with a refused one on the second against the same starting bounds. The Transform and
 * Resize helpers fill a command's data record, set its item list and process it inside mHost.Call,
 * returning its error code. Tests compare pasteboard bounds, undo counts and raw matrix bytes
 * before and after undo.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/PersistentData.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/MemoryStream.h"
#include "host/core/strings/PMString.h"
#include "host/document/layout/IResizeCmdData.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/ITransformCmdData.h"
#include "host/document/layout/LayoutStreams.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/LayoutReadBack.h"
#include "tests/host/document/layout/LayoutTestSupport.h"

#include <cstring>
#include <vector>

// The transform and resize commands with the records the plug-in passes.
class TransformTest : public LayoutTest {
protected:
    // Both frames start at (100, 50, 200, 90), so the locked frame's bounds can be checked against
    // the same rectangle after any refused command.
    TransformTest()
    {
        mLayout.AddLayer("A");
        mLayout.AddLayer("B", host::LayerLock::kLocked);
        mItem = mLayout.OnLayer("A").AddGraphicFrame(PMRect(100, 50, 200, 90));
        mLocked = mLayout.OnLayer("B").AddGraphicFrame(PMRect(100, 50, 200, 90));
        // Finish ends the setup; tests then expect an undo count of 0 before their own commands.
        mLayout.Finish();
    }

    // The data record is set before the item list, then the command runs inside the host; the
    // default mode is kTransformWholeItems.
    ErrorCode Transform(const UIDRef& item, const TransformSpace& space,
                        const TransformOrigin& origin, const TransformOperation& operation,
                        int32 mode = kTransformWholeItems)
    {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTransformCmdBoss));
        InterfacePtr<ITransformCmdData> data(command, UseDefaultIID());
        EXPECT_TRUE(data);
        data->Set(space, origin, operation, mode);
        command->SetItemList(UIDList(item));
        return mHost.Call([&] { return CmdUtils::ProcessCommand(command); });
    }
    // Applies the fixed record the plug-in uses; only the reference point and the new width and
    // height change between calls.
    ErrorCode Resize(const UIDRef& item, const PMPoint& reference, PMReal width, PMReal height)
    {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kResizeCmdBoss));
        InterfacePtr<IResizeCmdData> data(command, UseDefaultIID());
        EXPECT_TRUE(data);
        // The values the plug-in passes: {1, I}, nil, {0, I, 0, 1, point}, {2, I, 0, 0, 1, w,
        // h}, false.
        data->Set(TransformSpace(1, PMMatrix()), nullptr,
                  TransformOrigin(0, PMMatrix(), 0, 1, reference),
                  ResizeValue(2, PMMatrix(), 0, 0, 1, width, height), kFalse);
        command->SetItemList(UIDList(item));
        return mHost.Call([&] { return CmdUtils::ProcessCommand(command); });
    }
    int32 UndoCount() const { return db()->GetUndoHistory().GetUndoCount(); }

    UIDRef mItem;
    UIDRef mLocked;
};

static bool TransformSameBits(const PMMatrix& a, const PMMatrix& b)
{
    const PMReal left[] = {a.A(), a.B(), a.C(), a.D(), a.Tx(), a.Ty()};
    const PMReal right[] = {b.A(), b.B(), b.C(), b.D(), b.Tx(), b.Ty()};
    return std::memcmp(left, right, sizeof left) == 0;
}

TEST_F(TransformTest, TransformRecordsAsThePlugInPassesThem)
{
    const PMMatrix identity;
    const TransformOrigin zero(0, identity, 0, 1);
    struct Row {
        const char* name;
        TransformSpace space;
        TransformOrigin origin;
        TransformOperation operation;
        PMRect expected;
    };
    // Traced from (100, 50, 200, 90): moving by (12.5, -20) gives (112.5, 30, 212.5, 70); scaling
    // by 2 about the top-left gives (100, 50, 300, 130); halving about (150, 70) gives (125, 60,
    // 175, 80).
    const Row rows[] = {
        // A relative move of all items together, in both coordinate spaces.
        {"move by", TransformSpace(0, identity), zero,
         TransformOperation(PMMatrix::Translation(12.5, -20), 0, 0), PMRect(112.5, 30, 212.5, 70)},
        {"move one item by", TransformSpace(1, identity), zero,
         TransformOperation(PMMatrix::Translation(-100, 0), 0, 0), PMRect(0, 50, 100, 90)},
        // Scaling about the item's top-left doubles the size and keeps the top-left.
        {"scale about top-left", TransformSpace(1, identity), zero,
         TransformOperation(PMMatrix::Scale(2, 2), 1, 1), PMRect(100, 50, 300, 130)},
        // The item's top-left lands on (x, y).
        {"move top-left to", TransformSpace(1, identity), zero,
         TransformOperation(PMMatrix::Translation(10, 20), 1, 8), PMRect(10, 20, 110, 60)},
        // Scaling about a given origin (the centre of another frame).
        {"scale about a point", TransformSpace(1, identity),
         TransformOrigin(0, identity, 0, 1, PMPoint(0, 0)),
         TransformOperation(PMMatrix::Scale(0.5, 0.5)), PMRect(50, 25, 100, 45)},
        {"scale about the centre", TransformSpace(1, identity),
         TransformOrigin(0, identity, 0, 1, PMPoint(150, 70)),
         TransformOperation(PMMatrix::Scale(0.5, 0.5)), PMRect(125, 60, 175, 80)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The matrix before the command is kept so undo can be checked against its exact bits.
        const PMMatrix before = host::MatrixOf(mItem);
        ASSERT_EQ(Transform(mItem, row.space, row.origin, row.operation), kSuccess);
        EXPECT_EQ(GetPasteboardBounds(mItem), row.expected);
        // Each accepted command is one undo step; the history is cleared at the end of the row, so
        // each row counts from 0.
        EXPECT_EQ(UndoCount(), 1);
        // On the locked layer nothing changes.
        EXPECT_EQ(Transform(mLocked, row.space, row.origin, row.operation), kFailure);
        EXPECT_EQ(GetPasteboardBounds(mLocked), PMRect(100, 50, 200, 90));
        EXPECT_EQ(UndoCount(), 1);
        // Undo restores the very bits of the matrix.
        ASSERT_TRUE(mHost.Undo(db()));
        EXPECT_TRUE(TransformSameBits(host::MatrixOf(mItem), before));
        // Clearing the history lets the next row start from a count of 0.
        db()->GetUndoHistory().Clear();
    }
}

TEST_F(TransformTest, RefusesRecordsOfOtherKinds)
{
    const PMMatrix identity;
    const TransformOrigin zero(0, identity, 0, 1);
    const TransformOperation move(PMMatrix::Translation(1, 1));
    struct Row {
        const char* name;
        TransformSpace space;
        TransformOrigin origin;
        TransformOperation operation;
        int32 mode;
    };
    // Each row changes one field of an otherwise plain move record: space kind, origin space kind,
    // reference kind, the operation's about value, the mode, or a space matrix whose zero x scale
    // makes it singular.
    const Row rows[] = {
        {"space kind", TransformSpace(3, identity), zero, move, 2},
        {"origin space kind", TransformSpace(0, identity), TransformOrigin(2, identity, 0, 1), move,
         2},
        {"reference kind", TransformSpace(0, identity), TransformOrigin(0, identity, 1, 1), move,
         2},
        {"about", TransformSpace(0, identity), zero,
         TransformOperation(PMMatrix::Translation(1, 1), 2, 0), 2},
        {"mode", TransformSpace(0, identity), zero, move, 1},
        {"singular space", TransformSpace(0, PMMatrix::Scale(0, 1)), zero, move, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Transform(mItem, row.space, row.origin, row.operation, row.mode), kFailure);
        EXPECT_EQ(GetPasteboardBounds(mItem), PMRect(100, 50, 200, 90));
    }
    // None of the refused records leaves an undo step.
    EXPECT_EQ(UndoCount(), 0);
    // Only page items move.
    EXPECT_EQ(Transform(mLayout.GetSpread(0), TransformSpace(), zero, move), kFailure);
}

TEST_F(TransformTest, MovingAndMovingBackLeavesNoDrift)
{
    const PMMatrix start = host::MatrixOf(mItem);
    // Ten round trips of a move and its inverse, with 0.1 and 0.3 not exact in binary, must still
    // compare equal to the start.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(host::LayoutActions::MoveBy(mHost, UIDList(mItem), 0.1, -0.3), kSuccess);
        ASSERT_EQ(host::LayoutActions::MoveBy(mHost, UIDList(mItem), -0.1, 0.3), kSuccess);
    }
    EXPECT_EQ(host::MatrixOf(mItem), start);
    // 10.25 and 3.5 are exact binary fractions, so this round trip is checked byte for byte.
    ASSERT_EQ(host::LayoutActions::MoveBy(mHost, UIDList(mItem), 10.25, -3.5), kSuccess);
    ASSERT_EQ(host::LayoutActions::MoveBy(mHost, UIDList(mItem), -10.25, 3.5), kSuccess);
    EXPECT_TRUE(TransformSameBits(host::MatrixOf(mItem), start));
}

TEST_F(TransformTest, ResizeKeepsTheReferencePointAsOneUndoStep)
{
    struct Row {
        PMRect::PointIndex corner;
        PMRect expected;
    };
    // Old bounds (100, 50, 200, 90), new size 30 x 20.
    const Row rows[] = {
        {PMRect::kTopLeft, PMRect(100, 50, 130, 70)},
        {PMRect::kTopRight, PMRect(170, 50, 200, 70)},
        {PMRect::kBottomRight, PMRect(170, 70, 200, 90)},
        {PMRect::kBottomLeft, PMRect(100, 70, 130, 90)},
        {PMRect::kCenter, PMRect(135, 60, 165, 80)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.corner);
        // The reference point is read from the current bounds, which undo restores to the starting
        // rectangle before each row.
        const PMPoint reference = GetPasteboardBounds(mItem).GetPoint(row.corner);
        ASSERT_EQ(Resize(mItem, reference, 30, 20), kSuccess);
        EXPECT_EQ(GetPasteboardBounds(mItem), row.expected);
        EXPECT_EQ(GetPasteboardBounds(mItem).GetPoint(row.corner), reference);
        EXPECT_EQ(UndoCount(), 1);
        EXPECT_EQ(Resize(mLocked, reference, 30, 20), kFailure);
        EXPECT_EQ(GetPasteboardBounds(mLocked), PMRect(100, 50, 200, 90));
        ASSERT_TRUE(mHost.Undo(db()));
        EXPECT_EQ(GetPasteboardBounds(mItem), PMRect(100, 50, 200, 90));
        db()->GetUndoHistory().Clear();
    }
    // About a point outside the item, its position scales about that point.
    ASSERT_EQ(Resize(mItem, PMPoint(0, 0), 101, 40), kSuccess);
    EXPECT_EQ(GetPasteboardBounds(mItem), PMRect(101, 50, 202, 90));
    // A zero width is refused.
    EXPECT_EQ(Resize(mItem, PMPoint(0, 0), 0, 40), kFailure);
}

TEST_F(TransformTest, ResizeKeepsAFramesContentAndScalesAGroup)
{
    // Places content inside the unlocked frame so resizing the frame can be checked against it.
    const UIDRef content = mLayout.OnLayer("A").AddPlacedContent(mItem, PMRect(100, 50, 150, 70));
    const UIDRef left = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    const UIDRef right = mLayout.AddRectangle(PMRect(30, 0, 40, 10));
    const UIDRef group = mLayout.Group({left, right});
    ASSERT_EQ(host::LayoutActions::Resize(mHost, UIDList(mItem), 50, 20, PMRect::kTopLeft),
              kSuccess);
    // The frame's resize leaves its content at its original bounds.
    EXPECT_EQ(GetPasteboardBounds(content), PMRect(100, 50, 150, 70));
    // The group is 40 x 10; 80 x 20 doubles both axes, so the rectangles become (0, 0, 20, 20) and
    // (60, 0, 80, 20).
    ASSERT_EQ(host::LayoutActions::Resize(mHost, UIDList(group), 80, 20, PMRect::kTopLeft),
              kSuccess);
    EXPECT_EQ(GetPasteboardBounds(left), PMRect(0, 0, 20, 20));
    EXPECT_EQ(GetPasteboardBounds(right), PMRect(60, 0, 80, 20));
    // A turned frame cannot be resized by its bounds.
    ASSERT_EQ(Transform(mItem, TransformSpace(), TransformOrigin(0, PMMatrix(), 0, 1),
                        TransformOperation(PMMatrix(0, 1, -1, 0, 0, 0))),
              kSuccess);
    EXPECT_EQ(host::LayoutActions::Resize(mHost, UIDList(mItem), 50, 20, PMRect::kTopLeft),
              kFailure);
}

// A child of a scaled group moves and resizes by pasteboard points, not by its own inner units.
TEST_F(TransformTest, AChildOfAScaledGroupMovesAndResizesInPasteboardPoints)
{
    struct Row {
        const char* name;
        PMReal groupWidth;  // the group of two 10 x 10 rectangles is 40 wide
        PMRect moved;
        PMRect resized;
    };
    const Row rows[] = {
        {"the group as it was made", 40, PMRect(5, 0, 15, 10), PMRect(5, 0, 35, 10)},
        // The left child is then 20 x 10 on the pasteboard, drawn from 10 x 10 inner units.
        {"the group widened 2 x 1", 80, PMRect(5, 0, 25, 10), PMRect(5, 0, 35, 10)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // On the unlocked layer.
        const UIDRef left = mLayout.OnLayer("A").AddRectangle(PMRect(0, 0, 10, 10));
        // Uses the same layer chosen on the previous line, and each row builds fresh items.
        const UIDRef right = mLayout.AddRectangle(PMRect(30, 0, 40, 10));
        const UIDRef group = mLayout.Group({left, right});
        // A resize to the size it has is refused: only a group made wider is resized.
        if (row.groupWidth != 40) {
            ASSERT_EQ(host::LayoutActions::Resize(mHost, UIDList(group), row.groupWidth, 10,
                                                  PMRect::kTopLeft),
                      kSuccess);
        }
        ASSERT_EQ(host::LayoutActions::MoveBy(mHost, UIDList(left), 5, 0), kSuccess);
        EXPECT_EQ(GetPasteboardBounds(left), row.moved);
        ASSERT_EQ(host::LayoutActions::Resize(mHost, UIDList(left), 30, 10, PMRect::kTopLeft),
                  kSuccess);
        EXPECT_EQ(GetPasteboardBounds(left), row.resized);
    }
}

// The matrix an item's transform answers, writes and gives back on undo is the one set, bit for
// bit, whether it is a plain translation or not, and from one kind to the other.
TEST_F(TransformTest, TheMatrixSetIsAnsweredWrittenAndUndoneBitForBit)
{
    // Includes plain translations, a turned matrix, -0.0 entries, a tiny 1e-300 and the identity,
    // so both kinds of matrix follow each other.
    const PMMatrix matrices[] = {
        PMMatrix::Translation(12.5, -3.0),   PMMatrix(0.866, 0.5, -0.5, 0.866, 10.0, 20.0),
        PMMatrix::Translation(-0.0, 1e-300), PMMatrix(1.0, -0.0, 0.0, 1.0, 4.0, 5.0),
        PMMatrix::Scale(2.0, 0.5),           PMMatrix(),
        PMMatrix::Translation(7.0, 8.0),
    };
    InterfacePtr<ITransform> transform(mItem, UseDefaultIID());
    ASSERT_TRUE(transform);
    InterfacePtr<ITransform> other(mLocked, UseDefaultIID());
    // The transform parts of both frames are taken once, to write the first one's stored data and
    // read it into the second.
    const host::Boss::Part part =
        *host::Boss::FromInterface(transform.get())->MakePart(IID_ITRANSFORM);
    const host::Boss::Part otherPart =
        *host::Boss::FromInterface(other.get())->MakePart(IID_ITRANSFORM);
    // The list starts with the initial matrix so undo can be traced back all the way to it.
    std::vector<PMMatrix> set{transform->GetInnerToParentMatrix()};
    for (const PMMatrix& matrix : matrices) {
        SCOPED_TRACE(set.size());
        mHost.Call([&] {
            // The named sequence makes each set one undo step, which the undo loop below depends
            // on.
            CmdUtils::SequenceContext sequence(PMString("Set Matrix"));
            transform->SetInnerToParentMatrix(matrix);
        });
        set.push_back(matrix);
        EXPECT_TRUE(TransformSameBits(transform->GetInnerToParentMatrix(), matrix));
        // The part's written bytes must equal the matrix written alone through XferMatrix.
        host::MemoryStream writer = host::MemoryStream::Writer();
        PMMatrix written = matrix;
        host::XferMatrix(writer, written);
        const std::vector<uchar> bytes = host::WritePart(part);
        EXPECT_EQ(bytes, writer.TakeBytes());
        // Reading the bytes into the locked frame's part must give it the very same matrix.
        mHost.Call(
            [&] { host::ReadPart(*host::Boss::FromInterface(other.get()), otherPart, bytes); });
        EXPECT_TRUE(TransformSameBits(other->GetInnerToParentMatrix(), matrix));
    }
    // Walks back from the last set to the first; each undo must reveal the matrix set just before,
    // down to the initial one at index 0.
    for (std::size_t step = set.size() - 1; step > 0; --step) {
        ASSERT_TRUE(mHost.Undo(db()));
        EXPECT_TRUE(TransformSameBits(transform->GetInnerToParentMatrix(), set[step - 1]))
            << "undo to " << step - 1;
    }
}
