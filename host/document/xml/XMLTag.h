#pragma once

#include "host/core/strings/WideString.h"

#include <memory>

class IPMStream;

// The tag of an XML element. A document holds thousands of elements of a few tags (a grid of
// placed records has one element per field), so equal tags share one text: a tag made or read
// soon after an equal one shares that one's text instead of keeping its own.
class XMLTag {
public:
    XMLTag() = default;
    explicit XMLTag(const WideString& text);

    // The text; empty for a tag never set.
    const WideString& GetText() const;
    // The persistent form is the text's (WideString::ReadWrite).
    void ReadWrite(IPMStream& stream);

private:
    std::shared_ptr<const WideString> mText;
};
