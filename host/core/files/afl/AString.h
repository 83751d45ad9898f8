#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace adobe::afl {

// A text value of the platform's path utilities, held as UTF-8. A value type; it carries the
// text between CorePathUtils and MacFileUtils and back into std::string.
class AString {
public:
    AString() = default;
    explicit AString(std::string_view utf8) : mText(utf8) {}

    const std::string& GetUTF8() const { return mText; }
    bool IsEmpty() const { return mText.empty(); }

    friend bool operator==(const AString& a, const AString& b) { return a.mText == b.mText; }
    friend bool operator!=(const AString& a, const AString& b) { return a.mText != b.mText; }

private:
    std::string mText;
};

std::ostream& operator<<(std::ostream& out, const AString& text);

}  // namespace adobe::afl
