/*
 * Checks how records and groups write field values into the document. A value beyond a group's
 * elements goes into a copy of its last element: text copies follow it in the story, and image
 * frame copies go to its right. Other tests clear elements that were never written and delete
 * blank items as each frame definition asks. Each test binds elements through the fixture and
 * works inside mHost.Call. It then inspects the story text, the group's elements or the number of
 * children of the frame's parent.
 */
#include "binding/groups/vlDataFieldsRC.h"
#include "binding/interfaces/IVLDataFieldUtils.h"
#include "binding/interfaces/IvlTmplFmtDefCmds.h"
#include "host/document/layout/IHierarchy.h"
#include "tests/binding/ImageFileTestSupport.h"

#include <string>
#include <vector>

class vlDataFieldsWriteTest : public ImageFileTest {
protected:
    std::string Story() const { return host::TextActions::DescribeStory(mStory); }

    // Binds the graphic frame to the photo of L-100.
    XMLReference BindPhoto()
    {
        TF::Field* photo = FieldAt("//Lamps/L-100/photo");
        XMLReference made;
        EXPECT_EQ(WithCmds([&](IVLDataFieldCommands& cmds) {
                      return cmds.CreateItemElement(mFrame, WideString(), FormatOf(photo), photo,
                                                    &made);
                  }),
                  kSuccess);
        return made;
    }

    // Each element of the group: its frame's bounds and linked file, or its text.
    std::vector<std::string> Shown(const vlDataFieldsFS& group)
    {
        std::vector<std::string> shown;
        for (const VL::DataFieldElement& element : group.GetElements()) {
            shown.push_back(mHost.Call([&] {
                // Coordinates are cut to whole points so the strings compare exactly.
                const PMRect bounds = element.GetPageItemBounds();
                return std::to_string(int(bounds.Left())) + "," +
                       std::to_string(int(bounds.Top())) + " " + Utf8(element.GetContentText()) +
                       (element.IsUsed() ? " used" : "");
            }));
        }
        return shown;
    }

    int32 ItemCount()
    {
        // Counts the children of the frame's parent in the hierarchy, so frame copies placed
        // beside it show up as added items.
        InterfacePtr<IHierarchy> layer(mFrame, UseDefaultIID());
        InterfacePtr<IHierarchy> parent(db(), layer->GetParentUID(), UseDefaultIID());
        return parent->GetChildCount();
    }
};

TEST_F(vlDataFieldsWriteTest, FurtherTextValuesGoIntoCopiesAfterTheLastElement)
{
    struct Case {
        bool autoAppendLF;
        const char* story;
    } const cases[] = {
        {false, "Price: [vl-field-price|89.00] [vl-field-price|149.00][vl-field-price|89.00] 4990"},
        {true,
         "Price: [vl-field-price|89.00] [vl-field-price|149.00]\r[vl-field-price|89.00] 4990"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autoAppendLF ? "line feed" : "no line feed");
        // Undo steps taken before this case, so that the loop at the end undoes back to exactly
        // this point.
        const int32 steps = UndoCount();
        const XMLReference first = Bind(0, "//Lamps/L-100/price");
        const XMLReference second = Bind(1, "//Lamps/L-100/price");
        mHost.Call([&] {
            InterfacePtr<IvlTmplFmtDefCmds> definition(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
            // Only the second element gets the line-feed flag, so with it a \r separates that
            // element from the copy made after it.
            EXPECT_EQ(definition->SetAutoAppendLF(second, c.autoAppendLF), kSuccess);
            vlDataFieldsRC record;
            record.AddElement(VL::DataFieldElement(first));
            record.AddElement(VL::DataFieldElement(second));
            // Three values for two elements: L-100 (89.00) and L-200 (149.00) fill the two
            // elements, and the third value, L-100 again, becomes a new copy after the last one.
            for (const char* path :
                 {"//Lamps/L-100/price", "//Lamps/L-200/price", "//Lamps/L-100/price"}) {
                EXPECT_EQ(record.WriteField(FieldAt(path)), kSuccess);
            }
            ASSERT_NE(record.FindGroup("price"), nullptr);
            EXPECT_EQ(record.FindGroup("price")->GetElements().size(), 3u);
            // A field of no group's name changes nothing; a null field is refused.
            EXPECT_EQ(record.WriteField(FieldAt("//Lamps/L-100/title")), kSuccess);
            EXPECT_EQ(record.WriteField(nullptr), kFailure);
        });
        EXPECT_EQ(Story(), c.story);
        // Undoing every step restores the original texts, so the second case starts from the same
        // story.
        while (UndoCount() > steps) {
            ASSERT_TRUE(mHost.Undo(db()));
        }
        ASSERT_EQ(Story(), "Price: 4980 4980 4990");
    }
}

TEST_F(vlDataFieldsWriteTest, FurtherImageFilesGoIntoCopiesToTheRightOfTheGroup)
{
    // Three image files for L-100's photo: the bound frame takes the first, and two copies take
    // the rest.
    UseImageFiles(3);
    const XMLReference photo = BindPhoto();
    const int32 items = ItemCount();
    mHost.Call([&] {
        vlDataFieldsFS group("photo", VL::DataFieldElement(photo));
        EXPECT_EQ(group.WriteField(FieldAt("//Lamps/L-100/photo")), kSuccess);
        // Each copy sits 200 points to the right of the one before, at the same top, and each is
        // marked used.
        EXPECT_EQ(Shown(group),
                  (std::vector<std::string>{"100,100 l-100-1.png used", "300,100 l-100-2.png used",
                                            "500,100 l-100-3.png used"}));
    });
    // The two copies are new page items on the same parent as the frame.
    EXPECT_EQ(ItemCount(), items + 2);
}

TEST_F(vlDataFieldsWriteTest, AFieldWithNothingToWriteMakesNoCopy)
{
    UseImageFiles(1);
    const XMLReference photo = BindPhoto();
    const int32 items = ItemCount();
    TF::Field* field = FieldAt("//Lamps/L-100/photo");
    mHost.Call([&] {
        vlDataFieldsFS group("photo", VL::DataFieldElement(photo));
        // The single image file fills the frame itself, so no copy is needed.
        ASSERT_EQ(group.WriteField(field), kSuccess);
        // The frame is used: a field without image files, and an empty value into a frame
        // that deletes blank items (its image record already built), write nothing.
        EXPECT_EQ(group.WriteField(FieldAt("//Lamps/L-100/title")), kSuccess);
        const std::string value = field->getValue();
        field->setValue("");
        EXPECT_EQ(group.WriteField(field), kSuccess);
        // The value is put back so the field stays as the fixture set it.
        field->setValue(value);
        EXPECT_EQ(Shown(group), (std::vector<std::string>{"100,100 l-100-1.png used"}));
    });
    // Neither of the extra writes created a page item.
    EXPECT_EQ(ItemCount(), items);
}

TEST_F(vlDataFieldsWriteTest, ClearingUnusedElementsClearsEveryOneOfThem)
{
    const XMLReference photo = BindPhoto();
    const XMLReference price = Bind(0, "//Lamps/L-100/price");
    mHost.Call([&] {
        // The duplicate is a separate element that carries the same record key.
        const VL::DataFieldElement copy = VL::DataFieldElement(photo).Duplicate();
        ASSERT_EQ(Utf8(copy.GetRecordKey()), "L-100");
        vlDataFieldsRC record;
        record.AddElement(VL::DataFieldElement(photo));
        record.AddElement(copy);
        record.AddElement(VL::DataFieldElement(price));
        // None of the three was written by this record, so each loses its record key and data
        // path.
        EXPECT_EQ(record.ClearUnusedElements(), kSuccess);
        for (const XMLReference& element : {photo, copy.GetXMLReference(), price}) {
            SCOPED_TRACE(TagOf(element));
            EXPECT_EQ(Utf8(VL::DataFieldElement(element).GetRecordKey()), "");
            EXPECT_EQ(Utf8(VL::DataFieldElement(element).GetDataPath()), "");
        }
        // The text element's text is emptied; the frames keep their content.
        EXPECT_EQ(Utf8(VL::DataFieldElement(price).GetContentText()), "");
        EXPECT_TRUE(mFrame.ExistsInDB());
    });
}

TEST_F(vlDataFieldsWriteTest, BlankItemsGoWhereTheFrameDefinitionAsks)
{
    const XMLReference photo = BindPhoto();
    const XMLReference empty = Bind(0, "//Lamps/L-100/price");
    const XMLReference kept = Bind(1, "//Lamps/L-100/price");
    mHost.Call([&] {
        InterfacePtr<IVLDataFieldUtils> utils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
        // An empty shared string empties the first price element's text, so it counts as blank.
        EXPECT_EQ(utils->SetElementText(empty, std::make_shared<WideString>()), kSuccess);
        InterfacePtr<IvlTmplFmtDefCmds> definition(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
        // Deleting blank items is turned off for the second price element.
        EXPECT_EQ(definition->SetTextFieldDeleteBlankItemFlag(kept, kFalse), kSuccess);
        vlDataFieldsRC record;
        record.AddElement(VL::DataFieldElement(photo));
        record.AddElement(VL::DataFieldElement(empty));
        record.AddElement(VL::DataFieldElement(kept));
        EXPECT_EQ(record.DeleteBlankItems(), kSuccess);
    });
    // The empty text element is gone (its text stays), the unused frame is deleted.
    EXPECT_EQ(Story(), "Price:  [vl-field-price|4980] 4990");
    EXPECT_FALSE(mFrame.ExistsInDB());
}
