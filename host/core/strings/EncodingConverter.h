#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace host {

// Converts text between two encodings with iconv. Owns its iconv handle, which it closes when
// destroyed. Encoding names are iconv's (case does not matter:
// "Shift_JIS", "ISO-8859-1", "UTF-8", "CP932", ...).
//
// Convert is strict: on the first byte it cannot convert it fails, leaves its output untouched
// and says where in GetErrorText. ConvertReplacingInvalid never fails: each byte it cannot
// convert (each whole character when the source is UTF-8) becomes U+FFFD in the target encoding,
// or "?" when the target has no U+FFFD.
class EncodingConverter {
public:
    // A converter, or null when iconv does not know one of the names (the message then goes to
    // errorText when given).
    static std::unique_ptr<EncodingConverter> Open(const std::string& fromEncoding,
                                                   const std::string& toEncoding,
                                                   std::string* errorText = nullptr);
    static bool IsKnownEncoding(const std::string& name);
    // True for "UTF-8" written in any case, with "-", "_" or nothing between "UTF" and "8".
    static bool IsUTF8Name(std::string_view name);

    EncodingConverter(const EncodingConverter&) = delete;
    EncodingConverter& operator=(const EncodingConverter&) = delete;
    ~EncodingConverter();

    [[nodiscard]] bool Convert(std::string_view input, std::string& output);
    std::string ConvertReplacingInvalid(std::string_view input);

    // What the last failed Convert met, as "byte 3 of the Shift_JIS text cannot be converted to
    // UTF-8"; empty after a conversion that succeeded.
    const std::string& GetErrorText() const { return mErrorText; }
    const std::string& GetFromEncoding() const { return mFromEncoding; }
    const std::string& GetToEncoding() const { return mToEncoding; }

private:
    struct HandleCloser {
        void operator()(void* handle) const;
    };
    using Handle = std::unique_ptr<void, HandleCloser>;

    EncodingConverter(Handle handle, std::string fromEncoding, std::string toEncoding);
    // Appends the conversion to output; false at the first failure unless replaceInvalid.
    [[nodiscard]] bool run(std::string_view input, std::string& output, bool replaceInvalid);
    std::size_t invalidLengthAt(std::string_view input) const;

    Handle mHandle;
    std::string mFromEncoding;
    std::string mToEncoding;
    std::string mReplacement;
    std::string mErrorText;
    bool mFromUTF8 = false;
};

}  // namespace host
