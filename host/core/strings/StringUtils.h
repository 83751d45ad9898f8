#pragma once

#include "host/core/base/Types.h"
#include "host/core/strings/UTF32TextChar.h"

#include <string>
#include <string_view>

class IGraphicsPort;
class PMPoint;
class PMString;
class WideString;
struct InterfaceFontInfo;
struct RGBColor;

// Conversions between the host's string forms: UTF-8 bytes, UTF-16 code units, code points
// (WideString) and the host's platform encoding. Stateless; every function replaces its result.
//
// Decoding never fails: each maximal ill-formed part of the input (a stray continuation byte, a
// truncated sequence, an overlong form, a surrogate, a value above U+10FFFF) becomes one U+FFFD,
// and decoding goes on with the next byte. Encoding turns a code point that is no Unicode scalar
// value (a surrogate or above U+10FFFF) into U+FFFD.
//
// The platform encoding is the active host's setting (UTF-8 without a running host, or when the
// setting names an encoding that iconv does not know); see host::StringEnvironment.
class StringUtils {
public:
    StringUtils() = delete;

    static void ConvertWideStringToUTF8(const WideString& text, std::string& result);
    static std::string ConvertWideStringToUTF8(const WideString& text);

    // Decodes the UTF-8 bytes [begin, end).
    static void ConvertUTF8RangeToWideString(const char* begin, const char* end,
                                             WideString& result);
    static WideString ConvertUTF8ToWideString(std::string_view utf8);

    // Unpaired surrogates decode to U+FFFD.
    static WideString ConvertUTF16ToWideString(std::u16string_view utf16);
    static std::u16string ConvertWideStringToUTF16(const WideString& text);

    static WideString ConvertPlatformToWideString(std::string_view platformText);
    static std::string ConvertWideStringToPlatform(const WideString& text);
    static std::string ConvertPlatformToUTF8(std::string_view platformText);

    // True when the bytes are well-formed UTF-8 (the empty text is).
    static bool IsValidUTF8(std::string_view bytes);
    // The bytes with each ill-formed part replaced by U+FFFD.
    static std::string MakeValidUTF8(std::string_view bytes);

    // The lower-case form of the letters of Latin (ASCII, Latin-1, Latin Extended-A), Greek,
    // Cyrillic and full-width Latin; every other code point comes back unchanged.
    static UTF32TextChar ToLowerCase(UTF32TextChar character);
    // Text that is not UTF-8 keeps its bytes; only its ASCII letters are lower-cased.
    static std::string ToLowerCaseUTF8(std::string_view utf8);

    // Low-level forms on plain code-point strings, for code that holds no WideString.
    static void AppendUTF8(std::u32string_view codePoints, std::string& result);
    static void AppendCodePoints(std::string_view utf8, std::u32string& result);

    // Draw a text (translated when translatable) with its baseline starting at `baseline`, in
    // `font`: in an explicit colour, anti-aliased, or in a colour of the session's interface
    // colour table. The port's colour is left as it was; a null port draws nothing. Defined
    // with the drawing (host/ui/drawing/DrawString.cpp).
    static void PMDrawStringRGB(IGraphicsPort* port, const PMString& text, const PMPoint& baseline,
                                const InterfaceFontInfo& font, const RGBColor& color);
    static void PMDrawString(IGraphicsPort* port, const PMString& text, const PMPoint& baseline,
                             const InterfaceFontInfo& font, int32 colorIndex);
};
