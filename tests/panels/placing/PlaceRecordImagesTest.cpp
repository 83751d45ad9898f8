// Records whose photos go into graphic frames, placed from the record list and brought up to
// date with its "Update": a frame bound to a record shows that record's image or none, a file
// that cannot be placed is told in the trace log, and an image whose file did not change is
// left as it is.

#include "bases/vlBaseWidgetObserver.h"
#include "binding/elements/CollectImageFileFields.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "binding/interfaces/IvlFacade.h"
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/util/TraceLog.h"
#include "host/core/commands/CmdUtils.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TestImages.h"
#include "resources/VLActions.h"
#include "resources/VLDialogIDs.h"
#include "tests/panels/records/RecordListTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace recordimagestest {

using host::DialogRobot;

// A PNG file whose header is there and whose image data is not.
const char* const kTruncatedPNG = "\x89PNG\r\n\x1a\nbroken";

// The trace log's lines while it lives, in one string.
class TraceCapture {
public:
    TraceCapture() : mStream(open_memstream(&mBuffer, &mSize))
    {
        TraceLog::instance().setStream(mStream);
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    ~TraceCapture()
    {
        TraceLog::instance().setStream(nullptr);
        (void)std::fclose(mStream);
        std::free(mBuffer);
    }
    std::string Text()
    {
        (void)std::fflush(mStream);
        return std::string(mBuffer, mSize);
    }

private:
    char* mBuffer = nullptr;
    std::size_t mSize = 0;
    std::FILE* mStream;
};

// The shop's records as the session's data, its folder the image folder, and a 100 x 100
// graphic frame showing record P-1's photo (40 x 30 pixels), placed by the plug-in.
class RecordImagesTest : public recordlisttest::RecordListTest {
protected:
    void SetUp() override
    {
        RecordListTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        mShop = mHost.PathOf("shop");
        std::filesystem::create_directories(mShop);
        std::filesystem::copy_file(recordlisttest::FixturePath("photos.xml"), mShop + "/shop.xml");
        WritePhoto("p-1.png", 40, 30);
        WritePhoto("p-3.png", 50, 30);
        ShowPanel();
        mHost.Call([&] { mData->SetDataFile(PMString(mShop + "/shop.xml")); });
        ASSERT_NE(mData->GetDataManager(), nullptr);
        OpenLayout();
        mPhoto = mLayout->AddGraphicFrame(PMRect(0, 0, 100, 100));
        ASSERT_EQ(mHost.Call([&] {
            InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
            const std::vector<TF::ImageFileField*> images =
                CollectImageFileFields(FieldAt("//Shop/P-1/photo"));
            return images.empty() ? kFailure : facade->PlaceFieldInFrame(mPhoto, images.front());
        }),
                  kSuccess);
    }

    void WritePhoto(const std::string& name, int32 width, int32 height)
    {
        ASSERT_TRUE(
            host::WriteTestImage(mShop + "/" + name, host::TestImageFormat::kPNG, width, height));
    }

    // Whether the photo frame's definition deletes blank items, set as the Image Frame panel
    // sets it.
    void SetDeleteBlankItems(bool deleted)
    {
        mHost.Call([&] {
            CmdUtils::SequenceContext sequence{PMString("Set Frame Definition")};
            InterfacePtr<IvlTmplFmtDefData> definition(mPhoto, UseDefaultIID());
            definition->SetDeleteBlankItemFlag(deleted ? kTrue : kFalse);
        });
    }

    void SelectAllRecords()
    {
        mHost.Call([&] {
            mData->SetSelectedRecords({PMString("P-1"), PMString("P-2"), PMString("P-3")});
        });
    }

    // The three records placed in a grid of three columns from the photo frame.
    void PlaceAllInGrid()
    {
        host::SelectionActions::Select(mHost, UIDList(mPhoto));
        SelectAllRecords();
        mHost.Expect(kVLOffsetOptionDialogRsrcID, [](DialogRobot& dialog) {
            EXPECT_TRUE(dialog.Type(kVLSpacingXWidgetID, "0"));
            EXPECT_TRUE(dialog.Type(kVLSpacingYWidgetID, "0"));
            EXPECT_TRUE(dialog.Type(kVLColumnCountWidgetID, "3"));
            EXPECT_EQ(dialog.Ok(), WidgetID());
        });
        mHost.Call([] { CvlBaseWidgetObserver::DoAction(kVLPlaceRecordsActionID); });
    }

    // "KEY=FILE" for each data-field element of a page item in the front document: its record
    // key and the name of the file its frame shows, sorted.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> shown = mHost.Call([&] {
            std::vector<std::string> all;
            for (const VL::DataFieldElement& element :
                 VL::ManagedDataFieldsUtils().GetAllElements()) {
                if (element.GetPageItemRef().GetDataBase() == nullptr) {
                    continue;
                }
                all.push_back(PMString(element.GetRecordKey()).GetUTF8String() + "=" +
                              PMString(element.GetContentText()).GetUTF8String());
            }
            return all;
        });
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    // The photo frame's content: its UID and its bounds.
    std::string PhotoContent()
    {
        return mHost.Call([&] {
            InterfacePtr<IHierarchy> frame(mPhoto, UseDefaultIID());
            if (!frame || frame->GetChildCount() < 1) {
                return std::string("empty");
            }
            const UIDRef content(mPhoto.GetDataBase(), frame->GetChildUID(0));
            return "#" + std::to_string(content.GetUID().Get()) + " " +
                   host::FormatRect(GetPasteboardBounds(content));
        });
    }

    int32 UndoCount() const { return mPhoto.GetDataBase()->GetUndoHistory().GetUndoCount(); }

    std::string mShop;
    UIDRef mPhoto;
};

struct MissingPhotoCase {
    const char* mName;
    // P-2's photo file; none when it is missing.
    std::optional<std::string> mBytes;
    bool mDeleteBlankItems;
    std::vector<std::string> mShown;
    // What the trace log says ("@" stands for the shop's folder).
    const char* mWarning;
};

// A failure names the case, not the case's bytes.
void PrintTo(const MissingPhotoCase& c, std::ostream* out)
{
    *out << c.mName;
}

class MissingPhotoTest : public RecordImagesTest,
                         public ::testing::WithParamInterface<MissingPhotoCase> {};

// P-2's frame in the grid is a pasted copy of P-1's: it must not keep P-1's image. Its element
// stays unused, so the clean-up deletes the copy, or empties it and takes its record link.
TEST_P(MissingPhotoTest, AFrameShowsItsRecordsImageOrNone)
{
    const MissingPhotoCase& c = GetParam();
    if (c.mBytes) {
        std::ofstream(mShop + "/p-2.png", std::ios::binary) << *c.mBytes;
    }
    SetDeleteBlankItems(c.mDeleteBlankItems);
    TraceCapture trace;
    PlaceAllInGrid();
    EXPECT_EQ(Shown(), c.mShown);
    std::string warning = c.mWarning;
    const std::size_t at = warning.find('@');
    if (at != std::string::npos) {
        warning.replace(at, 1, mShop);
    }
    EXPECT_NE(trace.Text().find(warning), std::string::npos) << trace.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Photos, MissingPhotoTest,
    ::testing::Values(
        MissingPhotoCase{"MissingBlankItemsDeleted",
                         std::nullopt,
                         true,
                         {"P-1=p-1.png", "P-3=p-3.png"},
                         "[WARN] placing: the record //Shop/P-2 names the image file "
                         "\"p-2.png\", which is in none of the image folders; its frame shows "
                         "no image"},
        MissingPhotoCase{"MissingBlankItemsKept",
                         std::nullopt,
                         false,
                         {"=", "P-1=p-1.png", "P-3=p-3.png"},
                         "which is in none of the image folders"},
        // Told in the words of the host's image decoder, as decode-image prints them.
        MissingPhotoCase{"Damaged",
                         std::string(kTruncatedPNG),
                         false,
                         {"=", "P-1=p-1.png", "P-3=p-3.png"},
                         "names the image file \"p-2.png\", which cannot be placed: "
                         "\"@/p-2.png\": the PNG file ends before its image data; its frame "
                         "shows no image"}),
    [](const ::testing::TestParamInfo<MissingPhotoCase>& info) {
        return std::string(info.param.mName);
    });

struct UpdateCase {
    const char* mName;
    // P-1's photo written again before the update, at this width (30 pixels high); 0: not.
    int32 mNewWidth;
    bool mStepsAdded;
    // The photo frame's content after the update; "@" stands for its UID before.
    const char* mContent;
};

// The user fills the frame with P-1's photo, then presses "Update" with every record selected.
// An unchanged file is left alone: no undo step, the same content where it was. A file written
// again is placed again and keeps the fill, which the frame definition (its default) does not
// contradict: 80 x 30 filling 100 x 100 is 266.667 x 100.
TEST_F(RecordImagesTest, UpdateLeavesAnUnchangedImageAndKeepsTheFitOfAChangedOne)
{
    const UpdateCase cases[] = {
        {"unchanged", 0, false, "@ (0, 0, 133.333, 100)"},
        {"written again", 80, true, "(0, 0, 266.667, 100)"},
    };
    for (const UpdateCase& c : cases) {
        SCOPED_TRACE(c.mName);
        ASSERT_EQ(mHost.Call([&] {
            InterfacePtr<IVLDataFieldCommands> commands(
                UtilsBoss::QueryUtils<IVLDataFieldCommands>());
            return commands->FillFrameProportionally(mPhoto);
        }),
                  kSuccess);
        const std::string before = PhotoContent();
        const std::string uid = before.substr(0, before.find(' '));
        if (c.mNewWidth > 0) {
            WritePhoto("p-1.png", c.mNewWidth, 30);
        }
        const int32 steps = UndoCount();
        SelectAllRecords();
        ASSERT_TRUE(mPanel->Click(kVLRcLstUpdateButtonWidgetID));
        EXPECT_EQ(UndoCount() > steps, c.mStepsAdded);
        std::string expected = c.mContent;
        if (expected.front() == '@') {
            expected.replace(0, 1, uid);
            EXPECT_EQ(PhotoContent(), expected);
        } else {
            const std::string after = PhotoContent();
            EXPECT_NE(after.substr(0, after.find(' ')), uid);
            EXPECT_EQ(after.substr(after.find(' ') + 1), expected);
        }
    }
}

}  // namespace recordimagestest
