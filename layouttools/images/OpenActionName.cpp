#include "layouttools/images/OpenActionName.h"

// The text cut to at most `limit` bytes without splitting a UTF-8 sequence.
static std::string CutAtCharacter(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

std::string FormatOpenActionName(const std::string& format, const std::string& name)
{
    const std::string pattern = CutAtCharacter(format, kMaxOpenActionNameBytes);
    const std::string argument = CutAtCharacter(name, kMaxOpenActionNameBytes);
    std::string result;
    bool argumentUsed = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next == '%') {
            result += '%';
            ++i;
        } else if (pattern[i] == '%' && next == 's' && !argumentUsed) {
            result += argument;
            argumentUsed = true;
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return CutAtCharacter(result, kMaxOpenActionNameBytes);
}
