/*
 * Exercises the containers for bound data fields. A vlDataFieldsRC record files elements into
 * groups by field name, and a vlDataFieldsRcSet files whole records by record key. The tests bind
 * text elements, and the graphic frame, to data paths outside the host. They then build records
 * inside mHost.Call and check repeated-path detection, empty paths, lookup by key and name, the
 * UID lists of page items that records build, and clearing the set.
 */
#include "binding/groups/vlDataFieldsRcSet.h"
#include "host/core/database/UIDList.h"
#include "tests/binding/BoundStoryTestSupport.h"

#include <string>
#include <vector>

class vlDataFieldsTest : public BoundStoryTest {
protected:
    // Binds the graphic frame to the field at `path`.
    XMLReference BindFrame(const std::string& path)
    {
        // Binds with the field's own format, so the frame is filed under the same record key and
        // field name as the text elements bound to that path.
        TF::Field* field = FieldAt(path);
        XMLReference made;
        EXPECT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                      return cmds.CreateItemElement(mFrame, WideString(), FormatOf(field), field,
                                                    &made);
                  }),
                  kSuccess);
        return made;
    }
};

TEST_F(vlDataFieldsTest, ARepeatedDataPathIsFoundForItsFieldOrAnyField)
{
    const XMLReference first = Bind(0, "//Lamps/L-100/price");
    const XMLReference second = Bind(1, "//Lamps/L-100/price");
    const XMLReference title = Bind(2, "//Lamps/L-100/title");
    mHost.Call([&] {
        vlDataFieldsRC repeated;
        for (const XMLReference& element : {first, second, title}) {
            // Two price elements share one path, so the record's price group holds two entries.
            repeated.AddElement(VL::DataFieldElement(element));
        }
        vlDataFieldsRC single;
        for (const XMLReference& element : {first, title}) {
            single.AddElement(VL::DataFieldElement(element));
        }
        ASSERT_NE(repeated.FindGroup("price"), nullptr);
        EXPECT_EQ(repeated.FindGroup("price")->GetElements().size(), 2U);

        struct Case {
            const char* name;
            const vlDataFieldsRC& record;
            const TF::Field* field;
            bool expected;
        } const cases[] = {
            {"null field", repeated, nullptr, true},
            {"same path", repeated, FieldAt("//Lamps/L-100/price"), true},
            {"same name, other path", repeated, FieldAt("//Lamps/L-200/price"), false},
            {"other name", repeated, FieldAt("//Lamps/L-100/title"), false},
            {"no repeat, null field", single, nullptr, false},
            {"no repeat, same path", single, FieldAt("//Lamps/L-100/price"), false},
        };
        // A null field asks whether any path repeats, and a given field asks whether its own path
        // does. Only the L-100 price path repeats, and only in the record holding both price
        // elements.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(c.record.HasDuplicateDataPath(c.field), c.expected);
        }
    });
}

TEST_F(vlDataFieldsTest, ElementsWithoutDataPathRepeatTheEmptyPath)
{
    const XMLReference first = Bind(0, "");
    const XMLReference second = Bind(1, "");
    mHost.Call([&] {
        vlDataFieldsRC record;
        record.AddElement(VL::DataFieldElement(first));
        record.AddElement(VL::DataFieldElement(second));
        // Two elements with no data path share the empty path, which counts as a repeat.
        EXPECT_TRUE(record.HasDuplicateDataPath(nullptr));
    });
}

TEST_F(vlDataFieldsTest, RecordsFileTheirElementsAndListTheirItems)
{
    const XMLReference lamp = Bind(0, "//Lamps/L-100/price");
    const XMLReference floorLamp = Bind(1, "//Lamps/L-200/price");
    const XMLReference lampTitle = Bind(2, "//Lamps/L-100/title");
    const XMLReference frame = BindFrame("//Lamps/L-100/price");
    mHost.Call([&] {
        vlDataFieldsRcSet records;
        for (const XMLReference& element : {lamp, floorLamp, lampTitle, frame}) {
            records.Add(VL::DataFieldElement(element));
        }
        // The L-100 record holds the text price, the frame bound to the same price, and the title.
        const vlDataFieldsRC* const lamps = records.Find("L-100");
        ASSERT_NE(lamps, nullptr);
        EXPECT_EQ(lamps->GetKey(), "L-100");
        ASSERT_NE(lamps->FindGroup("price"), nullptr);
        EXPECT_EQ(lamps->FindGroup("price")->GetElements().size(), 2U);
        ASSERT_NE(lamps->FindGroup("title"), nullptr);
        EXPECT_EQ(records.Find("L-300"), nullptr);
        // The text frame shows both fields of L-100 but is listed once for it.
        UIDList items(mTextFrame);
        items.Insert(mFrame.GetUID());
        // The two L-100 text elements sit in the same text frame, yet it is listed once, followed
        // by the graphic frame.
        lamps->GetItemUIDs(items);
        EXPECT_EQ(items.GetUIDs(), (std::vector<UID>{mTextFrame.GetUID(), mFrame.GetUID()}));
        // The list carries the document's database.
        EXPECT_EQ(items.GetDataBase(), mTextFrame.GetDataBase());

        // Per record in key order: L-100's two items, then L-200's text frame again.
        records.GetItemUIDs(items);
        EXPECT_EQ(items.GetUIDs(),
                  (std::vector<UID>{mTextFrame.GetUID(), mFrame.GetUID(), mTextFrame.GetUID()}));

        records.Clear();
        EXPECT_TRUE(records.IsEmpty());
        EXPECT_EQ(records.Find("L-100"), nullptr);
        // After Clear no record adds anything, and the refilled list comes back empty.
        records.GetItemUIDs(items);
        EXPECT_TRUE(items.IsEmpty());
    });
}
