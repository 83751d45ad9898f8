// The update of a record's fields in the document: which element paths can be a field's.

#include "binding/facade/RecordFieldsUpdate.h"
#include "dataengine/tf/Field.h"

#include <gtest/gtest.h>

namespace {

// A field's path is made only for an element whose path ends in the field's step: the test
// must accept every path that can be the field's and may reject the others.
TEST(RecordFieldsUpdatePathTest, APathEndsInTheFieldsStep)
{
    TF::Field plain;
    plain.setStep("title", "");
    TF::Field indexed;
    indexed.setStep("price", "2");
    struct Case {
        const TF::Field* field;
        const char* path;
        bool ends;
    } const cases[] = {
        {&plain, "//Garden/S-100/title", true},
        {&plain, "title", true},
        {&plain, "//Garden/S-100/subtitle", false},
        {&plain, "//Garden/S-100/title[1]", false},
        {&plain, "//Garden/title/material", false},
        {&plain, "", false},
        {&indexed, "//Lamps/L-100/price[2]", true},
        {&indexed, "price[2]", true},
        {&indexed, "//Lamps/L-100/price", false},
        {&indexed, "//Lamps/L-100/price[12]", false},
        {&indexed, "//Lamps/L-100/xprice[2]", false},
        {&indexed, "//Lamps/L-100/price2]", false},
        {&indexed, "[2]", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathEndsInStepOf(c.path, *c.field), c.ends) << c.path;
    }
    // Every field's own path passes.
    EXPECT_TRUE(PathEndsInStepOf(plain.getPathString(), plain));
    EXPECT_TRUE(PathEndsInStepOf(indexed.getPathString(), indexed));
}

}  // namespace
