#pragma once

#include "host/core/CreateObject.h"
#include "host/core/ISession.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/core/PlugIn.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/WidgetRobot.h"
#include "host/ui/drawing/DrawingOperation.h"
#include "host/ui/drawing/IInterfaceColors.h"
#include "host/ui/drawing/PNGRendering.h"
#include "host/ui/widgets/IControlView.h"
#include "tests/panels/controls/PreviewProviderDouble.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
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

inline bool WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void PutLittleEndian(std::string& bytes, std::size_t at, uint32 value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// A DOS EPS file: the 30-byte header (C5 D0 D3 C6, the PostScript's offset and length, no
// metafile, the TIFF preview's offset and length, checksum FFFF), the PostScript, the TIFF.
inline std::string DosEps(const std::string& postScript, const std::string& tiff)
{
    std::string bytes(30, '\0');
    bytes[0] = static_cast<char>(0xC5);
    bytes[1] = static_cast<char>(0xD0);
    bytes[2] = static_cast<char>(0xD3);
    bytes[3] = static_cast<char>(0xC6);
    PutLittleEndian(bytes, 4, 30);
    PutLittleEndian(bytes, 8, static_cast<uint32>(postScript.size()));
    PutLittleEndian(bytes, 20, static_cast<uint32>(30 + postScript.size()));
    PutLittleEndian(bytes, 24, static_cast<uint32>(tiff.size()));
    bytes[28] = static_cast<char>(0xFF);
    bytes[29] = static_cast<char>(0xFF);
    return bytes + postScript + tiff;
}

// The folder the picture tests write what they drew into, as PNG files for a person to look
// at (in the build tree; made when missing).
std::string PictureOutputFolder();

// A running host with the plug-in (and, when asked, the preview providers' double) and one
// owner-drawn picture widget of the plug-in's class, alone, at (0, 0) and the given size.
class PictureControlTest : public ::testing::Test {
protected:
    PictureControlTest(ClassID widgetClass, bool withPreviewProviders)
        : mHost(Options(withPreviewProviders)), mWidgetClass(widgetClass)
    {
    }

    void SetUp() override
    {
        gPreviewProviderLog.clear();
        ASSERT_TRUE(mHost.Start());
        InterfacePtr<IControlView> widget(mHost.Call([&] {
            return CreateObject2<IControlView>(GetObjectModelInstance(), mWidgetClass);
        }));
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

} // namespace panelstest
