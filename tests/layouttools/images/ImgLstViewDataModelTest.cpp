/*
 * Tests the image list tree model against image records built by hand rather than loaded from
 * data. ImageRecord makes a TF::Record holding one field set of image-file fields. The fixture
 * shows the panel so the tree view's model exists. Build runs BuildImageList on the host and reads
 * the root's children back as "|"-joined file paths. The tests cover the EPS-only option, the
 * file-name and search filters, lookups by key, and enabling an image by path; TearDown clears the
 * model before the records it points into are destroyed.
 */
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/tf/Record.h"
#include "tests/layouttools/images/ImageListTestSupport.h"

#include <memory>

using imagelisttest::ImageListTest;

namespace {

// An image record of its own: one field set (as for one image folder) holding image-file
// fields, each a name and a path, in order.
class ImageRecord {
public:
    // Each pair is a node name then a file path, added as fields to the one set in the given
    // order; the tests expect 0 from every addChild.
    ImageRecord(const std::vector<std::pair<std::string, std::string>>& images)
    {
        std::unique_ptr<XF::DataObject> folder = std::make_unique<TF::FieldSet>("FOLDER");
        auto* set = static_cast<TF::FieldSet*>(folder.get());
        // The set's raw pointer is taken before the unique_ptr is handed to addChild, so fields
        // can still be added to it afterwards.
        EXPECT_EQ(mRecord.addChild(folder), 0);
        for (const auto& [name, path] : images) {
            std::unique_ptr<XF::DataObject> image = std::make_unique<TF::ImageFileField>("IMAGE");
            (void)image->setAttribute("name", name);
            (void)image->setAttribute("path", path);
            EXPECT_EQ(set->addChild(image), 0);
        }
    }
    TF::Record* Get() { return &mRecord; }

private:
    // The record lives as long as this object, so a pointer from Get is only good while the
    // ImageRecord is in scope.
    TF::Record mRecord;
};

}  // namespace

class ImgLstViewDataModelTest : public ImageListTest {
protected:
    void SetUp() override
    {
        ImageListTest::SetUp();
        // Model() goes through mPanel, which only ShowPanel sets, so every test here needs the
        // panel shown first.
        ShowPanel();
    }
    void TearDown() override
    {
        // The model must not keep pointing into the test's records.
        mHost.Call([&] { Model()->BuildImageList(nullptr, PMString(), PMString()); });
        ImageListTest::TearDown();
    }

    // The paths listed, "|"-separated.
    std::string Build(TF::Record* record, const std::string& fileName, const std::string& search)
    {
        // The build and the reads run inside one host call; for a record of a.jpg and b.jpg the
        // result is "/img/a.jpg|/img/b.jpg".
        InterfacePtr<IImgLstViewDataModel> model = Model();
        std::string rows;
        mHost.Call([&] {
            model->BuildImageList(record, PMString(fileName), PMString(search));
            const PMString root = model->GetRootName();
            for (int32 i = 0; i < model->GetChildCount(root); ++i) {
                rows += (rows.empty() ? "" : "|") + model->GetChildAt(root, i)->getFilePath();
            }
        });
        return rows;
    }
};

TEST_F(ImgLstViewDataModelTest, TheFiltersLeaveOutTheRightImages)
{
    // With no filter, the second a.jpg is dropped because its node text repeats the first's, and
    // the unnamed field is dropped because its name is empty, leaving four rows.
    ImageRecord record({{"a.jpg", "/img/a.jpg"},
                        {"a.jpg", "/other/a.jpg"},  // the same node text as the first
                        {"", "/img/unnamed.jpg"},
                        {"b.EPS", "/img/b.EPS"},
                        {"c.eps", "/img/c.eps"},
                        {"d-1.jpg", "/img/d-1.jpg"}});
    struct Row {
        const char* what;
        bool epsOnly;
        const char* fileName;
        const char* search;
        const char* rows;
    };
    // Two of these rows traced: "img -eps" keeps every path containing img, and the exclusion
    // removes c.eps but not b.EPS because words match case-sensitively; "-d-1 jpg" keeps a.jpg and
    // d-1.jpg for jpg, then the exclusion removes d-1.jpg.
    const Row rows[] = {
        {"no filter: a duplicate node text and an empty name left out", false, "", "",
         "/img/a.jpg|/img/b.EPS|/img/c.eps|/img/d-1.jpg"},
        {"EPS only, in lower case only", true, "", "", "/img/c.eps"},
        {"a file-name prefix", false, "d-", "", "/img/d-1.jpg"},
        {"the prefix is of the file name, not the path", false, "img", "", ""},
        {"a word and an exclusion", false, "", "img -eps", "/img/a.jpg|/img/b.EPS|/img/d-1.jpg"},
        {"case-sensitive words", false, "", "EPS", "/img/b.EPS"},
        {"a minus sign alone lists nothing", false, "", "-", ""},
        {"two blanks add nothing", false, "", "img  d", "/img/d-1.jpg"},
        {"an exclusion beginning the text", false, "", "-d-1 jpg", "/img/a.jpg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The option persists between builds, so each row sets it again, whether true or false.
        Options()->SetOption(kImgLstOptionEPSOnly, row.epsOnly);
        EXPECT_EQ(Build(record.Get(), row.fileName, row.search), row.rows);
    }
}

TEST_F(ImgLstViewDataModelTest, TheRootAndRowsAreFoundByTheirKeys)
{
    ImageRecord record({{"a.jpg", "/img/a.jpg"}, {"b.jpg", "/img/b.jpg"}});
    EXPECT_EQ(Build(record.Get(), "", ""), "/img/a.jpg|/img/b.jpg");
    mHost.Call([&] {
        InterfacePtr<IImgLstViewDataModel> model = Model();
        // A record of its own has no path: its root name is empty.
        const PMString root = model->GetRootName();
        // The root object is the very record passed to BuildImageList.
        EXPECT_EQ(model->GetRootObject(), record.Get());
        EXPECT_EQ(model->GetParentObject(PMString("/img/a.jpg")), record.Get());
        // Rows have the record as their parent, but the root itself has none.
        EXPECT_EQ(model->GetParentObject(root), nullptr);
        EXPECT_EQ(model->GetChildCount(PMString("/img/a.jpg")), 0);
        // Index 2 is one past the two rows; both it and -1 give null rather than a row.
        EXPECT_EQ(model->GetChildAt(root, 2), nullptr);
        EXPECT_EQ(model->GetChildAt(root, -1), nullptr);
        EXPECT_EQ(model->FindByPath(PMString("/img/b.jpg")), model->GetChildAt(root, 1));
        // Lookup by path is case-sensitive, so B.jpg matches nothing.
        EXPECT_EQ(model->FindByPath(PMString("/img/B.jpg")), nullptr);
        EXPECT_FALSE(model->IsImageEnabled(PMString("/img/none.jpg")));
    });
    // Building from a null record empties both the rows and the root name.
    EXPECT_EQ(Build(nullptr, "", ""), "");
    EXPECT_TRUE(mHost.Call([&] { return Model()->GetRootName(); }).IsEmpty());
}

TEST_F(ImgLstViewDataModelTest, EnablingAnImageSetsEveryRowOfItsPath)
{
    // Two image fields (their node texts differ) name one file.
    ImageRecord record(
        {{"a.jpg", "/img/a.jpg"}, {"a-copy.jpg", "/img/a.jpg"}, {"b.jpg", "/img/b.jpg"}});
    // Both rows for /img/a.jpg are listed, because only a repeated node text, not a repeated path,
    // drops a row.
    ASSERT_EQ(Build(record.Get(), "", ""), "/img/a.jpg|/img/a.jpg|/img/b.jpg");
    mHost.Call([&] {
        InterfacePtr<IImgLstViewDataModel> model = Model();
        const PMString root = model->GetRootName();
        const PMString a("/img/a.jpg");
        EXPECT_TRUE(model->IsImageEnabled(a));
        // Disabling by path marks every row with that path as ignored for paste and leaves b.jpg
        // untouched; enabling it again clears both rows.
        model->SetImageEnabled(a, kFalse);
        EXPECT_TRUE(model->GetChildAt(root, 0)->isIgnorePaste());
        EXPECT_TRUE(model->GetChildAt(root, 1)->isIgnorePaste());
        EXPECT_FALSE(model->GetChildAt(root, 2)->isIgnorePaste());
        EXPECT_FALSE(model->IsImageEnabled(a));
        model->SetImageEnabled(a, kTrue);
        EXPECT_FALSE(model->GetChildAt(root, 0)->isIgnorePaste());
        EXPECT_FALSE(model->GetChildAt(root, 1)->isIgnorePaste());
        EXPECT_TRUE(model->IsImageEnabled(a));
    });
}
