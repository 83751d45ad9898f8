// The record list and the documents that come to the front: each document gets its tree of the
// data once the host delivers its deferred updates.
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DocumentRoot.h"
#include "tests/panels/records/RecordListTestSupport.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace recordlisttest;

namespace {

using EntryNames = std::vector<std::string>;

const std::vector<std::string> kGardenListRows = {
    "\u25CF [ ]S-300 Garden bench",
    "\u25CF [ ]S-100 Table lamp",
    "\u25CF [ ]S-200 Swing chair, teak",
};

}  // namespace

TEST_F(RecordListTest, DocumentsOpenedInOneCommandGiveTheLastOneItsTreeOnce)
{
    ShowGarden();  // no document open: the data is the blank entry's
    TF::DataManager* manager = mHost.Call([&] { return mData->GetDataManager(); });
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->getEntryNames(), EntryNames{"BLANK"});
    TF::DocumentRoot* blank = manager->getCurrentData();

    IDocument* second = nullptr;
    mHost.Call([&] {
        (void)mHost.NewDocument();
        second = mHost.NewDocument();
        // Nothing changes before the deferred updates.
        EXPECT_EQ(manager->getCurrentData(), blank);
    });
    const std::string secondName = host::TestHost::GetDocumentName(second);
    EXPECT_EQ(manager->getEntryNames(), (EntryNames{"BLANK", secondName}));
    // The data was read for no document yet: the blank tree is the front document's now.
    EXPECT_EQ(manager->findEntry(secondName), blank);
    EXPECT_EQ(manager->getCurrentData(), blank);
    EXPECT_EQ(Rows(), kGardenListRows);

    // The first document comes to the front when the second closes: its tree is read, and the
    // closed document's tree (with the blank entry it was handed from) is released.
    ASSERT_TRUE(mHost.CloseDocument(second));
    const std::string firstName = host::TestHost::GetDocumentName(mHost.GetFrontDocument());
    EXPECT_EQ(manager->getEntryNames(), (EntryNames{firstName}));
    EXPECT_EQ(manager->getCurrentData(), manager->findEntry(firstName));
    // The released tree is not reachable under the closed document's name.
    EXPECT_EQ(manager->findEntry(secondName), nullptr);
    EXPECT_EQ(Rows(), kGardenListRows);
}

// The rows a rebuild keeps must be those of the same records: the first document reads the
// data file again when the second closes, and the file changed meanwhile.
TEST_F(RecordListTest, RowsKeptOverANewFrontDocumentShowTheDataItRead)
{
    ShowGarden();
    mHost.Call([&] {
        (void)mHost.NewDocument();
        (void)mHost.NewDocument();
    });
    ASSERT_EQ(Rows(), kGardenListRows);
    IDocument* second = mHost.GetFrontDocument();

    std::ifstream in(mFolder + "/garden.xml", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string lamp = "item-id=\"S-100\" item-name=\"Table lamp\"";
    const std::size_t at = text.find(lamp);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, lamp.size(), "item-id=\"S-100\" item-name=\"Desk lamp\"");
    std::ofstream(mFolder + "/garden.xml", std::ios::binary | std::ios::trunc) << text;

    ASSERT_TRUE(mHost.CloseDocument(second));
    EXPECT_EQ(Rows(), (std::vector<std::string>{kGardenListRows[0], "\u25CF [ ]S-100 Desk lamp",
                                                kGardenListRows[2]}));
}
