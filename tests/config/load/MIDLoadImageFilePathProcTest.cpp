/*
 * Tests the load step that finds the files for a record's image fields by searching an image
 * folder tree inside the process. ImageFiles writes the goods data with {root} replaced by a real
 * path, then sets the image list options to search only the given folder and selects record G-1.
 * It then collects the image record's file fields, each under a folder path field set, into a map
 * from image name to the path found.
 */
#include "config/load/MIDLoadImageFilePathProc.h"

#include "config/IvlDataRecordSetContena.h"
#include "config/IvlImageData.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FolderPathFieldSet.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/tf/Record.h"
#include "layouttools/images/IImageListOptionData.h"
#include "tests/config/LoadTestSupport.h"
#include "tests/layouttools/WorkspaceTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

// One record whose image fields name files of an image folder tree (the field's value is given
// in the name of each field).
const char* const kImages = R"(<edition>
  <sale-items name="Goods">
    <sale-item item-id="G-1" item-name="Lamp" format-ref="goods">
      <property name="deep" value="deep.jpg"/>
      <property name="odd" value="w.png"/>
      <property name="caps" value="top.JPG"/>
      <property name="sub" value="b/deep.jpg"/>
      <property name="gif" value="x.gif"/>
      <property name="up" value="../outside.jpg"/>
      <property name="absolute" value="{root}/outside.jpg"/>
      <property name="missing" value="none.jpg"/>
      <property name="empty" value=""/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="goods" name="Goods">
      <field id="deep" seq="1" image="true"/>
      <field id="odd" seq="2" image="true"/>
      <field id="caps" seq="3" image="true"/>
      <field id="sub" seq="4" image="true"/>
      <field id="gif" seq="5" image="true"/>
      <field id="up" seq="6" image="true"/>
      <field id="absolute" seq="7" image="true"/>
      <field id="missing" seq="8" image="true"/>
      <field id="empty" seq="9" image="true"/>
    </form>
  </format-def>
</edition>
)";

class MIDLoadImageFilePathProcTest : public WorkspaceTest {
protected:
    MIDLoadImageFilePathProcTest() : WorkspaceTest(IID_IVLIMAGEDATA) {}

    void SetUp() override
    {
        WorkspaceTest::SetUp();
        mData = QueryWorkspaceData<IvlDataRecordSetContena>();
        mImages = QueryWorkspaceData<IvlImageData>();
        ASSERT_NE(mData, nullptr);
        ASSERT_NE(mImages, nullptr);
    }
    void TearDown() override
    {
        // The interfaces taken from the workspace are released before the base tear-down, so none
        // of them outlives it.
        mData.reset();
        mImages.reset();
        WorkspaceTest::TearDown();
    }

    void Touch(const std::string& relative)
    {
        // Parent directories are created first, so a nested name such as "a/b/deep.jpg" can be
        // written in one call.
        const std::filesystem::path path = mHost.PathOf(relative);
        std::filesystem::create_directories(path.parent_path());
        WriteTestFile(path.string(), "image");
    }

    // The image files of the record's image record, by name, each with its folder set's step
    // and the path found.
    std::map<std::string, std::string> ImageFiles(const std::string& folder)
    {
        std::string edition = kImages;
        // 6 is the length of "{root}"; only the first occurrence is replaced, and kImages has just
        // one.
        edition.replace(edition.find("{root}"), 6, mHost.PathOf("tree"));
        std::filesystem::create_directories(mHost.PathOf("data"));
        WriteTestFile(mHost.PathOf("data/goods.xml"), edition);
        InterfacePtr<IImageListOptionData> options = QueryWorkspaceData<IImageListOptionData>();
        mHost.Call([&] {
            // With the data folder and the document folder turned off, the folder list is the only
            // place searched.
            options->SetUseDataFolder(kFalse);
            options->SetUseDocumentFolder(kFalse);
            options->SetFolderList({WideString(PMString(folder))});
            mData->SetDataFile(PMString(mHost.PathOf("data/goods.xml")));
            mData->SetFormatName(PMString("Goods"));
            // The record must be selected before GetImageRecord can answer it.
            mData->SetSelectedRecords({PMString("G-1")});
        });
        std::map<std::string, std::string> files;
        const TF::Record* record = mHost.Call([&] { return mImages->GetImageRecord(); });
        EXPECT_NE(record, nullptr);
        for (const TF::FieldBase* node :
             record ? record->getDescendants() : std::vector<TF::FieldBase*>()) {
            if (const auto* file = dynamic_cast<const TF::ImageFileField*>(node)) {
                const auto* set =
                    dynamic_cast<const TF::FolderPathFieldSet*>(file->getParentField());
                EXPECT_NE(set, nullptr);
                EXPECT_EQ(file->getTagName(), "MANAGED_FIELD");
                // The field's path and its format's id.
                EXPECT_NE(file->getXPath().find("/G-1/" + file->getFieldId() + "["),
                          std::string::npos)
                    << file->getXPath();
                // The map is keyed by image name, so each value in kImages gives at most one
                // entry.
                files[file->getImageName()] = file->getFilePath();
            }
        }
        return files;
    }

    InterfacePtr<IvlDataRecordSetContena> mData;
    InterfacePtr<IvlImageData> mImages;
};

// "deep.jpg" resolves under a/b rather than z because a/b comes first in scan order, and
// "b/deep.jpg" is matched as a path below the folder. The oddly named directory is searched as it
// is, and the case of "top.JPG" is kept. Values outside the folder, missing files and the empty
// value map to an empty path.
TEST_F(MIDLoadImageFilePathProcTest, ImagesAreFoundBelowTheFolderWithoutRunningAProgram)
{
    Touch("tree/images/a/b/deep.jpg");
    Touch("tree/images/z/deep.jpg");  // after a/b: the first directory wins
    Touch("tree/images/we\"ird $(x)/w.png");
    Touch("tree/images/top.JPG");
    Touch("tree/images/x.gif");
    Touch("tree/outside.jpg");
    const std::string images = mHost.PathOf("tree/images");
    // An unchanged count of process runs afterwards shows that no external program was started for
    // the search.
    const std::size_t runsBefore = mHost.GetProcessRuns().size();

    const std::map<std::string, std::string> expected = {
        {"deep.jpg", images + "/a/b/deep.jpg"},
        {"w.png", images + "/we\"ird $(x)/w.png"},
        {"top.JPG", images + "/top.JPG"},
        {"b/deep.jpg", images + "/a/b/deep.jpg"},
        // Outside the image folder: never found.
        {"../outside.jpg", ""},
        {mHost.PathOf("tree") + "/outside.jpg", ""},
        {"none.jpg", ""},
        {"", ""},
    };
    EXPECT_EQ(ImageFiles(images), expected);  // no entry for x.gif
    EXPECT_EQ(mHost.GetProcessRuns().size(), runsBefore);
}

TEST_F(MIDLoadImageFilePathProcTest, AMissingFolderFindsNothing)
{
    const std::map<std::string, std::string> files = ImageFiles(mHost.PathOf("no such folder"));
    // Eight entries for nine fields: the gif field gets no file field even when nothing at all is
    // found.
    EXPECT_EQ(files.size(), 8U);
    for (const auto& [name, path] : files) {
        EXPECT_EQ(path, "") << name;
    }
}

}  // namespace
