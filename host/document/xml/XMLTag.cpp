#include "host/document/xml/XMLTag.h"

#include "host/core/streams/IPMStream.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// The texts of the last few distinct tags made or read, shared with the next equal ones. The
// texts are held here too, so a few stay alive after their last element goes.
std::shared_ptr<const WideString> ShareText(const WideString& text)
{
    static std::array<std::shared_ptr<const WideString>, 8> recent;
    static std::size_t next = 0;
    const auto same = std::find_if(recent.begin(), recent.end(),
                                   [&text](const auto& kept) { return kept && *kept == text; });
    if (same != recent.end()) {
        return *same;
    }
    auto made = std::make_shared<const WideString>(text);
    recent[next] = made;
    next = (next + 1) % recent.size();
    return made;
}

}  // namespace

XMLTag::XMLTag(const WideString& text) : mText(text.IsEmpty() ? nullptr : ShareText(text)) {}

const WideString& XMLTag::GetText() const
{
    static const WideString kNone;
    return mText ? *mText : kNone;
}

void XMLTag::ReadWrite(IPMStream& stream)
{
    WideString text = GetText();
    text.ReadWrite(stream);
    if (stream.IsReading()) {
        *this = XMLTag(text);
    }
}
