/*
 * Drives placing files into graphic frames through GraphicsActions and the place commands, then
 * reads the result back from the frame's hierarchy, its content bounds and its links. The fixture
 * writes test PNGs into the host's folder and reduces a frame's content to a string such as "1
 * (100, 50, 140, 80)", so each expectation is one comparison. The tests cover replacing content,
 * refused paths and unusual file names. They also cover links surviving duplicate, delete, undo
 * and save, updating a link after its file changes, the recorded file state a link keeps, and the
 * place-in-frame command on a loaded item.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/files/FileUtils.h"
#include "host/core/files/URI.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/document/graphics/ILink.h"
#include "host/document/graphics/ILinkResourceStamp.h"
#include "host/document/graphics/ILinkedObject.h"
#include "host/document/graphics/ILoadedItem.h"
#include "host/document/graphics/IPlaceFileCmdData.h"
#include "host/document/graphics/IPlaceInFrameCmdData.h"
#include "host/document/graphics/IURIUtils.h"
#include "host/document/layout/IContentBounds.h"
#include "host/document/layout/IHierarchy.h"
#include "host/testkit/GraphicsActions.h"
#include "host/testkit/GraphicsReadBack.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TestImages.h"
#include "tests/host/document/layout/LayoutTestSupport.h"

#include <filesystem>
#include <functional>

namespace GraphicsActions = host::GraphicsActions;

class PlaceFileTest : public LayoutTest {
protected:
    // A PNG of that size in the test's folder; answers its path.
    std::string WritePNG(const std::string& name, int32 width, int32 height)
    {
        // The file goes in the test host's folder under that name; writing again under the same
        // name overwrites it, which the update tests rely on.
        const std::string path = mHost.PathOf(name);
        EXPECT_TRUE(host::WriteTestImage(path, host::TestImageFormat::kPNG, width, height));
        return path;
    }
    // The frame's content (child 0) and its pasteboard bounds, or "-" when it has none.
    std::string ContentOf(const UIDRef& frame)
    {
        InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
        // A frame without a hierarchy or without children reads as "-", so tests can tell an empty
        // frame from one with content.
        if (!hierarchy || hierarchy->GetChildCount() == 0) {
            return "-";
        }
        InterfacePtr<IHierarchy> child(hierarchy->QueryChild(0));
        InterfacePtr<IContentBounds> content(child, UseDefaultIID());
        // The child count comes first, so a frame holding more than one item shows it even though
        // only child 0's bounds are printed.
        return std::to_string(hierarchy->GetChildCount()) + " " +
               (content ? host::FormatRect(content->GetPasteboardBounds()) : "no bounds");
    }
    UID ContentUID(const UIDRef& frame)
    {
        InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
        // Answers kInvalidUID when the frame has no hierarchy.
        return hierarchy ? hierarchy->GetChildUID(0) : kInvalidUID;
    }
};

TEST_F(PlaceFileTest, APlacedImageIsTheFramesContentOfItsSizeWithOneLink)
{
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(100, 50, 300, 250));
    const std::string path = WritePNG("photo.png", 40, 30);
    ASSERT_EQ(GraphicsActions::PlaceFile(mHost, frame, path), kSuccess);
    // The 40 by 30 image sits at the frame's top-left, not stretched to the 200 by 200 frame: 100
    // + 40 = 140 and 50 + 30 = 80.
    EXPECT_EQ(ContentOf(frame), "1 (100, 50, 140, 80)");
    const std::vector<host::LinkNames> links = host::LinksOf(frame);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].mURLPath, path);
    EXPECT_EQ(links[0].mFileName, "photo.png");
    // The root reports the loaded item.
    InterfacePtr<ILoadedItem> loaded(UIDRef(db(), db()->GetRootUID()), UseDefaultIID());
    // The root's loaded item is the content just placed, the same UID the frame holds as child 0.
    EXPECT_EQ(loaded->GetLoadedItem(), ContentUID(frame));

    // A second file replaces the first, link included.
    const UID first = ContentUID(frame);
    const std::string other = mHost.PathOf("other.jpg");
    ASSERT_TRUE(host::WriteTestImage(other, host::TestImageFormat::kJPEG, 20, 10));
    // Taken before the second placing, to show the replacement neither leaks nor loses objects.
    const std::size_t objects = db()->GetObjectCount();
    ASSERT_EQ(GraphicsActions::PlaceFile(mHost, frame, other), kSuccess);
    // 20 by 10 pixels from the same corner: (100, 50, 120, 60).
    EXPECT_EQ(ContentOf(frame), "1 (100, 50, 120, 60)");
    // The first content's UID no longer resolves once it is replaced.
    EXPECT_FALSE(db()->IsValidUID(first));
    EXPECT_EQ(host::DescribeLinks(frame), "\"other.jpg\" file://" + other + "\n");
    // The old content, its link and its resource went; the new ones came.
    EXPECT_EQ(db()->GetObjectCount(), objects);

    // Each placing is two steps; undoing both brings the first file back.
    ASSERT_TRUE(mHost.Undo(db()));
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(ContentOf(frame), "1 (100, 50, 140, 80)");
    // After the undos the link names the first file again, not just its content.
    EXPECT_EQ(host::DescribeLinks(frame), "\"photo.png\" file://" + path + "\n");
}

TEST_F(PlaceFileTest, AMissingFileAnswersOneAndChangesNothing)
{
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(0, 0, 100, 100));
    ASSERT_EQ(GraphicsActions::PlaceFile(mHost, frame, WritePNG("a.png", 8, 8)), kSuccess);
    // Finish comes before the snapshot, so the rows compare against the state after the one
    // successful placing.
    mLayout.Finish();
    const std::string before = ContentOf(frame) + host::DescribeLinks(frame);
    const std::size_t objects = db()->GetObjectCount();
    struct Row {
        const char* name;
        std::string path;
        ErrorCode result;
    };
    // A missing file and a folder answer kFailure, while an empty path answers kSuccess. None of
    // the three adds objects, changes the content or link, or leaves a step to undo.
    const Row rows[] = {
        {"a file that does not exist", mHost.PathOf("missing.png"), kFailure},
        {"a folder", mHost.GetRootFolder(), kFailure},
        {"no file name", "", kSuccess},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GraphicsActions::PlaceFile(mHost, frame, row.path), row.result);
        EXPECT_EQ(ContentOf(frame) + host::DescribeLinks(frame), before);
        EXPECT_EQ(db()->GetObjectCount(), objects);
        EXPECT_FALSE(mHost.Undo(db()));
    }
    // The URI utility answers false for them, leaving the URI as it was.
    InterfacePtr<IURIUtils> uris(mHost.Call([] { return UtilsBoss::QueryUtils<IURIUtils>(); }));
    URI uri = URI::FromURL("file:///kept");
    EXPECT_FALSE(uris->IDFileToURI(IDFile::FromPOSIXPath(mHost.PathOf("missing.png")), uri));
    // A default IDFile is refused the same way.
    EXPECT_FALSE(uris->IDFileToURI(IDFile(), uri));
    EXPECT_EQ(uri.GetURL(), "file:///kept");
}

TEST_F(PlaceFileTest, FileNamesWithSpacesQuotesAndOtherLettersKeepTheirNames)
{
    // The names mix spaces, both kinds of quote, non-ASCII letters and the URL-significant '#',
    // '%' and ':'.
    const char* const names[] = {"two words.png", "it's \"quoted\".png", "Ünïcødé 写真 #1%.png",
                                 "colon: here.png"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const UIDRef frame = mLayout.AddGraphicFrame(PMRect(0, 0, 100, 100));
        const std::string path = WritePNG(name, 5, 6);
        ASSERT_EQ(GraphicsActions::PlaceFile(mHost, frame, path), kSuccess);
        const std::vector<host::LinkNames> links = host::LinksOf(frame);
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0].mFileName, name);
        // The plug-in's way back to the file: "file://" + name 0, as a host path, as a file.
        const PMString hostPath =
            FileUtils::FileURLToPMString(PMString("file://" + links[0].mURLPath));
        EXPECT_EQ(FileUtils::PMStringToIDFile(hostPath).GetPOSIXPath(), path);
        EXPECT_EQ(ContentOf(frame), "1 (0, 0, 5, 6)");
    }
}

TEST_F(PlaceFileTest, LinksGoWithTheirItemsAndTheirFile)
{
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(0, 0, 100, 100));
    const std::string path = WritePNG("a.png", 10, 20);
    ASSERT_EQ(GraphicsActions::PlaceFile(mHost, frame, path), kSuccess);
    const std::string link = "\"a.png\" file://" + path + "\n";

    UIDRef copy;
    // Duplicate offsets by the point: the 10 by 20 content at (0, 0) ends at (200, 0, 210, 20).
    ASSERT_EQ(host::LayoutActions::Duplicate(mHost, frame, PMPoint(200, 0), copy), kSuccess);
    EXPECT_EQ(host::DescribeLinks(copy), link);
    EXPECT_EQ(ContentOf(copy), "1 (200, 0, 210, 20)");
    // Each copy has a link of its own: deleting the original leaves the copy's.
    const std::size_t objects = db()->GetObjectCount();
    ASSERT_EQ(host::LayoutActions::Delete(mHost, UIDList(frame)), kSuccess);
    // The frame, its content, the link and its resource.
    EXPECT_EQ(db()->GetObjectCount(), objects - 4);
    EXPECT_EQ(host::DescribeLinks(copy), link);
    // Undoing the delete restores the original frame with its link.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(host::DescribeLinks(frame), link);

    const std::string saved = mHost.PathOf("links.indd");
    IDocument* document = mLayout.GetDocument();
    ASSERT_TRUE(mHost.SaveDocumentAs(document, saved));
    ASSERT_TRUE(mHost.CloseDocument(document));
    IDocument* reopened = mHost.OpenDocument(saved);
    ASSERT_TRUE(reopened);
    // The copy's UID still resolves in the reopened document's database, and its link came through
    // saving.
    EXPECT_EQ(host::DescribeLinks(UIDRef(::GetDataBase(reopened), copy.GetUID())), link);
    EXPECT_TRUE(mHost.GetHost().GetProblems().empty());
}

TEST_F(PlaceFileTest, UpdatingALinkReadsTheFilesSizeAgainOrAnswersOneWhenItIsGone)
{
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(10, 10, 110, 110));
    const std::string path = WritePNG("a.png", 10, 20);
    ASSERT_EQ(GraphicsActions::PlaceFile(mHost, frame, path), kSuccess);
    const UIDList content(UIDRef(db(), ContentUID(frame)));
    // Scaling the content by 2 makes the 10 by 20 image cover 20 by 40: (10, 10, 30, 50).
    ASSERT_EQ(host::LayoutActions::ScaleAboutTopLeft(mHost, content, 2, 2), kSuccess);
    EXPECT_EQ(ContentOf(frame), "1 (10, 10, 30, 50)");
    // The file is rewritten as 30 by 5; at the kept scale of 2 it covers 60 by 10, hence (10, 10,
    // 70, 20) below.
    WritePNG("a.png", 30, 5);
    ASSERT_EQ(GraphicsActions::UpdateLink(mHost, frame), kSuccess);
    // The new size, through the content's placement (scaled by 2).
    EXPECT_EQ(ContentOf(frame), "1 (10, 10, 70, 20)");
    std::filesystem::remove(path);
    // With the file gone the update fails and the content keeps its last size.
    EXPECT_EQ(GraphicsActions::UpdateLink(mHost, frame), kFailure);
    EXPECT_EQ(ContentOf(frame), "1 (10, 10, 70, 20)");
}

// What the first link of the frame's content keeps of its file: "none" without a link or
// without a recorded state, else whether the file is still in the recorded state.
static std::string LinkedFileStateOf(const UIDRef& frame)
{
    // A frame without content gives kInvalidUID here, so no ILinkedObject is found and the answer
    // is "none".
    InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
    InterfacePtr<ILinkedObject> linked(
        UIDRef(frame.GetDataBase(), hierarchy && hierarchy->GetChildCount() > 0
                                        ? hierarchy->GetChildUID(0)
                                        : kInvalidUID),
        UseDefaultIID());
    if (!linked || linked->GetLinks().empty()) {
        return "none";
    }
    InterfacePtr<ILink> link(UIDRef(frame.GetDataBase(), linked->GetLinks()[0]), UseDefaultIID());
    // The stamp sits on the link's resource; a missing link gives kInvalidUID and so "none" below.
    InterfacePtr<ILinkResourceStamp> stamp(
        UIDRef(frame.GetDataBase(), link ? link->GetResource() : kInvalidUID), UseDefaultIID());
    if (!stamp || !stamp->IsRecorded()) {
        return "none";
    }
    return stamp->FileUnchanged() ? "unchanged" : "changed";
}

TEST_F(PlaceFileTest, ALinkKeepsTheStateOfItsFileThroughCopiesSavingAndUpdates)
{
    UIDRef frame = mLayout.AddGraphicFrame(PMRect(0, 0, 100, 100));
    const std::string path = WritePNG("a.png", 10, 20);
    // Starts null and reads "none" until the duplicate step fills it.
    UIDRef copy = UIDRef::gNull;
    const std::string saved = mHost.PathOf("states.indd");

    struct Step {
        const char* name;
        std::function<void()> act;
        const char* frameState;
        const char* copyState;
    } const steps[] = {
        {"placed", [&] { ASSERT_EQ(GraphicsActions::PlaceFile(mHost, frame, path), kSuccess); },
         "unchanged", "none"},
        {"saved, closed and opened again",
         [&] {
             IDocument* document = mLayout.GetDocument();
             ASSERT_TRUE(mHost.SaveDocumentAs(document, saved));
             ASSERT_TRUE(mHost.CloseDocument(document));
             IDocument* reopened = mHost.OpenDocument(saved);
             ASSERT_TRUE(reopened);
             // The old UIDRef points into the closed document's database, so the frame is found
             // again by UID in the reopened one.
             frame = UIDRef(::GetDataBase(reopened), frame.GetUID());
         },
         "unchanged", "none"},
        {"the file written again", [&] { WritePNG("a.png", 30, 5); }, "changed", "none"},
        // The copy shows what the frame shows: the file as it was before.
        {"the frame copied",
         [&] {
             // The copy takes over the frame's recorded state, so it reads "changed" too; updating
             // the frame later leaves the copy's own record "changed".
             ASSERT_EQ(host::LayoutActions::Duplicate(mHost, frame, PMPoint(200, 0), copy),
                       kSuccess);
         },
         "changed", "changed"},
        {"the frame's link updated",
         [&] { ASSERT_EQ(GraphicsActions::UpdateLink(mHost, frame), kSuccess); }, "unchanged",
         "changed"},
        {"the update undone", [&] { ASSERT_TRUE(mHost.Undo(frame.GetDataBase())); }, "changed",
         "changed"},
        {"the file gone", [&] { std::filesystem::remove(path); }, "changed", "changed"},
    };
    // Steps run in table order and build on each other; both states are read after each one.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(LinkedFileStateOf(frame), step.frameState);
        EXPECT_EQ(LinkedFileStateOf(copy), step.copyState);
    }
    EXPECT_TRUE(mHost.GetHost().GetProblems().empty());
}

// The place-in-frame command on a loaded item, with the fit flag.
static ErrorCode PlaceInFrame(host::TestHost& host, const UIDRef& frame, UID loaded, bool fit)
{
    return host.Call([&] {
        // Built and processed inside host.Call, answering the command's error code.
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kPlaceInFrameCmdBoss));
        InterfacePtr<IPlaceInFrameCmdData>(command, UseDefaultIID())
            ->Set(frame.GetDataBase(), frame.GetUID(), loaded, fit);
        return CmdUtils::ProcessCommand(command);
    });
}

// The place-file command alone; answers the loaded item.
static UID Load(host::TestHost& host, IDataBase* db, const std::string& path, bool linked)
{
    return host.Call([&] {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kPlaceFileCmdBoss));
        // The path becomes a URI; the remaining flags are all passed as kFalse.
        InterfacePtr<IPlaceFileCmdData>(command, UseDefaultIID())
            ->Set(db, URI::FromIDFile(IDFile::FromPOSIXPath(path)), linked, kFalse, kFalse, kFalse,
                  kFalse);
        // A failed command answers kInvalidUID instead of reading the root's loaded item.
        if (CmdUtils::ProcessCommand(command) != kSuccess) {
            return kInvalidUID;
        }
        return InterfacePtr<ILoadedItem>(UIDRef(db, db->GetRootUID()), UseDefaultIID())
            ->GetLoadedItem();
    });
}

TEST_F(PlaceFileTest, PlacingInAFrameFitsWhenAskedAndRefusesWhatIsNoEmptyGraphicFrame)
{
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(0, 0, 50, 50));
    const UIDRef text = mLayout.AddTextFrame(PMRect(0, 100, 50, 150));
    mLayout.AddLayer("Locked", host::LayerLock::kLocked);
    const UIDRef locked = mLayout.OnLayer("Locked").AddGraphicFrame(PMRect(0, 200, 50, 250));
    const std::string path = WritePNG("a.png", 10, 20);
    // Unlinked: no link.
    const UID loaded = Load(mHost, db(), path, false);
    ASSERT_TRUE(loaded.IsValid());
    EXPECT_EQ(host::DescribeLinks(UIDRef(db(), loaded)), "");
    // A text frame, a frame on a locked layer, and a frame given as its own loaded item are each
    // refused.
    EXPECT_EQ(PlaceInFrame(mHost, text, loaded, false), kFailure);
    EXPECT_EQ(PlaceInFrame(mHost, locked, loaded, false), kFailure);
    EXPECT_EQ(PlaceInFrame(mHost, frame, frame.GetUID(), false), kFailure);
    // The text frame keeps its one child and the locked frame stays empty.
    EXPECT_EQ(ContentOf(text).substr(0, 2), "1 ");
    EXPECT_EQ(ContentOf(locked), "-");
    // Fitting stretches the 10 by 20 image to the 50 by 50 frame's bounds.
    ASSERT_EQ(PlaceInFrame(mHost, frame, loaded, true), kSuccess);
    EXPECT_EQ(ContentOf(frame), "1 (0, 0, 50, 50)");
    // An item that lies in a frame already stays there.
    const UIDRef other = mLayout.OnLayer("Layer 1").AddGraphicFrame(PMRect(100, 0, 150, 50));
    EXPECT_EQ(PlaceInFrame(mHost, other, loaded, false), kFailure);
    // Unset data loads nothing.
    EXPECT_FALSE(Load(mHost, nullptr, path, true).IsValid());
}
