/*
 * Checks the image list panel's rows and filters for the selected data records. It covers
 * thumbnails and paths, the format and file-name drop-downs, the search text and its history file,
 * each row's paste tick, and how the panel sizes itself in whole row steps. The history file in
 * the plug-in's resources folder is written through VLImgFilterLstFileMgr and read back as raw
 * text. Failed writes and renames are produced by FileFaults inside a FileSystemCallsScope.
 * Reported problems are read from the host's problem list, and counts are compared before and
 * after so that earlier reports do not matter.
 */
#include "config/HostFileWriter.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/util/VLImgFilterLstFileMgr.h"
#include "host/core/files/WholeFile.h"
#include "host/testkit/FileFaults.h"
#include "host/testkit/FileSystemCallsScope.h"
#include "host/ui/drawing/DrawingOperation.h"
#include "resources/VLDialogIDs.h"
#include "tests/layouttools/images/ImageListTestSupport.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using imagelisttest::ImageListTest;
using imagelisttest::kS100Images;

namespace {

// Reads the whole file as text; a file that cannot be opened gives an empty string and no failure.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

class ImageListPanelTest : public ImageListTest {
protected:
    std::string FilterListPath() const
    {
        // The history file's full path is the resources folder joined with the file name that
        // VLImgFilterLstFileMgr uses.
        return mHost.GetSettings().mPluginResourcesFolder + "/" +
               VLImgFilterLstFileMgr::GetFileName();
    }
    std::vector<std::string> Paths() const
    {
        // Each tree row gives one path text, or "?" for a row without a path widget, so the list
        // always has one entry per row.
        std::vector<std::string> paths;
        for (const host::TreeRowState& row : mTree->Rows()) {
            const host::WidgetState* path = row.Find(kImgLstRowPathWidgetID);
            paths.push_back(path != nullptr ? path->mText : "?");
        }
        return paths;
    }
    std::string Count() const { return mPanel->Read(kImgLstCountTextWidgetID).mText; }
    // A search word is looked for in each image's whole path, and the image folder lies in the
    // test host's temporary folder, whose name has a random part of letters and digits: a word
    // such as "bk" would now and then occur in it and let every image through. The words the
    // tests search for begin with "_", which that part never holds, so that they match the
    // file names alone; this checks that the folder's fixed part does not hold them either.
    void ExpectFolderPathFreeOf(const std::string& word) const
    {
        // An ASSERT inside a helper returns only from the helper: the failure is recorded, but the
        // calling test carries on.
        ASSERT_EQ(mImages.find(word), std::string::npos) << mImages;
    }
};

TEST_F(ImageListPanelTest, TheSelectedRecordsImagesAreListedWithThumbnails)
{
    ShowS100();
    EXPECT_EQ(mTree->Names(), kS100Images);
    EXPECT_EQ(Paths(), (std::vector<std::string>{ImagePath("s-100.jpg"), ImagePath("s-100_bk.jpg"),
                                                 ImagePath("s-100_wh.jpg")}));
    EXPECT_EQ(Count(), "3 / 3");
    // The format list puts ALL first, at index 0, and it is the selected entry after showing.
    EXPECT_EQ(mPanel->Read(kImgLstFormatDropDownWidgetID).mEntries,
              (std::vector<std::string>{"ALL", "Photo", "On white", "On black"}));
    EXPECT_EQ(mPanel->Read(kImgLstFormatDropDownWidgetID).mSelected, 0);
    // The file-name list follows the record's own order, in which s-100_wh.jpg comes before
    // s-100_bk.jpg, unlike the rows.
    EXPECT_EQ(mPanel->Read(kImgLstFileNameDropDownWidgetID).mEntries,
              (std::vector<std::string>{"ALL", "s-100.jpg", "s-100_wh.jpg", "s-100_bk.jpg"}));

    // Each row's thumbnail control draws its image into the 64-pixel square.
    int thumbnails = 0;
    for (const DrawingOperation& drawn : mPanel->Draw(kImgLstTreeViewWidgetID)) {
        // Only image drawings exactly 64 by 64, within 1e-6, are counted: one per row, three in
        // all.
        if (drawn.mKind == DrawingKind::kImage && std::abs(drawn.mRect.Width() - 64) < 1e-6 &&
            std::abs(drawn.mRect.Height() - 64) < 1e-6) {
            ++thumbnails;
        }
    }
    EXPECT_EQ(thumbnails, 3);
}

TEST_F(ImageListPanelTest, TheFormatAndFileNameListsNarrowTheRows)
{
    ShowS100();
    // "On white" alone: its one file name, no "ALL".
    ASSERT_TRUE(mPanel->Choose(kImgLstFormatDropDownWidgetID, 2));
    EXPECT_EQ(mPanel->Read(kImgLstFileNameDropDownWidgetID).mEntries,
              (std::vector<std::string>{"s-100_wh.jpg"}));
    ASSERT_TRUE(mPanel->Choose(kImgLstFormatDropDownWidgetID, 0));
    ASSERT_TRUE(mPanel->Choose(kImgLstFileNameDropDownWidgetID, "s-100_bk.jpg"));
    EXPECT_EQ(mTree->Names(), (std::vector<std::string>{"s-100_bk.jpg"}));
    // The count reads shown rows over all of the record's images, here 1 of 3.
    EXPECT_EQ(Count(), "1 / 3");
    ASSERT_TRUE(mPanel->Choose(kImgLstFileNameDropDownWidgetID, "ALL"));
    EXPECT_EQ(mTree->Names(), kS100Images);

    // Another record, then none: the rows follow; with none the count stays as it was.
    SelectRecord("S-200");
    EXPECT_EQ(mTree->Names(), (std::vector<std::string>{"s-200.jpg"}));
    // The selection is cleared inside the host's context, like other calls on the plug-in's data.
    mHost.Call([&] { Data()->SetSelectedRecords({}); });
    EXPECT_TRUE(mTree->Names().empty());
}

TEST_F(ImageListPanelTest, ASearchTextFiltersTheRowsAndIsKeptOnTopOfTheHistory)
{
    ExpectFolderPathFreeOf("_wh");
    ShowS100();
    // Words are separated by spaces, and a word led by "-" excludes matches, so "s-100 -_wh" keeps
    // the images whose path holds s-100 but not _wh.
    ASSERT_TRUE(mPanel->Type(kImgLstFilterComboWidgetID, "s-100 -_wh"));
    EXPECT_EQ(mTree->Names(), (std::vector<std::string>{"s-100.jpg", "s-100_bk.jpg"}));
    EXPECT_EQ(Count(), "2 / 3");
    // The text is saved at once to the history file, below its header line.
    EXPECT_EQ(ReadFile(FilterListPath()), "## image-filter list file 1.0\ns-100 -_wh\n");
    EXPECT_EQ(mPanel->Read(kImgLstFilterComboWidgetID).mEntries,
              (std::vector<std::string>{"s-100 -_wh"}));
}

TEST_F(ImageListPanelTest, ATextAlreadyInTheHistoryMovesToItsTop)
{
    ExpectFolderPathFreeOf("_bk");
    HostFileWriter files;
    // Five texts are written beforehand with "_bk" fourth, and the combo box reads them in that
    // order when the panel is shown.
    ASSERT_EQ(
        VLImgFilterLstFileMgr(&files).WriteFile(FilterListPath(), {"a", "b", "c", "_bk", "e"}), 0);
    ShowS100();
    EXPECT_EQ(mPanel->Read(kImgLstFilterComboWidgetID).mEntries,
              (std::vector<std::string>{"a", "b", "c", "_bk", "e"}));
    ASSERT_TRUE(mPanel->Type(kImgLstFilterComboWidgetID, "_bk"));
    EXPECT_EQ(mTree->Names(), (std::vector<std::string>{"s-100_bk.jpg"}));
    // Typing "_bk" moves it to the top and leaves no duplicate, while the other texts keep their
    // order: _bk, a, b, c, e.
    EXPECT_EQ(ReadFile(FilterListPath()), "## image-filter list file 1.0\n_bk\na\nb\nc\ne\n");
    // Choosing an entry of the history searches for it and keeps the order.
    ASSERT_TRUE(mPanel->Choose(kImgLstFilterComboWidgetID, 0));
    EXPECT_EQ(mTree->Names(), (std::vector<std::string>{"s-100_bk.jpg"}));
    EXPECT_EQ(ReadFile(FilterListPath()), "## image-filter list file 1.0\n_bk\na\nb\nc\ne\n");
}

TEST_F(ImageListPanelTest, AHistoryThatCannotBeSavedKeepsThePreviousFileAndSaysWhy)
{
    HostFileWriter files;
    ASSERT_EQ(VLImgFilterLstFileMgr(&files).WriteFile(FilterListPath(), {"a", "b"}), 0);
    const std::string previous = ReadFile(FilterListPath());
    host::FileFaults faults;
    {
        // The host's file calls go through the faults only inside these braces; the panel is shown
        // inside them, so its read of the history passes through too.
        host::FileSystemCallsScope faultsInPlace(mHost, faults);
        ShowS100();
        // The write fault is armed after the panel is shown, so only the save that follows the
        // typing fails, with ENOSPC.
        faults.Fail(host::FileFaults::CallKind::kWrite, "imageFilter.lst", ENOSPC);
        ASSERT_TRUE(mPanel->Type(kImgLstFilterComboWidgetID, "bk"));
    }

    EXPECT_EQ(faults.GetFailedCount(), 1);
    // The old file keeps its bytes, and no saving file is left beside it.
    EXPECT_EQ(ReadFile(FilterListPath()), previous);
    EXPECT_TRUE(host::ListSavingFilesOf(FilterListPath()).empty());
    ASSERT_FALSE(mHost.GetHost().GetProblems().empty());
    // The reported problem names the path and gives the system's text for ENOSPC.
    EXPECT_EQ(mHost.GetHost().GetProblems().back(),
              "the image filter history is not saved: cannot write \"" + FilterListPath() +
                  "\": No space left on device");
    // The session keeps the text in its list.
    EXPECT_EQ(mPanel->Read(kImgLstFilterComboWidgetID).mEntries,
              (std::vector<std::string>{"bk", "a", "b"}));
}

TEST_F(ImageListPanelTest, ARowsTickSetsWhetherItsImageTakesPartInPasting)
{
    ShowS100();
    auto field = [&](int row) {
        // Reads the model's child field at the row inside the host's context.
        return mHost.Call([&] { return Model()->GetChildAt(Model()->GetRootName(), row); });
    };
    ASSERT_NE(field(1), nullptr);
    EXPECT_EQ(mTree->Rows()[1].Find(kImgLstRowCheckBoxWidgetID)->mBoolean, true);
    // Clicking row 1's tick (s-100_bk.jpg) marks that field, and only that one, to be left out of
    // pasting, and the tick shows the off picture.
    ASSERT_TRUE(mTree->ClickInRow(1, kImgLstRowCheckBoxWidgetID));
    EXPECT_EQ(field(1)->getImageName(), "s-100_bk.jpg");
    EXPECT_TRUE(field(1)->isIgnorePaste());
    EXPECT_FALSE(field(0)->isIgnorePaste());
    EXPECT_EQ(mTree->Rows()[1].Find(kImgLstRowCheckBoxWidgetID)->mPicture,
              kVLCheckBoxOffPictureRsrcID);
    // Built again, the row shows the flag.
    Refresh();
    EXPECT_EQ(mTree->Rows()[1].Find(kImgLstRowCheckBoxWidgetID)->mBoolean, false);
    // A second click clears the flag again and shows the on picture.
    ASSERT_TRUE(mTree->ClickInRow(1, kImgLstRowCheckBoxWidgetID));
    EXPECT_FALSE(field(1)->isIgnorePaste());
    EXPECT_EQ(mTree->Rows()[1].Find(kImgLstRowCheckBoxWidgetID)->mPicture,
              kVLCheckBoxOnPictureRsrcID);
}

TEST_F(ImageListPanelTest, ThePanelGrowsInWholeRowsAndLowRowsHideTheirThumbnails)
{
    ShowS100();
    struct Row {
        const char* what;
        bool show;
        PMReal size;
        PMPoint proposed;
        PMPoint constrained;
        bool thumbnailShown;
    };
    // The row height is the thumbnail size plus 4: 64 gives 68, 12 gives 16 and 13 gives 17.
    // Heights go down to whole steps, so 236 and 372 lie two steps of 68 apart, and a width of 100
    // comes back as 180.
    const Row rows[] = {
        {"64-pixel thumbnails: steps of 68", true, 64.0, {300, 300}, {300, 236}, true},
        {"taller by two steps", true, 64.0, {100, 380}, {180, 372}, true},
        {"no thumbnails: steps of 20", false, 64.0, {300, 300}, {300, 296}, false},
        {"a row of 16 hides the thumbnail", true, 12.0, {300, 300}, {300, 300}, false},
        {"a row of 17 shows it", true, 13.0, {300, 300}, {300, 287}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The options are changed before the resize so that the step follows them; Refresh then
        // rebuilds the rows so their visibility can be read.
        Options()->SetShowThumbnails(row.show);
        Options()->SetThumbnailSize(row.size);
        EXPECT_EQ(mPalettes.ResizePanel(kImageListPanelWidgetID, row.proposed), row.constrained);
        Refresh();
        ASSERT_EQ(mTree->Rows().size(), 3u);
        const host::TreeRowState first = mTree->Rows()[0];
        EXPECT_EQ(first.Find(kImgLstRowThumbnailWidgetID)->mVisible, row.thumbnailShown);
        // The path hides and shows together with the thumbnail, while the name stays visible in
        // every row.
        EXPECT_EQ(first.Find(kImgLstRowPathWidgetID)->mVisible, row.thumbnailShown);
        EXPECT_EQ(first.Find(kTreeNodeNameWidgetID)->mVisible, true);
    }
}

TEST_F(ImageListPanelTest, AStoredSizeThatGivesNoStepStillLetsThePanelResize)
{
    // -4 gives rows of height 0 and a step of 0; the panel takes a step of 1.
    Options()->SetThumbnailSize(-4.0);
    // The restart makes the panel start from the stored -4 rather than from any earlier size.
    RestartHost();
    ASSERT_EQ(Options()->GetThumbnailSize(), -4.0);
    ShowPanel();
    // A proposed height of 301.5 comes back as 301, a whole number of steps of 1.
    EXPECT_EQ(mPalettes.ResizePanel(kImageListPanelWidgetID, PMPoint(250, 301.5)),
              PMPoint(250, 301));
}

TEST_F(ImageListPanelTest, AHistoryThatWouldPassTheFileLimitDropsItsOldestTextsAndReadsBack)
{
    constexpr std::size_t kLimit = VLImgFilterLstFileMgr::kMaxFileBytes;
    // Each long text is a third of the limit, so no more than two of them fit in one file together
    // with the header.
    const std::string third(kLimit / 3, 'a');
    struct Row {
        const char* name;
        std::vector<std::string> typed;  // oldest first
        std::vector<std::string> kept;   // newest first
    };
    const Row rows[] = {
        // Three thirds and the header pass the limit: the two newest fit.
        {"texts that together pass the limit",
         {"_a" + third, "_b" + third, "_c" + third, "_d" + third},
         {"_d" + third, "_c" + third}},
        {"a text no file could hold, between short ones",
         {"_x", std::string(kLimit, 'y'), "_z"},
         {"_z", "_x"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The history file is removed before each row so that every row starts from an empty
        // history.
        std::filesystem::remove(FilterListPath());
        // The first row shows the panel; later rows set it up again so that it reads the emptied
        // history afresh.
        if (!mPanel) {
            ShowS100();
        } else {
            mHost.Call([&] { Panel()->InitPanel(); });
        }
        for (const std::string& text : row.typed) {
            ASSERT_TRUE(mPanel->Type(kImgLstFilterComboWidgetID, text));
        }
        EXPECT_EQ(mPanel->Read(kImgLstFilterComboWidgetID).mEntries, row.kept);
        // Whatever is kept, the saved file stays within the limit.
        EXPECT_LE(std::filesystem::file_size(FilterListPath()), kLimit);

        // The next session reads the history back whole, and puts nothing aside.
        const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();
        mHost.Call([&] { Panel()->InitPanel(); });
        EXPECT_EQ(mHost.GetHost().GetProblems().size(), problemsBefore);
        EXPECT_FALSE(std::filesystem::exists(FilterListPath() + ".unreadable"));
        EXPECT_EQ(mPanel->Read(kImgLstFilterComboWidgetID).mEntries, row.kept);
    }
}

TEST_F(ImageListPanelTest, AHistoryFileThatCannotBeReadIsReportedAndLeftAsItIs)
{
    // A fifo in the file's place: never waited on, never replaced.
    std::filesystem::create_directories(mHost.GetSettings().mPluginResourcesFolder);
    // The resources folder is created first because mkfifo makes no parent folders; the fifo then
    // takes the history file's path.
    ASSERT_EQ(mkfifo(FilterListPath().c_str(), 0600), 0);
    const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();
    ShowS100();
    ASSERT_TRUE(mPanel->Type(kImgLstFilterComboWidgetID, "bk"));

    // symlink_status looks at the path itself, so a fifo still being there after the typing shows
    // that the save did not replace it.
    EXPECT_EQ(std::filesystem::symlink_status(FilterListPath()).type(),
              std::filesystem::file_type::fifo);
    const std::vector<std::string>& problems = mHost.GetHost().GetProblems();
    ASSERT_EQ(problems.size(), problemsBefore + 1);
    EXPECT_EQ(problems.back(), "the image filter history is not read and is kept as it is: \"" +
                                   FilterListPath() +
                                   "\": it is not a regular file (a device, fifo or socket)");
    // The session keeps the text in its list all the same.
    EXPECT_EQ(mPanel->Read(kImgLstFilterComboWidgetID).mEntries, (std::vector<std::string>{"bk"}));
    std::filesystem::remove(FilterListPath());
}

TEST_F(ImageListPanelTest, AHistoryFileTooLargeToReadIsPutAsideByteForByteAndNamed)
{
    struct Row {
        const char* name;
        bool renameFails;
    };
    const Row rows[] = {{"moved aside", false}, {"that cannot be moved aside", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::create_directories(mHost.GetSettings().mPluginResourcesFolder);
        const std::string path = FilterListPath();
        const std::string aside = path + ".unreadable";
        // Any aside file left by an earlier row is removed, so the checks below see only this
        // row's result.
        std::filesystem::remove(aside);
        // A history above the size limit: its first line a header, then a byte pattern.
        std::string bytes = "## image-filter list file 1.0\nkept\n";
        // The file is padded with "x" to one byte over kMaxFileBytes, and its last byte becomes a
        // newline; its first two lines are the header and the text "kept".
        bytes.resize(VLImgFilterLstFileMgr::kMaxFileBytes + 1, 'x');
        bytes.back() = '\n';
        {
            std::ofstream(path, std::ios::binary) << bytes;
        }
        host::FileFaults faults;
        if (row.renameFails) {
            // Renaming to the aside name is made to fail with EACCES, so the second row sees an
            // oversized history that cannot be moved.
            faults.Fail(host::FileFaults::CallKind::kRename, "imageFilter.lst.unreadable", EACCES,
                        /*count=*/10);
        }
        const std::size_t problemsBefore = mHost.GetHost().GetProblems().size();
        {
            host::FileSystemCallsScope faultsInPlace(mHost, faults);
            // The panel reads the history when it is set up: shown the first time, set up
            // again for the next row.
            if (!mPanel) {
                ShowS100();
            } else {
                mHost.Call([&] { Panel()->InitPanel(); });
            }
            ASSERT_TRUE(mPanel->Type(kImgLstFilterComboWidgetID, "bk"));
        }
        // The size in the message is kMaxFileBytes + 1, the length of the padded bytes.
        const std::string tooLarge =
            "\"" + path + "\" is too large: " + std::to_string(bytes.size()) + " bytes, at most " +
            std::to_string(VLImgFilterLstFileMgr::kMaxFileBytes);
        const std::vector<std::string>& problems = mHost.GetHost().GetProblems();
        ASSERT_EQ(problems.size(), problemsBefore + 1);
        if (row.renameFails) {
            // When the rename fails, the oversized file is left byte for byte and nothing is
            // written in its place.
            EXPECT_EQ(ReadFile(path), bytes);
            EXPECT_FALSE(std::filesystem::exists(aside));
            EXPECT_EQ(problems.back(), "the image filter history is not read: " + tooLarge +
                                           "; it cannot be moved aside (Permission denied), so it "
                                           "stays as it is and is not replaced");
        } else {
            // When the rename succeeds, the old bytes move aside unchanged and a new history is
            // written that holds only the typed text.
            EXPECT_EQ(ReadFile(aside), bytes);
            EXPECT_EQ(ReadFile(path), "## image-filter list file 1.0\nbk\n");
            EXPECT_EQ(problems.back(), "the image filter history is not read: " + tooLarge +
                                           "; kept as \"" + aside + "\"");
        }
        // The session keeps the text in its list all the same.
        EXPECT_EQ(mPanel->Read(kImgLstFilterComboWidgetID).mEntries,
                  (std::vector<std::string>{"bk"}));
    }
}
