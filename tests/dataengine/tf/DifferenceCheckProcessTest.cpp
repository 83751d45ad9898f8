#include "dataengine/tf/DifferenceCheckProcess.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/ManagedDataField.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "tests/dataengine/tf/DescribeMarks.h"
#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A data field placed in the document: its data path, the value the document shows and the
// two texts recorded with it when it was placed (the data's date and value at that time).
class DocumentField : public TF::ManagedDataField {
public:
    DocumentField(std::string dataPath, std::string shown, std::string takenDate = "",
                  std::string takenValue = "")
        : ManagedDataField("DOCUMENT_FIELD"),
          mDataPath(std::move(dataPath)),
          mShown(std::move(shown)),
          mTakenDate(std::move(takenDate)),
          mTakenValue(std::move(takenValue))
    {}

    std::string getRecordSetName() const override { return TF::TXPATH(mDataPath).getRoot(); }
    std::string getRecordKey() const override
    {
        return TF::TXPATH(mDataPath).getFirstNode().getName();
    }
    std::string getRecordLabel() const override { return "label of " + getRecordKey(); }
    std::string getFormatRef() const override { return "F"; }
    std::string getSortIndex() const override { return "3,1"; }
    std::string getDataPath() const override { return mDataPath; }
    // Each answer that holds the field's place text counts one reading of that text, which in
    // a document means walking the element's content.
    std::string getDocumentValue() const override
    {
        ++mPlaceTextReads;
        return mShown;
    }
    std::string getContentText() const override
    {
        ++mPlaceTextReads;
        return "[" + mShown + "]";
    }
    DocumentTexts getDocumentTexts() const override
    {
        ++mPlaceTextReads;
        return DocumentTexts{mShown, "[" + mShown + "]"};
    }
    int placeTextReads() const { return mPlaceTextReads; }
    // The label differs from every date, so a check that took it for the date would fail.
    std::string getDataLabel() const override { return "Black"; }
    std::string getRecordDate() const override { return mTakenDate; }
    std::string getDataValue() const override { return mTakenValue; }

private:
    std::string mDataPath;
    std::string mShown;
    std::string mTakenDate;
    std::string mTakenValue;
    mutable int mPlaceTextReads = 0;
};

// The document's side of the check: its fields, compared by value, and the three switches of
// the ignore rules.
class DocumentCheck : public TF::DifferenceCheckProcess {
public:
    bool isSameFieldValue(const TF::Field* managedField, const TF::Field* dataField,
                          const std::string& loadOption) override
    {
        mLoadOptions += loadOption + " ";
        return managedField->getValue() == dataField->getValue();
    }
    std::vector<TF::ManagedDataField*> getManagedFields(const std::string& prefix) override
    {
        mPrefixes += prefix + " ";
        std::vector<TF::ManagedDataField*> fields;
        for (const auto& field : mFields) {
            fields.push_back(field.get());
        }
        return fields;
    }
    bool canResetIgnore() const override { return mCanReset; }
    bool resetIgnoreWhenEqual() const override { return mWhenEqual; }
    bool resetIgnoreWhenChanged() const override { return mWhenChanged; }

    void add(std::unique_ptr<DocumentField> field) { mFields.push_back(std::move(field)); }

    std::vector<std::unique_ptr<DocumentField>> mFields;
    bool mCanReset = true;
    bool mWhenEqual = true;
    bool mWhenChanged = true;
    std::string mLoadOptions;
    std::string mPrefixes;
};

}  // namespace

static std::string hexState(std::int32_t state)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(state));
    return text;
}

// The state of every managed record of the set and of every item below it, in record and name
// order, as "R1=0x5 R1/a[1]=0x1 ..." (paths without the managed set's root).
static std::string describeStates(const TF::DocumentRoot& root, const std::string& setName)
{
    const std::string managedSet = "_!_MANAGED_!_" + setName;
    const std::string rootText = "//" + managedSet + "/";
    std::string text;
    const auto line = [&](const TF::FieldBase& node) {
        const std::string path = node.getPathString();
        text += text.empty() ? "" : " ";
        text += path.substr(rootText.size()) + "=" +
                hexState(root.getDataEntry()->getState(TF::TXPATH(path)));
    };
    for (const TF::Record* record : root.getRecords(managedSet, false, 1, "")) {
        line(*record);
        for (const TF::FieldBase* node : record->getDescendants()) {
            line(*node);
        }
    }
    return text;
}

static const char* const kDifferenceCheckProcessCatalogue = R"(<edition>
    <sale-items name="S">
        <sale-item item-id="R1" update-date="2024-05-01">
            <property name="a" value="A"/>
            <property name="b" value="B"/>
            <property-set name="g"><property name="x" value="X"/></property-set>
            <property-set name="h"/>
        </sale-item>
        <sale-item item-id="R2" create-date="2024-01-01"><property name="a" value="A2"/>
        </sale-item>
        <sale-item item-id="R3"><property name="a" value="A3"/></sale-item>
        <sale-item item-id="R4"><property name="a" value="A4"/></sale-item>
    </sale-items>
    <sale-items name="T"><sale-item item-id="Z"><property name="v" value="1"/></sale-item>
    </sale-items>
</edition>)";

class DifferenceCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        mRoot = editiontest::parseEdition(kDifferenceCheckProcessCatalogue);
        ASSERT_NE(mRoot, nullptr);
        mRoot->setLoadOption("opt");
    }

    void show(const char* path, const char* value, const char* takenDate = "",
              const char* takenValue = "")
    {
        mCheck.add(std::make_unique<DocumentField>(path, value, takenDate, takenValue));
    }

    std::int32_t state(const char* path) const
    {
        return mRoot->getDataEntry()->getState(TF::TXPATH(path));
    }

    std::unique_ptr<TF::DocumentRoot> mRoot;
    DocumentCheck mCheck;
};

TEST_F(DifferenceCheck, RecordsTheStateOfEveryManagedPathAndOrsItIntoItsAncestors)
{
    show("//S/R1/a[1]", "A");          // equal
    show("//S/R1/b[1]", "B changed");  // different
    show("//S/R1/gone[1]", "G");       // the data field was deleted
    show("//S/R1/g[1]/x[1]", "X");     // equal, inside a field set that exists in the data
    show("//S/R1/h[1]", "H");          // a field against a data field set
    show("//S/R2/a[1]", "A2");
    show("//S/R3/a[1]/sub[1]", "A3");  // below a data field: that field answers
    show("//S/R9/a[1]", "N");          // a record the data does not have
    ASSERT_TRUE(mCheck.exec(mRoot.get()));

    EXPECT_EQ(describeStates(*mRoot, "S"),
              "R1=0xd R1/a[1]=0x1 R1/b[1]=0x8 R1/g[1]=0x1 R1/g[1]/x[1]=0x1 R1/gone[1]=0x4 "
              "R1/h[1]=0x8 R2=0x1 R2/a[1]=0x1 R3=0x9 R3/a[1]=0x9 R3/a[1]/sub[1]=0x1 R9=0x4 "
              "R9/a[1]=0x4");
    // Items without a counterpart in the document read as data only.
    EXPECT_EQ(state("//_!_MANAGED_!_S/R4"), 0x2);
    EXPECT_EQ(state("//_!_MANAGED_!_S/R4/a[1]"), 0x2);
    EXPECT_EQ(state("//_!_MANAGED_!_T/Z"), 0x2);
    EXPECT_EQ(state("//S/R1/a[1]"), 0x2) << "states are kept under the managed paths";
    EXPECT_EQ(mCheck.mPrefixes, "_!_MANAGED_!_ ");
    EXPECT_EQ(mCheck.mLoadOptions, "opt opt opt opt opt ");
}

TEST_F(DifferenceCheck, BuildsManagedRecordsFromTheDocumentFields)
{
    show("//S/R1/g[1]/x[1]", "X", "2024-04-01", "X before");
    show("//S/R1/g[1]/x[1]", "other");  // a second document field of the same data path
    ASSERT_TRUE(mCheck.exec(mRoot.get()));

    const TF::Record* managed = mRoot->findRecord("_!_MANAGED_!_S", "R1", false);
    ASSERT_NE(managed, nullptr);
    EXPECT_EQ(managed->getTagName(), "MANAGED_RECORD");
    EXPECT_EQ(managed->getFormatRef(), "F");
    EXPECT_EQ(managed->getItemName(), "label of R1");
    EXPECT_EQ(managed->getSortIndex(), "3,1");
    ASSERT_EQ(managed->getDescendants().size(), 2u);
    const auto* field = dynamic_cast<const TF::Field*>(managed->getDescendants()[1]);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getValue(), "X") << "the first document field of a path is kept";
    EXPECT_EQ(field->getLabel(), "[X]");
    EXPECT_EQ(field->getAttribute("update-date"), "2024-04-01");
    EXPECT_EQ(field->getAttribute("prev-value"), "X before");
    // Both texts are the managed field's own members: nothing traced as an invalid attribute.
    EXPECT_TRUE(field->getTracer().getMessages().empty());
    EXPECT_EQ(describeStates(*mRoot, "S"), "R1=0x1 R1/g[1]=0x1 R1/g[1]/x[1]=0x1");
    // The managed sets are made on demand; the file's sets stay the only ones compared.
    EXPECT_EQ(mRoot->getDataEntry()->getRecordSets(false).size(), 2u);
    EXPECT_NE(mRoot->getRecordSet("_!_MANAGED_!_S"), nullptr);
}

TEST_F(DifferenceCheck, ReadsTheTextOfEachDocumentFieldsPlaceAtMostOnceARun)
{
    show("//S/R1/a[1]", "A");
    show("//S/R1/g[1]/x[1]", "X");
    show("//S/R9/a[1]", "N");  // a record the data does not have
    // The first run builds the managed records, the second updates them.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(mCheck.exec(mRoot.get()));
        for (const auto& field : mCheck.mFields) {
            EXPECT_LE(field->placeTextReads(), run) << field->getDataPath();
        }
    }
    const TF::Record* managed = mRoot->findRecord("_!_MANAGED_!_S", "R1", false);
    ASSERT_NE(managed, nullptr);
    const auto* field = dynamic_cast<const TF::Field*>(managed->getDescendants().at(0));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getValue(), "A");
    EXPECT_EQ(field->getLabel(), "[A]");
}

TEST_F(DifferenceCheck, IgnoredDifferencesStayOnTheirItemUnlessAResetRuleClearsTheMark)
{
    struct Row {
        const char* name;
        const char* marked;      // data item given the ignore mark before the check
        const char* shown;       // the document's value of g/x (the data holds "X")
        const char* takenDate;   // the record was updated on 2024-05-01
        const char* takenValue;  // the data holds "X"
        bool canReset;
        bool whenEqual;
        bool whenChanged;
        const char* states;
        const char* marks;
    };
    const Row rows[] = {
        {"ignored difference does not climb", "//S/R1/g[1]/x[1]", "Y", "2024-06-01", "OLD", true,
         true, true, "R1=0x1 R1/a[1]=0x1 R1/g[1]=0x0 R1/g[1]/x[1]=0x8", "//S/R1/g[1]/x[1] I"},
        {"data changed after the document took it", "//S/R1/g[1]/x[1]", "Y", "2024-04-30", "OLD",
         true, true, true, "R1=0x9 R1/a[1]=0x1 R1/g[1]=0x8 R1/g[1]/x[1]=0x8", ""},
        {"a shorter date sorts first", "//S/R1/g[1]/x[1]", "Y", "2024-05", "OLD", true, true, true,
         "R1=0x9 R1/a[1]=0x1 R1/g[1]=0x8 R1/g[1]/x[1]=0x8", ""},
        {"same date is not after", "//S/R1/g[1]/x[1]", "Y", "2024-05-01", "OLD", true, true, true,
         "R1=0x1 R1/a[1]=0x1 R1/g[1]=0x0 R1/g[1]/x[1]=0x8", "//S/R1/g[1]/x[1] I"},
        {"data changed back to the value taken", "//S/R1/g[1]/x[1]", "Y", "2024-04-30", "X", true,
         true, true, "R1=0x1 R1/a[1]=0x1 R1/g[1]=0x0 R1/g[1]/x[1]=0x8", "//S/R1/g[1]/x[1] I"},
        {"rule for changed data off", "//S/R1/g[1]/x[1]", "Y", "2024-04-30", "OLD", true, true,
         false, "R1=0x1 R1/a[1]=0x1 R1/g[1]=0x0 R1/g[1]/x[1]=0x8", "//S/R1/g[1]/x[1] I"},
        {"mark inherited from the field set", "//S/R1/g[1]", "Y", "2024-06-01", "OLD", true, true,
         true, "R1=0x1 R1/a[1]=0x1 R1/g[1]=0x0 R1/g[1]/x[1]=0x8", "//S/R1/g[1] I"},
        {"clearing climbs through the marked ancestors", "//S/R1/g[1]", "Y", "2024-04-30", "OLD",
         true, true, true, "R1=0x9 R1/a[1]=0x1 R1/g[1]=0x8 R1/g[1]/x[1]=0x8", ""},
        {"equal field loses its mark", "//S/R1/g[1]/x[1]", "X", "", "", true, true, true,
         "R1=0x1 R1/a[1]=0x1 R1/g[1]=0x1 R1/g[1]/x[1]=0x1", ""},
        {"equal field keeps its mark with the rule off", "//S/R1/g[1]/x[1]", "X", "", "", true,
         false, true, "R1=0x1 R1/a[1]=0x1 R1/g[1]=0x1 R1/g[1]/x[1]=0x1", "//S/R1/g[1]/x[1] I"},
        {"no mark is cleared when resets are off", "//S/R1/g[1]/x[1]", "X", "", "", false, true,
         true, "R1=0x1 R1/a[1]=0x1 R1/g[1]=0x1 R1/g[1]/x[1]=0x1", "//S/R1/g[1]/x[1] I"},
        {"nor for changed data", "//S/R1/g[1]/x[1]", "Y", "2024-04-30", "OLD", false, true, true,
         "R1=0x1 R1/a[1]=0x1 R1/g[1]=0x0 R1/g[1]/x[1]=0x8", "//S/R1/g[1]/x[1] I"},
        // The equal field a is checked first and clears the record's mark, which x inherited.
        {"an equal sibling clears the record's mark first", "//S/R1", "Y", "2024-06-01", "OLD",
         true, true, true, "R1=0x9 R1/a[1]=0x1 R1/g[1]=0x8 R1/g[1]/x[1]=0x8", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto root = editiontest::parseEdition(kDifferenceCheckProcessCatalogue);
        ASSERT_NE(root, nullptr);
        root->findNode(TF::TXPATH(row.marked))->setIgnore(true);
        DocumentCheck check;
        check.mCanReset = row.canReset;
        check.mWhenEqual = row.whenEqual;
        check.mWhenChanged = row.whenChanged;
        check.add(std::make_unique<DocumentField>("//S/R1/a[1]", "A"));
        check.add(std::make_unique<DocumentField>("//S/R1/g[1]/x[1]", row.shown, row.takenDate,
                                                  row.takenValue));
        ASSERT_TRUE(check.exec(root.get()));

        EXPECT_EQ(describeStates(*root, "S"), row.states);
        EXPECT_EQ(describeMarks(*root), row.marks);
    }
}

TEST_F(DifferenceCheck, AMarkClearedForOneFieldCountsForTheFieldsAfterIt)
{
    // The record's mark hides b's difference until the equal field a, compared first, clears it.
    auto root = editiontest::parseEdition(kDifferenceCheckProcessCatalogue);
    ASSERT_NE(root, nullptr);
    root->findNode(TF::TXPATH("//S/R1"))->setIgnore(true);
    DocumentCheck check;
    check.add(std::make_unique<DocumentField>("//S/R1/b[1]", "Z", "2024-06-01", "B"));
    check.add(std::make_unique<DocumentField>("//S/R1/a[1]", "A"));
    ASSERT_TRUE(check.exec(root.get()));

    EXPECT_EQ(describeStates(*root, "S"), "R1=0x9 R1/a[1]=0x1 R1/b[1]=0x8");
    EXPECT_EQ(describeMarks(*root), "");
}

TEST_F(DifferenceCheck, RunningAgainStartsAfresh)
{
    show("//S/R1/a[1]", "A");
    show("//S/R1/b[1]", "B changed");
    ASSERT_TRUE(mCheck.exec(mRoot.get()));
    const std::string first = describeStates(*mRoot, "S");

    ASSERT_TRUE(mCheck.exec(mRoot.get()));
    EXPECT_EQ(describeStates(*mRoot, "S"), first);

    // Fields no longer in the document leave no managed record and no state behind.
    mCheck.mFields.pop_back();
    ASSERT_TRUE(mCheck.exec(mRoot.get()));
    EXPECT_EQ(describeStates(*mRoot, "S"), "R1=0x1 R1/a[1]=0x1");
    EXPECT_EQ(state("//_!_MANAGED_!_S/R1/b[1]"), 0x2);
}

// The managed records and fields of every managed set, with their texts, in order of addition.
static std::string describeManaged(const TF::DocumentRoot& root)
{
    std::string text;
    for (const TF::RecordSet* set : root.getDataEntry()->getRecordSets(/*includeCustom=*/true)) {
        if (set->getName().rfind("_!_MANAGED_!_", 0) != 0) {
            continue;
        }
        for (const TF::Record* record : root.getRecords(set->getName(), false, 1, "")) {
            text += record->getPathString() + " " + record->getItemName() + " " +
                    record->getSortIndex() + ";";
            for (const TF::FieldBase* node : record->getDescendants()) {
                text += " " + node->getStepText();
                if (const auto* field = dynamic_cast<const TF::Field*>(node)) {
                    text += "=" + field->getValue() + "/" + field->getLabel() + "/" +
                            field->getAttribute("update-date") + "/" +
                            field->getAttribute("prev-value");
                }
            }
            text += "\n";
        }
    }
    return text;
}

// A later run gives the managed records of the same places the document's new texts in place;
// whatever the places of the later run, its result is that of a first run on a fresh tree.
TEST_F(DifferenceCheck, AnotherRunKeepsItsManagedRecordsUpToDate)
{
    struct Shown {
        const char* path;
        const char* value;
    };
    struct Row {
        const char* name;
        std::vector<Shown> second;
        bool samePlaces;
    };
    const std::vector<Shown> first = {
        {"//S/R1/a[1]", "A"}, {"//S/R1/g[1]/x[1]", "X"}, {"//S/R9/n[1]", "N"}};
    const Row rows[] = {
        {"same places, new values",
         {{"//S/R1/a[1]", "A new"}, {"//S/R1/g[1]/x[1]", "X"}, {"//S/R9/n[1]", "N new"}},
         true},
        {"a field fewer", {{"//S/R1/a[1]", "A"}, {"//S/R9/n[1]", "N"}}, false},
        {"a field more",
         {{"//S/R1/a[1]", "A"},
          {"//S/R1/g[1]/x[1]", "X"},
          {"//S/R9/n[1]", "N"},
          {"//S/R2/a[1]", "A2"}},
         false},
        {"the same fields in another order",
         {{"//S/R9/n[1]", "N"}, {"//S/R1/g[1]/x[1]", "X"}, {"//S/R1/a[1]", "A"}},
         false},
        {"a second field of one path",
         {{"//S/R1/a[1]", "A"}, {"//S/R1/a[1]", "A twice"}, {"//S/R9/n[1]", "N"}},
         false},
        // Without index the step follows the lowest index there is.
        {"a step without index",
         {{"//S/R1/a", "A"}, {"//S/R1/g/x[1]", "X"}, {"//S/R9/n", "N"}},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto repeated = editiontest::parseEdition(kDifferenceCheckProcessCatalogue);
        DocumentCheck firstCheck;
        for (const Shown& shown : first) {
            firstCheck.add(std::make_unique<DocumentField>(shown.path, shown.value, "D", "P"));
        }
        ASSERT_TRUE(firstCheck.exec(repeated.get()));
        const TF::FieldBase* kept = repeated->findNode(TF::TXPATH("//_!_MANAGED_!_S/R1/a[1]"));

        DocumentCheck secondCheck;
        DocumentCheck freshCheck;
        for (const Shown& shown : row.second) {
            secondCheck.add(std::make_unique<DocumentField>(shown.path, shown.value, "D2", "P2"));
            freshCheck.add(std::make_unique<DocumentField>(shown.path, shown.value, "D2", "P2"));
        }
        ASSERT_TRUE(secondCheck.exec(repeated.get()));
        auto fresh = editiontest::parseEdition(kDifferenceCheckProcessCatalogue);
        ASSERT_TRUE(freshCheck.exec(fresh.get()));

        EXPECT_EQ(describeManaged(*repeated), describeManaged(*fresh));
        EXPECT_EQ(describeStates(*repeated, "S"), describeStates(*fresh, "S"));
        EXPECT_EQ(secondCheck.mLoadOptions, freshCheck.mLoadOptions);
        if (row.samePlaces) {
            EXPECT_EQ(repeated->findNode(TF::TXPATH("//_!_MANAGED_!_S/R1/a[1]")), kept);
        }
    }
}

TEST_F(DifferenceCheck, NothingIsComparedWithoutTreeOrEntry)
{
    EXPECT_FALSE(mCheck.exec(nullptr));

    TF::DocumentRoot empty;
    show("//S/R1/a[1]", "A");
    EXPECT_FALSE(mCheck.exec(&empty));
    EXPECT_EQ(mCheck.mLoadOptions, "");
}

TEST_F(DifferenceCheck, WithoutDocumentFieldsEveryPathReadsDataOnly)
{
    show("//S/R1/a[1]", "A");
    ASSERT_TRUE(mCheck.exec(mRoot.get()));
    mCheck.mFields.clear();
    EXPECT_TRUE(mCheck.exec(mRoot.get()));

    EXPECT_EQ(describeStates(*mRoot, "S"), "");
    EXPECT_EQ(state("//_!_MANAGED_!_S/R1"), 0x2);
}

TEST(DifferenceCheckThroughTheDataManager, StatesAreReadByManagedPath)
{
    std::map<std::string, std::string> files = {{"catalog.xml", kDifferenceCheckProcessCatalogue}};
    TF::DataManager manager;
    manager.addLoadProcessor(std::make_unique<editiontest::TextLoadProc>(&files));
    ASSERT_TRUE(manager.execLoadProc("doc", "catalog.xml", "0", false));
    DocumentCheck check;
    check.add(std::make_unique<DocumentField>("//S/R1/a[1]", "A"));
    check.add(std::make_unique<DocumentField>("//S/R1/b[1]", "not B"));
    EXPECT_TRUE(manager.execDiffCheckProc(&check));

    TF::TXPATH path("//S/R1");
    EXPECT_EQ(manager.getState(path, "_!_MANAGED_!_"), 0x9);
    EXPECT_EQ(manager.getObjectState(manager.findField(TF::TXPATH("//S/R1/b[1]")), "_!_MANAGED_!_"),
              0x8);
    EXPECT_EQ(manager.getObjectState(manager.findField(TF::TXPATH("//S/R2")), "_!_MANAGED_!_"),
              0x2);
    // Managed records join the listing of their set only where the data lacks the record.
    EXPECT_EQ(manager.getRecords("S", true, 1, "").size(), 4u);
}
