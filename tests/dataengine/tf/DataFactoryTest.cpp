/*
 * Checks the factory that turns element names into node objects, and the helpers that build
 * managed records, field sets and fields. The first tests go through the factory's tags one by one
 * and show that every other name gives an unknown object keeping its tag. The next tests feed
 * addManagedField a stub document field, whose data path decides where a managed field goes below
 * a record. They cover reuse of existing sets, index choice, paths that run into a field, and the
 * nesting limit. The last test checks that a managed field's value and previous value change
 * independently, both on the heap and in tree storage.
 */
#include "dataengine/tf/DataFactory.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/Description.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/ManagedDataField.h"
#include "dataengine/tf/ManagedField.h"
#include "dataengine/tf/ManagedNodes.h"
#include "dataengine/tf/ManagedRecord.h"
#include "dataengine/tf/NestingLimit.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/SaleHeader.h"
#include "dataengine/tf/SaleInfo.h"
#include "dataengine/tf/TreeStorage.h"
#include "dataengine/xf/UnknownObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

TEST(DataFactory, MakesTheNodeClassOfEachElementNameUnderThatTag)
{
    struct Row {
        const char* tag;
        std::int32_t type;
        // A predicate per row, because several classes derive from others and a plain dynamic_cast
        // would also accept a more derived object.
        std::function<bool(const XF::DataObject*)> isExpectedClass;
    };
    // Most derived classes first where one derives from another.
    const Row rows[] = {
        {"_ROOT", TF::kTypeRoot, [](auto* o) { return dynamic_cast<const TF::DocumentRoot*>(o); }},
        {"edition", TF::kTypeEdition,
         [](auto* o) { return dynamic_cast<const TF::DataEntry*>(o); }},
        {"sale-items", TF::kTypeRecordSet,
         [](auto* o) { return dynamic_cast<const TF::RecordSet*>(o); }},
        {"sale-item", TF::kTypeRecord,
         [](auto* o) {
             // Excluding SaleInfo makes the row fail if the factory made the derived sale-info
             // class for "sale-item".
             return dynamic_cast<const TF::Record*>(o) && !dynamic_cast<const TF::SaleInfo*>(o);
         }},
        {"property-set", TF::kTypeFieldSet,
         [](auto* o) {
             // Excluding Record, which is itself a field set, pins "property-set" to a plain field
             // set.
             return dynamic_cast<const TF::FieldSet*>(o) && !dynamic_cast<const TF::Record*>(o);
         }},
        {"property", TF::kTypeField, [](auto* o) { return dynamic_cast<const TF::Field*>(o); }},
        {"description", TF::kTypeDescription,
         [](auto* o) { return dynamic_cast<const TF::Description*>(o); }},
        {"format-def", TF::kTypeFormatDef,
         [](auto* o) { return dynamic_cast<const TF::FormatDef*>(o); }},
        {"form", TF::kTypeFormatInfo,
         [](auto* o) { return dynamic_cast<const TF::FormatInfo*>(o); }},
        {"field-set", TF::kTypeFormatSet,
         [](auto* o) {
             // Excluding FormatInfo pins "field-set" to a plain format set rather than a form.
             return dynamic_cast<const TF::FormatSet*>(o) &&
                    !dynamic_cast<const TF::FormatInfo*>(o);
         }},
        {"field", TF::kTypeFormat, [](auto* o) { return dynamic_cast<const TF::Format*>(o); }},
        {"sale-header", TF::kTypeSaleHeader,
         [](auto* o) { return dynamic_cast<const TF::SaleHeader*>(o); }},
        {"sale-info", TF::kTypeSaleInfo,
         [](auto* o) { return dynamic_cast<const TF::SaleInfo*>(o); }},
    };
    TF::DataFactory factory;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        // The static tag lookup must agree with the type the created object reports.
        EXPECT_EQ(TF::DataFactory::getTagIndex(row.tag), row.type);
        const std::unique_ptr<XF::DataObject> object = factory.create(row.tag);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(row.isExpectedClass(object.get()));
        EXPECT_EQ(object->getTagName(), row.tag);
        // Only objects derived from BaseDataObject carry a type index, so the type check is
        // skipped for others.
        if (const auto* node = dynamic_cast<const TF::BaseDataObject*>(object.get())) {
            EXPECT_EQ(node->getType(), row.type);
        }
    }
}

TEST(DataFactory, MakesAnUnknownObjectForEveryOtherName)
{
    TF::DataFactory factory;
    // Matching is exact. Other case, a leading or trailing space, the empty name, a managed tag
    // and a near name all fall through to the unknown class.
    for (const char* tag : {"Property", " property", "property ", "", "MANAGED_FIELD", "items"}) {
        SCOPED_TRACE(std::string("\"") + tag + "\"");
        EXPECT_EQ(TF::DataFactory::getTagIndex(tag), TF::kTypeUnknown);
        const std::unique_ptr<XF::DataObject> object = factory.create(tag);
        EXPECT_NE(dynamic_cast<const XF::UnknownObject*>(object.get()), nullptr);
        // The unknown object keeps the name it was asked for, the empty one included.
        EXPECT_EQ(object->getTagName(), tag);
    }
}

TEST(DataFactory, MakesSaleInformationRecordsWithoutStepIndex)
{
    TF::DataFactory factory;
    std::unique_ptr<XF::DataObject> object = factory.create("sale-info");
    (void)object->setAttribute("pattern-id", "P01");
    auto* info = dynamic_cast<TF::SaleInfo*>(object.get());
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->hasIndex());
    EXPECT_EQ(info->getNode().getText(), "P01");
}

TEST(ManagedNodes, MakeNodesWithManagedTagsAndTheGivenStep)
{
    const std::unique_ptr<TF::ManagedRecord> record =
        TF::createManagedRecord("ITEM-7", "product", "Lamp");
    EXPECT_EQ(record->getTagName(), "MANAGED_RECORD");
    EXPECT_EQ(record->getNode().getText(), "ITEM-7");
    EXPECT_EQ(record->getFormatRef(), "product");
    EXPECT_EQ(record->getItemName(), "Lamp");
    EXPECT_EQ(record->getType(), TF::kTypeUnknown);

    const std::unique_ptr<TF::FieldSet> set = TF::createManagedFieldSet(TF::TXNODE("specs[3]"));
    EXPECT_EQ(set->getTagName(), "MANAGED_FIELDSET");
    EXPECT_EQ(set->getNode().getText(), "specs[3]");
    // Without an index the node text stays "specs"; no "[1]" is added.
    EXPECT_EQ(TF::createManagedFieldSet(TF::TXNODE("specs"))->getNode().getText(), "specs");

    const std::unique_ptr<TF::Field> field = TF::createManagedField(TF::TXNODE("price[2]"), "12");
    EXPECT_EQ(field->getTagName(), "MANAGED_FIELD");
    EXPECT_EQ(field->getNode().getText(), "price[2]");
    EXPECT_EQ(field->getValue(), "12");
}

namespace {

// A document field as the difference check sees it: a data path and the texts stored with it.
class DocumentField : public TF::ManagedDataField {
public:
    // Only the data path and value vary; the other texts are fixed so expectations can name them.
    DocumentField(const std::string& dataPath, const std::string& value)
        : mDataPath(dataPath), mValue(value)
    {}

    std::string getRecordSetName() const override { return "S"; }
    std::string getRecordKey() const override { return "R"; }
    std::string getRecordLabel() const override { return "Record"; }
    std::string getFormatRef() const override { return "form"; }
    std::string getSortIndex() const override { return ""; }
    std::string getDataPath() const override { return mDataPath; }
    std::string getDocumentValue() const override { return mValue; }
    // The content text becomes the managed field's label, the record date its "update-date" and
    // the data value its "prev-value", as the checks further down show.
    std::string getContentText() const override { return "shown " + mValue; }
    std::string getDataLabel() const override { return "Size"; }
    std::string getRecordDate() const override { return "2025-03-01"; }
    std::string getDataValue() const override { return "old " + mValue; }

private:
    std::string mDataPath;
    std::string mValue;
};

}  // namespace

static std::string describeDataFactory(const TF::FieldSet& set)
{
    std::string text;
    for (const TF::FieldBase* node : set.getDescendants()) {
        // Paths of nodes below the record start with "R/", which is cut so the dump shows only the
        // part below the record.
        text += node->getPathString().substr(std::string("R/").size());
        if (const auto* field = dynamic_cast<const TF::Field*>(node)) {
            text += "=" + field->getValue();
        }
        text += " (" + node->getTagName() + "); ";
    }
    return text;
}

TEST(ManagedNodes, AddManagedFieldBuildsThePathOnceBelowTheRecord)
{
    std::unique_ptr<TF::ManagedRecord> record = TF::createManagedRecord("R", "form", "Record");
    TF::addManagedField(record.get(), DocumentField("//S/R/specs[1]/size[1]", "10"));
    // Same path again: the existing field keeps 10, and no second field is added.
    TF::addManagedField(record.get(), DocumentField("//S/R/specs[1]/size[1]", "99"));
    TF::addManagedField(record.get(), DocumentField("//S/R/specs[1]/size[2]", "20"));
    EXPECT_EQ(describeDataFactory(*record),
              "specs[1] (MANAGED_FIELDSET); specs[1]/size[1]=10 (MANAGED_FIELD); "
              "specs[1]/size[2]=20 (MANAGED_FIELD); ");

    // findByPath is called only once specs exists, and its first match is taken.
    const auto* size = dynamic_cast<const TF::Field*>(
        record->getChild("specs", 1) != nullptr ? record->findByPath(TF::TXPATH("specs/size[1]"))[0]
                                                : nullptr);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->getLabel(), "shown 10");
    EXPECT_EQ(size->getAttribute("update-date"), "2025-03-01");
    EXPECT_EQ(size->getAttribute("prev-value"), "old 10");
    // A managed field keeps the two texts in members of its own: nothing is traced.
    EXPECT_TRUE(size->getTracer().getMessages().empty());
}

TEST(ManagedNodes, AddManagedFieldFollowsTheLowestIndexOrMakesTheIndexAsked)
{
    std::unique_ptr<TF::ManagedRecord> record = TF::createManagedRecord("R", "form", "Record");
    // specs[4] is added before specs[2], and the dump keeps that order rather than sorting by
    // index.
    TF::addManagedField(record.get(), DocumentField("//S/R/specs[4]/a[1]", "in 4"));
    TF::addManagedField(record.get(), DocumentField("//S/R/specs[2]/a[1]", "in 2"));
    // No index: the existing child of that name with the lowest index.
    TF::addManagedField(record.get(), DocumentField("//S/R/specs/b[1]", "b"));
    // An index no child carries: a new set with that index.
    TF::addManagedField(record.get(), DocumentField("//S/R/specs[3]/c[1]", "c"));
    // Children of one name are listed in order of addition.
    EXPECT_EQ(describeDataFactory(*record),
              "specs[4] (MANAGED_FIELDSET); specs[4]/a[1]=in 4 (MANAGED_FIELD); "
              "specs[2] (MANAGED_FIELDSET); specs[2]/a[1]=in 2 (MANAGED_FIELD); "
              "specs[2]/b[1]=b (MANAGED_FIELD); specs[3] (MANAGED_FIELDSET); "
              "specs[3]/c[1]=c (MANAGED_FIELD); ");
}

TEST(ManagedNodes, AddManagedFieldStopsAtAFieldOnTheWay)
{
    std::unique_ptr<TF::ManagedRecord> record = TF::createManagedRecord("R", "form", "Record");
    // price[1] becomes a field, so the next path, which continues below it, adds nothing.
    TF::addManagedField(record.get(), DocumentField("//S/R/price[1]", "5"));
    TF::addManagedField(record.get(), DocumentField("//S/R/price[1]/cents[1]", "50"));
    // A path ending at the record itself and a null record both add nothing; the null call must
    // simply return.
    TF::addManagedField(record.get(), DocumentField("//S/R", "record only"));
    TF::addManagedField(nullptr, DocumentField("//S/R/x[1]", "no record"));
    EXPECT_EQ(describeDataFactory(*record), "price[1]=5 (MANAGED_FIELD); ");
}

TEST(ManagedNodes, AddManagedFieldGoesNoDeeperThanTheDataMayNest)
{
    struct Row {
        std::size_t levels;  // field sets between record and field
        bool added;
    };
    // kMaxFieldSetLevels is still allowed, one more is refused, and a far deeper path is refused
    // the same way.
    const Row rows[] = {{1, true},
                        {TF::kMaxFieldSetLevels, true},
                        {TF::kMaxFieldSetLevels + 1, false},
                        {100000, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.levels);
        std::unique_ptr<TF::ManagedRecord> record = TF::createManagedRecord("R", "form", "Record");
        std::string path = "//S/R";
        // E.g. two levels give "//S/R/s[1]/s[1]" before "/f[1]" is appended.
        for (std::size_t i = 0; i < row.levels; ++i) {
            path += "/s[1]";
        }
        // A non-null result means the field was added.
        EXPECT_EQ(TF::addManagedField(record.get(), DocumentField(path + "/f[1]", "v")) != nullptr,
                  row.added);
        // A refused path leaves the record without descendants, so no partly built sets remain.
        EXPECT_EQ(record->getDescendants().empty(), !row.added);
    }
}

TEST(ManagedNodes, AManagedFieldKeepsItsPreviousValueWhateverHappensToItsValue)
{
    // The previous value is most often the value itself; the two must still change apart, for a
    // field on the heap and for fields in a tree's storage (kept for release or not).
    struct Row {
        const char* name;
        bool inArena;
        bool keepingForRelease;
    };
    const Row rows[] = {
        {"on the heap", false, false},
        {"in a storage that keeps nodes for release", true, true},
        {"in a storage whose nodes are deleted one by one", true, false},
    };
    // Long enough not to fit inside a std::string object in common library implementations, so its
    // characters live in separately allocated memory.
    const std::string longText = "a value longer than a string keeps inside itself";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TF::TreeStorage storage;
        storage.setKeepingForRelease(row.keepingForRelease);
        std::unique_ptr<TF::ManagedField> field;
        {
            // While the scope lives, nodes made go into the given storage; with nullptr the field
            // is made on the heap, as isInArena confirms.
            const XF::ArenaScope scope(row.inArena ? &storage : nullptr);
            field = std::make_unique<TF::ManagedField>();
        }
        ASSERT_EQ(field->isInArena(), row.inArena);
        // Reads the value, the previous value and the "prev-value" attribute together, so each
        // step checks all three.
        const auto texts = [&field] {
            return field->getValue() + "|" + field->getPreviousValue() + "|" +
                   field->getAttribute("prev-value");
        };
        field->setValue(longText);
        field->setPreviousValue(longText);
        EXPECT_EQ(texts(), longText + "|" + longText + "|" + longText);
        field->setValue("B");
        EXPECT_EQ(texts(), "B|" + longText + "|" + longText) << "the value changed alone";
        field->setPreviousValue("B");
        (void)field->setAttribute("value", "C");
        EXPECT_EQ(texts(), "C|B|B") << "a value set as an attribute changes it alone";
        field->setPreviousValue("D");
        field->setValue("D");
        // The previous value stays D after the value moves on to E.
        field->setValue("E");
        EXPECT_EQ(texts(), "E|D|D");
        field->setPreviousValue("E");
        // The previous value moves from the value's text to another one.
        field->setPreviousValue(longText);
        EXPECT_EQ(texts(), "E|" + longText + "|" + longText) << "no longer the value's text";
        field->setPreviousValue("E");
        // clear empties all three texts.
        field->clear();
        EXPECT_EQ(texts(), "||");
        // Setting a value after clear does not bring a previous value back.
        field->setValue("F");
        EXPECT_EQ(texts(), "F||");
        field.reset();  // before its storage
    }
}
