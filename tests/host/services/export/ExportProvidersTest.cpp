#include "host/core/files/FileSystemCalls.h"
#include "host/core/files/IDFile.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/IK2ServiceProvider.h"
#include "host/core/services/IK2ServiceRegistry.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/services/export/IExportProvider.h"
#include "host/services/pictures/DecodedImage.h"
#include "host/services/system/IProcessRunner.h"
#include "host/testkit/ExportActions.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/FileSystemCallsScope.h"
#include "host/testkit/GraphicsActions.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TestImages.h"
#include "host/testkit/TextActions.h"
#include "tests/host/services/pictures/PictureTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using host::TestHost;
namespace ExportActions = host::ExportActions;

namespace {

// A document of a one-page spread and a two-page spread, with a 200 × 100 pt grey image at
// (100, 100) on the first page.
class ExportProvidersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mLayout.emplace(mHost);
        mLayout->AddSpread(2);
        const std::string image = mHost.PathOf("photo.png");
        ASSERT_TRUE(host::WriteTestImage(image, host::TestImageFormat::kPNG, 200, 100));
        const UIDRef frame = mLayout->AddGraphicFrame(PMRect(100, 100, 300, 200));
        ASSERT_EQ(host::GraphicsActions::PlaceFile(mHost, frame, image), kSuccess);
        mLayout->Finish();
    }

    // The names of the providers of 0x16303 in order, as the format each can export of the
    // document ("-" for none).
    std::string Providers(IDocument* document)
    {
        return mHost.Call([&] {
            std::string text;
            InterfacePtr<IK2ServiceRegistry> registry(mHost.GetSession(), UseDefaultIID());
            for (int32 i = 0; i < registry->GetServiceProviderCount(kExportProviderService); ++i) {
                InterfacePtr<IK2ServiceProvider> provider(
                    registry->QueryNthServiceProvider(kExportProviderService, i));
                InterfacePtr<IExportProvider> exporter(provider, UseDefaultIID());
                std::string formats;
                for (const char* format : {"Adobe PDF", "JPEG", "PNG"}) {
                    if (exporter &&
                        exporter->CanExportThisFormat(document, nullptr, PMString(format))) {
                        formats += (formats.empty() ? "" : "+") + std::string(format);
                    }
                }
                text += (text.empty() ? "" : ", ") + (formats.empty() ? "-" : formats);
            }
            return text;
        });
    }

    // Exports through the first provider that can; kFailure when none can.
    ErrorCode Export(const char* format, const std::string& path)
    {
        return mHost.Call([&] {
            InterfacePtr<IK2ServiceRegistry> registry(mHost.GetSession(), UseDefaultIID());
            for (int32 i = 0; i < registry->GetServiceProviderCount(kExportProviderService); ++i) {
                InterfacePtr<IK2ServiceProvider> provider(
                    registry->QueryNthServiceProvider(kExportProviderService, i));
                InterfacePtr<IExportProvider> exporter(provider, UseDefaultIID());
                if (exporter &&
                    exporter->CanExportThisFormat(Document(), nullptr, PMString(format))) {
                    return exporter->ExportToFile(IDFile::FromPOSIXPath(path), Document(),
                                                  mHost.GetSession(), PMString(format), 2);
                }
            }
            return kFailure;
        });
    }

    IDocument* Document() const { return mLayout->GetDocument(); }

    // The names in the host's root folder that hold ".part-".
    std::string PartFiles() const
    {
        std::string names;
        for (const auto& entry : std::filesystem::directory_iterator(mHost.PathOf(""))) {
            // What an export writes before its file takes the name ("NAME.PID.RANDOM.saving").
            const std::string name = entry.path().filename().string();
            if (name.find(".part-") != std::string::npos ||
                name.find(".saving") != std::string::npos) {
                names += name + " ";
            }
        }
        return names;
    }

    TestHost mHost;
    std::optional<host::LayoutBuilder> mLayout;
};

std::string PdfInfo(const std::string& path)
{
    const host::ProcessResult result = host::SpawnProcess({"pdfinfo", path});
    return result.mExitCode == 0 ? result.mOutput : "pdfinfo failed: " + result.mError;
}

TEST_F(ExportProvidersTest, PDFThenJPEGEachExportOnlyItsOwnFormatOfADocument)
{
    EXPECT_EQ(Providers(Document()), "Adobe PDF, JPEG");
    EXPECT_EQ(Providers(nullptr), "-, -");
}

TEST_F(ExportProvidersTest, PDFHasOnePagePerDocumentPageOfItsSize)
{
    const std::string path = mHost.PathOf("document.pdf");
    ASSERT_EQ(Export("Adobe PDF", path), kSuccess);
    const std::string info = PdfInfo(path);
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       612 x 792 pts"), std::string::npos) << info;
    EXPECT_EQ(PartFiles(), "");
    const std::vector<host::ExportRecord> exports = ExportActions::GetExports(mHost);
    ASSERT_EQ(exports.size(), 1u);
    std::ostringstream text;
    text << exports[0];
    EXPECT_EQ(text.str(),
              "PDF export \"Adobe PDF\" to \"" + path + "\", target yes, flags 2: done");
}

std::string PdfText(const std::string& path)
{
    const host::ProcessResult result = host::SpawnProcess({"pdftotext", path, "-"});
    return result.mExitCode == 0 ? result.mOutput : "pdftotext failed: " + result.mError;
}

// The composer's advances are not the font's: each composed run is drawn as one run of text
// fitted to the width the composer gave it, so a PDF reader reads the words whole, in order,
// with one space between them (not a glyph at a time: "Cl aw ham mer").
TEST_F(ExportProvidersTest, PDFTextReadsBackAsTheStorysWords)
{
    struct Case {
        const char* mTyped;
        const char* mRead;
    };
    const Case cases[] = {
        {"Claw hammer", "Claw hammer"},
        {"Price: 12.50 EUR", "Price: 12.50 EUR"},
        {"Folding chair in beech, oiled", "Folding chair in beech, oiled"},
        {"  indented, then a space ", "indented, then a space"},
    };
    PMReal top = 300;
    for (const Case& c : cases) {
        const UIDRef frame = mLayout->AddTextFrame(PMRect(100, top, 500, top + 30));
        ASSERT_EQ(host::TextActions::Type(mHost, host::TextActions::StoryOf(frame), 0, c.mTyped),
                  kSuccess);
        top += 40;
    }
    const std::string path = mHost.PathOf("text.pdf");
    ASSERT_EQ(Export("Adobe PDF", path), kSuccess);
    std::istringstream lines(PdfText(path));
    std::vector<std::string> read;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find_first_not_of(" \f");
        if (first != std::string::npos) {
            const std::size_t last = line.find_last_not_of(' ');
            read.push_back(line.substr(first, last - first + 1));
        }
    }
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        expected.push_back(c.mRead);
    }
    EXPECT_EQ(read, expected);
}

TEST_F(ExportProvidersTest, JPEGIsTheFirstPageAtOnePixelPerPointOnWhite)
{
    const std::string path = mHost.PathOf("document.jpg");
    ASSERT_EQ(Export("JPEG", path), kSuccess);
    host::DecodedImage image;
    std::string error;
    ASSERT_EQ(host::DecodeImageFile(IDFile::FromPOSIXPath(path), image, error), kSuccess) << error;
    EXPECT_EQ(image.mWidth, 612);
    EXPECT_EQ(image.mHeight, 792);
    // Each channel within 8 of the colour (JPEG is lossy); PixelAt answers 0xRRGGBBAA.
    const auto near = [&](int32 x, int32 y, uint32 expected) {
        const uint32 pixel = image.PixelAt(x, y) >> 8;
        for (int shift : {0, 8, 16}) {
            const int channel = static_cast<int>((pixel >> shift) & 0xFF);
            const int wanted = static_cast<int>((expected >> shift) & 0xFF);
            if (std::abs(channel - wanted) > 8) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(near(10, 10, 0xFFFFFF)) << std::hex << image.PixelAt(10, 10);
    EXPECT_TRUE(near(200, 150, 0x808080)) << std::hex << image.PixelAt(200, 150);
    EXPECT_TRUE(near(305, 150, 0xFFFFFF)) << std::hex << image.PixelAt(305, 150);
    EXPECT_EQ(PartFiles(), "");
    // A baseline JPEG: its frame header, found by walking the segments from the start, is
    // SOF0 (0xC0), not a progressive or extended one.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    int frame = 0;
    for (std::size_t at = 2; frame == 0 && at + 4 <= bytes.size() && byteAt(at) == 0xFF;) {
        const int marker = byteAt(at + 1);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            frame = marker;
        }
        at += 2 + ((static_cast<std::size_t>(byteAt(at + 2)) << 8) | byteAt(at + 3));
    }
    EXPECT_EQ(frame, 0xC0);
}

// A story may hold characters cairo refuses to draw (a surrogate, a noncharacter): each is
// drawn as U+FFFD, and what the page holds after the story (here a second image) is drawn too,
// in the JPEG and in the PDF, with nothing of the drawing left behind.
TEST_F(ExportProvidersTest, TextCairoRefusesIsDrawnAsAReplacementAndTheRestOfThePageToo)
{
    struct Case {
        const char* mName;
        const char* mTyped;  // UTF-8
        const char* mRead;   // in the PDF's text
    };
    const Case cases[] = {
        {"U+FFFE", "one\xEF\xBF\xBEone", "one\xEF\xBF\xBDone"},
        {"U+FFFF", "two\xEF\xBF\xBFtwo", "two\xEF\xBF\xBDtwo"},
        {"U+FDD0", "three\xEF\xB7\x90three", "three\xEF\xBF\xBDthree"},
        {"U+1FFFE", "four\xF0\x9F\xBF\xBE four", "four\xEF\xBF\xBD four"},
        {"U+10FFFF", "five\xF4\x8F\xBF\xBF", "five\xEF\xBF\xBD"},
    };
    const std::string image = mHost.PathOf("photo.png");
    PMReal top = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        // Drawn in the order made: the story, then an image below it.
        const UIDRef text = mLayout->AddTextFrame(PMRect(320, top, 600, top + 30));
        ASSERT_EQ(host::TextActions::Type(mHost, host::TextActions::StoryOf(text), 0, c.mTyped),
                  kSuccess);
        const UIDRef frame = mLayout->AddGraphicFrame(PMRect(320, top + 40, 420, top + 100));
        ASSERT_EQ(host::GraphicsActions::PlaceFile(mHost, frame, image), kSuccess);

        const std::string jpeg = mHost.PathOf("odd.jpg");
        ASSERT_EQ(Export("JPEG", jpeg), kSuccess);
        host::DecodedImage decoded;
        std::string error;
        ASSERT_EQ(host::DecodeImageFile(IDFile::FromPOSIXPath(jpeg), decoded, error), kSuccess)
            << error;
        const uint32 pixel = decoded.PixelAt(370, static_cast<int32>(top + 70)) >> 8;
        EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 0x80, 8) << std::hex << pixel;

        const std::string pdf = mHost.PathOf("odd.pdf");
        ASSERT_EQ(Export("Adobe PDF", pdf), kSuccess)
            << ExportActions::GetExports(mHost).back().mError;
        EXPECT_NE(PdfText(pdf).find(c.mRead), std::string::npos) << PdfText(pdf);
        top += 120;
    }
}

TEST_F(ExportProvidersTest, AFailedExportLeavesTheOldFileAndNoPartFile)
{
    const std::string path = mHost.PathOf("document.pdf");
    {
        std::ofstream(path) << "old";
    }
    ASSERT_TRUE(ExportActions::AddFailingExportProvider(mHost));
    EXPECT_EQ(Providers(Document()), "Adobe PDF+JPEG+PNG, Adobe PDF, JPEG");
    EXPECT_EQ(Export("Adobe PDF", path), kFailure);
    EXPECT_EQ(picturetest::ReadFile(path), "old");
    EXPECT_EQ(PartFiles(), "");

    // Without providers nothing can be exported.
    ExportActions::RemoveExportProviders(mHost);
    EXPECT_EQ(Providers(Document()), "");
    EXPECT_EQ(Export("Adobe PDF", path), kFailure);
}

// File-system calls that note the size of every write, and otherwise do what the system does.
class NotedWrites final : public host::FileSystemCalls {
public:
    ssize_t Write(int descriptor, const void* bytes, std::size_t count) override
    {
        mWrites.push_back(count);
        return host::FileSystemCalls::Write(descriptor, bytes, count);
    }

    std::vector<std::size_t> mWrites;
};

// A PDF larger than a piece of the file writer goes into its file as cairo makes it, a piece
// at a time, never handed over whole; a piece that cannot be written fails the export with the
// system's reason, the old file kept and no part of the new one left.
TEST_F(ExportProvidersTest, APDFGoesIntoItsFileAPieceAtATime)
{
    const std::string photo = mHost.PathOf("detail.jpg");
    ASSERT_TRUE(host::WriteTestTwoColourJPEG(photo, 600, 400, 60));
    const UIDRef frame = mLayout->AddGraphicFrame(PMRect(50, 300, 650, 700));
    ASSERT_EQ(host::GraphicsActions::PlaceFile(mHost, frame, photo), kSuccess);
    const std::string path = mHost.PathOf("document.pdf");
    {
        NotedWrites calls;
        const host::FileSystemCallsScope scope(mHost, calls);
        ASSERT_EQ(Export("Adobe PDF", path), kSuccess);
        ASSERT_GE(calls.mWrites.size(), 2u);
        for (const std::size_t size : calls.mWrites) {
            EXPECT_LE(size, host::kWholeFilePieceBytes);
        }
    }
    EXPECT_GT(std::filesystem::file_size(path), host::kWholeFilePieceBytes);
    EXPECT_NE(PdfInfo(path).find("Pages:"), std::string::npos);

    {
        std::ofstream(path, std::ios::trunc) << "old";
    }
    host::FileFaults faults;
    faults.Fail(host::FileFaults::CallKind::kWrite, "document.pdf", ENOSPC, 1);
    const host::FileSystemCallsScope scope(mHost, faults);
    EXPECT_EQ(Export("Adobe PDF", path), kFailure);
    EXPECT_EQ(faults.GetFailedCount(), 1);
    EXPECT_EQ(picturetest::ReadFile(path), "old");
    EXPECT_EQ(PartFiles(), "");
    const std::vector<host::ExportRecord> exports = ExportActions::GetExports(mHost);
    ASSERT_FALSE(exports.empty());
    EXPECT_NE(exports.back().mError.find("No space left on device"), std::string::npos)
        << exports.back().mError;
}

TEST_F(ExportProvidersTest, AnExportIntoAMissingFolderFailsWithItsReason)
{
    const std::string path = mHost.PathOf("missing/document.pdf");
    EXPECT_EQ(Export("Adobe PDF", path), kFailure);
    EXPECT_FALSE(std::filesystem::exists(path));
    const std::vector<host::ExportRecord> exports = ExportActions::GetExports(mHost);
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_EQ(exports[0].mResult, kFailure);
    EXPECT_EQ(exports[0].mError, "cannot write \"" + path + "\": No such file or directory");
}

}  // namespace
