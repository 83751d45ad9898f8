/*
 * Exercises swatch creation and the swatch commands, reading each document's list back through
 * DescribeSwatches as lines like "X" space 5 (0.5, 0.25, 1). CreateSwatch finds or makes a swatch
 * by name. NewColor and AddSwatches drive the new-colour and add-swatch commands directly, so the
 * tests can feed them bad names, colour spaces, components and targets. Each refused call must
 * leave the object count and the listed swatches as they were.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IBoolData.h"
#include "host/core/data/IStringData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "host/document/graphics/IColorData.h"
#include "host/document/graphics/ISwatch.h"
#include "host/document/graphics/ISwatchList.h"
#include "host/document/graphics/IUIDData.h"
#include "host/testkit/GraphicsActions.h"
#include "host/testkit/GraphicsReadBack.h"
#include "tests/host/document/layout/LayoutTestSupport.h"

#include "host/core/strings/PMString.h"
#include <cmath>
#include <limits>

using SwatchTest = LayoutTest;
namespace GraphicsActions = host::GraphicsActions;

TEST_F(SwatchTest, CreatingASwatchTwiceByNameLeavesOneAndUndoRemovesIt)
{
    IDocument* document = mLayout.GetDocument();
    UID first;
    // The first call makes the colour and lists it under "X".
    ASSERT_EQ(GraphicsActions::CreateSwatch(mHost, document, "X", 0.5, 0.25, 1.0, first), kSuccess);
    EXPECT_TRUE(first.IsValid());
    // The second call finds the swatch by name and changes nothing, whatever its colour.
    UID second;
    ASSERT_EQ(GraphicsActions::CreateSwatch(mHost, document, "X", 0.0, 0.0, 0.0, second), kSuccess);
    // The same UID comes back and the listed colour keeps its first values.
    EXPECT_EQ(second, first);
    EXPECT_EQ(host::DescribeSwatches(document), "\"X\" space 5 (0.5, 0.25, 1)\n");

    // Two steps: the add-swatch command, then the new colour.
    ASSERT_TRUE(mHost.Undo(db()));
    // The first undo takes the swatch off the list, yet its colour object still exists; the second
    // undo removes that too.
    EXPECT_EQ(host::DescribeSwatches(document), "");
    EXPECT_TRUE(db()->IsValidUID(first));
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_FALSE(db()->IsValidUID(first));
    ASSERT_TRUE(mHost.Redo(db()));
    // Both redos are needed to get the listed swatch back.
    ASSERT_TRUE(mHost.Redo(db()));
    EXPECT_EQ(host::DescribeSwatches(document), "\"X\" space 5 (0.5, 0.25, 1)\n");

    // Kept with the document.
    const std::string path = mHost.PathOf("swatches.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(document, path));
    ASSERT_TRUE(mHost.CloseDocument(document));
    IDocument* reopened = mHost.OpenDocument(path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(host::DescribeSwatches(reopened), "\"X\" space 5 (0.5, 0.25, 1)\n");
    InterfacePtr<ISwatchList> list(reopened->GetDocWorkSpace(), UseDefaultIID());
    // The reopened list finds the same UID by name; the lookup is case-sensitive, so "x" finds
    // nothing.
    EXPECT_EQ(list->FindSwatch(PMString("X")).GetUID(), first);
    EXPECT_EQ(list->FindSwatch(PMString("x")), UIDRef::gNull);
    EXPECT_TRUE(mHost.GetHost().GetProblems().empty());
}

// The new-colour command with the given values; answers its error code and, in `made`, the
// new colour.
static ErrorCode NewColor(host::TestHost& host, const UIDRef& list, const std::string& name,
                          int32 space, const ColorArray& components, bool addAtOnce, UIDRef& made)
{
    return host.Call([&] {
        // The target list, name, colour and add flag each go on their own data interface of the
        // command.
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewColorSwatchCmdBoss));
        InterfacePtr<IUIDData>(command, UseDefaultIID())->Set(list);
        InterfacePtr<IStringData>(command, IID_ISWATCHNAMEDATA)->Set(PMString(name));
        InterfacePtr<IColorData>(command, UseDefaultIID())->SetColorData(space, components);
        InterfacePtr<IBoolData>(command, IID_IADDTOSWATCHLISTDATA)->Set(addAtOnce);
        const ErrorCode result = CmdUtils::ProcessCommand(command);
        // `made` is read from the command's first item whatever the result.
        made = command->GetItemList()->GetRef(0);
        return result;
    });
}

static ErrorCode AddSwatches(host::TestHost& host, const UIDRef& list, const UIDList& colors)
{
    return host.Call([&] {
        // The colours to add travel as the command's item list.
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kAddSwatchCmdBoss));
        InterfacePtr<IUIDData>(command, UseDefaultIID())->Set(list);
        command->SetItemList(colors);
        return CmdUtils::ProcessCommand(command);
    });
}

TEST_F(SwatchTest, TheNewColourCommandMakesOnlyColoursItKnows)
{
    const UIDRef list = mLayout.GetDocument()->GetDocWorkSpace();
    UIDRef made;
    // Added at once when the flag says so.
    ASSERT_EQ(NewColor(mHost, list, "Red", 5, {1, 0, 0}, true, made), kSuccess);
    InterfacePtr<ISwatch> red(made, UseDefaultIID());
    ASSERT_TRUE(red);
    // Space 5 passed in reads back as the RGB colour space.
    EXPECT_EQ(red->GetColorSpace(), IColorData::kRGBColorSpace);
    EXPECT_EQ(red->GetComponents(), (ColorArray{1, 0, 0}));
    const std::string before = host::DescribeSwatches(mLayout.GetDocument());
    EXPECT_EQ(before, "\"Red\" space 5 (1, 0, 0)\n");

    const PMReal nan = std::numeric_limits<PMReal>::quiet_NaN();
    struct Row {
        const char* name;
        UIDRef list;
        std::string swatch;
        int32 space;
        ColorArray components;
        bool addAtOnce;
    };
    // Each row changes one thing from a valid request: an empty name, a space other than 5,
    // anything but three components, a component outside 0 to 1 or NaN, a target with no swatch
    // list such as a spread, or a name already listed when adding at once.
    const Row rows[] = {
        {"empty name", list, "", 5, {0, 0, 0}, false},
        {"other colour space", list, "A", 4, {0, 0, 0}, false},
        {"two components", list, "A", 5, {0, 0}, false},
        {"four components", list, "A", 5, {0, 0, 0, 0}, false},
        {"component above 1", list, "A", 5, {0, 1.5, 0}, false},
        {"negative component", list, "A", 5, {-0.1, 0, 0}, false},
        {"not a number", list, "A", 5, {nan, 0, 0}, false},
        {"no swatch list", mLayout.GetSpread(0), "A", 5, {0, 0, 0}, false},
        {"taken name added at once", list, "Red", 5, {0, 0, 0}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Counted per row, so a refused command that still made an object is caught.
        const std::size_t objects = db()->GetObjectCount();
        EXPECT_EQ(
            NewColor(mHost, row.list, row.swatch, row.space, row.components, row.addAtOnce, made),
            kFailure);
        EXPECT_EQ(db()->GetObjectCount(), objects);
        EXPECT_EQ(host::DescribeSwatches(mLayout.GetDocument()), before);
    }
}

TEST_F(SwatchTest, AddingSwatchesRefusesWhatIsNoColourAndNamesTakenTwice)
{
    const UIDRef list = mLayout.GetDocument()->GetDocWorkSpace();
    UIDRef red;
    UIDRef otherRed;
    UIDRef blue;
    ASSERT_EQ(NewColor(mHost, list, "Red", 5, {1, 0, 0}, true, red), kSuccess);
    // otherRed and blue are made but left off the list, so they can be offered to the add-swatch
    // command.
    ASSERT_EQ(NewColor(mHost, list, "Red", 5, {0.5, 0, 0}, false, otherRed), kSuccess);
    ASSERT_EQ(NewColor(mHost, list, "Blue", 5, {0, 0, 1}, false, blue), kSuccess);
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(0, 0, 10, 10));
    const auto listOf = [&](std::initializer_list<UIDRef> refs) {
        UIDList colors(db());
        for (const UIDRef& ref : refs) {
            colors.Insert(ref.GetUID());
        }
        return colors;
    };
    struct Row {
        const char* name;
        UIDList colors;
    };
    // Each list holds one bad entry beside blue: an item that is no colour, a second "Red", or
    // blue twice. The whole request is refused and blue is not added.
    const Row rows[] = {
        {"a page item", listOf({blue, frame})},
        {"a name the list holds", listOf({blue, otherRed})},
        {"one name twice", listOf({blue, blue})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AddSwatches(mHost, list, row.colors), kFailure);
        EXPECT_EQ(host::DescribeSwatches(mLayout.GetDocument()), "\"Red\" space 5 (1, 0, 0)\n");
    }
    // A colour listed already is no fault.
    ASSERT_EQ(AddSwatches(mHost, list, listOf({red, blue})), kSuccess);
    // Red, already listed, keeps its place and Blue follows it.
    EXPECT_EQ(host::DescribeSwatches(mLayout.GetDocument()),
              "\"Red\" space 5 (1, 0, 0)\n\"Blue\" space 5 (0, 0, 1)\n");
    // A spread has no swatch list, so the add is refused there.
    EXPECT_EQ(AddSwatches(mHost, mLayout.GetSpread(0), listOf({otherRed})), kFailure);
}
