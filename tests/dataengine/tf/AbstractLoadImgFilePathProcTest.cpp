/*
 * Checks how an image-record builder mirrors a record's image fields into a separate image record.
 * The test subclass below supplies a folder list that can be swapped, and it adds one image-file
 * node per field value. The fixture loads an in-memory catalogue through a DataManager and hands
 * the builder to it. It then runs the builder's own load, so image-id formats are marked before
 * any record is built. Tests ask the manager or the builder for an image record and compare a
 * one-line-per-node dump of it, while two standalone tests parse small editions to check the
 * accepted "image" values and which format ids the load marks.
 */
#include "dataengine/tf/AbstractLoadImgFilePathProc.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FolderPathFieldSet.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/tf/ImageFileFieldSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Image folders given by the test; each field value names one file, a field of that name
// carrying the id of the format it came through.
class ListedImages : public TF::AbstractLoadImgFilePathProc {
public:
    // The folders are returned as given and in order, so each test decides how many folder sets an
    // image record gets and in which positions.
    explicit ListedImages(std::vector<std::string> folders) : mFolders(std::move(folders)) {}

    // Lets a test change the folders after a record was built, to see whether an unforced request
    // reuses the old result.
    void setFolders(std::vector<std::string> folders) { mFolders = std::move(folders); }

    std::vector<std::string> getImageFolders() override { return mFolders; }

    void addImageFiles(TF::FieldSet* target, const TF::Format* format,
                       const TF::Field* dataField) override
    {
        // Each call adds exactly one file node, so a field that appears twice in a dump was handed
        // to this method twice.
        auto file = std::make_unique<TF::ImageFileField>("IMAGE_FILE");
        (void)file->setAttribute("name", dataField->getValue());
        (void)file->setAttribute("field-id", format->getId());
        // addChild is given an owning pointer of the base type; the expectation below shows the
        // target set adopted the node rather than refusing it.
        std::unique_ptr<XF::DataObject> child = std::move(file);
        EXPECT_EQ(target->addChild(child), XF::kChildAdopted);
    }

private:
    std::vector<std::string> mFolders;
};

}  // namespace

// One line per node of an image record, in the order the nodes were made: path, tag, and what
// the builder set on it.
static void describeAbstractLoadImgFilePathProc(const TF::FieldBase& node, std::string& text)
{
    // Prints path and tag, then only the details the builder sets on that kind of node, so
    // expected strings can name folder paths, labels and source format ids.
    text += node.getPathString() + " " + node.getTagName();
    if (const auto* folder = dynamic_cast<const TF::FolderPathFieldSet*>(&node)) {
        text += " folder=" + folder->getFolderPath();
    }
    if (!node.getAttribute("label").empty()) {
        text += " label=" + node.getAttribute("label");
    }
    if (const auto* file = dynamic_cast<const TF::ImageFileField*>(&node)) {
        text += " from " + file->getFieldId();
    }
    text += "\n";
    // Depth-first through getChildrenInOrder, so a parent's line always precedes its children's
    // and siblings keep their creation order.
    if (const auto* set = dynamic_cast<const TF::FieldSet*>(&node)) {
        for (const TF::FieldBase* child : set->getChildrenInOrder()) {
            describeAbstractLoadImgFilePathProc(*child, text);
        }
    }
}

// A null record gives an empty string instead of a dereference.
static std::string describeAbstractLoadImgFilePathProc(const TF::Record* imageRecord)
{
    std::string text;
    if (imageRecord != nullptr) {
        describeAbstractLoadImgFilePathProc(*imageRecord, text);
    }
    return text;
}

// Sequence numbers put the formats in an order other than the file's. NGANO becomes an image
// id through the builder's load; LGONO is an image id that also names an image itself.
static const char* const kCatalogue = R"(<edition>
    <format-def><form id="F">
        <field id="PHOTO" seq="2" image="true"/>
        <field id="NAME" seq="1"/>
        <field id="LOGO" seq="3" image-name="1"/>
        <field id="NGANO" seq="4"/>
        <field id="LGONO" seq="5" image-id="true" image="true"/>
        <field-set id="GALLERY" seq="6" name="Gallery" image-set="1">
            <field id="PIC" image="true"/>
        </field-set>
        <field-set id="PLAIN" seq="7"><field id="THUMB" image="true"/></field-set>
        <field id="CAPS" seq="8" image="TRUE"/>
    </form></format-def>
    <sale-items name="S">
        <sale-item item-id="R1" format-ref="F">
            <property name="NAME" value="n"/>
            <property name="PHOTO" index="2" value="p2"/>
            <property name="PHOTO" value="p1"/>
            <property name="LOGO" value="logo"/>
            <property name="NGANO" value="42"/>
            <property name="LGONO" value="7"/>
            <property-set name="GALLERY"><property name="PIC" value="g"/></property-set>
            <property-set name="PLAIN"><property name="THUMB" value="t"/></property-set>
            <property name="CAPS" value="c"/>
        </sale-item>
        <sale-item item-id="R2" format-ref="NONE"><property name="PHOTO" value="x"/></sale-item>
    </sale-items>
</edition>)";

// Builds the dump expected for one folder set of R1, traced against kCatalogue. NAME has no image
// mark and CAPS has image="TRUE", so neither appears. PHOTO gives p1 then p2 (the unindexed value
// before index 2, though the file lists p2 first). LOGO counts through image-name="1". NGANO and
// LGONO each get a managed set named by their value, and LGONO, marked both image-id and image,
// gets two file nodes in it. GALLERY (image-set="1") becomes a set labelled Gallery, while PLAIN's
// THUMB lands directly in the folder set.
static std::string expectedFolder(const std::string& position, const std::string& folder)
{
    const std::string set = "//_!_IMG_!_S/R1/" + position + "[1]";
    return set + " MANAGED_FOLDER_FIELDSET folder=" + folder + "\n" + set +
           "/p1[1] IMAGE_FILE from PHOTO\n" + set + "/p2[1] IMAGE_FILE from PHOTO\n" + set +
           "/logo[1] IMAGE_FILE from LOGO\n" + set + "/42[1] MANAGED_FIELDSET\n" + set +
           "/42[1]/42[1] IMAGE_FILE from NGANO\n" + set + "/7[1] MANAGED_FIELDSET\n" + set +
           "/7[1]/7[1] IMAGE_FILE from LGONO\n" + set + "/7[1]/7[1] IMAGE_FILE from LGONO\n" + set +
           "/GALLERY[1] MANAGED_FIELDSET label=Gallery\n" + set +
           "/GALLERY[1]/g[1] IMAGE_FILE from PIC\n" + set + "/t[1] IMAGE_FILE from THUMB\n";
}

class ImageRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two folders, so every image record built here holds two folder sets, at positions 0 and
        // 1.
        auto builder =
            std::make_unique<ListedImages>(std::vector<std::string>{"/images/a", "/images/b"});
        // The raw pointer is taken before ownership moves into the manager; it stays usable only
        // while mManager holds the builder.
        mBuilder = builder.get();
        // The text load processor is given a pointer to mFiles; because mFiles is declared before
        // mManager, the map is destroyed after the manager.
        mManager.addLoadProcessor(std::make_unique<editiontest::TextLoadProc>(&mFiles));
        mManager.setImageRecordMgr(std::move(builder));
        // A failed load ends SetUp here, and googletest then skips the test body.
        ASSERT_TRUE(mManager.execLoadProc("doc", "catalog.xml", "0", false));
        // The builder's own load marks the image-id formats; it is run on the loaded tree.
        ASSERT_TRUE(mManager.execReloadProc(mBuilder));
    }

    // The only file the load processor can find; its key must match the name passed to
    // execLoadProc.
    std::map<std::string, std::string> mFiles = {{"catalog.xml", kCatalogue}};
    TF::DataManager mManager;
    ListedImages* mBuilder = nullptr;
};

TEST_F(ImageRecords, MirrorTheRecordsImageFieldsOncePerFolder)
{
    // An unforced request; the dump below shows it comes back built, with one folder set per
    // folder.
    TF::Record* imageRecord = mManager.getImageRecords("S", "R1", false);

    // "/images/a" becomes position 0 and "/images/b" position 1, the order getImageFolders
    // returned them in.
    EXPECT_EQ(describeAbstractLoadImgFilePathProc(imageRecord),
              "//_!_IMG_!_S/R1 MANAGED_IMAGE_RECORD\n" + expectedFolder("0", "/images/a") +
                  expectedFolder("1", "/images/b"));
    // The image record set is made on demand, so it is not among the file's sets.
    EXPECT_EQ(mManager.getRecordSets(false).size(), 1u);
    // Only one record for R1 although two folders were mirrored: folders are sets inside the
    // record, not records of their own.
    EXPECT_EQ(mManager.getRecordSet("_!_IMG_!_S")->getRecordCount(), 1u);
}

TEST_F(ImageRecords, ForcedRebuildHoldsEachFolderOnce)
{
    TF::Record* first = mManager.getImageRecords("S", "R1", false);
    const std::string built = describeAbstractLoadImgFilePathProc(first);
    // The record above was built with a and b; only a forced request should see this new list.
    mBuilder->setFolders({"/images/c"});

    // Unforced, the same object comes back and its contents are left as first built.
    EXPECT_EQ(mManager.getImageRecords("S", "R1", false), first);
    EXPECT_EQ(describeAbstractLoadImgFilePathProc(first), built)
        << "an existing image record is not built again";

    // Forcing rebuilds into the same record object, and the old folder sets are dropped:
    // "/images/c" replaces a and b rather than being added to them.
    TF::Record* rebuilt = mManager.getImageRecords("S", "R1", true);
    EXPECT_EQ(rebuilt, first);
    EXPECT_EQ(describeAbstractLoadImgFilePathProc(rebuilt),
              "//_!_IMG_!_S/R1 MANAGED_IMAGE_RECORD\n" + expectedFolder("0", "/images/c"));
    // Rebuilding does not add a second record to the image set.
    EXPECT_EQ(mManager.getRecordSet("_!_IMG_!_S")->getRecordCount(), 1u);
}

TEST_F(ImageRecords, MissingRecordOrFormGivesNoImageRecord)
{
    struct Row {
        const char* name;
        const char* record;
        bool force;
    };
    // R2's format-ref "NONE" names no form, so R2 exists but cannot be mirrored, whether forced or
    // not.
    const Row rows[] = {
        {"unknown record", "NONE", false},
        {"form reference that names no form", "R2", false},
        {"the same when forced", "R2", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(mManager.getImageRecords("S", row.record, row.force), nullptr);
        // The builder called directly on the manager's data must give the same null answer as the
        // manager.
        EXPECT_EQ(mBuilder->buildImageRecord(mManager.getCurrentData(), "S", row.record, row.force),
                  nullptr);
    }
    // A null root and a record-set name absent from the edition ("T") also yield null, even
    // forced.
    EXPECT_EQ(mBuilder->buildImageRecord(nullptr, "S", "R1", true), nullptr);
    EXPECT_EQ(mBuilder->buildImageRecord(mManager.getCurrentData(), "T", "R1", true), nullptr);
}

// Only the exact texts "1" and "true" mark a field as an image; other case forms, "yes", "0", a
// leading space and the empty value leave the folder set with no files.
TEST(AbstractLoadImgFilePathProc, FormatAttributeIsSetOnlyWhenExactlyOneOrTrue)
{
    struct Row {
        const char* value;
        std::size_t files;
    };
    const Row rows[] = {{"1", 1},   {"true", 1}, {"TRUE", 0}, {"True", 0},
                        {"yes", 0}, {"0", 0},    {" 1", 0},   {"", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("image=\"") + row.value + "\"");
        auto root = editiontest::parseEdition(
            std::string(R"(<edition><format-def><form id="F"><field id="P" image=")") + row.value +
            R"("/></form></format-def><sale-items name="S"><sale-item item-id="R" format-ref="F">
               <property name="P" value="p"/></sale-item></sale-items></edition>)");
        ASSERT_NE(root, nullptr);
        // Used without a manager and without running load; a plain image field still yields its
        // file.
        ListedImages builder({"/images"});
        TF::Record* imageRecord = builder.buildImageRecord(root.get(), "S", "R", false);
        ASSERT_NE(imageRecord, nullptr);
        // The first folder's set is the record's child named "0" with index 1, the "0[1]" of the
        // dumps above.
        const auto* folder = dynamic_cast<const TF::FieldSet*>(imageRecord->getChild("0", 1));
        ASSERT_NE(folder, nullptr);
        EXPECT_EQ(folder->getChildCount(), row.files);
    }
}

TEST(AbstractLoadImgFilePathProc, LoadMarksTheImageIdFormatsOfEveryForm)
{
    auto root = editiontest::parseEdition(R"(<edition><format-def>
        <form id="A"><field id="NGANO"/><field id="ngano"/>
            <field-set id="S"><field-set id="T"><field id="KNRID"/></field-set></field-set>
        </form>
        <form id="B"><field id="LGONO"/><field id="NGANO2"/></form>
    </format-def></edition>)");
    ASSERT_NE(root, nullptr);
    ListedImages builder({});
    // load takes the address of the owning pointer to the root.
    EXPECT_EQ(builder.load(&root, "0", nullptr), TF::kProcessOk);

    std::string marked;
    for (const TF::FormatInfo* form : root->getDataEntry()->getFormatDef()->getFormatInfos()) {
        for (const TF::Format* format : form->getAllFormats()) {
            marked += format->getId() + "=" + format->getAttribute("image-id") + " ";
        }
    }
    // Only the exact ids NGANO, KNRID and LGONO get image-id="true". This holds in every form and
    // at any depth, since KNRID sits two field sets down. "ngano" and "NGANO2" stay unmarked.
    EXPECT_EQ(marked, "NGANO=true ngano= KNRID=true LGONO=true NGANO2= ");

    // An empty owning pointer and a null pointer are both accepted, and load still reports
    // kProcessOk.
    std::unique_ptr<TF::DocumentRoot> none;
    EXPECT_EQ(builder.load(&none, "0", nullptr), TF::kProcessOk);
    EXPECT_EQ(builder.load(nullptr, "0", nullptr), TF::kProcessOk);
}
