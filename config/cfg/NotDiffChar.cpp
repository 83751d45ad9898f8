#include "config/cfg/NotDiffChar.h"

#include "dataengine/util/StringUtils.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace cfg {

std::u16string INotDiffChar::getValue1Text() const
{
    // Example: a value resolving to "ab" answers 2, the buffer gets 3 units, the copy fills two
    // and leaves the zero, and resize drops the zero.
    const std::int32_t length = getValue1(nullptr, 0);
    std::u16string buffer(static_cast<std::size_t>(length) + 1, u'\0');
    (void)getValue1(buffer.data(), length + 1);
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
}

std::u16string INotDiffChar::getValue2Text() const
{
    const std::int32_t length = getValue2(nullptr, 0);
    std::u16string buffer(static_cast<std::size_t>(length) + 1, u'\0');
    (void)getValue2(buffer.data(), length + 1);
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
}

NotDiffChar::NotDiffChar(const std::string& tagName) : DataObject(tagName) {}

void NotDiffChar::clear()
{
    mKey.clear();
    mValue1.clear();
    mValue2.clear();
    mTarget.clear();
}

bool NotDiffChar::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "key") {
        mKey = value;
    } else if (name == "value1") {
        mValue1 = value;
    } else if (name == "value2") {
        mValue2 = value;
    } else if (name == "target") {
        mTarget = value;
    } else {
        return false;
    }
    return true;
}

std::int32_t NotDiffChar::onAddChild(std::unique_ptr<XF::DataObject>& /*child*/)
{
    return XF::kChildRefused;
}

std::int32_t NotDiffChar::getValue1(char16_t* buffer, std::int32_t capacity) const
{
    return copyToBuffer(resolveValue(mValue1), buffer, capacity);
}

std::int32_t NotDiffChar::getValue2(char16_t* buffer, std::int32_t capacity) const
{
    return copyToBuffer(resolveValue(mValue2), buffer, capacity);
}

std::vector<std::string> NotDiffChar::getTargets() const
{
    return SplitCsvLine(mTarget);
}

static bool isSurrogateLead(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

std::int32_t NotDiffChar::copyToBuffer(const std::u16string& text, char16_t* buffer,
                                       std::int32_t capacity)
{
    // The length is clamped to the int32 range so it fits the answer type.
    const std::size_t cap =
        std::min<std::size_t>(text.size(), std::numeric_limits<std::int32_t>::max());
    const auto length = static_cast<std::int32_t>(cap);
    if (buffer == nullptr || capacity <= 0) {
        return length;
    }
    // The whole capacity is zeroed first, so every unit after the copied text is a terminator.
    std::fill(buffer, buffer + capacity, u'\0');
    std::int32_t count = std::min(length, capacity - 1);
    // Example: "a" followed by the pair D83D DE00 (three units) with capacity 3 gives count 2;
    // unit 1 is a lead, so only "a" is copied and 3 is still answered.
    if (count > 0 && count < length && isSurrogateLead(text[static_cast<std::size_t>(count - 1)])) {
        --count;  // a lead surrogate without its trail unit would be a broken character
    }
    std::copy(text.begin(), text.begin() + count, buffer);
    return length;
}

// Appends the code point as UTF-16.
static void appendUTF16(char32_t codePoint, std::u16string& out)
{
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    // Example: U+1F600 less 0x10000 is 0xF600, giving the lead 0xD800 + 0x3D = 0xD83D and the
    // trail 0xDC00 + 0x200 = 0xDE00.
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

// UTF-8 to UTF-16; each byte that does not start a well-formed sequence becomes U+FFFD.
static std::u16string decodeUTF8(const std::string& utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t extra = 0;
        char32_t codePoint = 0;
        char32_t lowest = 0;
        // C0 and C1 are left out because they can only start overlong two-byte forms, and leads
        // above F4 would pass U+10FFFF.
        if (lead < 0x80) {
            codePoint = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            codePoint = lead & 0x1F;
            lowest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            codePoint = lead & 0x0F;
            lowest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            codePoint = lead & 0x07;
            lowest = 0x10000;
        } else {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        std::size_t taken = 1;
        // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        while (taken <= extra && i + taken < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + taken]) & 0xC0) == 0x80) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
            ++taken;
        }
        const bool complete = taken == extra + 1;
        // lowest rejects overlong forms: E0 80 80 builds 0, below 0x800, so it becomes one U+FFFD
        // and all three bytes are skipped.
        const bool scalar = codePoint >= lowest && codePoint <= 0x10FFFF &&
                            (codePoint < 0xD800 || codePoint > 0xDFFF);
        // A sequence cut short by a non-continuation byte or by the end skips the lead and the
        // continuation bytes read, so the stopping byte is decoded afresh.
        if (!complete || !scalar) {
            out.push_back(u'\uFFFD');
            i += taken;
            continue;
        }
        appendUTF16(codePoint, out);
        i += taken;
    }
    return out;
}

// The code unit of the (at most four) units after "\u", read as strtol reads base 16: leading
// white space, a sign and "0x" are taken, reading stops at the first other character, and no
// digit gives 0.
static char16_t readEscapedUnit(const std::u16string& digits)
{
    std::string narrow;
    for (const char16_t unit : digits) {
        // A unit outside ASCII is never a digit, a sign or white space: it stops the reading.
        narrow.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    }
    // Example: "00e9" reads 0xE9; "-1" reads -1, whose low 16 bits are 0xFFFF.
    const long number = std::strtol(narrow.c_str(), nullptr, 16);
    return static_cast<char16_t>(static_cast<unsigned long>(number) & 0xFFFFu);
}

std::u16string NotDiffChar::resolveValue(const std::string& utf8)
{
    std::u16string text = decodeUTF8(utf8);
    static const std::u16string kEscape = u"\\u";
    std::size_t position = text.find(kEscape);
    while (position != std::u16string::npos) {
        const char16_t unit = readEscapedUnit(text.substr(position + 2, 4));
        text.erase(position, 6);
        if (unit != 0) {
            text.insert(position, 1, unit);
        }
        // Each pass removes more units than it inserts, so the text shrinks and the loop ends.
        position = text.find(kEscape);
    }
    return text;
}

}  // namespace cfg
