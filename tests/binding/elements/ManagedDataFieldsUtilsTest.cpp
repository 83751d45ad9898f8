/*
 * Checks how VL::ManagedDataFieldsUtils finds the elements bound to data paths in the front
 * document and groups them into managed fields. Each test binds story elements with Bind(place,
 * path) and then queries inside mHost.Call. The look-ups go by data path, by data object or by
 * record key. GetManagedDataFields builds one field per distinct path, holding its elements and
 * the record's values. The tests cover duplicate bindings, unbound elements, elements bound after
 * the utils object was made, and a closed document.
 */
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/elements/IDManagedDataField.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/TXPATH.h"
#include "host/document/text/TextRange.h"
#include "host/testkit/TextActions.h"
#include "tests/binding/BoundStoryTestSupport.h"

#include <string>
#include <vector>

using ManagedDataFieldsUtilsTest = BoundStoryTest;

TEST_F(ManagedDataFieldsUtilsTest, ElementsOfOnePathShareOneManagedField)
{
    // The first two elements share one path and the third uses another field of the same record,
    // so the checks below can tell a shared path from a shared record.
    const XMLReference first = Bind(0, "//Lamps/L-100/price");
    const XMLReference second = Bind(1, "//Lamps/L-100/price");
    const XMLReference title = Bind(2, "//Lamps/L-100/title");
    ASSERT_EQ(host::TextActions::DescribeStory(mStory),
              "Price: [vl-field-price|4980] [vl-field-price|4980] [vl-field-title|4990]");

    mHost.Call([&] {
        VL::ManagedDataFieldsUtils utils;
        // The look-up takes the indexed form of the path ("[1]"), not the form given to Bind.
        EXPECT_EQ(RefsOf(utils.FindElementsByDataPath(TF::TXPATH("//Lamps/L-100/price[1]"))),
                  (std::vector<XMLReference>{first, second}));
        EXPECT_EQ(RefsOf(utils.FindElementsByDataObject(*FieldAt("//Lamps/L-100/title"))),
                  (std::vector<XMLReference>{title}));
        // A path of a record nothing is bound to finds no elements rather than failing.
        EXPECT_TRUE(utils.FindElementsByDataPath(TF::TXPATH("//Lamps/L-200/price[1]")).empty());
        const TF::FieldBase* record = FieldAt("//Lamps/L-100/price")->getRecord();
        ASSERT_NE(record, nullptr);
        // The record key gathers the elements of every field of that record, in binding order,
        // even across different paths.
        EXPECT_EQ(RefsOf(utils.FindElementsByRecordKey(*record)),
                  (std::vector<XMLReference>{first, second, title}));

        const std::vector<TF::IDManagedDataField*> fields = utils.GetManagedDataFields();
        // Three elements over two distinct paths give two managed fields.
        ASSERT_EQ(fields.size(), 2U);
        // Byte order of the paths: price before title.
        const TF::IDManagedDataField& price = *fields[0];
        EXPECT_EQ(price.getDataPath(), "//Lamps/L-100/price[1]");
        EXPECT_EQ(RefsOf(price.getElements()), (std::vector<XMLReference>{first, second}));
        EXPECT_EQ(price.getTagName(), "MANAGED_DFIELD");
        EXPECT_EQ(price.getRecordSetName(), "Lamps");
        EXPECT_EQ(price.getRecordKey(), "L-100");
        EXPECT_EQ(price.getRecordLabel(), "Reading lamp");
        EXPECT_EQ(price.getFormatRef(), "lamp");
        // The record's values come from the data engine, while the document value and the content
        // text come from the bound place in the story.
        EXPECT_EQ(price.getSortIndex(), "1,10");
        EXPECT_EQ(price.getContentText(), "4980");
        EXPECT_EQ(price.getDataValue(), "89.00");
        EXPECT_EQ(price.getDataLabel(), "EUR 89");
        EXPECT_EQ(price.getRecordDate(), "2025-02-01");
        EXPECT_EQ(price.getDocumentValue(), "4980");
        const TF::ManagedDataField::DocumentTexts texts = price.getDocumentTexts();
        EXPECT_EQ(texts.value, "4980");
        EXPECT_EQ(texts.contentText, "4980");
        EXPECT_EQ(fields[1]->getDataPath(), "//Lamps/L-100/title[1]");
        EXPECT_EQ(fields[1]->getDocumentValue(), "4990");
    });
}

TEST_F(ManagedDataFieldsUtilsTest, EachCopyThatDiffersFromTheFirstAddsAMark)
{
    // All three places bind the same path, so they become copies in one managed field.
    for (int n = 0; n < 3; ++n) {
        Bind(n, "//Lamps/L-100/price");
    }
    mHost.Call([&] {
        VL::ManagedDataFieldsUtils utils;
        const std::vector<TF::IDManagedDataField*> fields = utils.GetManagedDataFields();
        ASSERT_EQ(fields.size(), 1U);
        EXPECT_EQ(fields[0]->getElements().size(), 3U);
        EXPECT_EQ(fields[0]->getDocumentValue(), "!4980");
        // Read together, the value keeps its mark and the place's text stays the first copy's.
        const TF::ManagedDataField::DocumentTexts texts = fields[0]->getDocumentTexts();
        EXPECT_EQ(texts.value, "!4980");
        EXPECT_EQ(texts.contentText, "4980");
    });
}

TEST_F(ManagedDataFieldsUtilsTest, UnboundElementsAreListedButNotIndexed)
{
    // An empty path leaves the element without a binding.
    const XMLReference unbound = Bind(0, "");
    mHost.Call([&] {
        VL::ManagedDataFieldsUtils utils;
        const std::vector<XMLReference> all = RefsOf(utils.GetAllElements());
        // The element still appears in the full element list, after the document's Root and Story
        // elements.
        EXPECT_EQ(TagsOf(all), (std::vector<std::string>{"Root", "Story", "vl-field-price"}));
        EXPECT_EQ(all.back(), unbound);
        // Without a path it forms no managed field and adds no entry to the path index.
        EXPECT_TRUE(utils.GetManagedDataFields().empty());
        EXPECT_TRUE(utils.FindElementsByDataPath(TF::TXPATH("//Lamps/L-100/price[1]")).empty());
    });
}

// The look-ups answer from the index kept with the document, which follows every element bound
// since; the managed fields are made anew at every call.
TEST_F(ManagedDataFieldsUtilsTest, LookUpsAndManagedFieldsFollowElementsBoundSince)
{
    const XMLReference first = Bind(0, "//Lamps/L-100/price");
    const TF::TXPATH path("//Lamps/L-100/price[1]");
    // The same utils object is kept across both host calls, so the second call shows whether it
    // follows bindings made in between.
    VL::ManagedDataFieldsUtils utils;
    mHost.Call([&] {
        EXPECT_EQ(RefsOf(utils.FindElementsByDataPath(path)), (std::vector<XMLReference>{first}));
        EXPECT_EQ(utils.GetManagedDataFields().at(0)->getElements().size(), 1U);
    });
    const XMLReference second = Bind(1, "//Lamps/L-100/price");
    mHost.Call([&] {
        EXPECT_EQ(RefsOf(utils.FindElementsByDataPath(path)),
                  (std::vector<XMLReference>{first, second}));
        // Rebuilt: the fields of the call before are gone, the new one holds both elements.
        EXPECT_EQ(utils.GetManagedDataFields().at(0)->getElements().size(), 2U);
        // A new object answers the same way, which shows the index belongs to the document and not
        // to the utils object.
        VL::ManagedDataFieldsUtils fresh;
        EXPECT_EQ(RefsOf(fresh.FindElementsByDataPath(path)),
                  (std::vector<XMLReference>{first, second}));
    });
}

TEST_F(ManagedDataFieldsUtilsTest, WithoutAFrontDocumentEverythingIsEmpty)
{
    Bind(0, "//Lamps/L-100/price");
    // After the document is closed and the layout released, no front document is left. Every query
    // then answers empty instead of failing.
    ASSERT_TRUE(mHost.CloseDocument(mLayout->GetDocument()));
    mLayout.reset();
    mHost.Call([&] {
        VL::ManagedDataFieldsUtils utils;
        EXPECT_TRUE(utils.GetAllElements().empty());
        EXPECT_TRUE(utils.GetManagedDataFields().empty());
        EXPECT_TRUE(utils.FindElementsByDataPath(TF::TXPATH("//Lamps/L-100/price[1]")).empty());
    });
}
