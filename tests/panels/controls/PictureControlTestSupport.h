#pragma once

#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/ISession.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/WidgetRobot.h"
#include "host/ui/drawing/DrawingOperation.h"
#include "host/ui/drawing/IInterfaceColors.h"
#include "host/ui/drawing/PNGRendering.h"
#include "host/ui/widgets/IControlView.h"
#include "tests/host/services/pictures/PictureTestFiles.h"
#include "tests/host/services/pictures/PictureTestPlugIn.h"

#include <gtest/gtest.h>

#include "host/ui/views/ViewDefinition.h"
#include <memory>
#include <string>
#include <vector>

namespace panelstest {

constexpr WidgetID kPictureWidgetID{0x6B0001};

// The drawing calls one per line (DescribeDrawing).
inline std::string Describe(const std::vector<DrawingOperation>& operations)
{
    std::string text;
    for (const DrawingOperation& operation : operations) {
        text += DescribeDrawing(operation) + "\n";
    }
    return text;
}

// A DOS EPS file: the 30-byte header (C5 D0 D3 C6, the PostScript's offset and length, no
// metafile, the TIFF preview's offset and length, checksum FFFF), the PostScript, the TIFF.
// The header names `tiffOffset` as the TIFF's offset when it is given (not 0).
inline std::string DosEps(const std::string& postScript, const std::string& tiff,
                          uint32_t tiffOffset = 0)
{
    using picturetest::LittleEndian32;
    const auto postScriptSize = static_cast<uint32_t>(postScript.size());
    return "\xC5\xD0\xD3\xC6" + LittleEndian32(30) + LittleEndian32(postScriptSize) +
           LittleEndian32(0) + LittleEndian32(0) +
           LittleEndian32(tiffOffset != 0 ? tiffOffset : 30 + postScriptSize) +
           LittleEndian32(static_cast<uint32_t>(tiff.size())) + "\xFF\xFF" + postScript + tiff;
}

// The folder the picture tests write what they drew into, as PNG files for a person to look
// at (in the build tree; made when missing).
std::string PictureOutputFolder();

// A running host with the plug-in (and, when asked, the host tests' two import-preview
// providers: one refusing, one drawing a red square) and one owner-drawn picture widget of the
// plug-in's class, alone, at (0, 0), 100 x 50 at first.
class PictureControlTest : public ::testing::Test {
protected:
    PictureControlTest(ClassID widgetClass, bool withPreviewProviders)
        : mHost(Options(withPreviewProviders)), mWidgetClass(widgetClass)
    {}

    void SetUp() override
    {
        gPictureTestLog.clear();
        ASSERT_TRUE(mHost.Start());
        InterfacePtr<IControlView> widget(mHost.Call(
            [&] { return CreateObject2<IControlView>(GetObjectModelInstance(), mWidgetClass); }));
        ASSERT_TRUE(widget);
        widget->Init(kPictureWidgetID, PMRect(0, 0, 100, 50), RsrcID());
        mRobot = std::make_unique<host::WidgetRobot>(mHost, widget.get());
    }
    void TearDown() override
    {
        mRobot.reset();
        if (mHost.IsRunning()) {
            mHost.Stop();
        }
    }

    IControlView* Widget() const { return mRobot->GetRoot(); }
    template <class T>
    InterfacePtr<T> WidgetData() const
    {
        return InterfacePtr<T>(Widget(), UseDefaultIID());
    }
    void SetSize(PMReal width, PMReal height)
    {
        Widget()->SetFrame(PMRect(0, 0, width, height), kFalse);
    }
    void SetInterfaceColor(int32 index, const RGBColor& color)
    {
        InterfacePtr<IInterfaceColors> colors(mHost.GetSession(), UseDefaultIID());
        colors->SetRGBColor(index, color);
    }

    // What the widget draws (once), also written as "<name>.png" into PictureOutputFolder().
    std::vector<DrawingOperation> Draw(const std::string& name)
    {
        const std::vector<DrawingOperation> drawn = mRobot->Draw(kPictureWidgetID);
        const PMRect frame = Widget()->GetFrame();
        std::string error;
        EXPECT_EQ(host::WriteDrawingToPNG(drawn, static_cast<int32>(frame.Width()),
                                          static_cast<int32>(frame.Height()),
                                          PictureOutputFolder() + "/" + name + ".png", error),
                  kSuccess)
            << name << ": " << error;
        return drawn;
    }

    host::TestHost mHost;
    ClassID mWidgetClass;
    std::unique_ptr<host::WidgetRobot> mRobot;

private:
    static host::TestHostOptions Options(bool withPreviewProviders);
};

}  // namespace panelstest
