/*
 * Checks import previews, which the host draws by asking each registered import-preview provider
 * in turn. The checks run inside a TestHost, with and without a linked test plug-in, and also
 * cover how wait cursors nest and how file read streams read and seek. Preview runs
 * DrawImportPreview inside host.Call. The plug-in records what each provider did in the global
 * gPictureTestLog, which tests clear before they rely on it. PictureActions reports whether a wait
 * cursor is showing and how many times one was shown.
 */
#include "host/core/files/IDFile.h"
#include "host/core/files/StreamUtil.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/IK2ServiceRegistry.h"
#include "host/core/session/ISession.h"
#include "host/services/pictures/ImportPreviews.h"
#include "host/services/pictures/WaitCursor.h"
#include "host/testkit/PictureActions.h"
#include "host/testkit/TestHost.h"
#include "tests/host/services/pictures/PictureTestFiles.h"
#include "tests/host/services/pictures/PictureTestPlugIn.h"

#include <gtest/gtest.h>

#include <cstdio>

using host::TestHost;
using picturetest::WriteFile;

namespace {

// 0x80 fills the preview wherever no provider draws, and it appears as 0x808080 in the raster.
ErrorCode Preview(TestHost& host, const std::string& path, int32 width, int32 height,
                  host::RGBRaster& preview, std::string& error)
{
    return host.Call([&] {
        return host::DrawImportPreview(IDFile::FromPOSIXPath(path), width, height, 0x80, preview,
                                       error);
    });
}

}  // namespace

// Without the test plug-in no provider is registered. Each file, whatever its name, holds the same
// PDF header, so the failure cannot come from the content. No wait cursor is ever shown.
TEST(ImportPreviewTest, TheHostRegistersNoProviderSoEveryPreviewFails)
{
    TestHost host;
    ASSERT_TRUE(host.Start());
    InterfacePtr<IK2ServiceRegistry> registry(host.GetSession(), UseDefaultIID());
    ASSERT_TRUE(registry);
    EXPECT_EQ(registry->GetServiceProviderCount(kImportPreviewService), 0);
    EXPECT_EQ(registry->QueryNthServiceProvider(kImportPreviewService, 0), nullptr);
    for (const char* name : {"a.eps", "a.pdf", "a.psd", "a.ai"}) {
        const std::string path = host.PathOf(name);
        ASSERT_TRUE(WriteFile(path, "%PDF-1.4\n"));
        host::RGBRaster preview;
        std::string error;
        EXPECT_EQ(Preview(host, path, 20, 10, preview, error), kFailure) << name;
        EXPECT_NE(error.find("no import-preview provider"), std::string::npos) << error;
        EXPECT_TRUE(preview.mPixels.empty());
    }
    EXPECT_EQ(host::PictureActions::GetWaitCursorShowCount(host), 0);
}

TEST(ImportPreviewTest, ProvidersAreAskedInOrderEachFromTheStreamsStart)
{
    // The log is global and lives across tests, so it is cleared before this host starts.
    gPictureTestLog.clear();
    TestHost host(host::TestHostOptions().LinkPlugIn(GetPictureTestPlugIn()));
    ASSERT_TRUE(host.Start());
    InterfacePtr<IK2ServiceRegistry> registry(host.GetSession(), UseDefaultIID());
    // The linked plug-in registers exactly two providers, one that refuses and one that draws. The
    // order of the log below depends on this.
    ASSERT_EQ(registry->GetServiceProviderCount(kImportPreviewService), 2);

    const std::string path = host.PathOf("brochure.pdf");
    ASSERT_TRUE(WriteFile(path, "%PDF-1.4\n%%EOF\n"));
    host::RGBRaster preview;
    std::string error;
    ASSERT_EQ(Preview(host, path, 8, 6, preview, error), kSuccess) << error;
    // The first provider read four bytes and refused; the second judged and drew from the
    // start again, while the wait cursor showed.
    EXPECT_EQ(gPictureTestLog, (std::vector<std::string>{
                                   "judge refusing %PDF",
                                   "judge drawing %PDF",
                                   "draw 8 6 %PDF options 1 wait 1",
                               }));
    EXPECT_EQ(host::PictureActions::GetWaitCursorShowCount(host), 1);
    // The cursor was shown once and hidden again after drawing.
    EXPECT_FALSE(host::PictureActions::IsWaitCursorShown(host));
    // Grey where the provider drew nothing, its red square in the top-left quarter.
    ASSERT_EQ(preview.mWidth, 8);
    ASSERT_EQ(preview.mHeight, 6);
    // The top-left quarter of 8 × 6 is columns 0 to 3 and rows 0 to 2. So (3, 2) is red and (4,
    // 2), one column further, is grey.
    EXPECT_EQ(preview.PixelAt(0, 0), 0xFF0000u);
    EXPECT_EQ(preview.PixelAt(3, 2), 0xFF0000u);
    EXPECT_EQ(preview.PixelAt(4, 2), 0x808080u);
    EXPECT_EQ(preview.PixelAt(7, 5), 0x808080u);

    // The log is cleared again, so the checks below show that failures stop before any provider is
    // asked.
    gPictureTestLog.clear();
    EXPECT_EQ(Preview(host, host.PathOf("missing.pdf"), 8, 6, preview, error), kFailure);
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    EXPECT_TRUE(gPictureTestLog.empty()) << "no provider asked";
    // Zero and negative sizes are refused before the file is handed to a provider, so the log
    // stays empty.
    for (const auto& [width, height] : {std::pair{0, 6}, std::pair{8, -2}}) {
        EXPECT_EQ(Preview(host, path, width, height, preview, error), kFailure);
    }
    EXPECT_TRUE(gPictureTestLog.empty());
}

TEST(ImportPreviewTest, WaitCursorsNestAndCountEachShowingOnce)
{
    TestHost host;
    ASSERT_TRUE(host.Start());
    // The cursor stays shown after the inner WaitCursor is destroyed, because the outer one is
    // still alive.
    host.Call([&] {
        host::WaitCursor outer;
        {
            host::WaitCursor inner;
            EXPECT_TRUE(host::PictureActions::IsWaitCursorShown(host));
        }
        EXPECT_TRUE(host::PictureActions::IsWaitCursorShown(host));
    });
    EXPECT_FALSE(host::PictureActions::IsWaitCursorShown(host));
    host.Call([] { host::WaitCursor again; });
    // The nested pair counts as one showing and the later WaitCursor as a second.
    EXPECT_EQ(host::PictureActions::GetWaitCursorShowCount(host), 2);
}

TEST(ImportPreviewTest, FileStreamsReadSeekAndStayWithinTheFile)
{
    TestHost host;
    ASSERT_TRUE(host.Start());
    const std::string path = host.PathOf("data.bin");
    ASSERT_TRUE(WriteFile(path, "0123456789"));
    const IDFile file = IDFile::FromPOSIXPath(path);
    // The same checks run on a stream that opens its file at once and on one that waits for its
    // first read.
    for (const bool lazy : {false, true}) {
        SCOPED_TRACE(lazy ? "lazy" : "opened at once");
        std::unique_ptr<IPMReadStream> stream =
            lazy ? StreamUtil::CreateFileStreamReadLazy(file, 1, 0x3F3F3F3F, 0x3F3F3F3F)
                 : StreamUtil::CreateFileStreamRead(file, 1, 0x3F3F3F3F, 0x3F3F3F3F);
        ASSERT_TRUE(stream);
        EXPECT_TRUE(stream->IsReading());
        uchar bytes[4] = {};
        stream->XferByte(bytes, 4);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 4), "0123");
        // After 4 of the 10 bytes, 6 remain.
        EXPECT_EQ(stream->Available(), 6u);
        struct Seek {
            int64 offset;
            IPMReadStream::SeekFromWhere from;
            ErrorCode result;
            std::size_t position;
        };
        // Traced from position 4: −2 from the end gives 8, −8 from the current position gives 0,
        // and +3 gives 3. Seeks before the start or past the end fail and leave the position at 3,
        // as does an offset of 2⁶² that could wrap. A seek of exactly 10, the end itself, is
        // allowed.
        const Seek seeks[] = {
            {-2, IPMReadStream::kSeekFromEnd, kSuccess, 8},
            {-8, IPMReadStream::kSeekFromCurrent, kSuccess, 0},
            {3, IPMReadStream::kSeekFromCurrent, kSuccess, 3},
            {11, IPMReadStream::kSeekFromStart, kFailure, 3},
            {-1, IPMReadStream::kSeekFromStart, kFailure, 3},
            {1, IPMReadStream::kSeekFromEnd, kFailure, 3},
            {int64{1} << 62, IPMReadStream::kSeekFromCurrent, kFailure, 3},
            {10, IPMReadStream::kSeekFromStart, kSuccess, 10},
        };
        for (const Seek& seek : seeks) {
            EXPECT_EQ(stream->Seek(seek.offset, seek.from), seek.result) << seek.offset;
            EXPECT_EQ(stream->GetPosition(), seek.position) << seek.offset;
        }
        // A read past the end yields zeros and marks the stream bad; setting it back to its
        // start clears that.
        bytes[0] = 'x';
        // Reads at position 10, the end of the file.
        stream->XferByte(bytes, 1);
        EXPECT_EQ(bytes[0], 0);
        EXPECT_TRUE(stream->IsBad());
        ASSERT_EQ(stream->Seek(0, IPMReadStream::kSeekFromStart), kSuccess);
        EXPECT_FALSE(stream->IsBad());
        stream->XferByte(bytes, 2);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 2), "01");
    }
    // Files that cannot be read, and modes other than reading, give no stream.
    EXPECT_FALSE(StreamUtil::CreateFileStreamRead(IDFile::FromPOSIXPath(path + ".gone")));
    EXPECT_FALSE(StreamUtil::CreateFileStreamReadLazy(IDFile::FromPOSIXPath(host.PathOf(""))));
    // The second argument is the mode. Only reading is accepted, so this request returns no
    // stream.
    EXPECT_FALSE(StreamUtil::CreateFileStreamRead(file, 2));
    // A lazy stream whose file went away before its first read is bad.
    std::unique_ptr<IPMReadStream> lazy = StreamUtil::CreateFileStreamReadLazy(file);
    ASSERT_TRUE(lazy);
    // The file is removed after the lazy stream is created but before it first reads, so the open
    // happens only on that read.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    uchar byte = 'x';
    lazy->XferByte(&byte, 1);
    EXPECT_TRUE(lazy->IsBad());
    EXPECT_EQ(byte, 0);
    // A stream whose file never opened cannot seek, even back to the start.
    EXPECT_EQ(lazy->Seek(0, IPMReadStream::kSeekFromStart), kFailure);
}
