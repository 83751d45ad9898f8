#include "binding/differences/IDDifferenceCheckProcess.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "tests/binding/CheckedShopTestSupport.h"

#include <string>
#include <vector>

using IDDifferenceCheckProcessTest = CheckedShopTest;

TEST_F(IDDifferenceCheckProcessTest, AnEditedTextIsTheOneDifferenceOfItsRecord)
{
    Check();
    for (const char* path :
         {"//Shop/P-1/title", "//Shop/P-1/price", "//Shop/P-1/category", "//Shop/P-1/photo"}) {
        EXPECT_EQ(StateOf(path), static_cast<uint32>(TF::kDiffEqual)) << path;
    }
    EXPECT_EQ(RecordFlags(), static_cast<uint32>(TF::kDiffEqual));

    Edit(mPrice, "99.00");
    Check();
    EXPECT_EQ(StateOf("//Shop/P-1/price"), static_cast<uint32>(TF::kDiffDifferent));
    // The photo frame shows "a.jpg", the data says "img/a.jpg": an image field compares file
    // names.
    for (const char* path : {"//Shop/P-1/title", "//Shop/P-1/category", "//Shop/P-1/photo"}) {
        EXPECT_EQ(StateOf(path), static_cast<uint32>(TF::kDiffEqual)) << path;
    }
    EXPECT_EQ(RecordFlags(), static_cast<uint32>(TF::kDiffDifferent));
}

TEST_F(IDDifferenceCheckProcessTest, AValueThatDiffersBeforeItsLastSlashDiffersOutsideImageFields)
{
    Edit(mCategory, "3/2");
    Check();
    EXPECT_EQ(StateOf("//Shop/P-1/category"), static_cast<uint32>(TF::kDiffDifferent));
    EXPECT_EQ(RecordFlags(), static_cast<uint32>(TF::kDiffDifferent));
}

TEST_F(IDDifferenceCheckProcessTest, OnlyImageFieldsCompareTheirLastPathPart)
{
    struct Case {
        const char* shown;
        const char* data;  // a field of no format, or the session's photo field when empty
        bool same;
    };
    const Case cases[] = {
        {"2024/01/15", "2023/12/15", false},
        {"1/2", "3/2", false},
        {"W/H 10/20", "W/H 5/20", false},
        {"10:30", "11:30", false},
        {"a/b", "a/b", true},
        {"12.50", "12.50", true},
        {"a.jpg", "", true},
        {"photos/a.jpg", "", true},
        {"Images:a.jpg", "", true},
        {"/Volumes/Work/photos/a.jpg", "", true},
        {"b.jpg", "", false},
        {"img/b.jpg", "", false},
    };
    TF::IDDifferenceCheckProcess check({});
    for (const Case& c : cases) {
        TF::Field shown;
        shown.setName("field");
        shown.setValue(c.shown);
        TF::Field plain;
        plain.setName("field");
        plain.setValue(c.data);
        const TF::Field* data = *c.data != '\0' ? &plain : FieldAt("//Shop/P-1/photo");
        EXPECT_EQ(mHost.Call([&] { return check.isSameFieldValue(&shown, data, ""); }), c.same)
            << c.shown << " against " << data->getValue();
    }
    EXPECT_TRUE(check.getManagedFields("_!_MANAGED_!_").empty());
}

// The data file changed on disk (its price rewritten, the size kept) and set again, as the
// runner's session-data does: the check compares with the new price. Set again unchanged, the
// data is not read again and the check still finds the document equal.
TEST_F(IDDifferenceCheckProcessTest, TheCheckSeesTheDataFileLoadedAgainAfterItChanged)
{
    const std::string path = mHost.PathOf("shop.xml");
    const TF::DocumentRoot* tree =
        mHost.Call([&] { return mData->GetDataManager()->getCurrentData(); });
    mHost.Call([&] { mData->SetDataFile(PMString(path)); });
    EXPECT_EQ(mHost.Call([&] { return mData->GetDataManager()->getCurrentData(); }), tree);
    Check();
    EXPECT_EQ(StateOf("//Shop/P-1/price"), static_cast<uint32>(TF::kDiffEqual));

    std::string changed = kShop;
    changed.replace(changed.find("\"12.50\""), 7, "\"13.75\"");
    WriteTestFile(path, changed);
    mHost.Call([&] { mData->SetDataFile(PMString(path)); });
    Check();

    EXPECT_EQ(StateOf("//Shop/P-1/price"), static_cast<uint32>(TF::kDiffDifferent));
    EXPECT_EQ(StateOf("//Shop/P-1/title"), static_cast<uint32>(TF::kDiffEqual));
    EXPECT_EQ(RecordFlags(), static_cast<uint32>(TF::kDiffDifferent));
}
