#include "dataengine/util/MessageQuote.h"

// The number of UTF-8 characters in `text` (bytes that do not continue a sequence).
static std::size_t countCharacters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) {
            ++count;
        }
    }
    return count;
}

// The byte length of the first `characters` characters of `text`.
static std::size_t prefixBytes(std::string_view text, std::size_t characters)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) {
            if (seen == characters) {
                return i;
            }
            ++seen;
        }
    }
    return text.size();
}

// Whether `text` has more than kMessageQuoteLimit characters; looks at no more bytes than a
// text of that many four-byte characters could take.
static bool isTooLong(std::string_view text)
{
    return text.size() > kMessageQuoteLimit &&
           countCharacters(text.substr(0, 4 * kMessageQuoteLimit + 4)) > kMessageQuoteLimit;
}

static std::string cutWithLength(std::string_view text)
{
    std::string cut = "\"";
    cut.append(text.substr(0, prefixBytes(text, kMessageQuoteLimit)));
    cut += "\xE2\x80\xA6\" (";
    cut += std::to_string(countCharacters(text));
    cut += " characters)";
    return cut;
}

std::string QuoteForMessage(std::string_view text)
{
    if (isTooLong(text)) {
        return cutWithLength(text);
    }
    std::string quoted = "\"";
    quoted.append(text);
    quoted += '"';
    return quoted;
}

std::string NameForMessage(std::string_view text)
{
    return isTooLong(text) ? cutWithLength(text) : std::string(text);
}
