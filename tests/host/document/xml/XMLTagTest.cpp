/*
 * Checks that XMLTag shares one stored text among tags built from equal strings: equal tags return
 * the same object and different ones do not. It also checks that a tag streams exactly as its
 * WideString does and reads back to an equal text, including the empty text and a character
 * outside the basic plane.
 */
#include "host/document/xml/XMLTag.h"

#include "host/core/streams/MemoryStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(XMLTagTest, EqualTagsShareOneTextAndKeepItsPersistentForm)
{
    const XMLTag title(WideString("title"));
    const XMLTag again(WideString("title"));
    const XMLTag price(WideString("price"));
    EXPECT_EQ(&title.GetText(), &again.GetText());
    EXPECT_NE(&title.GetText(), &price.GetText());
    EXPECT_EQ(price.GetText(), WideString("price"));
    EXPECT_TRUE(XMLTag().GetText().IsEmpty());

    struct Row {
        const char* name;
        WideString text;
    };
    const Row rows[] = {
        {"empty", WideString()},
        {"ascii", WideString("title")},
        {"beyond the basic plane", WideString(std::u32string{U'\U0001F600', U'a'})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Written as the text writes itself, and read back as an equal tag.
        host::MemoryStream expected = host::MemoryStream::Writer();
        WideString text = row.text;
        // ReadWrite on a writer stream writes, so it needs a mutable copy of the row's text rather
        // than the const row itself.
        text.ReadWrite(expected);
        host::MemoryStream writer = host::MemoryStream::Writer();
        XMLTag(row.text).ReadWrite(writer);
        const std::vector<uchar> bytes = writer.TakeBytes();
        EXPECT_EQ(bytes, expected.TakeBytes());
        host::MemoryStream reader = host::MemoryStream::Reader(bytes);
        // Starting from another text proves the read replaced it; for the empty row, a default tag
        // would have passed without reading.
        XMLTag read(WideString("before"));
        read.ReadWrite(reader);
        EXPECT_EQ(read.GetText(), row.text);
        EXPECT_FALSE(reader.IsBad());
    }
}

}  // namespace
