#include "host/services/pictures/IThumbnailCache.h"
#include "host/testkit/TestImages.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/IWidgetColorData.h"
#include "resources/VLID.h"
#include "tests/panels/controls/PictureControlTestSupport.h"

#include <gtest/gtest.h>

#include "host/core/strings/PMString.h"
#include "host/ui/views/ViewDefinition.h"
#include <chrono>
#include <filesystem>

#include <sys/stat.h>

using panelstest::Describe;
using panelstest::DosEps;

namespace {

// What a 100 × 50 thumbnail draws first, every time: its background (colour 0).
constexpr const char* kBackground = "fill (0, 0, 100, 50) rgb(1, 1, 1)\n";
// A failed preview over it: colour 3 and the red diagonal.
constexpr const char* kFailedPreview = "fill (0, 0, 100, 50) rgb(1, 1, 1)\n"
                                       "fill (0, 0, 100, 50) rgb(0.85, 0.85, 0.85)\n"
                                       "line (2, 48) to (98, 2) rgb(1, 0, 0) width 2\n";
// A 10 × 10 image enlarged to the frame's height and centred.
constexpr const char* kEnlargedImage = "fill (0, 0, 100, 50) rgb(1, 1, 1)\n"
                                       "image 50 x 50 at (25, 0) scale 1 x 1\n";

class ThumbnailTest : public panelstest::PictureControlTest {
protected:
    explicit ThumbnailTest(bool withPreviewProviders = false)
        : PictureControlTest(kVLImageThumbnailWidgetBoss, withPreviewProviders)
    {}

    std::string Path(const std::string& name) const { return mHost.PathOf("img/" + name); }

    void SetUp() override
    {
        PictureControlTest::SetUp();
        std::filesystem::create_directories(mHost.PathOf("img"));
    }

    std::vector<DrawingOperation> DrawText(const std::string& text, const std::string& name)
    {
        WidgetData<ITextControlData>()->SetString(PMString(text.c_str()), kFalse, kFalse);
        return Draw("thumbnail-" + name);
    }

    // The session's thumbnail cache, on the utils boss.
    host::ThumbnailCache& Thumbnails()
    {
        InterfacePtr<IThumbnailCache> cache(mHost.GetSession()->GetUtilsBoss(), UseDefaultIID());
        EXPECT_TRUE(cache);
        return cache->GetThumbnails();
    }
};

class ThumbnailWithPreviewsTest : public ThumbnailTest {
protected:
    ThumbnailWithPreviewsTest() : ThumbnailTest(/*withPreviewProviders=*/true) {}
};

}  // namespace

TEST_F(ThumbnailTest, EachKindOfPathDrawsItsImageItsPreviewOrTheBackgroundOnly)
{
    using host::TestImageFormat;
    ASSERT_TRUE(host::WriteTestImage(Path("small.png"), TestImageFormat::kPNG, 10, 10));
    ASSERT_TRUE(host::WriteTestTIFF(Path("z.tif"), 10, 10, 72));
    ASSERT_TRUE(host::WriteTestImage(Path("bonsai"), TestImageFormat::kPNG, 10, 10));
    ASSERT_TRUE(picturetest::WriteFile(Path("x.PDF"), "%PDF-1.4\n%%EOF\n"));
    ASSERT_TRUE(picturetest::WriteFile(Path("y.Ai"), "%!PS-Adobe-3.0\n"));
    ASSERT_TRUE(picturetest::WriteFile(Path("notes.txt"), "not an image\n"));
    ASSERT_TRUE(picturetest::WriteFile(Path("dos-eps"),
                                       DosEps("%!PS\n", picturetest::GreyTIFF(10, 10, 128))));
    // Offset beyond the file: the header names bytes the file does not have.
    ASSERT_TRUE(picturetest::WriteFile(Path("beyond-eps"),
                                       DosEps("%!PS\n", picturetest::GreyTIFF(10, 10, 128), 5000)));
    ASSERT_TRUE(picturetest::WriteFile(Path("short-eps"), DosEps("", "").substr(0, 10)));
    ASSERT_TRUE(picturetest::WriteFile(Path("header-only-eps"), DosEps("", "").substr(0, 23)));

    struct Row {
        const char* name;
        std::string text;
        std::string drawn;
    };
    const Row rows[] = {
        {"png-enlarged", Path("small.png"), kEnlargedImage},
        // Preview extensions in any case; without a provider the preview fails.
        {"pdf-without-provider", Path("x.PDF"), kFailedPreview},
        {"ai-without-provider", Path("y.Ai"), kFailedPreview},
        {"tif", Path("z.tif"), kEnlargedImage},
        // No extension: the DOS EPS header leads to the embedded TIFF.
        {"dos-eps-tiff-preview", Path("dos-eps"), kEnlargedImage},
        {"dos-eps-10-bytes", Path("short-eps"), kBackground},
        {"dos-eps-23-bytes", Path("header-only-eps"), kBackground},
        {"dos-eps-offset-beyond-file", Path("beyond-eps"), kBackground},
        // "ai" ends the name but is no extension: an ordinary image.
        {"bonsai-png", Path("bonsai"), kEnlargedImage},
        {"relative-path", "relative.png", kBackground},
        {"empty-text", "", kBackground},
        {"missing-file", Path("missing.png"), kBackground},
        {"not-an-image", Path("notes.txt"), kBackground},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Describe(DrawText(row.text, row.name)), row.drawn);
    }
}

TEST_F(ThumbnailTest, AnImageIsScaledToTheWholeFrameSidesAndRenderedOverTheBackground)
{
    // 30 × 20 in 100 × 50: the smaller factor 2.5 gives 75 × 50; a 300 × 60 image shrinks
    // to 100 × 20. The highlighted widget draws over its explicit background colour.
    ASSERT_TRUE(host::WriteTestImage(Path("wide.png"), host::TestImageFormat::kPNG, 30, 20));
    ASSERT_TRUE(host::WriteTestImage(Path("long.gif"), host::TestImageFormat::kGIF, 300, 60));
    EXPECT_EQ(Describe(DrawText(Path("wide.png"), "wide")),
              "fill (0, 0, 100, 50) rgb(1, 1, 1)\nimage 75 x 50 at (12.5, 0) scale 1 x 1\n");

    InterfacePtr<IWidgetColorData> colors = WidgetData<IWidgetColorData>();
    colors->SetBackgroundRGBColor(IWidgetColorData::kHighlightedState, {0, 0.5, 0});
    Widget()->SetHighlighted(kTrue);
    const std::vector<DrawingOperation> drawn = DrawText(Path("long.gif"), "long-highlighted");
    EXPECT_EQ(Describe(drawn),
              "fill (0, 0, 100, 50) rgb(0, 0.5, 0)\nimage 100 x 20 at (0, 15) scale 1 x 1\n");
    ASSERT_EQ(drawn.size(), 2u);
    // The image's grey, kept as red, green and blue bytes.
    ASSERT_EQ(drawn[1].mPixels.size(), 100u * 20u * 3u);
    EXPECT_EQ(drawn[1].mPixels[0], 128);
    EXPECT_EQ(drawn[1].mPixels[1], 128);
    EXPECT_EQ(drawn[1].mPixels[2], 128);
}

TEST_F(ThumbnailWithPreviewsTest, APreviewIsBuiltOncePerFileUntilAnotherFileIsDrawn)
{
    ASSERT_TRUE(picturetest::WriteFile(Path("a.eps"), "%!PS-Adobe-3.0 EPSF-3.0\n"));
    ASSERT_TRUE(host::WriteTestTIFF(Path("b.tif"), 10, 10, 72));
    // Colour 0 at a grey of exactly 127.5: rounded up to 128 for the preview's background.
    SetInterfaceColor(0, {0.5, 0.5, 0.5});
    const std::string preview = "fill (0, 0, 100, 50) rgb(0.5, 0.5, 0.5)\n"
                                "fill (0, 0, 100, 50) rgb(0.5, 0.5, 0.5)\n"
                                "image 100 x 50 at (0, 0) scale 1 x 1\n";
    const std::vector<std::string> build = {
        "judge refusing %!PS",
        "judge drawing %!PS",
        "draw 100 50 %!PS options 1 wait 1",
    };

    const std::vector<DrawingOperation> first = DrawText(Path("a.eps"), "eps-preview");
    EXPECT_EQ(Describe(first), preview);
    EXPECT_EQ(Describe(DrawText(Path("a.eps"), "eps-preview-again")), preview);
    EXPECT_EQ(gPictureTestLog, build);
    ASSERT_EQ(first.size(), 3u);
    // The provider's red square in the top-left quarter, the grey background elsewhere.
    EXPECT_EQ(first[2].mPixels[0], 255);
    const std::size_t bottomRight = (49u * 100u + 99u) * 3u;
    EXPECT_EQ(first[2].mPixels[bottomRight], 128);

    DrawText(Path("b.tif"), "tif-between");
    EXPECT_EQ(Describe(DrawText(Path("a.eps"), "eps-preview-rebuilt")), preview);
    std::vector<std::string> twice = build;
    twice.insert(twice.end(), build.begin(), build.end());
    EXPECT_EQ(gPictureTestLog, twice);
}

TEST_F(ThumbnailWithPreviewsTest, ACachedPreviewLargerThanTheFrameIsShrunkNeverEnlarged)
{
    ASSERT_TRUE(picturetest::WriteFile(Path("a.psd"), "8BPS"));
    DrawText(Path("a.psd"), "psd-preview");
    // The same file in a frame of half the width: the cached 100 × 50 preview is shrunk.
    SetSize(50, 60);
    EXPECT_EQ(Describe(DrawText(Path("a.psd"), "psd-preview-shrunk")),
              "fill (0, 0, 50, 60) rgb(1, 1, 1)\n"
              "fill (0, 0, 50, 60) rgb(1, 1, 1)\n"
              "image 100 x 50 at (0, 0) scale 0.5 x 0.5\n");
    // A larger frame: still at scale 1.
    SetSize(300, 200);
    EXPECT_EQ(Describe(DrawText(Path("a.psd"), "psd-preview-in-larger-frame")),
              "fill (0, 0, 300, 200) rgb(1, 1, 1)\n"
              "fill (0, 0, 300, 200) rgb(1, 1, 1)\n"
              "image 100 x 50 at (0, 0) scale 1 x 1\n");
    EXPECT_EQ(gPictureTestLog.size(), 3u);
}

TEST_F(ThumbnailTest, AJPEGDrawsFromItsReducedScaleWithItsColoursInPlace)
{
    // 400 x 300 in 100 x 50: decoded at 2/8 (100 x 75), drawn at 66 x 50 as from the whole.
    ASSERT_TRUE(host::WriteTestTwoColourJPEG(Path("photo.jpg"), 400, 300));
    const std::vector<DrawingOperation> drawn = DrawText(Path("photo.jpg"), "jpeg");
    EXPECT_EQ(Describe(drawn),
              "fill (0, 0, 100, 50) rgb(1, 1, 1)\nimage 66 x 50 at (17, 0) scale 1 x 1\n");
    ASSERT_EQ(drawn.size(), 2u);
    ASSERT_EQ(drawn[1].mPixels.size(), 66u * 50u * 3u);
    // Red at the left, blue at the right, within the coder's error.
    const std::vector<uchar>& pixels = drawn[1].mPixels;
    const std::size_t right = (25u * 66u + 60u) * 3u;
    EXPECT_GT(pixels[0], 220);
    EXPECT_LT(pixels[2], 35);
    EXPECT_LT(pixels[right], 35);
    EXPECT_GT(pixels[right + 2], 220);
}

TEST_F(ThumbnailTest, ARedrawDecodesNothingUntilTheFileChanges)
{
    const std::string path = Path("photo.jpg");
    ASSERT_TRUE(host::WriteTestTwoColourJPEG(path, 400, 300));
    const std::string image = "fill (0, 0, 100, 50) rgb(1, 1, 1)\n"
                              "image 66 x 50 at (17, 0) scale 1 x 1\n";
    EXPECT_EQ(Describe(DrawText(path, "first")), image);
    EXPECT_EQ(Thumbnails().GetMissCount(), 1u);
    EXPECT_EQ(Thumbnails().GetThumbnailCount(), 1u);

    // A redraw of the unchanged file reads nothing.
    EXPECT_EQ(Describe(DrawText(path, "redrawn")), image);
    EXPECT_EQ(Thumbnails().GetHitCount(), 1u);

    // The file's bytes replaced by others of the same size, its time put back: its change time
    // moved all the same, so the redraw reads it again, now no image.
    const auto time = std::filesystem::last_write_time(path);
    const std::string bytes = picturetest::ReadFile(path);
    ASSERT_TRUE(picturetest::WriteFile(path, std::string(bytes.size(), 'x')));
    std::filesystem::last_write_time(path, time);
    EXPECT_EQ(Describe(DrawText(path, "damaged")), kBackground);
    EXPECT_EQ(Thumbnails().GetMissCount(), 2u);
    // The damaged file is remembered too: no decode at the next draw.
    EXPECT_EQ(Describe(DrawText(path, "damaged-again")), kBackground);
    EXPECT_EQ(Thumbnails().GetHitCount(), 2u);

    // A new time alone: read again.
    std::filesystem::last_write_time(path, time + std::chrono::seconds(2));
    EXPECT_EQ(Describe(DrawText(path, "retimed")), kBackground);
    EXPECT_EQ(Thumbnails().GetMissCount(), 3u);

    // Another image of another size at the same time: read again.
    ASSERT_TRUE(host::WriteTestTwoColourJPEG(path, 300, 300));
    std::filesystem::last_write_time(path, time + std::chrono::seconds(2));
    EXPECT_EQ(Describe(DrawText(path, "square")),
              "fill (0, 0, 100, 50) rgb(1, 1, 1)\nimage 50 x 50 at (25, 0) scale 1 x 1\n");
    EXPECT_EQ(Thumbnails().GetMissCount(), 4u);
    EXPECT_EQ(Thumbnails().GetThumbnailCount(), 1u);

    // Another frame size is another thumbnail.
    SetSize(50, 50);
    EXPECT_EQ(Describe(DrawText(path, "smaller")),
              "fill (0, 0, 50, 50) rgb(1, 1, 1)\nimage 50 x 50 at (0, 0) scale 1 x 1\n");
    EXPECT_EQ(Thumbnails().GetThumbnailCount(), 2u);
}

TEST_F(ThumbnailTest, ADamagedJPEGShowsTheBackgroundOnly)
{
    ASSERT_TRUE(host::WriteTestTwoColourJPEG(Path("whole.jpg"), 64, 48));
    const std::string whole = picturetest::ReadFile(Path("whole.jpg"));
    const std::size_t frame = whole.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    std::string noHeight = whole;
    noHeight.replace(frame + 5, 2, std::string("\0\0", 2));
    ASSERT_TRUE(picturetest::WriteFile(Path("cut.jpg"), whole.substr(0, whole.size() / 2)));
    ASSERT_TRUE(picturetest::WriteFile(Path("no-height.jpg"), noHeight));
    for (const char* name : {"cut.jpg", "no-height.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Describe(DrawText(Path(name), name)), kBackground);
    }
}

// A thumbnail that shows nothing says why, once for the file as it is: a fifo (opened without
// waiting), a folder, a file that is no image.
TEST_F(ThumbnailTest, AThumbnailThatShowsNothingWarnsOnceNamingTheFileAndTheReason)
{
    ASSERT_EQ(::mkfifo(Path("pipe.png").c_str(), 0600), 0);
    std::filesystem::create_directories(Path("folder.png"));
    ASSERT_TRUE(picturetest::WriteFile(Path("notes.png"), "not an image\n"));
    struct Row {
        const char* name;
        const char* reason;
    };
    const Row rows[] = {
        {"pipe.png", "it is a fifo, device or socket, not an image file"},
        {"folder.png", "it is a folder, not an image file"},
        {"notes.png", "not an image the host can decode (PNG, JPEG, GIF, BMP, PSD or TIFF)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string>& problems = mHost.GetHost().GetProblems();
        const std::size_t problemsBefore = problems.size();
        EXPECT_EQ(Describe(DrawText(Path(row.name), row.name)), kBackground);
        EXPECT_EQ(Describe(DrawText(Path(row.name), row.name)), kBackground);
        ASSERT_EQ(problems.size(), problemsBefore + 1);
        EXPECT_EQ(problems.back(),
                  "no thumbnail of \"" + Path(row.name) + "\": " + std::string(row.reason));
    }
}
