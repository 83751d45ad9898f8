/*
 * Keeps the text's address in one word, with the low bit marking a heap copy of its own; only such
 * a copy is deleted by release, while arena texts and shared texts are left to their owners. set
 * and setCopy return early when the kept text already equals the new one, and release the old text
 * before keeping another.
 */
#include "dataengine/xf/KeptText.h"

#include "dataengine/xf/ObjectArena.h"
#include "dataengine/xf/TextCompare.h"

namespace XF {

static constexpr std::uintptr_t kOwnedBit = 1;

const std::string& KeptText::get() const
{
    static const std::string kEmpty;
    // Masking off the owned bit gives the address; zero means nothing is kept, which reads as
    // kEmpty.
    const auto* text = reinterpret_cast<const std::string*>(mBits & ~kOwnedBit);
    return text != nullptr ? *text : kEmpty;
}

void KeptText::release()
{
    if ((mBits & kOwnedBit) != 0) {
        delete reinterpret_cast<std::string*>(mBits & ~kOwnedBit);
    }
    mBits = 0;
}

void KeptText::set(const std::string& text, ObjectArena* arena)
{
    if (isSameText(get(), text)) {
        return;  // kept already (the difference check gives texts again on every run)
    }
    release();
    if (text.empty()) {
        return;
    }
    if (arena != nullptr) {
        // The owned bit stays clear, as the arena frees its interned texts.
        mBits = reinterpret_cast<std::uintptr_t>(&arena->internText(text));
        return;
    }
    mBits = reinterpret_cast<std::uintptr_t>(new std::string(text)) | kOwnedBit;
}

void KeptText::setCopy(const std::string& text, ObjectArena* arena)
{
    // Without an arena, or for an empty text, this is exactly set: a heap copy or nothing.
    if (arena == nullptr || text.empty()) {
        set(text, nullptr);
        return;
    }
    if (isSameText(get(), text)) {
        return;
    }
    release();
    mBits = reinterpret_cast<std::uintptr_t>(&arena->copyText(text));
}

void KeptText::share(const std::string& text)
{
    // Kept without the owned bit, so release never deletes the other member's string.
    release();
    mBits = reinterpret_cast<std::uintptr_t>(&text);
}

}  // namespace XF
