/*
 * Checks the look-ups a DataManager answers on its current tree, using an edition read from text
 * in memory instead of a file on disk. TextManager loads that edition under the name "doc", so
 * each test that uses it starts with a current tree. The tests then query states, format entries,
 * records, sale infos, child indexes and image records through the manager. getState rewrites the
 * path it is given, so those checks read the path back after the call. The test that loads nothing
 * shows every look-up answering empty, null, false or the default state.
 */
#include "dataengine/tf/DataManager.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DiffCheckProc.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/ImageRecordMgr.h"
#include "dataengine/tf/ManagedNodes.h"
#include "dataengine/tf/ManagedRecord.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/SaleInfo.h"

#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using editiontest::TextLoadProc;

namespace {

using Names = std::vector<std::string>;

// Set S holds two records. R1 names form "f", and its "loose" property has no entry of that id in
// the form. R2 names "none", which no form defines. The header lists P2 before P1, yet the look-up
// test finds P1 at index 0, so sale info order is not the order in the text.
const char* const kEdition = R"(
<edition update-date="2025-04-01">
  <sale-items name="S">
    <sale-item item-id="R1" format-ref="f">
      <property name="price" value="1"/>
      <property-set name="specs">
        <property name="size" value="L"/>
        <property-set name="inner"><property name="x" value="1"/></property-set>
      </property-set>
      <property name="loose" value="no entry"/>
    </sale-item>
    <sale-item item-id="R2" format-ref="none">
      <property-set name="specs"><property name="size" value="M"/></property-set>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="f">
      <field id="price"/>
      <field-set id="specs"><field id="size"/><field-set id="inner"><field id="x"/></field-set>
      </field-set>
    </form>
  </format-def>
  <sale-header><sale-info pattern-id="P2"/><sale-info pattern-id="P1"/></sale-header>
</edition>)";

// A manager that reads the edition above from "data.xml".
struct TextManager {
    // Declared before the manager so that it is destroyed after it, because TextLoadProc keeps a
    // pointer to this map and reads "data.xml" from it at each load.
    std::map<std::string, std::string> files = {{"data.xml", kEdition}};
    TF::DataManager manager;

    TextManager()
    {
        manager.addLoadProcessor(std::make_unique<TextLoadProc>(&files));
        // Loads under "doc", so getCurrentData() is this edition's tree when each test begins.
        EXPECT_TRUE(manager.execLoadProc("doc", "data.xml", "0", false));
    }
};

}  // namespace

TEST(DataManager, GetStateRewritesThePathRootBeforeTheLookUp)
{
    struct Row {
        const char* name;
        const char* path;
        const char* setName;
        const char* lookedUp;
        std::int32_t state;
    };
    // Only two states are stored: 4 under the managed root and 1 under the plain one. Every other
    // path answers 2, the state for nothing recorded. With the managed prefix as set name, a root
    // lacking the prefix gets it in front ("S" becomes "_!_MANAGED_!_S"), and a root already
    // holding it anywhere stays as it is. With another set name the root is replaced by that name
    // ("Other" becomes "S").
    const Row rows[] = {
        {"managed prefix put in front", "//S/R1/price[1]", "_!_MANAGED_!_",
         "//_!_MANAGED_!_S/R1/price[1]", 4},
        {"managed root unchanged", "//_!_MANAGED_!_S/R1/price[1]", "_!_MANAGED_!_",
         "//_!_MANAGED_!_S/R1/price[1]", 4},
        // The prefix is searched anywhere in the root.
        {"prefix inside the root", "//X_!_MANAGED_!_S/R1", "_!_MANAGED_!_", "//X_!_MANAGED_!_S/R1",
         2},
        {"root replaced by the set name", "//Other/R1/price[1]", "S", "//S/R1/price[1]", 1},
        {"nothing recorded", "//S/R2", "S", "//S/R2", 2},
    };
    TextManager text;
    TF::DataManager& manager = text.manager;
    TF::DataEntry* entry = manager.getCurrentData()->getDataEntry();
    entry->setState(TF::TXPATH("//_!_MANAGED_!_S/R1/price[1]"), 4);
    entry->setState(TF::TXPATH("//S/R1/price[1]"), 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh path for each row, because getState rewrites its argument and the next check
        // reads the rewritten text.
        TF::TXPATH path(row.path);
        EXPECT_EQ(manager.getState(path, row.setName), row.state);
        EXPECT_EQ(path.getText(), row.lookedUp);
    }
    const TF::FieldBase* price = manager.findField(TF::TXPATH("//S/R1/price"));
    // The field's own path has the plain root. Given the managed prefix, it is looked up under
    // "_!_MANAGED_!_S" and finds the 4 stored there, not the 1.
    EXPECT_EQ(manager.getObjectState(price, "_!_MANAGED_!_"), 4);
    // A null object answers 2, as a path with nothing recorded does.
    EXPECT_EQ(manager.getObjectState(nullptr, "S"), 2);
}

TEST(DataManager, GetFormatFindsTheEntryThatDescribesANode)
{
    struct Row {
        const char* path;
        const char* format;  // path text of the entry, or "" for none
    };
    // A node is matched through its record's format-ref to a form, then step by step to the
    // entries inside it, so "//S/R1/specs/inner/x" ends at "//f/specs/inner/x".
    const Row rows[] = {
        {"//S/R1", "//f"},
        {"//S/R1/price", "//f/price"},
        {"//S/R1/specs", "//f/specs"},
        {"//S/R1/specs/inner/x", "//f/specs/inner/x"},
        {"//S/R1/loose", ""},       // no entry of that id
        {"//S/R2/specs/size", ""},  // the record's form does not exist
    };
    TextManager text;
    TF::DataManager& manager = text.manager;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const TF::FieldBase* node = manager.findField(TF::TXPATH(row.path));
        ASSERT_NE(node, nullptr);
        const TF::FormatBase* format = manager.getFormat(node);
        EXPECT_EQ(format != nullptr ? format->getPathString() : std::string(), row.format);
    }
    EXPECT_EQ(manager.getFormat(nullptr), nullptr);
    // A node outside any record set has no record to ask.
    TF::FieldSet loose;
    EXPECT_EQ(manager.getFormat(&loose), nullptr);
}

// An ancestor's step whose text holds a slash stands for several steps of a node's path, and
// the format entries are looked up along the path's steps.
TEST(DataManager, GetFormatReadsStepsWithSlashesAsThePathDoes)
{
    const char* const edition = R"(
<edition>
  <sale-items name="S">
    <sale-item item-id="R1" format-ref="f">
      <property-set name="outer/inner"><property name="size" value="L"/></property-set>
      <property name="a/b" value="1"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="f">
      <field-set id="outer"><field-set id="inner"><field id="size"/></field-set></field-set>
      <field-set id="a"><field id="b"/></field-set>
    </form>
  </format-def>
</edition>)";
    std::map<std::string, std::string> files = {{"data.xml", edition}};
    TF::DataManager manager;
    manager.addLoadProcessor(std::make_unique<TextLoadProc>(&files));
    ASSERT_TRUE(manager.execLoadProc("doc", "data.xml", "0", false));
    const TF::Record* record = manager.findRecord("S", "R1", false);
    ASSERT_NE(record, nullptr);
    const std::vector<TF::FieldBase*> children = record->getChildren();  // by name: "a/b" first
    ASSERT_EQ(children.size(), 2u);
    // children[1] is the "outer/inner" set, because the record lists "a/b" first; its single child
    // is the size property.
    const auto* set = dynamic_cast<const TF::FieldSet*>(children[1]);
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->getChildren().size(), 1u);
    struct Row {
        const TF::FieldBase* node;
        const char* format;
    };
    const Row rows[] = {
        {set->getChildren()[0], "//f/outer/inner/size"},
        // The node's own step stays one step: no entry has its whole name as id.
        {set, ""},
        {children[0], ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.format);
        const TF::FormatBase* format = manager.getFormat(row.node);
        EXPECT_EQ(format != nullptr ? format->getPathString() : std::string(), row.format);
    }
}

TEST(DataManager, AnswersTheLookUpsOfTheCurrentTree)
{
    TextManager text;
    TF::DataManager& manager = text.manager;
    // The entry text is the edition's update-date attribute.
    EXPECT_EQ(manager.getEntryText(), "2025-04-01");
    // false leaves out custom sets, and S is the only set in the text.
    EXPECT_EQ(manager.getRecordSets(false).size(), 1u);
    EXPECT_EQ(manager.getRecordSet("S")->getRecordCount(), 2u);
    EXPECT_EQ(manager.findRecord("S", "R2", false)->getFormatRef(), "none");
    EXPECT_NE(manager.getFormatInfo("f"), nullptr);
    // R2 names "none", and no form has that id, so there is no format info for it.
    EXPECT_EQ(manager.getFormatInfo("none"), nullptr);
    EXPECT_FALSE(manager.getRecordSetFlag("S"));

    const std::vector<TF::SaleInfo*> infos = manager.getSaleInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(manager.getSaleInfoAt(1), infos[1]);
    EXPECT_EQ(manager.getSaleInfoAt(0)->getName(), "P1");
    // Indexes outside 0..1 throw std::out_of_range instead of answering null, both past the end
    // and below zero.
    EXPECT_THROW((void)manager.getSaleInfoAt(2), std::out_of_range);
    EXPECT_THROW((void)manager.getSaleInfoAt(-1), std::out_of_range);

    std::vector<std::string> keys;
    for (const TF::Record* record : manager.getRecords("S", true, 1, "")) {
        keys.push_back(record->getName());
    }
    EXPECT_EQ(keys, (Names{"R1", "R2"}));
}

TEST(DataManager, AnswersEmptyWithoutCurrentData)
{
    // A manager with nothing loaded and no load processor.
    TF::DataManager manager;
    TF::TXPATH path("//S/R1");
    // The root step is replaced by the set name even though no tree is searched, and the missing
    // state answers 2.
    EXPECT_EQ(manager.getState(path, "T"), 2);
    EXPECT_EQ(path.getText(), "//T/R1");  // rewritten all the same
    EXPECT_EQ(manager.getDataName(), "");
    EXPECT_EQ(manager.getDataPath(), "");
    EXPECT_EQ(manager.getEntryText(), "");
    EXPECT_EQ(manager.findField(path), nullptr);
    EXPECT_EQ(manager.findRecord("S", "R1", true), nullptr);
    EXPECT_TRUE(manager.getRecords("S", true, 1, "").empty());
    EXPECT_TRUE(manager.getRecordSets(true).empty());
    EXPECT_EQ(manager.getRecordSet("S"), nullptr);
    EXPECT_EQ(manager.getFormatDef(), nullptr);
    EXPECT_EQ(manager.getSaleHeader(), nullptr);
    EXPECT_TRUE(manager.getSaleInfos().empty());
    EXPECT_FALSE(manager.getRecordSetFlag("S"));
    EXPECT_EQ(manager.getImageRecords("S", "R1", true), nullptr);
    // With no tree, these two calls are only expected to return; nothing is checked after them.
    manager.setRecordSetFlag(path, true);
    manager.clearImageRecords();
}

TEST(DataManager, GetChildIndexesCompletesTheDataWithTheManagedCounterpart)
{
    TextManager text;
    TF::DataManager& manager = text.manager;
    // The managed counterpart of S is created on demand. It gets R1/specs[1] holding size[1],
    // size[3] and other[2], and only the size steps share the name asked for below.
    TF::RecordSet* managed =
        manager.getCurrentData()->getDataEntry()->getOrCreateRecordSet("_!_MANAGED_!_S");
    std::unique_ptr<XF::DataObject> record = TF::createManagedRecord("R1", "f", "");
    std::unique_ptr<XF::DataObject> specs = TF::createManagedFieldSet(TF::TXNODE("specs[1]"));
    // Each field is adopted by specs before specs is adopted by the record, and the record by the
    // managed set.
    for (const char* step : {"size[1]", "size[3]", "other[2]"}) {
        std::unique_ptr<XF::DataObject> field = TF::createManagedField(TF::TXNODE(step), "m");
        ASSERT_EQ(specs->addChild(field), XF::kChildAdopted);
    }
    ASSERT_EQ(record->addChild(specs), XF::kChildAdopted);
    ASSERT_EQ(managed->addChild(record), XF::kChildAdopted);

    const auto* dataSpec =
        dynamic_cast<const TF::FieldSet*>(manager.findField(TF::TXPATH("//S/R1/specs")));
    ASSERT_NE(dataSpec, nullptr);
    // The result maps index to node. The data's size keeps index 1 although the managed set also
    // has size[1], and the managed size[3] fills index 3. other[2] is left out by name, which
    // gives 2 entries.
    const std::map<std::uint32_t, TF::FieldBase*> sizes =
        manager.getChildIndexes("S", dataSpec, "size");
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes.at(1)->getTagName(), "property");  // the data keeps its own index
    EXPECT_EQ(sizes.at(3)->getTagName(), "MANAGED_FIELD");
    // A null parent answers an empty map.
    EXPECT_TRUE(manager.getChildIndexes("S", nullptr, "size").empty());
}

namespace {

// Builds an image record on demand in "_!_IMG_!_" + set name and counts its calls.
class CountingImageRecordMgr : public TF::ImageRecordMgr {
public:
    // Does nothing and answers success, because these tests use only buildImageRecord.
    std::int32_t load(std::unique_ptr<TF::DocumentRoot>* /*root*/, const std::string& /*option*/,
                      const char* /*filePath*/) override
    {
        return TF::kProcessOk;
    }
    // Each build empties the image set first, so the set holds at most the one record just made.
    // The pointer is answered only if the set adopted that record.
    TF::Record* buildImageRecord(TF::DocumentRoot* root, const std::string& setName,
                                 const std::string& recordName, bool /*force*/) override
    {
        ++builds;
        TF::RecordSet* images =
            root->getDataEntry()->getOrCreateRecordSet(TF::kImageRecordSetPrefix + setName);
        images->clear();
        std::unique_ptr<TF::ManagedRecord> record = TF::createManagedRecord(recordName, "", "");
        // The raw pointer is taken here, before the move below empties record.
        TF::Record* made = record.get();
        // addChild takes a DataObject pointer, so ownership moves into one of that type.
        std::unique_ptr<XF::DataObject> child = std::move(record);
        return images->addChild(child) == XF::kChildAdopted ? made : nullptr;
    }

    int builds = 0;
};

}  // namespace

TEST(DataManager, GetImageRecordsBuildsWhenMissingOrForced)
{
    TextManager text;
    TF::DataManager& manager = text.manager;
    // Without an image record manager nothing can be built, so the answer is null.
    EXPECT_EQ(manager.getImageRecords("S", "R1", false), nullptr);  // no manager to build
    auto builder = std::make_unique<CountingImageRecordMgr>();
    CountingImageRecordMgr* counting = builder.get();
    // The manager takes ownership; counting stays usable while the manager lives.
    manager.setImageRecordMgr(std::move(builder));

    TF::Record* first = manager.getImageRecords("S", "R1", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPathString(), "//_!_IMG_!_S/R1");
    // A second unforced call finds the record in "_!_IMG_!_S" and answers it without building, so
    // builds stays at 1.
    EXPECT_EQ(manager.getImageRecords("S", "R1", false), first);
    EXPECT_EQ(counting->builds, 1);
    // Forcing builds again even though a record exists.
    EXPECT_NE(manager.getImageRecords("S", "R1", true), nullptr);
    EXPECT_EQ(counting->builds, 2);

    // Only the image set is emptied; S keeps both of its records.
    manager.clearImageRecords();
    EXPECT_EQ(manager.getRecordSet("_!_IMG_!_S")->getRecordCount(), 0u);
    EXPECT_EQ(manager.getRecordSet("S")->getRecordCount(), 2u);
}

namespace {

class NotingDiffCheck : public TF::DiffCheckProc {
public:
    // Notes the tree it ran on and answers false.
    bool exec(TF::DocumentRoot* root) override
    {
        seen = root;
        return false;
    }
    TF::DocumentRoot* seen = nullptr;
};

}  // namespace

TEST(DataManager, ExecDiffCheckProcRunsOnTheCurrentTree)
{
    TextManager text;
    TF::DataManager& manager = text.manager;
    NotingDiffCheck check;
    // execDiffCheckProc answers true here although exec answered false, and it also answers true
    // for a null processor.
    EXPECT_TRUE(manager.execDiffCheckProc(&check));
    EXPECT_EQ(check.seen, manager.getCurrentData());
    EXPECT_TRUE(manager.execDiffCheckProc(nullptr));
}
