/*
 * Wraps an iconv handle to convert whole texts between two encodings, either strictly or with a
 * replacement for what cannot be converted. Open creates the handle, and the constructor works out
 * once the replacement text in the target encoding and whether the source is UTF-8. Both
 * conversions share run, which resets the handle's shift state, feeds iconv through a 4096-byte
 * output buffer, and either stops with an error text or appends the replacement and steps past the
 * bad bytes. Because run keeps state in the handle and in mErrorText, a converter does one
 * conversion at a time.
 */
#include "host/core/strings/EncodingConverter.h"

#include <cassert>
#include <cerrno>
#include <cstdint>
#include <type_traits>
#include <utility>

#include <iconv.h>

static_assert(std::is_same_v<iconv_t, void*>, "the handle owner holds iconv_t as void*");

namespace host {

// iconv_open's failure value, (iconv_t)-1, which is compared against instead of null.
static const iconv_t kFailedOpen = reinterpret_cast<iconv_t>(-1);

void EncodingConverter::HandleCloser::operator()(void* handle) const
{
    iconv_close(handle);
}

// Converts a short text with a handle of its own; empty when iconv cannot.
static std::string convertOnce(const std::string& from, const std::string& to,
                               std::string_view text)
{
    // A separate handle, so the converter's own handle and its shift state are left untouched.
    const iconv_t handle = iconv_open(to.c_str(), from.c_str());
    if (handle == kFailedOpen) {
        return std::string();
    }
    // 64 bytes is room for one short replacement. A text whose conversion needs more stops with
    // E2BIG and gives the empty string.
    char buffer[64];
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(handle, &in, &inLeft, &out, &outLeft);
    iconv_close(handle);
    // Any error, including a full buffer, gives the empty string, which the constructor takes to
    // mean the target cannot hold that text.
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) {
        return std::string();
    }
    return std::string(buffer, static_cast<std::size_t>(out - buffer));
}

std::unique_ptr<EncodingConverter> EncodingConverter::Open(const std::string& fromEncoding,
                                                           const std::string& toEncoding,
                                                           std::string* errorText)
{
    const iconv_t handle = iconv_open(toEncoding.c_str(), fromEncoding.c_str());
    if (handle == kFailedOpen) {
        if (errorText != nullptr) {
            *errorText = "no conversion from the encoding \"" + fromEncoding +
                         "\" to the encoding \"" + toEncoding + "\" is known";
        }
        return nullptr;
    }
    return std::unique_ptr<EncodingConverter>(
        new EncodingConverter(Handle(handle), fromEncoding, toEncoding));
}

bool EncodingConverter::IsKnownEncoding(const std::string& name)
{
    // Opens a converter from the name to UTF-8 and drops it at once; true when iconv accepted the
    // pair.
    return Open(name, "UTF-8") != nullptr;
}

bool EncodingConverter::IsUTF8Name(std::string_view name)
{
    // Drops every '-' and '_' wherever it stands and upper-cases ASCII letters, so "utf-8",
    // "UTF_8", "Utf8" and also "U-T-F-8" all become "UTF8".
    std::string letters;
    for (char c : name) {
        if (c == '-' || c == '_') {
            continue;
        }
        letters.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
    }
    return letters == "UTF8";
}

EncodingConverter::EncodingConverter(Handle handle, std::string fromEncoding,
                                     std::string toEncoding)
    : mHandle(std::move(handle)),
      mFromEncoding(std::move(fromEncoding)),
      mToEncoding(std::move(toEncoding)),
      mFromUTF8(IsUTF8Name(mFromEncoding))
{
    // U+FFFD as UTF-8 bytes. If the target cannot hold it, "?" is tried, and if that fails too the
    // replacement stays empty and invalid input is simply dropped.
    mReplacement = convertOnce("UTF-8", mToEncoding, "\xEF\xBF\xBD");
    if (mReplacement.empty()) {
        mReplacement = convertOnce("UTF-8", mToEncoding, "?");
    }
}

EncodingConverter::~EncodingConverter() = default;

std::size_t EncodingConverter::invalidLengthAt(std::string_view input) const
{
    // Without UTF-8 input the length of a character is not known, so one byte is skipped at a
    // time.
    if (!mFromUTF8) {
        return 1;
    }
    // A well-formed UTF-8 character that the target cannot hold is skipped whole.
    const auto lead = static_cast<std::uint8_t>(input[0]);
    // The lead byte gives the length: 4 from F0 up, 3 from E0, 2 from C0, and 1 otherwise, so a
    // stray continuation byte (80 to BF) is skipped alone.
    const std::size_t length = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : (lead >= 0xC0 ? 2 : 1));
    for (std::size_t i = 1; i < length; ++i) {
        // Stops at the first missing or non-continuation byte, so a broken sequence is skipped
        // only up to that byte. For example, E2 82 41 skips 2 bytes, and 41 is converted next.
        if (i >= input.size() || (static_cast<std::uint8_t>(input[i]) & 0xC0) != 0x80) {
            return i;
        }
    }
    return length;
}

bool EncodingConverter::run(std::string_view input, std::string& output, bool replaceInvalid)
{
    // Resets the handle's shift state so that an earlier conversion, even one that stopped midway,
    // cannot affect this one.
    iconv(mHandle.get(), nullptr, nullptr, nullptr, nullptr);
    char buffer[4096];
    std::size_t position = 0;
    while (position < input.size()) {
        char* in = const_cast<char*>(input.data() + position);
        std::size_t inLeft = input.size() - position;
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(mHandle.get(), &in, &inLeft, &out, &outLeft);
        // errno is saved at once, before append can allocate and change it.
        const int failure = errno;
        output.append(buffer, static_cast<std::size_t>(out - buffer));
        // inLeft is what iconv left unconsumed, so position moves past every byte it took, also
        // when it stopped on an error.
        position = input.size() - inLeft;
        // On success, or when only the output buffer filled (E2BIG), the loop goes on with the
        // rest of the input and an emptied buffer.
        if (result != static_cast<std::size_t>(-1) || failure == E2BIG) {
            continue;
        }
        if (!replaceInvalid) {
            const std::string where = " at byte offset " + std::to_string(position);
            // EINVAL means the input ends inside a multibyte sequence; every other error is
            // reported as unconvertible text at that offset.
            mErrorText = failure == EINVAL
                             ? "the " + mFromEncoding + " text ends inside a character" + where
                             : "the " + mFromEncoding + " text cannot be converted to " +
                                   mToEncoding + where;
            return false;
        }
        output += mReplacement;
        // At EINVAL the rest is an incomplete tail, so one replacement stands for all of it.
        // Otherwise the bad character is skipped as invalidLengthAt measures it.
        position += failure == EINVAL ? inLeft : invalidLengthAt(input.substr(position));
    }
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    // A flush call with null input writes any closing shift sequence that a stateful target needs.
    iconv(mHandle.get(), nullptr, nullptr, &out, &outLeft);
    output.append(buffer, static_cast<std::size_t>(out - buffer));
    return true;
}

bool EncodingConverter::Convert(std::string_view input, std::string& output)
{
    mErrorText.clear();
    std::string converted;
    // Converts into a local string, so that on failure output keeps its old contents.
    if (!run(input, converted, /*replaceInvalid=*/false)) {
        return false;
    }
    output = std::move(converted);
    return true;
}

std::string EncodingConverter::ConvertReplacingInvalid(std::string_view input)
{
    mErrorText.clear();
    std::string converted;
    [[maybe_unused]] const bool converts = run(input, converted, /*replaceInvalid=*/true);
    assert(converts && "a conversion that replaces what it cannot convert never fails");
    return converted;
}

}  // namespace host
