#pragma once

#include <cstdint>
#include <string>

namespace cfg {

// One not-difference rule as the comparison of a document value with a data value reads it: at
// each occurrence of the key, the first value1 at or after it becomes value2 (with an empty key,
// every value1 does). The values may hold "\u" escapes, resolved when they are read. The tree
// owns every rule; holders of this interface borrow it and never delete through it.
class INotDiffChar {
public:
    // The key as stored (UTF-8).
    virtual std::string getKey() const = 0;

    // Write the resolved value as UTF-16 into `buffer` and answer the value's whole length in
    // code units. The buffer is zero-filled over its `capacity` and receives at most
    // capacity - 1 code units (never half of a surrogate pair), so it always ends in a zero and
    // nothing is written past it; an answer >= capacity means the value was cut. A null buffer
    // or a capacity of 0 writes nothing and only answers the length.
    virtual std::int32_t getValue1(char16_t* buffer, std::int32_t capacity) const = 0;
    virtual std::int32_t getValue2(char16_t* buffer, std::int32_t capacity) const = 0;

    // The whole resolved values, whatever their length.
    std::u16string getValue1Text() const;
    std::u16string getValue2Text() const;

protected:
    INotDiffChar() = default;
    INotDiffChar(const INotDiffChar&) = default;
    INotDiffChar& operator=(const INotDiffChar&) = default;
    ~INotDiffChar() = default;
};

}  // namespace cfg
