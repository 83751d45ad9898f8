#include "host/core/strings/StringUtils.h"

#include <cstdint>

void StringUtils::AppendUTF8(std::u32string_view codePoints, std::string& result)
{
    result.reserve(result.size() + codePoints.size());
    for (char32_t codePoint : codePoints) {
        if (!IsUnicodeScalarValue(codePoint)) {
            codePoint = kReplacementCharacter;
        }
        if (codePoint < 0x80) {
            result.push_back(static_cast<char>(codePoint));
        } else if (codePoint < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
            result.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else if (codePoint < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
            result.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
            result.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        }
    }
}

// Decodes one character starting at `position` (which holds a byte of 0x80 or above) and
// answers the position after it; `isValid` tells whether the bytes formed a character. A lead
// byte that can start no character, or a sequence that breaks off, yields U+FFFD and resumes at
// the byte that broke it, so each maximal ill-formed part gives exactly one U+FFFD (the practice
// Unicode recommends).
static std::size_t decodeMultiByte(std::string_view utf8, std::size_t position, char32_t& codePoint,
                                   bool& isValid)
{
    isValid = false;
    const auto lead = static_cast<std::uint8_t>(utf8[position]);
    int continuationCount = 0;
    std::uint8_t lower = 0x80;
    std::uint8_t upper = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuationCount = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuationCount = 2;
        codePoint = lead & 0x0F;
        lower = lead == 0xE0 ? 0xA0 : 0x80;  // below is an overlong form
        upper = lead == 0xED ? 0x9F : 0xBF;  // above are the surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuationCount = 3;
        codePoint = lead & 0x07;
        lower = lead == 0xF0 ? 0x90 : 0x80;  // below is an overlong form
        upper = lead == 0xF4 ? 0x8F : 0xBF;  // above lies beyond U+10FFFF
    } else {
        codePoint = kReplacementCharacter;
        return position + 1;
    }
    std::size_t next = position + 1;
    for (int i = 0; i < continuationCount; ++i) {
        if (next >= utf8.size()) {
            codePoint = kReplacementCharacter;
            return next;
        }
        const auto byte = static_cast<std::uint8_t>(utf8[next]);
        if (byte < lower || byte > upper) {
            codePoint = kReplacementCharacter;
            return next;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
        lower = 0x80;
        upper = 0xBF;
        ++next;
    }
    isValid = true;
    return next;
}

void StringUtils::AppendCodePoints(std::string_view utf8, std::u32string& result)
{
    result.reserve(result.size() + utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        const auto byte = static_cast<std::uint8_t>(utf8[position]);
        if (byte < 0x80) {
            result.push_back(byte);
            ++position;
            continue;
        }
        char32_t codePoint = 0;
        bool isValid = false;
        position = decodeMultiByte(utf8, position, codePoint, isValid);
        result.push_back(codePoint);
    }
}

bool StringUtils::IsValidUTF8(std::string_view bytes)
{
    std::size_t position = 0;
    while (position < bytes.size()) {
        if (static_cast<std::uint8_t>(bytes[position]) < 0x80) {
            ++position;
            continue;
        }
        char32_t codePoint = 0;
        bool isValid = false;
        position = decodeMultiByte(bytes, position, codePoint, isValid);
        if (!isValid) {
            return false;
        }
    }
    return true;
}

std::string StringUtils::MakeValidUTF8(std::string_view bytes)
{
    if (IsValidUTF8(bytes)) {
        return std::string(bytes);
    }
    std::u32string codePoints;
    AppendCodePoints(bytes, codePoints);
    std::string result;
    AppendUTF8(codePoints, result);
    return result;
}

UTF32TextChar StringUtils::ToLowerCase(UTF32TextChar c)
{
    const bool isEven = c % 2 == 0;
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 32;
    }
    if (c == 0x130) {  // capital I with dot above: its simple lower case is plain i
        return U'i';
    }
    if (c >= 0x100 && c <= 0x17E) {
        if (c == 0x178) {
            return 0xFF;
        }
        const bool pairsFromEven = c < 0x138 || (c >= 0x14A && c <= 0x177);
        const bool pairsFromOdd = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if ((pairsFromEven && isEven && c != 0x130) || (pairsFromOdd && !isEven)) {
            return c + 1;
        }
        return c;
    }
    if (c == 0x386) {
        return 0x3AC;
    }
    if (c >= 0x388 && c <= 0x38A) {
        return c + 37;
    }
    if (c == 0x38C) {
        return 0x3CC;
    }
    if (c == 0x38E || c == 0x38F) {
        return c + 63;
    }
    if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) {
        return c + 32;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 80;
    }
    if (c >= 0x410 && c <= 0x42F) {
        return c + 32;
    }
    if (c >= 0xFF21 && c <= 0xFF3A) {  // full-width A to Z
        return c + 32;
    }
    return c;
}

std::string StringUtils::ToLowerCaseUTF8(std::string_view utf8)
{
    if (!IsValidUTF8(utf8)) {
        // Bytes that are no UTF-8 are kept as they are; only ASCII letters can be told apart.
        std::string result(utf8);
        for (char& byte : result) {
            if (byte >= 'A' && byte <= 'Z') {
                byte = static_cast<char>(byte + 32);
            }
        }
        return result;
    }
    std::u32string codePoints;
    AppendCodePoints(utf8, codePoints);
    for (char32_t& codePoint : codePoints) {
        codePoint = ToLowerCase(codePoint);
    }
    std::string result;
    AppendUTF8(codePoints, result);
    return result;
}
