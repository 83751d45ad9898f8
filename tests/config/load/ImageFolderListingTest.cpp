#include "config/load/ImageFolderListing.h"

#include "host/testkit/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An image folder whose directories were last changed an hour ago, so that a listing of it is
// trusted until a directory changes again.
class ImageFolderListingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mRoot = mTemporary.Path() + "/images";
        fs::create_directories(mRoot + "/a/b");
        fs::create_directories(mRoot + "/c");
        Touch("a/b/deep.jpg");
        Touch("c/deep.jpg");
        Touch("top.jpg");
        Age();
    }

    void Touch(const std::string& name) { std::ofstream(mRoot + "/" + name) << "x"; }
    // Every directory's modification time an hour back.
    void Age()
    {
        const fs::file_time_type past = fs::file_time_type::clock::now() - std::chrono::hours(1);
        fs::last_write_time(mRoot, past);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mRoot)) {
            if (entry.is_directory()) {
                fs::last_write_time(entry.path(), past);
            }
        }
    }
    std::string Find(const std::string& value)
    {
        mListings.StartRound();
        return mListings.Find(mRoot, value);
    }

    host::TemporaryFolder mTemporary;
    std::string mRoot;
    ImageFolderListings mListings;
};

}  // namespace

TEST_F(ImageFolderListingTest, FindsWhatTheFileSystemFindsInTheFoldersOrder)
{
    struct Case {
        const char* value;
        const char* found;  // below the folder; empty for none
    };
    const Case cases[] = {
        {"top.jpg", ""}, {"deep.jpg", "/a/b"},  {"b/deep.jpg", "/a"},
        {"b", "/a"},     {"none.jpg", nullptr}, {"c/none.jpg", nullptr},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            const std::string expected =
                c.found != nullptr ? mRoot + c.found + "/" + c.value : std::string();
            EXPECT_EQ(Find(c.value), expected) << c.value << ", round " << round;
        }
    }
    EXPECT_EQ(mListings.Find(mRoot + "/missing", "top.jpg"), "");
    EXPECT_EQ(mListings.Find(mRoot + "/top.jpg", "top.jpg"), "");
}

// A file added to a directory, or a directory added, changes a modification time: the folder
// is listed anew at the next round.
TEST_F(ImageFolderListingTest, AChangedFolderIsListedAnew)
{
    EXPECT_EQ(Find("new.jpg"), "");
    Touch("c/new.jpg");
    EXPECT_EQ(Find("new.jpg"), mRoot + "/c/new.jpg");

    Age();
    EXPECT_EQ(Find("other.jpg"), "");
    fs::create_directories(mRoot + "/a/b/d");
    Touch("a/b/d/other.jpg");
    EXPECT_EQ(Find("other.jpg"), mRoot + "/a/b/d/other.jpg");

    Age();
    EXPECT_EQ(Find("top.jpg"), mRoot + "/top.jpg");
    fs::remove(mRoot + "/top.jpg");
    EXPECT_EQ(Find("top.jpg"), "");
}

// An unchanged folder keeps its listing: it is not listed again, round after round; within one
// round its directories are checked once, so a file added then is seen at the next round.
TEST_F(ImageFolderListingTest, AnUnchangedFolderKeepsItsListing)
{
    EXPECT_EQ(Find("top.jpg"), mRoot + "/top.jpg");
    EXPECT_EQ(Find("deep.jpg"), mRoot + "/a/b/deep.jpg");
    EXPECT_EQ(Find("none.jpg"), "");
    EXPECT_EQ(mListings.GetListingCount(), 1u);

    Touch("c/later.jpg");
    EXPECT_EQ(mListings.Find(mRoot, "later.jpg"), "");  // same round: not checked again
    EXPECT_EQ(Find("later.jpg"), mRoot + "/c/later.jpg");
    EXPECT_EQ(mListings.GetListingCount(), 2u);
}

// A directory whose modification time is set back after a change is still seen to have changed:
// its change time moved, and no program can set that back. Nor does a directory put in the place
// of another, with the same times, keep the other's listing.
TEST_F(ImageFolderListingTest, AChangeWithTheTimeSetBackIsSeen)
{
    EXPECT_EQ(Find("slipped.jpg"), "");
    const fs::file_time_type listed = fs::last_write_time(mRoot + "/c");
    Touch("c/slipped.jpg");
    fs::last_write_time(mRoot + "/c", listed);
    EXPECT_EQ(Find("slipped.jpg"), mRoot + "/c/slipped.jpg");

    Age();
    EXPECT_EQ(Find("swapped.jpg"), "");
    const fs::file_time_type aged = fs::last_write_time(mRoot + "/c");
    fs::rename(mRoot + "/c", mRoot + "/c-old");
    fs::create_directories(mRoot + "/c");
    Touch("c/swapped.jpg");
    fs::last_write_time(mRoot + "/c", aged);
    fs::last_write_time(mRoot, aged);
    EXPECT_EQ(Find("swapped.jpg"), mRoot + "/c/swapped.jpg");
}

// A directory changed within the time stamps' margin of its listing may keep its time (a file
// added in the same second, on a file system that keeps whole seconds): a listing made that
// close to a change is not trusted, and the next round lists the folder again.
TEST_F(ImageFolderListingTest, AFolderListedWithinTheTimeMarginIsListedAgain)
{
    const fs::file_time_type recent = fs::file_time_type::clock::now();
    fs::last_write_time(mRoot + "/c", recent);
    EXPECT_EQ(Find("same-second.jpg"), "");
    Touch("c/same-second.jpg");
    fs::last_write_time(mRoot + "/c", recent);  // as a clock of whole seconds leaves it
    EXPECT_EQ(Find("same-second.jpg"), mRoot + "/c/same-second.jpg");
}
