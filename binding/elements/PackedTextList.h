#pragma once

#include "host/core/base/Types.h"
#include "host/core/strings/WideString.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>

// A short list of texts kept in one exact-size heap block, for objects that each hold several
// texts and exist by the thousand (the field maps of placed records). Every code point of the
// list takes as few bytes as the list's largest code point needs (1, 2 or 4), and the texts'
// end offsets as few as the total length needs, so that any code point value, valid or not,
// comes back exactly. Texts past the last non-empty one are not kept and answer empty, so a
// list of empty texts holds no block at all. A value type: copies copy the block.
class PackedTextList {
public:
    // The texts to pack or compare, in order; they are only read during the call.
    using Texts = std::initializer_list<std::reference_wrapper<const WideString>>;

    PackedTextList() = default;
    explicit PackedTextList(Texts texts);
    PackedTextList(const PackedTextList& other);
    PackedTextList& operator=(const PackedTextList& other);
    PackedTextList(PackedTextList&& other) noexcept = default;
    PackedTextList& operator=(PackedTextList&& other) noexcept = default;
    ~PackedTextList() = default;

    // The number of texts kept: up to and with the last non-empty one.
    int32 Count() const;

    // The text at `index`; empty for an index outside [0, Count()).
    WideString Get(int32 index) const;

    // Whether the text at `index` equals `text`, read in place.
    bool Holds(int32 index, const WideString& text) const;

    // Whether the list is the one that packing `texts` makes, read in place.
    bool Holds(Texts texts) const;

    // The size of the heap block in bytes; 0 when the list has none.
    std::size_t BlockSize() const;

    friend bool operator==(const PackedTextList& a, const PackedTextList& b);
    friend bool operator!=(const PackedTextList& a, const PackedTextList& b) { return !(a == b); }

private:
    std::unique_ptr<uchar[]> mBlock;
};

// Prints the kept texts as a list of UTF-8 texts, so that a failing test shows them.
std::ostream& operator<<(std::ostream& out, const PackedTextList& list);
