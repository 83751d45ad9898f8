/*
 * Tests XMLReference as a value type: equality and ordering, round trips through a memory stream,
 * and which references instantiate an element. A reference has three parts, a database, a UID and
 * an index, and each test varies one part at a time. A second document supplies another database,
 * so tests can show that a reference keeps its database as part of its identity.
 */
#include "host/core/ids/CoreIDs.h"
#include "host/core/streams/MemoryStream.h"
#include "host/document/IDocument.h"
#include "tests/host/document/xml/XMLTestSupport.h"

#include <set>
#include <sstream>

using XMLReferenceTest = XMLTest;

TEST_F(XMLReferenceTest, EqualityTakesAllThreePartsAndTheNilReferenceIsAllZero)
{
    // A second document supplies a database that differs from db().
    IDataBase* other = ::GetDataBase(mHost.NewDocument());
    const XMLReference reference(db(), UID(5), 0);
    struct Row {
        const char* name;
        XMLReference other;
        bool equal;
    };
    const Row rows[] = {
        {"same parts", XMLReference(db(), UID(5), 0), true},
        {"from a UIDRef", XMLReference(UIDRef(db(), UID(5))), true},
        {"other UID", XMLReference(db(), UID(6), 0), false},
        {"other index", XMLReference(db(), UID(5), 1), false},
        {"other database", XMLReference(other, UID(5), 0), false},
        {"no database", XMLReference(nullptr, UID(5), 0), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(reference == row.other, row.equal);
        EXPECT_EQ(reference != row.other, !row.equal);
    }
    EXPECT_EQ(XMLReference(), kInvalidXMLReference);
    EXPECT_EQ(XMLReference(nullptr, kInvalidUID, 0), kInvalidXMLReference);
    EXPECT_EQ(kInvalidXMLReference.GetDataBase(), nullptr);
    EXPECT_EQ(kInvalidXMLReference.GetIndex(), 0);
    // GetUIDRef drops the index and keeps the database and UID.
    EXPECT_EQ(reference.GetUIDRef(), UIDRef(db(), UID(5)));

    // The order: by UID, then index; equal references are neither before nor after.
    const std::set<XMLReference> sorted = {XMLReference(db(), UID(7)),
                                           XMLReference(db(), UID(5), 1), reference,
                                           XMLReference(db(), UID(5))};
    std::ostringstream order;
    for (const XMLReference& each : sorted) {
        order << each.GetUID().Get() << "/" << each.GetIndex() << " ";
    }
    // The set holds three entries, not four, because reference equals XMLReference(db(), UID(5))
    // and so counts as a duplicate.
    EXPECT_EQ(order.str(), "5/0 5/1 7/0 ");
    EXPECT_FALSE(reference < XMLReference(db(), UID(5)));
    // Exactly one of the two comparisons is true, so references that differ only in database still
    // order one way or the other.
    EXPECT_NE(XMLReference(db(), UID(5)) < XMLReference(other, UID(5)),
              XMLReference(other, UID(5)) < XMLReference(db(), UID(5)));
}

TEST_F(XMLReferenceTest, ReadingGivesBackWhatWasWritten)
{
    IDataBase* other = ::GetDataBase(mHost.NewDocument());
    struct Row {
        const char* name;
        XMLReference written;
        IDataBase* streamDataBase;  // the database the reading stream carries
        IDataBase* given;           // the database given to ReadWrite
        XMLReference expected;
    };
    const Row rows[] = {
        {"nil", XMLReference(), db(), nullptr, XMLReference()},
        {"in the stream's database", XMLReference(db(), UID(5)), db(), nullptr,
         XMLReference(db(), UID(5))},
        {"with an index", XMLReference(db(), UID(7), 3), db(), nullptr,
         XMLReference(db(), UID(7), 3)},
        {"given database first", XMLReference(db(), UID(5)), db(), other,
         XMLReference(other, UID(5))},
        {"no database to read into", XMLReference(db(), UID(5)), nullptr, nullptr,
         XMLReference(nullptr, UID(5))},
        {"written without one", XMLReference(nullptr, UID(5)), db(), nullptr,
         XMLReference(nullptr, UID(5))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A copy is needed because ReadWrite is called on a non-const reference.
        XMLReference written = row.written;
        host::MemoryStream writer = host::MemoryStream::Writer();
        written.ReadWrite(writer);
        host::MemoryStream reader = host::MemoryStream::Reader(writer.TakeBytes());
        // With no stream database, a row can check what reading yields when it has neither a given
        // nor a stream database.
        reader.SetDataBase(row.streamDataBase ? row.streamDataBase->GetHandle() : nullptr);
        // read starts with all three parts non-default, so each row proves that reading overwrites
        // every part.
        XMLReference read(other, UID(99), 9);
        read.ReadWrite(reader, row.given);
        EXPECT_FALSE(reader.IsBad());
        // Reading must consume exactly the bytes written, with none left over.
        EXPECT_EQ(reader.Available(), 0u);
        EXPECT_EQ(read, row.expected);
    }

    // A truncated reference marks the stream bad and reads zeros.
    XMLReference written(db(), UID(5), 2);
    host::MemoryStream writer = host::MemoryStream::Writer();
    written.ReadWrite(writer);
    std::vector<uchar> bytes = writer.TakeBytes();
    // Dropping the last two bytes cuts into the written reference, so reading runs out before the
    // end.
    bytes.resize(bytes.size() - 2);
    host::MemoryStream reader = host::MemoryStream::Reader(bytes);
    XMLReference read;
    read.ReadWrite(reader, db());
    EXPECT_TRUE(reader.IsBad());
    // The index part reads as 0 rather than keeping a partial value.
    EXPECT_EQ(read.GetIndex(), 0);
}

TEST_F(XMLReferenceTest, InstantiatesLiveElementsOnly)
{
    const UIDRef frame = mLayout.AddGraphicFrame(PMRect(10, 10, 60, 60));
    const XMLReference element = Tag(frame, "photo");
    EXPECT_TRUE(Element(Root()));
    EXPECT_TRUE(Element(element));
    struct Row {
        const char* name;
        XMLReference reference;
    };
    const Row rows[] = {
        {"nil", XMLReference()},
        {"a page item", XMLReference(frame)},
        {"a UID never handed out", XMLReference(db(), UID(10000))},
        {"an index other than 0", XMLReference(db(), element.GetUID(), 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An index of 1 on element's UID is not equal to element, so only an exact match may
        // instantiate.
        const bool isElement = row.reference == element;
        EXPECT_EQ(Element(row.reference) != nullptr, isElement);
    }

    // Removed: nil; back with undo: the element again, under its UID.
    ASSERT_EQ(host::XMLActions::Untag(mHost, element), kSuccess);
    EXPECT_FALSE(Element(element));
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_TRUE(Element(element));

    // A reference kept from a closed document has no database and instantiates nothing.
    const XMLReference kept = element;
    ASSERT_TRUE(mHost.CloseDocument(mLayout.GetDocument()));
    EXPECT_EQ(kept.GetDataBase(), nullptr);
    EXPECT_FALSE(Element(kept));
    std::ostringstream printed;
    printed << kept;
    // The printed form shows the missing database as "no database", followed by the UID and then
    // the index.
    EXPECT_EQ(printed.str(),
              "XMLReference(no database, UID(" + std::to_string(kept.GetUID().Get()) + "), 0)");
}
