// What the facade remembers of the images it placed: a frame's content still shows its file as
// it was placed only while the file is the same one, unchanged, and asked for by the same path.

#include "binding/facade/PlacedImageStamps.h"
#include "host/testkit/TestImages.h"
#include "tests/binding/DataFieldTestSupport.h"

#include <filesystem>
#include <functional>
#include <string>

class PlacedImageStampsTest : public DataFieldTest {};

TEST_F(PlacedImageStampsTest, AnImageIsUnchangedOnlyWhileItsFileIs)
{
    const std::string folder = mHost.PathOf("photos");
    std::filesystem::create_directories(folder);
    const std::string photo = folder + "/a-1.png";
    const std::string other = folder + "/a-2.png";
    const auto write = [](const std::string& path, int32 width) {
        ASSERT_TRUE(host::WriteTestImage(path, host::TestImageFormat::kPNG, width, 30));
    };
    struct Case {
        const char* mName;
        // What happens after the content is remembered; it answers the content and path asked.
        std::function<void(UIDRef& content, std::string& asked)> mChange;
        bool mUnchanged;
    } const cases[] = {
        {"left as it is", [](UIDRef&, std::string&) {}, true},
        {"written again with other pixels", [&](UIDRef&, std::string&) { write(photo, 41); },
         false},
        // Another file of its name, moved into its place: same size, another inode.
        {"replaced by a rename",
         [&](UIDRef&, std::string&) {
             write(other, 40);
             std::filesystem::rename(other, photo);
         },
         false},
        {"removed", [&](UIDRef&, std::string&) { std::filesystem::remove(photo); }, false},
        {"asked for another path",
         [&](UIDRef&, std::string& asked) {
             write(other, 40);
             asked = other;
         },
         false},
        {"asked for another content item",
         [&](UIDRef& content, std::string&) { content = mTextFrame; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        write(photo, 40);
        PlacedImageStamps stamps;
        stamps.Remember(mFrame, photo, /*scaleType=*/1);
        UIDRef content = mFrame;
        std::string asked = photo;
        c.mChange(content, asked);
        EXPECT_EQ(stamps.ShowsUnchanged(content, asked), c.mUnchanged);
    }
}

// A record whose image is now another name of the file the frame shows (a link made before the
// image was placed, so nothing of the file changes): the frame must link the new name, so the
// image counts as changed.
TEST_F(PlacedImageStampsTest, AnotherNameOfTheSameFileIsAnotherImage)
{
    const std::string folder = mHost.PathOf("linked");
    std::filesystem::create_directories(folder);
    const std::string photo = folder + "/a-1.png";
    ASSERT_TRUE(host::WriteTestImage(photo, host::TestImageFormat::kPNG, 40, 30));
    struct Case {
        const char* mName;
        std::string mOtherName;
        std::function<void(const std::string& other)> mMake;
    } const cases[] = {
        {"a hard link", folder + "/a-1-hard.png",
         [&](const std::string& other) { std::filesystem::create_hard_link(photo, other); }},
        {"a symbolic link", folder + "/a-1-soft.png",
         [&](const std::string& other) { std::filesystem::create_symlink(photo, other); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        c.mMake(c.mOtherName);
        PlacedImageStamps stamps;
        stamps.Remember(mFrame, photo, /*scaleType=*/1);
        EXPECT_TRUE(stamps.ShowsUnchanged(mFrame, photo));
        EXPECT_FALSE(stamps.ShowsUnchanged(mFrame, c.mOtherName));
    }
}
