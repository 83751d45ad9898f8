#pragma once

#include <cstdint>
#include <string>

namespace XF {

class ObjectArena;

// A text that an object keeps in one pointer: shared from an arena's interned texts when the
// object lives in that arena (the arena frees it), a text of the object's own that it equals
// (see share), else a copy of its own. Empty until set.
class KeptText {
public:
    KeptText() = default;
    KeptText(const KeptText&) = delete;
    KeptText& operator=(const KeptText&) = delete;
    ~KeptText() { release(); }

    const std::string& get() const;
    // Keeps `text`, interned in `arena`, or copied when `arena` is null; an empty text keeps
    // nothing.
    void set(const std::string& text, ObjectArena* arena);
    // The same for a text seldom repeated: copied into `arena` (which frees it) without being
    // shared, or copied as set does when `arena` is null.
    void setCopy(const std::string& text, ObjectArena* arena);
    // Keeps `text` by reference, without a copy: for a text of the same object (another member)
    // that stays where it is as long as this one refers to it. The owner takes a copy (set)
    // before it changes that text.
    void share(const std::string& text);
    // Whether the text kept is `text` itself (see share).
    bool isSharing(const std::string& text) const { return &get() == &text; }

private:
    void release();

    std::uintptr_t mBits = 0;  // the string's address; the low bit set when the string is owned
};

}  // namespace XF
