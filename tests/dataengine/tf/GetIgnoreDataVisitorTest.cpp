/*
 * Checks that GetIgnoreDataVisitor, walked over a loaded document by DataManager::accept, gathers
 * each node's own ignore and ignore-paste marks into a status text with one header per mark kind.
 * The first test loads a small edition through the in-memory TextLoadProc and marks fields, a
 * field set and a record in a set made on demand. It then compares the whole text. The second test
 * checks which node kinds the visitor enters, skips or stops at, and that a visitor that saw no
 * node yields only the two headers.
 */
#include "dataengine/tf/GetIgnoreDataVisitor.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

// Inside "specs" the fields come in the file as w, h (the walk's order) but by name as h, w.
static const char* const kGetIgnoreDataVisitorCatalogue = R"(<edition>
    <format-def><form id="F"><field id="title"/></form></format-def>
    <sale-items name="S">
        <sale-item item-id="B2"><property name="price" value="10"/></sale-item>
        <sale-item item-id="A1">
            <property name="title" value="t"/>
            <property-set name="specs"><property name="w"/><property name="h"/></property-set>
        </sale-item>
    </sale-items>
</edition>)";

TEST(GetIgnoreDataVisitor, ListsOwnMarksOfEveryRecordSetInWalkOrder)
{
    std::map<std::string, std::string> files = {{"catalog.xml", kGetIgnoreDataVisitorCatalogue}};
    TF::DataManager manager;
    manager.addLoadProcessor(std::make_unique<editiontest::TextLoadProc>(&files));
    ASSERT_TRUE(manager.execLoadProc("doc", "catalog.xml", "0", false));
    TF::DocumentRoot* root = manager.getCurrentData();
    const auto mark = [root](const char* path, bool ignore, bool ignorePaste) {
        TF::FieldBase* node = root->findNode(TF::TXPATH(path));
        ASSERT_NE(node, nullptr) << path;
        node->setIgnore(ignore);
        node->setIgnorePaste(ignorePaste);
    };
    // price carries both marks, so it appears under each header. specs carries only the paste mark
    // and its two children only the ignore mark, which keeps the two lists apart.
    mark("//S/B2/price[1]", true, true);
    mark("//S/A1/specs[1]", false, true);
    // h is marked before w, yet the expected text lists w first: the list follows the walk, not
    // the order of marking.
    mark("//S/A1/specs[1]/h[1]", true, false);
    mark("//S/A1/specs[1]/w[1]", true, false);
    // A custom set made on demand is walked too.
    TF::RecordSet* custom = root->getDataEntry()->getOrCreateRecordSet("_!_MANAGED_!_S");
    // The record is named and marked before it is handed to the set, so the visitor finds the mark
    // already in place.
    auto record = std::make_unique<TF::Record>();
    record->setName("M");
    record->setIgnore(true);
    // addChild takes an owner of the base DataObject type, so the Record owner is moved into one
    // first.
    std::unique_ptr<XF::DataObject> child = std::move(record);
    ASSERT_EQ(custom->addChild(child), XF::kChildAdopted);

    TF::GetIgnoreDataVisitor visitor;
    // accept drives the walk; the visitor only records what it is shown.
    manager.accept(visitor);

    // The ignore list comes before the paste list, and every line ends in a newline. A1's marks
    // precede B2's although B2 is first in the file, w still precedes h, and the record in the
    // custom set has no [1] index in its path.
    EXPECT_EQ(visitor.getIgnoreText(), "##IGNORE/2.0\n"
                                       "//S/A1/specs[1]/w[1]\n"
                                       "//S/A1/specs[1]/h[1]\n"
                                       "//S/B2/price[1]\n"
                                       "//_!_MANAGED_!_S/M\n"
                                       "##IGNOREPASTE/2.0\n"
                                       "//S/A1/specs[1]\n"
                                       "//S/B2/price[1]\n");
}

TEST(GetIgnoreDataVisitor, EntersDataNodesAndNothingOfFormatsOrSaleHeader)
{
    TF::GetIgnoreDataVisitor visitor;
    // Each visit gets null, so these answers come from the node kind alone. Data nodes down to
    // field sets are entered, a field's children are skipped, and format and sale-header nodes
    // stop the level.
    EXPECT_EQ(visitor.visitDataManager(nullptr), TF::kEnterChildren);
    EXPECT_EQ(visitor.visitRecordSet(nullptr), TF::kEnterChildren);
    EXPECT_EQ(visitor.visitRecord(nullptr), TF::kEnterChildren);
    EXPECT_EQ(visitor.visitFieldSet(nullptr), TF::kEnterChildren);
    EXPECT_EQ(visitor.visitField(nullptr), TF::kSkipChildren);
    EXPECT_EQ(visitor.visitFormatDef(nullptr), TF::kStopLevel);
    EXPECT_EQ(visitor.visitFormatInfo(nullptr), TF::kStopLevel);
    EXPECT_EQ(visitor.visitFormatSet(nullptr), TF::kStopLevel);
    EXPECT_EQ(visitor.visitFormat(nullptr), TF::kStopLevel);
    EXPECT_EQ(visitor.visitSaleHeader(nullptr), TF::kStopLevel);
    // Visits without nodes add no path, so only the two headers remain.
    EXPECT_EQ(visitor.getIgnoreText(), "##IGNORE/2.0\n##IGNOREPASTE/2.0\n");
}
