/*
 * Tests IvlImageData on a live workspace: which folders it searches for images, which file names
 * come from the selected record's image fields, and when its image record is built. The fixture
 * queries the image data, the list options and the record-set data from the workspace. loadData
 * writes kImageData and loads it under the form name "Goods", and select sets the selected record
 * keys. formats picks entries of form "goods" by id, and fileNames joins what GetImageFileNames
 * returns for them. SessionFolderImages replaces the data manager's image record builder so each
 * build is logged with the folders it used.
 */
#include "config/IvlImageData.h"

#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/AbstractLoadImgFilePathProc.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/tf/Record.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "layouttools/images/IImageListOptionData.h"
#include "tests/config/LoadTestSupport.h"
#include "tests/config/SessionCommandTestSupport.h"
#include "tests/layouttools/WorkspaceTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Two records whose image fields ("photo", and "side" inside a set) name image files; "title"
// is no image field.
const char* const kImageData = R"(<edition>
  <sale-items name="Goods">
    <sale-item item-id="G-1" item-name="Lamp" format-ref="goods">
      <property name="photo" value="a.jpg,b.jpg"/>
      <property name="title" value="Lamp, small"/>
      <property-set name="views">
        <property name="side" value="&quot;c,1.jpg&quot;"/>
      </property-set>
    </sale-item>
    <sale-item item-id="G-2" item-name="Chair" format-ref="goods">
      <property name="photo" value="d.jpg"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="goods" name="Goods">
      <field id="photo" seq="1" image="true"/>
      <field id="title" seq="2"/>
      <field-set id="views" seq="3"><field id="side" seq="1" image="true"/></field-set>
    </form>
  </format-def>
</edition>
)";

// An image record builder that looks for images where the session's image data says, as the
// plug-in's own builder does, and notes each build with the folders it used.
class SessionFolderImages : public TF::AbstractLoadImgFilePathProc {
public:
    // The builder keeps a reference to the caller's log, so that string must outlive the data
    // manager's hold on the builder.
    explicit SessionFolderImages(std::string& log) : mLog(log) {}

    // Folders are read from the current session's workspace at each build, so option changes show
    // in the next build. The log gets "build:", each folder after a blank, then "; "; for example,
    // the data folder and /images give "build: <data folder> /images; ".
    std::vector<std::string> getImageFolders() override
    {
        std::vector<std::string> folders;
        InterfacePtr<IWorkspace> workspace(GetExecutionContextSession()->QueryWorkspace());
        InterfacePtr<IvlImageData> images(workspace, UseDefaultIID());
        mLog += "build:";
        for (const PMString& folder : images->GetImageFolders()) {
            folders.push_back(folder.GetUTF8String());
            mLog += " " + folders.back();
        }
        mLog += "; ";
        return folders;
    }
    // One image-file field per data field, named by the field's raw value, with no path set and no
    // file looked up.
    void addImageFiles(TF::FieldSet* target, const TF::Format*, const TF::Field* dataField) override
    {
        std::unique_ptr<XF::DataObject> file = std::make_unique<TF::ImageFileField>("IMAGE_FILE");
        (void)file->setAttribute("name", dataField->getValue());
        (void)target->addChild(file);
    }

private:
    std::string& mLog;
};

class VLImageData : public WorkspaceTest {
protected:
    VLImageData() : WorkspaceTest(IID_IVLIMAGEDATA) {}

    void SetUp() override
    {
        WorkspaceTest::SetUp();
        mImages = QueryWorkspaceData<IvlImageData>();
        mOptions = QueryWorkspaceData<IImageListOptionData>();
        mData = QueryWorkspaceData<IvlDataRecordSetContena>();
        // The ASSERTs end SetUp early if any workspace interface is missing, before the folders
        // are made.
        ASSERT_NE(mImages, nullptr);
        ASSERT_NE(mOptions, nullptr);
        ASSERT_NE(mData, nullptr);
        // The docs folder must exist before rows save a document into it, and the data folder
        // before loadData writes there.
        std::filesystem::create_directories(mHost.PathOf("data"));
        std::filesystem::create_directories(mHost.PathOf("docs"));
    }
    void TearDown() override
    {
        // The interface pointers are released before the base TearDown runs.
        mImages.reset();
        mOptions.reset();
        mData.reset();
        WorkspaceTest::TearDown();
    }

    void loadData()
    {
        const std::string path = mHost.PathOf("data/goods.xml");
        WriteTestFile(path, kImageData);
        mHost.Call([&] {
            mData->SetDataFile(PMString(path));
            mData->SetFormatName(PMString("Goods"));
        });
    }
    void select(const std::vector<std::string>& keys)
    {
        std::vector<PMString> texts;
        for (const std::string& key : keys) {
            texts.emplace_back(key);
        }
        mHost.Call([&] { mData->SetSelectedRecords(texts); });
    }
    // The entries of the form "goods" with these ids.
    std::vector<TF::Format*> formats(const std::vector<std::string>& ids)
    {
        std::vector<TF::Format*> found;
        // If the form is not found the loop runs over nothing and the size check below fails.
        TF::FormatInfo* form = mData->GetDataManager()->getFormatInfo("goods");
        for (TF::Format* format :
             form != nullptr ? form->getAllFormats() : std::vector<TF::Format*>()) {
            for (const std::string& id : ids) {
                // Matches are collected in the form's order, not the order of ids; the tests count
                // on "side" being found though it sits inside the "views" set.
                if (format->getId() == id) {
                    found.push_back(format);
                }
            }
        }
        EXPECT_EQ(found.size(), ids.size());
        return found;
    }
    std::string fileNames(const std::vector<std::string>& formatIds)
    {
        std::string text;
        for (const std::string& name : mImages->GetImageFileNames(formats(formatIds))) {
            text += (text.empty() ? "" : " | ") + name;
        }
        return text;
    }

    InterfacePtr<IvlImageData> mImages;
    InterfacePtr<IImageListOptionData> mOptions;
    InterfacePtr<IvlDataRecordSetContena> mData;
};

}  // namespace

TEST_F(VLImageData, ImageFoldersComeFromTheOptionsInSearchOrder)
{
    // No front document, a new unsaved one, or one saved into the docs folder.
    enum class Front { kNone, kUnsaved, kSaved };
    struct Row {
        const char* name;
        bool useDocument;
        bool useData;
        Front front;
        bool dataFolderSet;
        std::vector<std::string> list;
        std::string expected;  // {docs} and {data} stand for the test's folders
    };
    const Row rows[] = {
        {"nothing asked for", false, false, Front::kSaved, true, {}, ""},
        {"document folder of a saved document", true, false, Front::kSaved, true, {}, "{docs}"},
        {"unsaved front document", true, false, Front::kUnsaved, false, {}, ""},
        {"no front document", true, false, Front::kNone, false, {}, ""},
        {"data folder not set", false, true, Front::kNone, false, {}, ""},
        {"data folder set", false, true, Front::kNone, true, {}, "{data}"},
        // Every folder of the list, an empty one included.
        {"the list", false, false, Front::kNone, false, {"/a", "", "/b"}, "/a||/b"},
        {"all three", true, true, Front::kSaved, true, {"/a"}, "{docs}|{data}|/a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        IDocument* document = nullptr;
        // A document made for a row is closed at the end of that row, so kNone rows start with no
        // front document.
        if (row.front != Front::kNone) {
            document = mHost.NewDocument();
            ASSERT_NE(document, nullptr);
        }
        if (row.front == Front::kSaved) {
            ASSERT_TRUE(mHost.SaveDocumentAs(document, mHost.PathOf("docs/catalogue.indd")));
        }
        // An empty string leaves the data folder unset for rows that test that case.
        const std::string dataFolder = row.dataFolderSet ? mHost.PathOf("data") : "";
        std::vector<WideString> list;
        for (const std::string& folder : row.list) {
            list.emplace_back(PMString(folder));
        }
        mHost.Call([&] {
            mData->SetDataFolder(PMString(dataFolder));
            mOptions->SetUseDocumentFolder(row.useDocument ? kTrue : kFalse);
            mOptions->SetUseDataFolder(row.useData ? kTrue : kFalse);
            mOptions->SetFolderList(list);
        });

        std::string folders;
        bool translatable = false;
        for (const PMString& folder : mImages->GetImageFolders()) {
            folders += (folders.empty() ? "" : "|") + folder.GetUTF8String();
            // The test fails if any returned folder is marked translatable.
            translatable = translatable || folder.IsTranslatable();
        }
        std::string expected = row.expected;
        // Each placeholder appears at most once per row, so replacing its first occurrence is
        // enough; "all three" becomes docs|data|/a, in the order document, data, list.
        for (const auto& [mark, path] :
             {std::pair<std::string, std::string>{"{docs}", mHost.PathOf("docs")},
              {"{data}", mHost.PathOf("data")}}) {
            const std::size_t at = expected.find(mark);
            if (at != std::string::npos) {
                expected.replace(at, mark.size(), path);
            }
        }
        EXPECT_EQ(folders, expected);
        EXPECT_FALSE(translatable);
        if (document != nullptr) {
            ASSERT_TRUE(mHost.CloseDocument(document));
        }
    }
}

TEST_F(VLImageData, FileNamesAreTheSplitValuesOfTheOneSelectedRecordsImageFields)
{
    loadData();
    // G-1's photo value splits at the comma into two names; the quoted side value stays whole, and
    // title is not an image field.
    select({"G-1"});
    // A comma inside double quotes stays in its name.
    EXPECT_EQ(fileNames({"photo", "side"}), "a.jpg | b.jpg | c,1.jpg");
    EXPECT_EQ(fileNames({"side"}), "c,1.jpg");
    select({"G-2"});
    EXPECT_EQ(fileNames({"photo", "side"}), "d.jpg");
    select({"G-1", "G-2"});
    // Two selected records, or none, give no names.
    EXPECT_EQ(fileNames({"photo"}), "");
    select({});
    EXPECT_EQ(fileNames({"photo"}), "");
}

TEST_F(VLImageData, ImageRecordOfTheOneSelectedRecordIsRebuiltAfterAReset)
{
    loadData();
    std::string log;
    // The builder is swapped in before any selection, so every build from here on is logged.
    mData->GetDataManager()->setImageRecordMgr(std::make_unique<SessionFolderImages>(log));
    mHost.Call([&] { mOptions->SetFolderList({WideString(PMString("/images"))}); });
    // The data folder as the session data keeps it (a host path after SetDataFile).
    const std::string expectedBuild =
        "build: " + mData->GetDataFolder().GetUTF8String() + " /images; ";

    // With two records selected there is no image record and nothing is built, so the log later
    // shows a single build.
    select({"G-1", "G-2"});
    EXPECT_EQ(mImages->GetImageRecord(), nullptr);
    select({"G-1"});
    TF::Record* record = mImages->GetImageRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getName(), "G-1");
    // The second call returns the same record without building again.
    EXPECT_EQ(mImages->GetImageRecord(), record);
    EXPECT_EQ(log, expectedBuild);
    // Taking the recorded broadcasts empties the recorder; none were sent while selecting and
    // building.
    EXPECT_EQ(TakeBroadcasts(*mRecorder), "");

    // The reset sends the one broadcast checked next; the record after it is built afresh with the
    // same folders.
    mHost.Call([&] { mImages->ResetImageRecords(); });
    EXPECT_EQ(TakeBroadcasts(*mRecorder), "ClassID(0x3b7c82) by ClassID(0x3f40); ");
    log.clear();
    ASSERT_NE(mImages->GetImageRecord(), nullptr);
    EXPECT_EQ(log, expectedBuild);
}
