/*
 * Checks that layout edits made through host::LayoutActions keep the XML structure in step with
 * the page items. Deleting a tagged item removes its element and moves the element's children up,
 * and deleting a group removes the elements of the group and of its items. Duplicating copies the
 * elements next to the originals. Undo and redo bring items and elements back together.
 * ReferenceOf reads an item's IXMLReferenceData directly. SetValue and GetValue write and read the
 * test interface ITestElementValue on an element, so a copy can be checked to carry element data.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/database/UIDList.h"
#include "host/core/strings/PMString.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/testkit/LayoutActions.h"
#include "tests/host/document/xml/XMLTestSupport.h"

// The structure under layout edits: deleting and duplicating tagged page items.
class XMLLayoutEditTest : public XMLTest {
protected:
    // Queries the reference data on the item itself; the non-nil fallback keeps "no data
    // interface" distinct from "data holding nil".
    static XMLReference ReferenceOf(const UIDRef& item)
    {
        InterfacePtr<IXMLReferenceData> data(item, UseDefaultIID());
        return data ? data->GetReference() : XMLReference(nullptr, UID(0xDEAD));
    }
    // Runs inside mHost.Call so the write happens within the host's command context.
    void SetValue(const XMLReference& element, int32 value)
    {
        mHost.Call([&] {
            // A plug-in sets its element data inside its own command; a sequence stands in.
            CmdUtils::SequenceContext sequence{PMString("Set Element Value")};
            InterfacePtr<ITestElementValue>(element.GetUIDRef(), UseDefaultIID())->Set(value);
        });
    }
    // -1 marks an element that does not answer ITestElementValue, which keeps it distinct from a
    // stored value.
    static int32 GetValue(const XMLReference& element)
    {
        InterfacePtr<ITestElementValue> value(element.GetUIDRef(), UseDefaultIID());
        return value ? value->Get() : -1;
    }
};

TEST_F(XMLLayoutEditTest, DeletingAFrameRemovesItsElementAndUndoRestoresBoth)
{
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(10, 10, 60, 60));
    const UIDRef other = mLayout.AddGraphicFrame(PMRect(100, 10, 160, 60));
    // The structure is Root > element (frame) > inner (other), then after.
    const XMLReference element = Tag(frame, "vl-field-photo");
    const XMLReference inner = Tag(other, "inner", element);
    const XMLReference after = AddElement(Root(), "after");
    const std::string before = Structure();

    // Deleting frame removes element. Its child inner moves up into its place and keeps its own
    // frame link.
    ASSERT_EQ(host::LayoutActions::Delete(mHost, UIDList(frame)), kSuccess);
    EXPECT_FALSE(Element(element));
    EXPECT_EQ(Structure(), "Root\n"
                           "  inner -> " +
                               Name(other) +
                               "\n"
                               "  after\n");
    EXPECT_EQ(ReferenceOf(other), inner);

    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_TRUE(frame.ExistsInDB());
    EXPECT_EQ(Structure(), before);
    EXPECT_EQ(ReferenceOf(frame), element);
    EXPECT_EQ(Element(element)->GetContentItem(), frame.GetUID());
    EXPECT_EQ(Element(inner)->GetParent(), element);
    ASSERT_TRUE(mHost.Redo(db()));
    EXPECT_FALSE(Element(element));
    // After redo, inner again sits in element's place at 0, so after is at index 1.
    EXPECT_EQ(Element(Root())->FindChild(after), 1);
}

TEST_F(XMLLayoutEditTest, DeletingAGroupRemovesTheElementsOfAllItsItems)
{
    const UIDRef left = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    const UIDRef right = mLayout.AddRectangle(PMRect(20, 0, 30, 10));
    const UIDRef kept = mLayout.AddRectangle(PMRect(40, 0, 50, 10));
    // group is tagged with left under its element, while right is tagged at the root, outside the
    // group's element.
    const UIDRef group = mLayout.Group({left, right});
    const XMLReference groupElement = Tag(group, "group");
    Tag(left, "left", groupElement);
    Tag(right, "right");
    Tag(kept, "kept");

    // right's element also goes, although it is not under the group's element: deletion follows
    // the page items, not the element tree.
    ASSERT_EQ(host::LayoutActions::Delete(mHost, UIDList(group)), kSuccess);
    EXPECT_EQ(Structure(), "Root\n"
                           "  kept -> " +
                               Name(kept) + "\n");
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Structure(), "Root\n"
                           "  group -> " +
                               Name(group) +
                               "\n"
                               "    left -> " +
                               Name(left) +
                               "\n"
                               "  right -> " +
                               Name(right) +
                               "\n"
                               "  kept -> " +
                               Name(kept) + "\n");
}

TEST_F(XMLLayoutEditTest, ADuplicateGetsACopyOfTheElementRightAfterTheOriginal)
{
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(10, 10, 60, 60));
    const UIDRef untagged = mLayout.AddGraphicFrame(PMRect(100, 10, 160, 60));
    const XMLReference element = Tag(frame, "vl-field-photo");
    AddElement(Root(), "last");
    ASSERT_EQ(host::XMLActions::SetAttribute(mHost, element, "code", "P-1"), kSuccess);
    SetValue(element, 42);
    mLayout.Finish();

    UIDRef copy;
    ASSERT_EQ(host::LayoutActions::Duplicate(mHost, frame, PMPoint(0, 100), copy), kSuccess);
    // Only the duplicate is on the undo history, so the setup steps before Finish are not on it
    // and the duplicate is a single step.
    EXPECT_EQ(db()->GetUndoHistory().GetUndoCount(), 1);
    EXPECT_EQ(Structure(), "Root\n"
                           "  vl-field-photo code=\"P-1\" -> " +
                               Name(frame) +
                               "\n"
                               "  vl-field-photo code=\"P-1\" -> " +
                               Name(copy) +
                               "\n"
                               "  last\n");
    const XMLReference copied = ReferenceOf(copy);
    ASSERT_TRUE(Element(copied));
    EXPECT_NE(copied, element);
    // The copy is inserted right after the original at 0, ahead of last.
    EXPECT_EQ(Element(Root())->FindChild(copied), 1);
    EXPECT_EQ(Element(copied)->GetContentItem(), copy.GetUID());
    // The copy carries the test value set on the original's element, not just its tag and
    // attributes.
    EXPECT_EQ(GetValue(copied), 42);
    // The original keeps its element and data.
    EXPECT_EQ(ReferenceOf(frame), element);
    EXPECT_EQ(GetValue(element), 42);

    // A copy of an untagged item stays untagged.
    UIDRef plainCopy;
    ASSERT_EQ(host::LayoutActions::Duplicate(mHost, untagged, PMPoint(), plainCopy), kSuccess);
    EXPECT_EQ(ReferenceOf(plainCopy), XMLReference());
    // The untagged copy adds no element, so the root still has the original, its copy and last.
    EXPECT_EQ(Element(Root())->GetChildCount(), 3);

    // Undo takes the copy and its element away together.
    ASSERT_TRUE(mHost.Undo(db()));
    // The first undo takes back the plain duplicate, and the second the tagged one.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_FALSE(copy.ExistsInDB());
    EXPECT_FALSE(Element(copied));
    EXPECT_EQ(Structure(), "Root\n"
                           "  vl-field-photo code=\"P-1\" -> " +
                               Name(frame) +
                               "\n"
                               "  last\n");
}

TEST_F(XMLLayoutEditTest, DuplicatingATaggedGroupCopiesItsElementTree)
{
    const UIDRef left = mLayout.AddRectangle(PMRect(0, 0, 10, 10));
    const UIDRef right = mLayout.AddRectangle(PMRect(20, 0, 30, 10));
    const UIDRef group = mLayout.Group({left, right});
    const XMLReference groupElement = Tag(group, "group");
    Tag(left, "left", groupElement);
    // An element of an item of the group that lies elsewhere in the structure.
    const XMLReference section = AddElement(Root(), "section");
    Tag(right, "right", section);

    UIDRef copy;
    ASSERT_EQ(host::LayoutActions::Duplicate(mHost, group, PMPoint(0, 50), copy), kSuccess);
    // The copied group's hierarchy lists the copies of left and right in that order, which lets
    // the test name them.
    InterfacePtr<IHierarchy> copyHierarchy(copy, UseDefaultIID());
    ASSERT_EQ(copyHierarchy->GetChildCount(), 2);
    const UIDRef leftCopy(db(), copyHierarchy->GetChildUID(0));
    const UIDRef rightCopy(db(), copyHierarchy->GetChildUID(1));
    // Each copied element lands right after its original under the original's parent: the group
    // copy under the root, and right's copy inside section.
    EXPECT_EQ(Structure(), "Root\n"
                           "  group -> " +
                               Name(group) +
                               "\n"
                               "    left -> " +
                               Name(left) +
                               "\n"
                               "  group -> " +
                               Name(copy) +
                               "\n"
                               "    left -> " +
                               Name(leftCopy) +
                               "\n"
                               "  section\n"
                               "    right -> " +
                               Name(right) +
                               "\n"
                               "    right -> " +
                               Name(rightCopy) + "\n");
}
