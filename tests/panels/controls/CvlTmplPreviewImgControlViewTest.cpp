/*
 * Tests the template-preview widget, which draws the file named by its IWidgetFileData: with
 * preview providers linked, a provider draws the preview at the widget's size; without one, the
 * template's first spread is snapshotted and the result cached. TemplatePreviewTest resizes the
 * widget to 120 × 90 after the base SetUp, DrawFile sets the file and draws once, and
 * WriteTemplate saves a one-page template to disk and closes it. The tests check the drawing
 * operations, the snapshots PictureActions records and the host's document list. They cover a
 * cached snapshot, a template the user already has open, a failed snapshot that is retried, and
 * paths that are empty, missing or no document.
 */
#include "host/core/files/IDFile.h"
#include "host/document/IDocumentList.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/PictureActions.h"
#include "host/ui/widgets/IWidgetFileData.h"
#include "resources/VLID.h"
#include "tests/panels/controls/PictureControlTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

using panelstest::Describe;
namespace PictureActions = host::PictureActions;

namespace {

// What a failed preview of a 120 × 90 widget shows: colour 3 and the red diagonal.
constexpr const char* kCvlTmplPreviewImgControlViewFailedPreview =
    "fill (0, 0, 120, 90) rgb(0.85, 0.85, 0.85)\n"
    "line (2, 88) to (118, 2) rgb(1, 0, 0) width 2\n";

// The constructor's flag goes to PictureControlTest, which links the preview providers only when
// it is true; the subclass below sets it.
class TemplatePreviewTest : public panelstest::PictureControlTest {
protected:
    explicit TemplatePreviewTest(bool withPreviewProviders = false)
        : PictureControlTest(kVLTmplPreviewImgWidgetBoss, withPreviewProviders)
    {}

    void SetUp() override
    {
        PictureControlTest::SetUp();
        // This has to follow the base SetUp, because the widget exists only once that has run;
        // every frame expected in this file is 120 × 90.
        SetSize(120, 90);
    }

    std::vector<DrawingOperation> DrawFile(const std::string& path, const std::string& name)
    {
        // An empty path stores a default IDFile, and the no-file case expects that to draw colour
        // 0 alone rather than a failed preview.
        WidgetData<IWidgetFileData>()->SetIDFile(path.empty() ? IDFile()
                                                              : IDFile::FromPOSIXPath(path));
        return Draw("template-preview-" + name);
    }

    // A template document of one page with a rectangle on it, saved and closed.
    std::string WriteTemplate(const std::string& name)
    {
        const std::string path = mHost.PathOf(name);
        IDocument* document = mHost.NewDocument();
        host::LayoutBuilder layout(mHost, document);
        layout.AddRectangle(PMRect(100, 100, 400, 300));
        layout.Finish();
        EXPECT_TRUE(mHost.SaveDocumentAs(document, path));
        // Closing it here means a later OpenDocumentCount counts only what the widget leaves open.
        EXPECT_TRUE(mHost.CloseDocument(document));
        return path;
    }

    int32 OpenDocumentCount() const
    {
        InterfacePtr<IDocumentList> documents = mHost.QueryDocumentList();
        // Returns -1 when no document list can be queried, so comparing counts still fails instead
        // of dereferencing null.
        return documents ? documents->GetDocCount() : -1;
    }

    // A snapshot's parameters without the item's UID.
    static std::string DescribeSnapshot(const host::SnapshotParameters& parameters)
    {
        const std::string text = PictureActions::DescribeSnapshot(parameters);
        // Keeps the text from "scale" on and drops the part before it, which names the item's UID;
        // if " scale" were absent, npos + 1 wraps to 0 and the whole text is kept.
        return text.substr(text.find(" scale") + 1);
    }
};

class TemplatePreviewWithProvidersTest : public TemplatePreviewTest {
protected:
    TemplatePreviewWithProvidersTest() : TemplatePreviewTest(/*withPreviewProviders=*/true) {}
};

}  // namespace

TEST_F(TemplatePreviewWithProvidersTest, AProviderDrawsThePreviewAtTheWidgetsSize)
{
    const std::string path = mHost.PathOf("brochure.indd");
    ASSERT_TRUE(picturetest::WriteFile(path, "TMPL template\n"));

    EXPECT_EQ(Describe(DrawFile(path, "provider")),
              "fill (0, 0, 120, 90) rgb(1, 1, 1)\nimage 120 x 90 at (0, 0) scale 1 x 1\n");
    // The refusing judge is asked before the drawing one, and the drawer is asked for exactly the
    // widget's 120 × 90.
    EXPECT_EQ(gPictureTestLog, (std::vector<std::string>{
                                   "judge refusing TMPL",
                                   "judge drawing TMPL",
                                   "draw 120 90 TMPL options 1 wait 1",
                               }));
    // A provider's preview takes no snapshot of the document.
    EXPECT_TRUE(PictureActions::GetSnapshots(mHost).empty());
}

TEST_F(TemplatePreviewTest, WithoutAProviderTheFirstSpreadIsSnapshottedOnceAtHalfSize)
{
    const std::string path = WriteTemplate("catalogue.indd");
    const int32 documentsBefore = OpenDocumentCount();

    const std::vector<DrawingOperation> drawn = DrawFile(path, "snapshot");
    ASSERT_EQ(PictureActions::GetSnapshots(mHost).size(), 1u);
    EXPECT_EQ(DescribeSnapshot(PictureActions::GetSnapshots(mHost)[0]),
              "scale 0.5 x 0.5 resolution 36 (min 36) bleed 0 family 1 flags 0x1a00 greek below "
              "7 transparency 3 -> 153 x 198");
    // The template was closed again.
    EXPECT_EQ(OpenDocumentCount(), documentsBefore);
    // Colour 0, then the 153 × 198 snapshot shrunk by the height's ratio, 90 / 198.
    ASSERT_EQ(drawn.size(), 2u) << Describe(drawn);
    EXPECT_EQ(DescribeDrawing(drawn[0]), "fill (0, 0, 120, 90) rgb(1, 1, 1)");
    EXPECT_EQ(drawn[1].mKind, DrawingKind::kImage);
    EXPECT_EQ(drawn[1].mImageWidth, 153);
    EXPECT_EQ(drawn[1].mImageHeight, 198);
    // 153 × 198 in 120 × 90: 120/153 ≈ 0.784 and 90/198 ≈ 0.455; the smaller factor, the height's,
    // is used for both axes, so the image fills the height and is about 69.5 wide.
    EXPECT_NEAR(drawn[1].mScaleX, 90.0 / 198.0, 1e-12);
    EXPECT_NEAR(drawn[1].mScaleY, 90.0 / 198.0, 1e-12);

    // Drawn again from the cache: with the file gone, no document could be opened.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    // The file has been removed, so an identical drawing and an unchanged snapshot count can only
    // come from the cache.
    EXPECT_EQ(Describe(DrawFile(path, "snapshot-cached")), Describe(drawn));
    EXPECT_EQ(PictureActions::GetSnapshots(mHost).size(), 1u);
}

TEST_F(TemplatePreviewTest, ATemplateTheUserHasOpenIsSnapshottedAndLeftOpenWithItsChanges)
{
    const std::string path = WriteTemplate("catalogue.indd");
    // The user's open copy gets an unsaved rectangle; the widget is expected to snapshot this
    // document, not reopen the file, and to leave it open.
    IDocument* open = mHost.OpenDocument(path);
    ASSERT_NE(open, nullptr);
    host::LayoutBuilder edits(mHost, open);
    edits.AddRectangle(PMRect(10, 10, 50, 50));

    const std::vector<DrawingOperation> drawn = DrawFile(path, "snapshot-of-open-template");
    ASSERT_EQ(drawn.size(), 2u) << Describe(drawn);
    EXPECT_EQ(drawn[1].mImageWidth, 153);
    EXPECT_EQ(PictureActions::GetSnapshots(mHost).size(), 1u);
    InterfacePtr<IDocumentList> documents = mHost.QueryDocumentList();
    // Still one document, and it is the user's own: the snapshot neither opened a second copy nor
    // closed this one.
    EXPECT_EQ(documents->GetDocCount(), 1);
    EXPECT_EQ(documents->FindDoc(IDFile::FromPOSIXPath(path)), open);
    // The test closes the template itself, since the widget leaves it open.
    EXPECT_TRUE(mHost.CloseDocument(open));
}

TEST_F(TemplatePreviewTest, ASnapshotWithoutAnImageFailsThePreviewAndIsTriedAgainNextTime)
{
    const std::string path = WriteTemplate("catalogue.indd");
    // Every snapshot comes back without an image until this is switched off.
    PictureActions::SetSnapshotsYieldNoImage(mHost, true);
    EXPECT_EQ(Describe(DrawFile(path, "snapshot-without-image")),
              kCvlTmplPreviewImgControlViewFailedPreview);
    EXPECT_EQ(PictureActions::GetSnapshots(mHost).size(), 1u);
    // The template opened for the failed snapshot was closed all the same.
    EXPECT_EQ(OpenDocumentCount(), 0);

    PictureActions::SetSnapshotsYieldNoImage(mHost, false);
    const std::vector<DrawingOperation> drawn = DrawFile(path, "snapshot-after-failure");
    // A second snapshot shows that the failure was not cached.
    EXPECT_EQ(PictureActions::GetSnapshots(mHost).size(), 2u);
    ASSERT_EQ(drawn.size(), 2u) << Describe(drawn);
    EXPECT_EQ(drawn[1].mImageWidth, 153);
}

TEST_F(TemplatePreviewTest, NoFileShowsColourZeroAndWhatCannotBeOpenedFails)
{
    const std::string notADocument = mHost.PathOf("notes.indd");
    ASSERT_TRUE(picturetest::WriteFile(notADocument, "not a document\n"));
    struct Row {
        const char* name;
        std::string path;
        std::string drawn;
    };
    // An empty path draws only colour 0; a missing file and a file that is no document both draw
    // the grey fill and red diagonal.
    const Row rows[] = {
        {"no-file", "", "fill (0, 0, 120, 90) rgb(1, 1, 1)\n"},
        {"missing-file", mHost.PathOf("missing.indd"), kCvlTmplPreviewImgControlViewFailedPreview},
        {"not-a-document", notADocument, kCvlTmplPreviewImgControlViewFailedPreview},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Describe(DrawFile(row.path, row.name)), row.drawn);
    }
    // None of these paths led to a snapshot.
    EXPECT_TRUE(PictureActions::GetSnapshots(mHost).empty());
}
