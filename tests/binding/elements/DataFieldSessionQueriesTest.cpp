/*
 * Checks the session queries that map data paths to fields and to format definitions. Without a
 * data session, each query answers its fallback: false, null or an empty list. With the
 * DataFieldTest session loaded, the queries find the price field and its format by the format's
 * own path. They also find the record's child fields, the source field of an image-file field, and
 * nested fields by path.
 */
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/tf/Record.h"
#include "tests/binding/DataFieldTestSupport.h"

#include <algorithm>
#include <vector>

TEST(DataFieldSessionQueries, AnswerTheirFallbacksWithoutASession)
{
    // This field is made on its own with only its xpath set, and belongs to no session.
    TF::ImageFileField image("image-file");
    image.onSetAttribute("xpath", "//Lamps/L-100/photo");
    EXPECT_FALSE(HasDataFormats());
    EXPECT_EQ(FindFormatOfFieldPath(WideString(PMString("//Lamps/L-100/price"))), nullptr);
    EXPECT_EQ(FindFieldByPathText(WideString(PMString("//Lamps/L-100/price"))), nullptr);
    EXPECT_TRUE(GetChildFieldsOfObject(nullptr, 0).empty());
    EXPECT_EQ(FindImageSourceField(&image), nullptr);
    EXPECT_EQ(GetFormatOfField(nullptr), nullptr);
    EXPECT_TRUE(FindNestFieldsOfPaths({PMString("//Lamps/L-100/price")}).empty());
}

class DataFieldSessionQueriesTest : public DataFieldTest {};

TEST_F(DataFieldSessionQueriesTest, ReachTheSessionDataAndFormatDefinitionByPath)
{
    EXPECT_TRUE(HasDataFormats());
    TF::Field* price = FieldAt("//Lamps/L-100/price");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getValue(), "89.00");
    TF::FormatBase* format = GetFormatOfField(price);
    ASSERT_NE(format, nullptr);
    // The format definition is searched by the entry's own path, as the format map keeps it.
    EXPECT_EQ(format->getPathString(), "//lamp/price");
    // The lookup goes by the format path "//lamp/price", not the data path "//Lamps/L-100/price".
    EXPECT_EQ(FindFormatOfFieldPath(Wide(format->getPathString())), format);
    EXPECT_EQ(FindFormatOfFieldPath(Wide("//lamp/nothing")), nullptr);

    TF::Record* record = price->getRecord();
    ASSERT_NE(record, nullptr);
    // The record's children at 0 include the price field that names this record.
    const std::vector<TF::FieldBase*> children = GetChildFieldsOfObject(record, 0);
    EXPECT_NE(std::find(children.begin(), children.end(), price), children.end());

    TF::ImageFileField image("image-file");
    image.onSetAttribute("xpath", "//Lamps/L-100/photo");
    // The image-file field resolves to the session field at its xpath.
    EXPECT_EQ(FindImageSourceField(&image), FindFieldByPathText(Wide("//Lamps/L-100/photo")));
    EXPECT_NE(FindImageSourceField(&image), nullptr);
    EXPECT_EQ(FindImageSourceField(nullptr), nullptr);

    const std::vector<TF::FieldBase*> nested =
        FindNestFieldsOfPaths({PMString(price->getPathString())});
    EXPECT_NE(std::find(nested.begin(), nested.end(), price), nested.end());
}
