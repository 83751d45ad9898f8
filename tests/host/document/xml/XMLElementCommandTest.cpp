/*
 * Exercises the XML element commands against four graphic frames built for each test: three
 * stacked frames in mFrames and one to the side in mFrame. Tests drive the commands either
 * directly through IXMLElementCommands inside mHost.Call or through the host::XMLActions helpers.
 * They then read the result back through IIDXMLElement, IXMLUtils and the frames' reference data.
 * Most tests record the undo count or the Structure() text first, so a refusal can be shown to
 * leave both unchanged and a success can be shown to reverse cleanly on undo. Table-driven tests
 * undo each successful row, so every row starts from the same structure.
 */
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/IDocument.h"
#include "host/document/xml/IXMLElementCommands.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/IXMLUtils.h"
#include "host/testkit/BroadcastRecorder.h"
#include "tests/host/document/xml/XMLTestSupport.h"

#include <sstream>

// The element model through the element commands: creating, retagging, attributes, removing,
// their refusals, undo and broadcasts.
class XMLElementCommandTest : public XMLTest {
protected:
    // Each of the three frames is shifted by 100.0 * i, so they start at 0, 100 and 200 and do not
    // overlap; Finish is called only once all four frames are added.
    XMLElementCommandTest()
    {
        for (int i = 0; i < 3; ++i) {
            mFrames[i] = mLayout.AddGraphicFrame(PMRect(10, 100.0 * i, 60, 100.0 * i + 50));
        }
        mFrame = mLayout.AddGraphicFrame(PMRect(100, 10, 200, 60));
        mLayout.Finish();
    }
    // Returns the tag as UTF-8, or "(none)" when the reference instantiates no element, so a
    // failed comparison prints readably instead of dereferencing null.
    static std::string Tag(const XMLReference& element)
    {
        InterfacePtr<IIDXMLElement> target = Element(element);
        return target ? StringUtils::ConvertWideStringToUTF8(target->GetTagString()) : "(none)";
    }
    using XMLTest::Tag;
    // Looks the reference up through IXMLUtils rather than on the item itself. The fallback is not
    // the nil reference, so an item with no reference data cannot pass a comparison with
    // XMLReference().
    static XMLReference ReferenceOf(const UIDRef& item)
    {
        InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
        InterfacePtr<IXMLReferenceData> data(utils->QueryXMLReferenceData(item));
        return data ? data->GetReference() : XMLReference(nullptr, UID(0xDEAD));
    }
    // Tests compare this count before and after a command to see whether it added an undo step.
    int32 UndoCount() const { return db()->GetUndoHistory().GetUndoCount(); }
    // The element commands' create, with the arguments as given.
    ErrorCode Create(const UIDRef& content, const XMLReference& parent, int32 index,
                     XMLReference& created)
    {
        InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
        // Always tags as "new" and passes kTrue, the flag that the broadcast test shows asks the
        // command to announce its change. The ErrorCode comes back through mHost.Call, and the new
        // reference through the out-pointer.
        return mHost.Call([&] {
            return commands->CreateElement(WideString("new"), content.GetUID(), parent, index,
                                           kTrue, &created);
        });
    }
    // Joins the tags of the direct children in index order with single spaces, e.g. "a new b". A
    // parent that does not instantiate gives "", because the loop condition checks element before
    // it reads the count.
    static std::string ChildTags(const XMLReference& parent)
    {
        std::string tags;
        InterfacePtr<IIDXMLElement> element = Element(parent);
        for (int32 i = 0; element && i < element->GetChildCount(); ++i) {
            tags += (i > 0 ? " " : "") + Tag(element->GetNthChild(i));
        }
        return tags;
    }

    // Tagged by individual tests as needed; mFrame is the content that most create calls use.
    UIDRef mFrames[3];
    UIDRef mFrame;
};

TEST_F(XMLElementCommandTest, AnElementCreatedAtTheChildCountIsTheLastChildAndItsFrameNamesIt)
{
    for (const UIDRef& frame : mFrames) {
        Tag(frame, "vl-field-name");
    }
    // All three mFrames are tagged first, so the root has three children and index 3 equals the
    // child count.
    const int32 undoSteps = UndoCount();
    InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
    XMLReference created;
    ASSERT_EQ(mHost.Call([&] {
        return commands->CreateElement(WideString("vl-field-price"), mFrame.GetUID(), Root(), 3,
                                       kTrue, &created);
    }),
              kSuccess);
    // A successful create adds exactly one undo step.
    EXPECT_EQ(UndoCount(), undoSteps + 1);

    InterfacePtr<IIDXMLElement> root = Element(Root());
    ASSERT_EQ(root->GetChildCount(), 4);
    EXPECT_EQ(root->GetNthChild(3), created);
    EXPECT_EQ(root->FindChild(created), 3);
    InterfacePtr<IIDXMLElement> element = Element(created);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->GetXMLReference(), created);
    EXPECT_EQ(element->GetParent(), Root());
    // Content that is a page item puts the element outside any story, as the next two checks
    // confirm.
    EXPECT_EQ(element->GetContentKind(), IIDXMLElement::ContentKind::kPageItem);
    EXPECT_EQ(element->GetContentItem(), mFrame.GetUID());
    EXPECT_FALSE(element->IsInStory());
    EXPECT_EQ(element->GetStory(), kInvalidUID);
    EXPECT_EQ(element->GetChildCount(), 0);
    // Asking for a child past the end gives the nil reference rather than failing.
    EXPECT_EQ(element->GetNthChild(0), XMLReference());
    // The frame's XML reference data holds it; the utilities map its content item back.
    EXPECT_EQ(ReferenceOf(mFrame), created);
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    // The content item here is the frame's own UID (checked above), so mapping it back gives
    // mFrame again.
    EXPECT_EQ(utils->GetContentPageItem(UIDRef(db(), element->GetContentItem())), mFrame.GetUID());
    EXPECT_EQ(utils->GetElementPageItem(created), mFrame);

    // Undo takes the element and the frame's link away together; redo brings both back.
    ASSERT_TRUE(mHost.Undo(db()));
    // The reference is kept across undo, and it instantiates nothing until redo brings the element
    // back under the same UID.
    EXPECT_FALSE(Element(created));
    EXPECT_EQ(ReferenceOf(mFrame), XMLReference());
    EXPECT_EQ(Element(Root())->GetChildCount(), 3);
    ASSERT_TRUE(mHost.Redo(db()));
    EXPECT_EQ(Element(Root())->GetNthChild(3), created);
    EXPECT_EQ(ReferenceOf(mFrame), created);
}

TEST_F(XMLElementCommandTest, TheIndexPlacesTheNewChild)
{
    // The root starts as "a b"; every row creates with mFrame as content and the root as parent.
    Tag(mFrames[0], "a");
    Tag(mFrames[1], "b");
    struct Row {
        const char* name;
        int32 index;
        ErrorCode result;
        const char* order;  // tags of the root's children afterwards
    };
    const Row rows[] = {
        {"negative means 0", -5, kSuccess, "new a b"},
        {"0", 0, kSuccess, "new a b"},
        {"between", 1, kSuccess, "a new b"},
        {"the child count appends", 2, kSuccess, "a b new"},
        {"above the child count is refused", 3, kFailure, "a b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        XMLReference created;
        // The -5 row shows a negative index is treated as 0, and the index-3 row shows that one
        // past the child count of 2 is refused.
        EXPECT_EQ(Create(mFrame, Root(), row.index, created), row.result);
        // created receives a valid UID only when the command succeeds.
        EXPECT_EQ(created.GetUID().IsValid(), row.result == kSuccess);
        EXPECT_EQ(ChildTags(Root()), row.order);
        // Undoing frees mFrame again; otherwise the next row's create would be refused because the
        // item already has an element.
        if (row.result == kSuccess) {
            ASSERT_TRUE(mHost.Undo(db()));
        }
    }
}

TEST_F(XMLElementCommandTest, TagsAndAttributeNamesMustBeXMLNames)
{
    const XMLReference element = Tag(mFrame, "vl-field-code");
    const int32 undoSteps = UndoCount();
    struct Row {
        const char* name;
        const char* tag;
        bool accepted;
    };
    const Row rows[] = {
        {"a field tag", "vl-field-price", true},
        {"Story", "Story", true},
        {"Table", "Table", true},
        {"Cell", "Cell", true},
        {"non-ASCII letters", "Preis-f\u00fcr-St\u00fcck", true},
        {"ideographs", "\u4fa1\u683c", true},
        {"underscore, colon, dot, digit", "_a:b.c9", true},
        {"empty", "", false},
        {"a blank", "vl-field price", false},
        {"a slash", "vl/field", false},
        {"a bracket", "vl-field-price (jpy)", false},
        {"a leading digit", "9lives", false},
        {"a leading hyphen", "-field", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // On refusal the tag must stay the one set before the loop.
        const std::string expected = row.accepted ? row.tag : "vl-field-code";
        const ErrorCode wanted = row.accepted ? kSuccess : kFailure;
        // Each row tries the same name three ways: as the element's new tag, as an attribute name,
        // and as the tag of a new child of the root.
        EXPECT_EQ(host::XMLActions::Retag(mHost, element, row.tag), wanted);
        EXPECT_EQ(Tag(element), expected);
        EXPECT_EQ(host::XMLActions::SetAttribute(mHost, element, row.tag, "v"), wanted);
        XMLReference created;
        EXPECT_EQ(host::XMLActions::AddElement(mHost, Root(), row.tag, created), wanted);
        // An accepted name added three undo steps, one per command, and all three are undone; a
        // refused name added none.
        if (row.accepted) {
            for (int i = 0; i < 3; ++i) {
                ASSERT_TRUE(mHost.Undo(db()));
            }
        }
        // A refusal leaves no step and nothing changed.
        EXPECT_EQ(UndoCount(), undoSteps);
        EXPECT_EQ(Tag(element), "vl-field-code");
        EXPECT_EQ(Element(element)->GetAttributeCount(), 0);
        // The root keeps only the single child tagged before the loop.
        EXPECT_EQ(Element(Root())->GetChildCount(), 1);
    }
}

TEST_F(XMLElementCommandTest, AttributesKeepTheirOrderAndAreReadByName)
{
    const XMLReference element = Tag(mFrame, "vl-field-price");
    ASSERT_EQ(host::XMLActions::SetAttribute(mHost, element, "code", "P-1"), kSuccess);
    ASSERT_EQ(host::XMLActions::SetAttribute(mHost, element, "name", "Preis"), kSuccess);
    ASSERT_EQ(host::XMLActions::SetAttribute(mHost, element, "data-path", "//a/b"), kSuccess);
    // Setting an existing attribute keeps its place.
    ASSERT_EQ(host::XMLActions::SetAttribute(mHost, element, "code", "P-2"), kSuccess);
    // An empty value still counts as set: HasAttribute is true while the value reads as empty, the
    // same string that a missing name such as record-key returns.
    ASSERT_EQ(host::XMLActions::SetAttribute(mHost, element, "name", ""), kSuccess);
    InterfacePtr<IIDXMLElement> target = Element(element);
    EXPECT_EQ(target->GetAttributeValue(WideString("code")), WideString("P-2"));
    EXPECT_TRUE(target->HasAttribute(WideString("name")));
    EXPECT_EQ(target->GetAttributeValue(WideString("name")), WideString());
    EXPECT_FALSE(target->HasAttribute(WideString("record-key")));
    EXPECT_EQ(target->GetAttributeValue(WideString("record-key")), WideString());
    EXPECT_EQ(target->GetAttributeNameAt(2), WideString("data-path"));
    // Index 3 is one past the three attributes and gives an empty name rather than failing.
    EXPECT_EQ(target->GetAttributeNameAt(3), WideString());
    // Attributes print in the order they were first set, so code stays first although it was set
    // again last but one.
    EXPECT_EQ(Structure(), "Root\n"
                           "  vl-field-price code=\"P-2\" name=\"\" data-path=\"//a/b\" -> " +
                               Name(mFrame) + "\n");
    // Each change is one step.
    ASSERT_TRUE(mHost.Undo(db()));
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Structure(), "Root\n"
                           "  vl-field-price code=\"P-1\" name=\"Preis\" data-path=\"//a/b\" -> " +
                               Name(mFrame) + "\n");
}

TEST_F(XMLElementCommandTest, RemovingKeepsTheContentAndMovesTheChildrenUpInItsPlace)
{
    // Before removal the root holds first, middle and last, and middle holds inner-a and inner-b.
    const XMLReference first = Tag(mFrames[0], "first");
    const XMLReference middle = Tag(mFrame, "middle");
    const XMLReference last = Tag(mFrames[1], "last");
    Tag(mFrames[2], "inner-a", middle);
    AddElement(middle, "inner-b");
    const std::string before = Structure();
    const int32 undoSteps = UndoCount();

    ASSERT_EQ(host::XMLActions::Untag(mHost, middle), kSuccess);
    EXPECT_EQ(UndoCount(), undoSteps + 1);
    EXPECT_FALSE(Element(middle));
    EXPECT_TRUE(mFrame.ExistsInDB());
    // The frame survives the untag, but its reference data no longer names an element.
    EXPECT_EQ(ReferenceOf(mFrame), XMLReference());
    EXPECT_EQ(Structure(), "Root\n"
                           "  first -> " +
                               Name(mFrames[0]) +
                               "\n"
                               "  inner-a -> " +
                               Name(mFrames[2]) +
                               "\n"
                               "  inner-b\n"
                               "  last -> " +
                               Name(mFrames[1]) + "\n");
    // last was at index 2 before; middle's two children take middle's place, which pushes last to
    // 3.
    EXPECT_EQ(Element(Root())->FindChild(last), 3);
    // The moved-up children are reparented to the root, not just listed under it.
    EXPECT_EQ(Element(Element(Root())->GetNthChild(1))->GetParent(), Root());

    // Undo restores the element, its children, and the frame's link.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_EQ(Structure(), before);
    EXPECT_EQ(ReferenceOf(mFrame), middle);
    EXPECT_EQ(Element(first)->GetParent(), Root());
}

TEST_F(XMLElementCommandTest, RemovalFlagsAndRefusals)
{
    // The structure is Root > group > section > item (mFrame), with sibling as the root's second
    // child.
    const XMLReference group = AddElement(Root(), "group");
    const XMLReference section = AddElement(group, "section");
    const XMLReference item = Tag(mFrame, "item", section);
    Tag(mFrames[0], "sibling");
    const std::string before = Structure();
    InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
    struct Row {
        const char* name;
        XMLReference element;
        bool16 keepContent;
        bool16 removeChildren;
        bool16 removeEmptiedParent;
        ErrorCode result;
        std::string after;
    };
    // In row 2, removing item empties section and then group, so both go and only the root and
    // sibling remain. In row 3, removing section moves item up into group, which is then not empty
    // and stays.
    const Row rows[] = {
        {"the subtree goes, its content stays", group, kTrue, kTrue, kFalse, kSuccess,
         "Root\n  sibling -> " + Name(mFrames[0]) + "\n"},
        {"emptied parents go up to the root", item, kTrue, kFalse, kTrue, kSuccess,
         "Root\n  sibling -> " + Name(mFrames[0]) + "\n"},
        {"only emptied parents go", section, kTrue, kFalse, kTrue, kSuccess,
         "Root\n  group\n    item -> " + Name(mFrame) + "\n  sibling -> " + Name(mFrames[0]) +
             "\n"},
        {"content is not deleted here", item, kFalse, kFalse, kFalse, kFailure, before},
        {"the root stays", Root(), kTrue, kFalse, kFalse, kFailure, before},
        {"nil", XMLReference(), kTrue, kFalse, kFalse, kFailure, before},
        {"a page item", XMLReference(mFrame), kTrue, kFalse, kFalse, kFailure, before},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(mHost.Call([&] {
            return commands->RemoveElement(row.element, row.keepContent, row.removeChildren,
                                           row.removeEmptiedParent, kTrue);
        }),
                  row.result);
        EXPECT_EQ(Structure(), row.after);
        if (row.result == kSuccess) {
            // After a success, mFrame must still name item if item survived, and nothing if it did
            // not.
            EXPECT_EQ(ReferenceOf(mFrame), Element(item) ? item : XMLReference());
            ASSERT_TRUE(mHost.Undo(db()));
        }
        // Each row, success or refusal, must end at the starting structure with mFrame still
        // linked to item, so the next row tests the same tree.
        EXPECT_EQ(Structure(), before);
        EXPECT_EQ(ReferenceOf(mFrame), item);
    }
}

TEST_F(XMLElementCommandTest, CreationRefusesWhatCannotBeContentOrParent)
{
    const XMLReference tagged = Tag(mFrames[0], "tagged");
    const std::string before = Structure();
    const int32 undoSteps = UndoCount();
    struct Row {
        const char* name;
        UIDRef content;
        XMLReference parent;
    };
    const Row rows[] = {
        {"an item that already has an element", mFrames[0], Root()},
        {"a spread is no content", mLayout.GetSpread(0), Root()},
        {"an element is no content", tagged.GetUIDRef(), Root()},
        {"a UID never handed out", UIDRef(db(), UID(10000)), Root()},
        {"no parent", mFrame, XMLReference()},
        {"a parent that is no element", mFrame, XMLReference(mFrames[1])},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // created starts as a non-nil reference, so the next check proves that a refused create
        // writes the nil reference instead of leaving the variable untouched.
        XMLReference created(db(), UID(1));
        EXPECT_EQ(Create(row.content, row.parent, 0, created), kFailure);
        EXPECT_EQ(created, XMLReference());
        EXPECT_EQ(Structure(), before);
        EXPECT_EQ(UndoCount(), undoSteps);
    }
    // Once its element is removed, an item can be tagged again.
    ASSERT_EQ(host::XMLActions::Untag(mHost, tagged), kSuccess);
    // The first row's refusal comes only from the existing element; after Untag the same frame can
    // be tagged again.
    EXPECT_TRUE(Tag(mFrames[0], "again").GetUID().IsValid());
}

TEST_F(XMLElementCommandTest, CommandsAnnounceTheirChangeWhenAskedTo)
{
    // Two recorders on the document's subject: one for the command protocol, one for document
    // change broadcasts.
    InterfacePtr<ISubject> subject(mLayout.GetDocument(), UseDefaultIID());
    host::BroadcastRecorder commandProtocol(subject, IID_IDOCUMENTCOMMANDPROTOCOL);
    host::BroadcastRecorder changes(subject, IID_IDOCUMENT);
    InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
    XMLReference created;
    // Created with kFalse, so this create does not announce its change; Retag through XMLActions
    // does, and the remove below again passes kFalse.
    ASSERT_EQ(mHost.Call([&] {
        return commands->CreateElement(WideString("a"), mFrame.GetUID(), Root(), 0, kFalse,
                                       &created);
    }),
              kSuccess);
    ASSERT_EQ(host::XMLActions::Retag(mHost, created, "b"), kSuccess);
    ASSERT_EQ(
        mHost.Call([&] { return commands->RemoveElement(created, kTrue, kFalse, kFalse, kFalse); }),
        kSuccess);
    // Every command is announced on the command protocol before and after; only those asked
    // to notify announce their change.
    std::ostringstream expected;
    // Each of the three commands gives two identical entries on the command protocol, one before
    // and one after it runs.
    for (ClassID command : {kCreateElementCmdBoss, kSetElementTagCmdBoss, kRemoveElementCmdBoss}) {
        expected << command << " on " << IID_IDOCUMENTCOMMANDPROTOCOL << " by " << command << "; "
                 << command << " on " << IID_IDOCUMENTCOMMANDPROTOCOL << " by " << command << "; ";
    }
    EXPECT_EQ(commandProtocol.Describe(), expected.str());
    std::ostringstream change;
    // Only the retag appears among the document changes, because it is the only command that
    // notified.
    change << kSetElementTagCmdBoss << " on " << IID_IDOCUMENT << " by " << kSetElementTagCmdBoss
           << "; ";
    EXPECT_EQ(changes.Describe(), change.str());
}

TEST_F(XMLElementCommandTest, EveryObjectOfTheDocumentAnswersThePresenceInterface)
{
    const XMLReference element = Tag(mFrame, "a");
    AddElement(element, "b");
    // Each UID the database reports, including those of the new elements, answers IID_IPMPERSIST.
    for (UID uid : db()->GetUIDs()) {
        SCOPED_TRACE(uid);
        EXPECT_TRUE(InterfacePtr<IPMUnknown>(db(), uid, IID_IPMPERSIST));
    }
    EXPECT_TRUE(InterfacePtr<IPMUnknown>(element.GetUIDRef(), IID_IPMPERSIST));
    InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
    // What has no element answers none.
    EXPECT_EQ(utils->GetRootElement(mHost.GetWorkspaceDataBase()), XMLReference());
    EXPECT_EQ(utils->GetRootElement(nullptr), XMLReference());
    EXPECT_FALSE(
        InterfacePtr<IXMLReferenceData>(utils->QueryXMLReferenceData(mLayout.GetSpread(0))));
    EXPECT_EQ(utils->GetContentPageItem(mLayout.GetSpread(0)), kInvalidUID);
    EXPECT_EQ(utils->GetElementPageItem(Root()), UIDRef::gNull);
}
