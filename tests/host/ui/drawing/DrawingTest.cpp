/*
 * Checks how the host draws. Owner-drawn and host widgets are drawn into a recording port, whose
 * operations are turned into text and compared line by line. The same drawing is rendered to PNG
 * and read back pixel by pixel with cairo. The PNG writer's failures are checked for the messages
 * they report. PanelTest supplies the host, a panel view and its robot. RecordingPortTest adds a
 * recording view port that is built for each test and released before the panel's teardown.
 * PNGImage reads the written files, and its IsNear and HasRedIn let colour checks tolerate
 * rounding and anti-aliasing.
 */
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/session/ISession.h"
#include "host/testkit/TemporaryFolder.h"
#include "host/ui/drawing/GraphicsContext.h"
#include "host/ui/drawing/IFontMgr.h"
#include "host/ui/drawing/ImageRecord.h"
#include "host/ui/drawing/PNGRendering.h"
#include "host/ui/drawing/RecordingGraphicsPort.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "host/ui/widgets/IWidgetColorData.h"
#include "tests/host/ui/UITestSupport.h"

#include <cairo.h>

#include "host/core/strings/PMString.h"
#include <filesystem>
#include <functional>
#include <memory>

using host::RecordingGraphicsPort;

// Gives one line per operation, each ending in a newline, so an expected drawing is written as
// concatenated lines and an empty list gives an empty string.
static std::string describeDrawing(const std::vector<DrawingOperation>& operations)
{
    std::string text;
    for (const DrawingOperation& operation : operations) {
        text += DescribeDrawing(operation) + "\n";
    }
    return text;
}

// The pixels of a PNG file, read back with cairo.
class PNGImage {
public:
    // When the file cannot be read, cairo returns a surface in an error status rather than null,
    // so the unique_ptr always has something to destroy and IsRead reports the failure.
    explicit PNGImage(const std::string& path)
        : mSurface(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy)
    {}
    bool IsRead() const { return cairo_surface_status(mSurface.get()) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(mSurface.get()); }
    int Height() const { return cairo_image_surface_get_height(mSurface.get()); }
    // 0xRRGGBB.
    uint32 At(int x, int y) const
    {
        const unsigned char* data = cairo_image_surface_get_data(mSurface.get());
        const int stride = cairo_image_surface_get_stride(mSurface.get());
        // In cairo's 32-bit image formats each pixel is one native-endian word with red in bits 16
        // to 23, and the mask drops the alpha byte. The stride, not the width times four, steps
        // between rows. Nothing checks bounds, so x and y must lie inside the image.
        return reinterpret_cast<const uint32*>(data + y * stride)[x] & 0xFFFFFF;
    }
    // True when the pixel is `expected` give or take one step of each component (colours of
    // the interface are not whole multiples of 1/255).
    bool IsNear(int x, int y, uint32 expected) const
    {
        // Each component is compared on its own. For the 0.85 grey, 0.85 times 255 is 216.75, so
        // against 0xD9 a pixel of 0xD8 passes but 0xD7 fails.
        const uint32 pixel = At(x, y);
        for (int shift : {0, 8, 16}) {
            const int a = static_cast<int>((pixel >> shift) & 0xFF);
            const int b = static_cast<int>((expected >> shift) & 0xFF);
            if (a - b > 1 || b - a > 1) {
                return false;
            }
        }
        return true;
    }
    // True when some pixel of the rectangle is mostly red.
    bool HasRedIn(int left, int top, int right, int bottom) const
    {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const uint32 pixel = At(x, y);
                // At has already masked the alpha, so shifting by 16 leaves only red. The
                // thresholds accept an anti-aliased red edge as well as pure 0xFF0000.
                if ((pixel >> 16) > 0xA0 && ((pixel >> 8) & 0xFF) < 0x60 && (pixel & 0xFF) < 0x60) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mSurface;
};

TEST_F(PanelTest, AnOwnerDrawnViewFillsItsFrameAndDrawsItsTextInItsColoursAndFont)
{
    using Setup = std::function<void(host::WidgetRobot&)>;
    // Queried afresh from the panel it is given, so each row's setup acts on that row's own view.
    const auto colors = [](host::WidgetRobot& panel) {
        return panel.Query<IWidgetColorData>(kColorTextWidgetID);
    };
    struct Row {
        const char* name;
        Setup setup;
        const char* drawn;
    };
    // Each row draws a fresh view of the test panel, so a row differs from the plain "colours by
    // index" drawing only by its own setup.
    const Row rows[] = {
        {"an explicit text colour, anti-aliased",
         [&](host::WidgetRobot& panel) {
             colors(panel)->SetBackgroundColorIndex(IWidgetColorData::kNormalState, 3);
             colors(panel)->SetTextRGBColor(IWidgetColorData::kNormalState, {1, 0, 0});
         },
         "fill (0, 0, 150, 20) rgb(0.85, 0.85, 0.85)\n"
         "text \"Coloured\" at (4, 14) in DejaVu Sans 11 rgb(1, 0, 0) anti-aliased\n"},
        {"colours by index", [](host::WidgetRobot&) {},
         "fill (0, 0, 150, 20) rgb(1, 1, 1)\n"
         "text \"Coloured\" at (4, 14) in DejaVu Sans 11 rgb(0, 0, 0)\n"},
        {"highlighted with its container",
         [](host::WidgetRobot& panel) { panel.GetRoot()->SetHighlighted(kTrue); },
         "fill (0, 0, 150, 20) rgb(0.2, 0.4, 0.8)\n"
         "text \"Coloured\" at (4, 14) in DejaVu Sans 11 rgb(1, 1, 1)\n"},
        {"a font that is not installed",
         [](host::WidgetRobot&) {
             InterfacePtr<IFontMgr> fonts(GetExecutionContextSession(), UseDefaultIID());
             fonts->RemoveFont("DejaVu Sans");
         },
         "fill (0, 0, 150, 20) rgb(1, 1, 1)\n"},
        {"no text",
         [](host::WidgetRobot& panel) {
             // An empty string leaves only the fill, with no text operation.
             panel.Query<ITextControlData>(kColorTextWidgetID)->SetString(PMString());
         },
         "fill (0, 0, 150, 20) rgb(1, 1, 1)\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host::WidgetRobot panel(
            mHost, host::WidgetRobot::MakeView(mHost, kUITestPlugInID, kTestPanelView));
        row.setup(panel);

        EXPECT_EQ(describeDrawing(panel.Draw(kColorTextWidgetID)), row.drawn);

        // Puts the font back after every row, so the removal in the "not installed" row does not
        // carry into later rows or tests sharing the session.
        InterfacePtr<IFontMgr> fonts(GetExecutionContextSession(), UseDefaultIID());
        fonts->AddFont("DejaVu Sans");
    }
}

TEST_F(PanelTest, ThePNGRenderingShowsWhatTheViewsDrew)
{
    InterfacePtr<IWidgetColorData> colors = mPanel->Query<IWidgetColorData>(kColorTextWidgetID);
    colors->SetBackgroundColorIndex(IWidgetColorData::kNormalState, 3);
    colors->SetTextRGBColor(IWidgetColorData::kNormalState, {1, 0, 0});
    // Setting an RGB text colour leaves the colour index at -1.
    EXPECT_EQ(colors->GetTextColorIndex(IWidgetColorData::kNormalState), -1);
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/panel.png";

    ASSERT_TRUE(mPanel->DrawToPNG(path));

    const PNGImage image(path);
    ASSERT_TRUE(image.IsRead());
    // The PNG covers the whole panel, not only the owner-drawn view.
    EXPECT_EQ(image.Width(), 320);
    EXPECT_EQ(image.Height(), 300);
    // The owner-drawn view at (160, 190, 310, 210): its fill, and its text in red.
    EXPECT_TRUE(image.IsNear(300, 192, 0xD9D9D9)) << std::hex << image.At(300, 192);
    EXPECT_TRUE(image.HasRedIn(160, 190, 310, 210));
    // The red text stays inside its view; the panel's upper-left area shows none.
    EXPECT_FALSE(image.HasRedIn(0, 0, 150, 180));
    // The panel's background where the hidden group would be.
    EXPECT_TRUE(image.IsNear(200, 250, 0xEDEDED)) << std::hex << image.At(200, 250);
}

TEST_F(PanelTest, HostWidgetsDrawTheirStateAndSkipWhatIsHidden)
{
    // The click turns the box on, which is why the drawing below contains the inner black fill (3,
    // 7, 9, 13).
    ASSERT_TRUE(mPanel->Click(kCheckBoxWidgetID));

    EXPECT_EQ(describeDrawing(mPanel->Draw(kCheckBoxWidgetID)),
              "fill (0, 4, 12, 16) rgb(1, 1, 1)\n"
              "frame (0, 4, 12, 16) rgb(0.55, 0.55, 0.55) width 1\n"
              "fill (3, 7, 9, 13) rgb(0, 0, 0)\n"
              "text \"Show all\" at (16, 14) in DejaVu Sans 11 rgb(0, 0, 0) anti-aliased\n");
    const std::string panel = describeDrawing(mPanel->Draw(kPanelWidgetID));
    // Each widget at its place in the panel; the box of the disabled group greyed.
    EXPECT_NE(panel.find("text \"Show all\" at (26, 24)"), std::string::npos) << panel;
    EXPECT_NE(panel.find("text \"grouped\" at (31, 209) in DejaVu Sans 11 rgb(0.6, 0.6, 0.6)"),
              std::string::npos)
        << panel;
    // No recorded line mentions "hidden", which is how the test sees that the hidden group is
    // skipped.
    EXPECT_EQ(panel.find("hidden"), std::string::npos) << panel;
}

TEST_F(PanelTest, AViewPortWithoutAGraphicsPortGivesNoPortToDrawInto)
{
    InterfacePtr<IPMUnknown> plain(CreateObject(GetObjectModelInstance(), kPlainViewPortBoss));
    InterfacePtr<IPMUnknown> recording(
        CreateObject(GetObjectModelInstance(), kRecordingViewPortBoss));
    IControlView* view = mPanel->Find(kColorTextWidgetID);

    // A plain view port has no graphics port, so a GraphicsContext on it yields null and
    // FromViewPort refuses it. Only the recording view port gives one.
    EXPECT_EQ(GraphicsContext(plain, view).GetGraphicsPort(), nullptr);
    EXPECT_NE(GraphicsContext(recording, view).GetGraphicsPort(), nullptr);
    EXPECT_EQ(RecordingGraphicsPort::FromViewPort(plain), nullptr);
}

class RecordingPortTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // mPort is borrowed from mViewPort, which is why TearDown releases the view port before
        // the panel's own teardown.
        mViewPort.reset(CreateObject(GetObjectModelInstance(), kRecordingViewPortBoss));
        mPort = RecordingGraphicsPort::FromViewPort(mViewPort);
        ASSERT_NE(mPort, nullptr);
    }
    void TearDown() override
    {
        mViewPort.reset();
        PanelTest::TearDown();
    }

    InterfacePtr<IPMUnknown> mViewPort;
    RecordingGraphicsPort* mPort = nullptr;
};

TEST_F(RecordingPortTest, CallsAreRecordedInDeviceCoordinatesAndStatesNest)
{
    uchar pixels[] = {255, 0, 0,   0,   255, 0,   9, 9,  // one row: red, green, then padding
                      0,   0, 255, 255, 255, 255, 9, 9};
    ImageRecord image;
    image.mRight = 2;
    image.mBottom = 2;
    image.mPixels = pixels;
    // Eight bytes per row hold two 3-byte pixels, so the last two bytes of each row (the 9s) are
    // padding the port must skip.
    image.mRowBytes = 8;
    image.mPixelFormat = kRGB24PixelFormat;

    mPort->SetColor({1, 0, 0});
    mPort->FillRect(PMRect(0, 0, 10, 10));
    mPort->SaveState();
    mPort->Translate(5, 5);
    mPort->Scale(2, 2);
    mPort->SetLineWidth(2);
    mPort->SetColor({0, 0, 1});
    // After Translate(5, 5) and Scale(2, 2), a coordinate c maps to 5 + 2c. So the frame (1, 1, 2,
    // 2) is recorded as (7, 7, 9, 9), the line width 2 as 4, the text origin (1, 2) as (7, 9) and
    // the font size 9 as 18.
    mPort->FrameRect(PMRect(1, 1, 2, 2));
    mPort->DrawLine(PMPoint(0, 0), PMPoint(1, 1));
    mPort->DrawText(PMString("kTitleKey"), PMPoint(1, 2), InterfaceFontInfo{"DejaVu Serif", 9},
                    kFalse);
    mPort->DrawImage(image);
    // Returns to the state saved before the translation, so the next fill is recorded in red at
    // its own coordinates.
    mPort->RestoreState();
    mPort->RestoreState();  // one too many: nothing happens
    mPort->FillRect(PMRect(0, 0, 1, 1));
    // The mirrored scale maps (0, 0, 10, 10) to x from 0 to -10, recorded as (-10, 0, 0, 10) with
    // left below right.
    mPort->Scale(-1, 1);
    mPort->FillRect(PMRect(0, 0, 10, 10));

    // The image is the fifth operation, which is why the pixel check below reads
    // GetOperations()[4].
    EXPECT_EQ(mPort->Describe(), "fill (0, 0, 10, 10) rgb(1, 0, 0)\n"
                                 "frame (7, 7, 9, 9) rgb(0, 0, 1) width 4\n"
                                 "line (5, 5) to (7, 7) rgb(0, 0, 1) width 4\n"
                                 "text \"Records\" at (7, 9) in DejaVu Serif 18 rgb(0, 0, 1)\n"
                                 "image 2 x 2 at (5, 5) scale 2 x 2\n"
                                 "fill (0, 0, 1, 1) rgb(1, 0, 0)\n"
                                 "fill (-10, 0, 0, 10) rgb(1, 0, 0)\n");
    // The pixels are copied without the row padding.
    EXPECT_EQ(mPort->GetOperations()[4].mPixels,
              (std::vector<uchar>{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}));
}

TEST_F(RecordingPortTest, ImagesAreRenderedScaledAtTheirOrigin)
{
    uchar pixels[] = {255, 0, 0, 0, 255, 0};
    ImageRecord image;
    image.mRight = 2;
    image.mBottom = 1;
    image.mPixels = pixels;
    image.mRowBytes = 6;
    image.mPixelFormat = kRGB24PixelFormat;
    mPort->Translate(10, 10);
    mPort->Scale(5, 5);
    // Translate(10, 10) then Scale(5, 5) place the 2 x 1 image at x 10 to 20 and y 10 to 15, red
    // over x 10 to 15 and green over 15 to 20. The point (5, 5) lies before it and (22, 12) after
    // it, both left white.
    mPort->DrawImage(image);
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/image.png";
    std::string error;

    // A 30 x 20 canvas holds the scaled image with white around it.
    ASSERT_EQ(host::WriteDrawingToPNG(mPort->GetOperations(), 30, 20, path, error), kSuccess)
        << error;

    const PNGImage png(path);
    ASSERT_TRUE(png.IsRead());
    EXPECT_EQ(png.At(12, 12), 0xFF0000u);
    EXPECT_EQ(png.At(17, 14), 0x00FF00u);
    EXPECT_EQ(png.At(5, 5), 0xFFFFFFu);
    EXPECT_EQ(png.At(22, 12), 0xFFFFFFu);
}

TEST(PNGRendering, ACanvasThatCannotBeMadeOrWrittenIsReported)
{
    std::string error;
    // A zero-width canvas is refused before anything is written, and the message gives the size
    // asked for.
    EXPECT_EQ(host::WriteDrawingToPNG({}, 0, 5, "/tmp/never.png", error), kFailure);
    EXPECT_EQ(error, "cannot render a canvas of 0 x 5 pixels");

    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/no/such/folder/x.png";
    EXPECT_EQ(host::WriteDrawingToPNG({}, 5, 5, path, error), kFailure);
    // The reason after the colon is the system's text for the missing folder.
    EXPECT_EQ(error, "cannot write \"" + path + "\": No such file or directory");
}

// Text cairo refuses (a noncharacter such as U+FFFE) stops the rendering with cairo's reason
// and writes no file; what was to be drawn after it (an image) leaves nothing behind.
TEST(PNGRendering, TextCairoRefusesIsReportedAndAnImageAfterItLeavesNothingBehind)
{
    DrawingOperation text;
    text.mKind = DrawingKind::kText;
    text.mText = "x\xEF\xBF\xBEy";
    text.mFont.mName = "DejaVu Sans";
    text.mFont.mSize = 10;
    text.mFrom = PMPoint(2, 12);
    DrawingOperation image;
    image.mKind = DrawingKind::kImage;
    image.mImageWidth = 2;
    image.mImageHeight = 1;
    image.mPixelFormat = kRGB24PixelFormat;
    image.mPixels = {255, 0, 0, 0, 255, 0};
    host::TemporaryFolder folder;
    const std::string path = folder.Path() + "/odd.png";
    std::string error;
    // The image after the text is never rendered, and no partial file is left at the path.
    EXPECT_EQ(host::WriteDrawingToPNG({text, image}, 20, 20, path, error), kFailure);
    EXPECT_EQ(error,
              "cannot write \"" + path + "\": cannot make the PNG: input string not valid UTF-8");
    EXPECT_FALSE(std::filesystem::exists(path));
}
