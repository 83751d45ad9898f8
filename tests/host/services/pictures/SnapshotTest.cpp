/*
 * Tests SnapshotUtilsEx and the test host's picture actions. Each test starts a host and lays out
 * a document with a graphic frame at (100, 100) to (300, 200) pt holding a 200 × 100 grey PNG. The
 * tests then render a spread or an item into an RGB raster and check its size, pixel colours, the
 * parameters recorded for each snapshot, and failure. Snapshot goes through
 * PictureActions::SnapshotSpread for spread 0. Other tests build a SnapshotUtilsEx inside
 * mHost.Call and must call Draw before GetImage or GetRaster give anything. Further tests cover
 * the switch that makes snapshots fail, documents opened without a window, and translucent items
 * over white.
 */
#include "host/core/database/IDataBase.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "host/document/IDocumentUtils.h"
#include "host/document/graphics/GraphicAttributeValue.h"
#include "host/document/layout/ISpreadList.h"
#include "host/services/pictures/SnapshotUtilsEx.h"
#include "host/testkit/GraphicsActions.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/PictureActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TestImages.h"
#include "host/testkit/TextActions.h"

#include <gtest/gtest.h>

#include <cstdio>

using host::TestHost;
namespace PictureActions = host::PictureActions;

namespace {

// Packed as 0xRRGGBB, the form RGBRaster::PixelAt returns.
constexpr uint32 kWhite = 0xFFFFFF;
constexpr uint32 kImageGrey = 0x808080;

class SnapshotTest : public ::testing::Test {
protected:
    // The host must start before the LayoutBuilder is built on it; a failed ASSERT here stops the
    // test before its body runs.
    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mLayout.emplace(mHost);
        mImagePath = mHost.PathOf("photo.png");
        ASSERT_TRUE(host::WriteTestImage(mImagePath, host::TestImageFormat::kPNG, 200, 100));
        // A graphic frame with a 200 × 100 pixel image placed at its top-left (200 × 100 pt).
        mFrame = mLayout->AddGraphicFrame(PMRect(100, 100, 300, 200));
        ASSERT_EQ(host::GraphicsActions::PlaceFile(mHost, mFrame, mImagePath), kSuccess);
    }

    IDocument* Document() const { return mLayout->GetDocument(); }

    // Uses EXPECT because ASSERT cannot return a value; on failure the caller gets whatever the
    // raster was left holding, and the error text is printed.
    host::RGBRaster Snapshot(PMReal scale, PMReal resolution)
    {
        host::RGBRaster raster;
        std::string error;
        EXPECT_EQ(
            PictureActions::SnapshotSpread(mHost, Document(), 0, scale, resolution, raster, error),
            kSuccess)
            << error;
        return raster;
    }

    TestHost mHost;
    // Optional because the builder can only be made from a started host, in SetUp.
    std::optional<host::LayoutBuilder> mLayout;
    std::string mImagePath;
    UIDRef mFrame;
};

}  // namespace

TEST_F(SnapshotTest, TheRasterSizeFollowsScaleResolutionAndBleed)
{
    // Pixels are points × scale × resolution / 72, with resolution the larger of desired and
    // minimum, and bleed adds to each side: 612 × 0.5 × 36 / 72 = 153; 612 × 0.3 = 183.6 rounds to
    // 184; {1, 36, 72} uses 72 and gives 612; bleed 10 gives 612 + 20 = 632.
    struct Row {
        PMReal scale;
        PMReal desired;
        PMReal minimum;
        PMReal bleed;
        int32 width;
        int32 height;
    };
    // The page is 612 × 792 pt.
    const Row rows[] = {
        {0.5, 36, 36, 0, 153, 198}, {0.5, 72, 72, 0, 306, 396}, {1, 72, 72, 0, 612, 792},
        {0.3, 72, 72, 0, 184, 238}, {1, 36, 72, 0, 612, 792},   {1, 72, 72, 10, 632, 812},
    };
    const UIDRef spread = mLayout->GetSpread(0);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.scale << " " << row.desired << " " << row.minimum << " " << row.bleed);
        mHost.Call([&] {
            // Scale is given for both axes; the trailing 1, kFalse, kFalse are the same in every
            // test here.
            SnapshotUtilsEx snapshot(spread, row.scale, row.scale, row.desired, row.minimum,
                                     row.bleed, 1, kFalse, kFalse);
            EXPECT_EQ(snapshot.GetImage(), nullptr) << "nothing before Draw";
            ASSERT_EQ(snapshot.Draw(0x1A00, kTrue, 7.0, kTrue, 3, nullptr, {}, 0), kSuccess);
            const ImageRecord* image = snapshot.GetImage();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->Width(), row.width);
            EXPECT_EQ(image->Height(), row.height);
            // Rows carry no padding: three bytes a pixel, so 153 pixels make 459 bytes.
            EXPECT_EQ(image->mRowBytes, row.width * 3);
            EXPECT_EQ(image->mPixelFormat, kRGB24PixelFormat);
            EXPECT_EQ(snapshot.GetRaster().mPixels.size(),
                      static_cast<std::size_t>(row.width) * row.height * 3);
        });
    }
}

TEST_F(SnapshotTest, APlacedImageShowsWhereItsFrameIsAndTheParametersAreRecorded)
{
    // Scale 0.5 at 72 pixels per inch: half a pixel a point; the frame lies at (50, 50) to
    // (150, 100).
    const host::RGBRaster raster = Snapshot(0.5, 72);
    // Half a pixel a point: 612 × 396 pt page gives 306 × 396; the frame maps to 50..150 ×
    // 50..100. 52,52 and 147,97 lie just inside its corners; 45, 155 and y 105 lie just outside.
    ASSERT_EQ(raster.mWidth, 306);
    ASSERT_EQ(raster.mHeight, 396);
    EXPECT_EQ(raster.PixelAt(100, 75), kImageGrey);
    EXPECT_EQ(raster.PixelAt(52, 52), kImageGrey);
    EXPECT_EQ(raster.PixelAt(147, 97), kImageGrey);
    EXPECT_EQ(raster.PixelAt(45, 75), kWhite);
    EXPECT_EQ(raster.PixelAt(155, 75), kWhite);
    EXPECT_EQ(raster.PixelAt(100, 105), kWhite);
    EXPECT_EQ(raster.PixelAt(300, 390), kWhite);

    // A snapshot of the frame alone covers its bounds.
    mHost.Call([&] {
        // Scale 1 at 72 is a pixel a point, so the frame's 200 × 100 pt bounds give a 200 × 100
        // raster, and 100,50 is its middle.
        SnapshotUtilsEx frame(mFrame, 1, 1, 72, 72, 0, 1, kFalse, kFalse);
        ASSERT_EQ(frame.Draw(0x1A00, kTrue, 7.0, kTrue, 3, nullptr, {}, 0), kSuccess);
        EXPECT_EQ(frame.GetRaster().mWidth, 200);
        EXPECT_EQ(frame.GetRaster().mHeight, 100);
        EXPECT_EQ(frame.GetRaster().PixelAt(100, 50), kImageGrey);
    });

    // The plug-in's template preview values.
    const host::RGBRaster small = Snapshot(0.5, 36);
    // A quarter pixel a point: 153 × 198, and the frame lies at 25..75 × 25..50, so 50,37 is
    // inside it.
    EXPECT_EQ(small.mWidth, 153);
    EXPECT_EQ(small.mHeight, 198);
    EXPECT_EQ(small.PixelAt(50, 37), kImageGrey);
    EXPECT_EQ(small.PixelAt(10, 10), kWhite);

    const std::vector<host::SnapshotParameters> snapshots = PictureActions::GetSnapshots(mHost);
    // Three records: the 0.5 at 72 spread, the frame, then the 0.5 at 36 spread, which is the
    // last.
    ASSERT_EQ(snapshots.size(), 3u);
    const host::SnapshotParameters& last = snapshots.back();
    EXPECT_EQ(last.mItem, mLayout->GetSpread(0).GetUID());
    // The Draw arguments show up here: 0x1A00 as the flags, 7.0 as the greeking threshold, 3 as
    // transparency; the raster size comes last.
    EXPECT_EQ(PictureActions::DescribeSnapshot(last),
              "snapshot #" + std::to_string(last.mItem.Get()) +
                  " scale 0.5 x 0.5 resolution 36 (min 36) bleed 0 family 1 flags 0x1a00 "
                  "greek below 7 transparency 3 -> 153 x 198");
    EXPECT_EQ(last.mFullResolutionGraphics, kTrue);
    EXPECT_EQ(last.mAntiAliased, kTrue);
    EXPECT_FALSE(last.mHadIdleTimer);
    EXPECT_EQ(last.mOptionCount, 0);
    EXPECT_EQ(last.mLastArgument, 0);
    EXPECT_EQ(last.mFirstFlag, kFalse);
    EXPECT_EQ(last.mSecondFlag, kFalse);

    // Written as a PNG for a person to look at, it reads back the same.
    const std::string png = mHost.PathOf("spread.png");
    std::string error;
    ASSERT_EQ(host::WriteRasterToPNG(raster, png, error), kSuccess) << error;
    host::DecodedImage decoded;
    ASSERT_EQ(PictureActions::DecodeFile(mHost, png, decoded, error), kSuccess) << error;
    EXPECT_EQ(decoded.mWidth, 306);
    EXPECT_EQ(decoded.mHeight, 396);
    // Decoded pixels carry alpha in the low byte, so each 0xRRGGBB is shifted left 8 and opaque
    // 0xFF is added.
    EXPECT_EQ(decoded.PixelAt(100, 75), (kImageGrey << 8) | 0xFF);
    EXPECT_EQ(decoded.PixelAt(300, 390), (kWhite << 8) | 0xFF);
}

TEST_F(SnapshotTest, FillsTextAndMissingImagesAreDrawn)
{
    UID red;
    ASSERT_EQ(host::GraphicsActions::CreateSwatch(mHost, Document(), "Red", 1, 0, 0, red),
              kSuccess);
    // The box spans 400..500 × 100..150 pt, so 450,125 is its middle at full size.
    const UIDRef box = mLayout->AddRectangle(PMRect(400, 100, 500, 150));
    GraphicAttributeValue fill;
    fill.mSwatch = red;
    ASSERT_EQ(host::GraphicsActions::ApplyAttribute(mHost, UIDList(box), kFillSwatchAttrBoss, fill),
              kSuccess);
    const UIDRef text = mLayout->AddTextFrame(PMRect(100, 300, 400, 400));
    ASSERT_EQ(host::TextActions::Type(mHost, host::TextActions::StoryOf(text), 0,
                                      "Folding chair in beech"),
              kSuccess);

    // Full size: the fill in red, the text as dark glyphs in its first line.
    const host::RGBRaster full = Snapshot(1, 72);
    EXPECT_EQ(full.PixelAt(450, 125), 0xFF0000u);
    // Counts the pixels in rows Top to Bottom - 1 and columns Left to Right - 1 that the given
    // predicate accepts.
    const auto count = [](const host::RGBRaster& raster, PMRect area, auto matches) {
        int32 found = 0;
        for (int32 y = static_cast<int32>(area.Top()); y < area.Bottom(); ++y) {
            for (int32 x = static_cast<int32>(area.Left()); x < area.Right(); ++x) {
                found += matches(raster.PixelAt(x, y)) ? 1 : 0;
            }
        }
        return found;
    };
    // Only the blue byte is tested: white, the image grey and pure red all fail, while black
    // glyphs pass.
    const auto dark = [](uint32 pixel) { return (pixel & 0xFF) < 0x40; };
    // The first line of 12 pt type falls within 300..320 pt; the rest of the frame, below 330 pt,
    // stays free of ink.
    EXPECT_GT(count(full, PMRect(100, 300, 400, 320), dark), 20);
    EXPECT_EQ(count(full, PMRect(100, 330, 400, 400), dark), 0);

    // A quarter pixel a point: 12 pt type is 3 pixels high, below 7, so grey bars stand for it.
    const host::RGBRaster small = Snapshot(0.5, 36);
    // Greeking bars are a mid grey: red equal to blue and between 0x99 and 0xEF, so neither white
    // nor dark glyphs count.
    const auto greek = [](uint32 pixel) {
        const uint32 red = pixel >> 16;
        return red == (pixel & 0xFF) && red >= 0x99 && red < 0xF0;
    };
    // The text frame maps to 25..100 × 75..100 pixels here; the bars fill its first rows and
    // nothing dark is drawn.
    EXPECT_GT(count(small, PMRect(25, 75, 100, 82), greek), 5);
    EXPECT_EQ(count(small, PMRect(25, 75, 100, 100), dark), 0);

    // An image whose file is gone shows light grey in its frame.
    ASSERT_EQ(std::remove(mImagePath.c_str()), 0);
    const host::RGBRaster missing = Snapshot(0.5, 72);
    EXPECT_EQ(missing.PixelAt(100, 75), 0xD9D9D9u);
}

TEST_F(SnapshotTest, WhatCannotBeDrawnYieldsNoImageAndIsRecordedSo)
{
    const UIDRef spread = mLayout->GetSpread(0);
    struct Row {
        const char* name;
        UIDRef item;
        PMReal scale;
        PMReal resolution;
    };
    // "too large" asks for 100 × 720 / 72 = 1000 pixels a point, a 612,000 × 792,000 raster.
    const Row rows[] = {
        {"scale 0", spread, 0, 72},
        {"negative resolution", spread, 1, -72},
        {"too large", spread, 100, 720},
        {"no such item", UIDRef(spread.GetDataBase(), UID(0x7FFFFF)), 1, 72},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mHost.Call([&] {
            SnapshotUtilsEx snapshot(row.item, row.scale, row.scale, row.resolution, row.resolution,
                                     0, 1, kFalse, kFalse);
            EXPECT_EQ(snapshot.Draw(0x1A00, kTrue, 7.0, kTrue, 3, nullptr, {}, 0), kFailure);
            EXPECT_EQ(snapshot.GetImage(), nullptr);
        });
        // A failed snapshot is still recorded, with a 0 × 0 size.
        const host::SnapshotParameters last = PictureActions::GetSnapshots(mHost).back();
        EXPECT_EQ(last.mWidth, 0);
        EXPECT_EQ(last.mHeight, 0);
    }
    // One record per row, so the setup itself made no snapshot and each failure is recorded
    // exactly once.
    EXPECT_EQ(PictureActions::GetSnapshots(mHost).size(), std::size(rows));
}

TEST_F(SnapshotTest, TheTestFacesSwitchMakesSnapshotsYieldNoImageUntilTurnedOff)
{
    // While on, even valid parameters fail and record a 0 × 0 snapshot; turned off, the same call
    // yields 153 wide again.
    PictureActions::SetSnapshotsYieldNoImage(mHost, true);
    host::RGBRaster raster;
    std::string error;
    EXPECT_EQ(PictureActions::SnapshotSpread(mHost, Document(), 0, 0.5, 36, raster, error),
              kFailure);
    ASSERT_EQ(PictureActions::GetSnapshots(mHost).size(), 1u);
    EXPECT_EQ(PictureActions::GetSnapshots(mHost).back().mWidth, 0);

    PictureActions::SetSnapshotsYieldNoImage(mHost, false);
    EXPECT_EQ(Snapshot(0.5, 36).mWidth, 153);
}

TEST_F(SnapshotTest, ATemplateOpenedWithoutAWindowIsSnapshottedAndClosed)
{
    // The set-up document, frame and grey image included, is saved and closed, and a new empty
    // document becomes the front one.
    const std::string path = mHost.PathOf("template.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(Document(), path));
    ASSERT_TRUE(mHost.CloseDocument(Document()));
    IDocument* front = mHost.NewDocument();
    ASSERT_NE(front, nullptr);
    // Taken outside Call and used both inside it and after it to count open documents.
    InterfacePtr<IDocumentList> documents = mHost.QueryDocumentList();

    mHost.Call([&] {
        InterfacePtr<IDocumentUtils> utils(UtilsBoss::QueryUtils<IDocumentUtils>());
        ASSERT_TRUE(utils);
        UIDRef opened;
        std::string error;
        ASSERT_EQ(utils->OpenDocumentWithoutWindow(IDFile::FromPOSIXPath(path), opened, error),
                  kSuccess)
            << error;
        // Two documents: the new front one and the one opened without a window, which does not
        // become the front.
        EXPECT_EQ(documents->GetDocCount(), 2);
        EXPECT_EQ(mHost.GetFrontDocument(), front) << "the front document stays";
        // Opening it again answers the same document, still without a window.
        UIDRef again;
        ASSERT_EQ(utils->OpenDocumentWithoutWindow(IDFile::FromPOSIXPath(path), again, error),
                  kSuccess);
        EXPECT_EQ(again, opened);
        EXPECT_EQ(mHost.GetFrontDocument(), front);

        InterfacePtr<ISpreadList> spreads(opened, IID_IFIRSTSPREADLIST);
        ASSERT_TRUE(spreads);
        SnapshotUtilsEx snapshot(UIDRef(opened.GetDataBase(), spreads->GetNthSpreadUID(0)), 0.5,
                                 0.5, 72, 72, 0, 1, kFalse, kFalse);
        ASSERT_EQ(snapshot.Draw(0x1A00, kTrue, 7.0, kTrue, 3, nullptr, {}, 0), kSuccess);
        // The saved frame still shows its grey at the same place at half scale.
        EXPECT_EQ(snapshot.GetRaster().PixelAt(100, 75), kImageGrey);

        EXPECT_EQ(utils->CloseDocument(opened), kSuccess);
        EXPECT_EQ(utils->CloseDocument(opened), kFailure) << "closed already";
        UIDRef none;
        EXPECT_EQ(
            utils->OpenDocumentWithoutWindow(IDFile::FromPOSIXPath(path + ".gone"), none, error),
            kFailure);
        // A failed open leaves the out parameter null and gives a message.
        EXPECT_EQ(none, UIDRef::gNull);
        EXPECT_FALSE(error.empty());
    });
    // Only the front document remains once the windowless one is closed.
    EXPECT_EQ(documents->GetDocCount(), 1);
    EXPECT_EQ(mHost.GetFrontDocument(), front);

    // Closing every document closes those without a window too.
    mHost.Call([&] {
        InterfacePtr<IDocumentUtils> utils(UtilsBoss::QueryUtils<IDocumentUtils>());
        UIDRef opened;
        std::string error;
        ASSERT_EQ(utils->OpenDocumentWithoutWindow(IDFile::FromPOSIXPath(path), opened, error),
                  kSuccess);
        documents->CloseAll();
    });
    // Nothing is left open, so there is no front document.
    EXPECT_EQ(documents->GetDocCount(), 0);
    EXPECT_EQ(mHost.GetFrontDocument(), nullptr);
}

// Translucent items show what lies below through one layer of their colours: a shape's fill and
// stroke of one colour are one area (the stroke's inner half no darker than the fill), a stroke
// of another colour covers the fill's edge, and a frame's picture shows at the opacity; around
// them nothing is drawn.
TEST_F(SnapshotTest, TranslucentItemsShowOneLayerOfTheirColours)
{
    UID red;
    UID blue;
    ASSERT_EQ(host::GraphicsActions::CreateSwatch(mHost, Document(), "Red", 1, 0, 0, red),
              kSuccess);
    ASSERT_EQ(host::GraphicsActions::CreateSwatch(mHost, Document(), "Blue", 0, 0, 1, blue),
              kSuccess);
    // mReal carries the weight or opacity; kInvalidUID is passed where the attribute takes no
    // swatch.
    const auto apply = [&](const UIDRef& item, ClassID attribute, UID swatch, PMReal real) {
        GraphicAttributeValue value;
        value.mSwatch = swatch;
        value.mReal = real;
        ASSERT_EQ(host::GraphicsActions::ApplyAttribute(mHost, UIDList(item), attribute, value),
                  kSuccess);
    };
    // Each shape is 400..500 pt across and 50 pt high, set at 50 opacity, with a 6 pt stroke only
    // when a stroke colour is given.
    const auto shape = [&](PMReal top, UID fill, UID stroke) {
        const UIDRef item = mLayout->AddRectangle(PMRect(400, top, 500, top + 50));
        if (fill.IsValid()) {
            apply(item, kFillSwatchAttrBoss, fill, 0);
        }
        if (stroke.IsValid()) {
            apply(item, kStrokeSwatchAttrBoss, stroke, 0);
            apply(item, kStrokeWeightAttrBoss, kInvalidUID, 6);
        }
        apply(item, kOpacityAttrBoss, kInvalidUID, 50);
    };
    shape(100, red, red);
    shape(200, red, blue);
    shape(300, kInvalidUID, blue);
    // The picture frame gets the same 50 opacity.
    apply(mFrame, kOpacityAttrBoss, kInvalidUID, 50);

    // Full size, a pixel a point; each stroke (6 pt) covers 397 to 403 across the left edge.
    const host::RGBRaster full = Snapshot(1, 72);
    // Half over white: a full channel stays 0xFF, an empty one becomes about 0x80; the image grey
    // 0x80 becomes about 0xC0.
    constexpr uint32 kHalfRed = 0xFF8080;
    constexpr uint32 kHalfBlue = 0x8080FF;
    constexpr uint32 kHalfGrey = 0xC0C0C0;
    const struct {
        const char* mWhere;
        int32 mX;
        int32 mY;
        uint32 mExpected;
    } pixels[] = {
        {"one colour: inside", 450, 125, kHalfRed},
        {"one colour: the stroke's inner half", 401, 125, kHalfRed},
        {"one colour: the stroke's outer half", 398, 125, kHalfRed},
        {"one colour: beside it", 395, 125, kWhite},
        {"two colours: inside", 450, 225, kHalfRed},
        {"two colours: the stroke's inner half", 401, 225, kHalfBlue},
        {"two colours: the stroke's outer half", 398, 225, kHalfBlue},
        {"two colours: beside it", 395, 225, kWhite},
        {"a stroke alone: inside", 450, 325, kWhite},
        {"a stroke alone: the stroke", 401, 325, kHalfBlue},
        {"the picture", 200, 150, kHalfGrey},
        {"beside the picture", 95, 150, kWhite},
    };
    // Half of 255 rounds either way.
    const auto near = [](uint32 a, uint32 b) {
        // Compares only the three 8-bit channels, each within 2 either way, since 127.5 may land
        // on 0x7F or 0x80.
        for (int shift = 0; shift < 24; shift += 8) {
            const int difference =
                static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
            if (difference > 2 || difference < -2) {
                return false;
            }
        }
        return true;
    };
    for (const auto& pixel : pixels) {
        const uint32 found = full.PixelAt(pixel.mX, pixel.mY);
        EXPECT_TRUE(near(found, pixel.mExpected))
            << pixel.mWhere << ": 0x" << std::hex << found << ", not 0x" << pixel.mExpected;
    }
}
