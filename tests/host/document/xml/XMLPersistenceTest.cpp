/*
 * Builds a small tagged structure with nested elements, non-ASCII tags and attribute values, and a
 * test value on one element, then saves, closes and reopens the document. It checks that the
 * reopened structure prints the same text, that element UIDs survive in the new database, and that
 * the reopened structure still accepts commands.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/testkit/LayoutReadBack.h"
#include "tests/host/document/xml/XMLTestSupport.h"

using XMLPersistenceTest = XMLTest;

TEST_F(XMLPersistenceTest, SaveCloseAndReopenKeepTheStructure)
{
    const UIDRef photo = mLayout.AddGraphicFrame(PMRect(10, 10, 110, 60));
    const UIDRef caption = mLayout.AddTextFrame(PMRect(10, 70, 110, 120));
    const XMLReference product = AddElement(Root(), "product");
    const XMLReference photoElement = Tag(photo, "vl-field-photo", product);
    Tag(caption, "vl-field-caption", product);
    AddElement(Root(), "Preis-f\u00fcr-St\u00fcck");
    ASSERT_EQ(host::XMLActions::SetAttribute(mHost, product, "record-key", "F-210"), kSuccess);
    ASSERT_EQ(host::XMLActions::SetAttribute(mHost, product, "sort-index", "3"), kSuccess);
    ASSERT_EQ(host::XMLActions::SetAttribute(mHost, photoElement, "data-label", "Stuhl \u00e0"),
              kSuccess);
    // The value is set inside a command sequence, as in the layout edit tests, so it is part of
    // the saved document.
    mHost.Call([&] {
        CmdUtils::SequenceContext sequence{PMString("Set Element Value")};
        InterfacePtr<ITestElementValue>(photoElement.GetUIDRef(), UseDefaultIID())->Set(7);
    });
    const std::string before = Structure();
    EXPECT_EQ(before, "Root\n"
                      "  product record-key=\"F-210\" sort-index=\"3\"\n"
                      "    vl-field-photo data-label=\"Stuhl \u00e0\" -> " +
                          Name(photo) +
                          "\n"
                          "    vl-field-caption -> " +
                          Name(caption) +
                          "\n"
                          "  Preis-f\u00fcr-St\u00fcck\n");

    const std::string path = mHost.PathOf("structure.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(mLayout.GetDocument(), path));
    ASSERT_TRUE(mHost.CloseDocument(mLayout.GetDocument()));
    // Once the document is closed, references into it instantiate nothing.
    EXPECT_FALSE(Element(photoElement));

    IDocument* reopened = mHost.OpenDocument(path);
    ASSERT_TRUE(reopened);
    IDataBase* reopenedDB = ::GetDataBase(reopened);
    // DescribeStructure on the reopened document must give exactly the text that Structure() gave
    // before saving.
    EXPECT_EQ(host::DescribeStructure(reopened), before);
    // The references read back name elements of the reopened document.
    const XMLReference root = host::XMLActions::RootOf(reopened);
    EXPECT_EQ(root.GetDataBase(), reopenedDB);
    const XMLReference reopenedPhoto =
        host::XMLActions::ElementOf(UIDRef(reopenedDB, photo.GetUID()));
    // UIDs survive the round trip: the photo frame's element has the same UID, now in the reopened
    // database.
    EXPECT_EQ(reopenedPhoto, XMLReference(reopenedDB, photoElement.GetUID()));
    InterfacePtr<IIDXMLElement> element = Element(reopenedPhoto);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->GetParent(), XMLReference(reopenedDB, product.GetUID()));
    InterfacePtr<ITestElementValue> value(reopenedPhoto.GetUIDRef(), UseDefaultIID());
    ASSERT_TRUE(value);
    EXPECT_EQ(value->Get(), 7);
    // The reopened structure takes commands as before.
    EXPECT_EQ(host::XMLActions::Untag(mHost, XMLReference(reopenedDB, product.GetUID())), kSuccess);
    // Untagging product moves its two children up beside the non-ASCII element, leaving three
    // children under the root.
    EXPECT_EQ(Element(host::XMLActions::RootOf(reopened))->GetChildCount(), 3);
}
