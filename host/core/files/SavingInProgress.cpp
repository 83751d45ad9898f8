#include "host/core/files/SavingInProgress.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <new>

namespace host {

namespace {

// Saves at the same time: the host writes one file at a time (inside a save that makes its
// content), a library at most a few more.
constexpr int kSlots = 16;
constexpr std::size_t kMaxPathBytes = 4096;

// kKept: reported when interrupted; kSaved: its target was renamed into place, not reported;
// kAbandoned: an exception ended it unsaved, kept until taken (TakeAbandoned).
enum SlotState : int { kFree = 0, kFilling = 1, kKept = 2, kSaved = 3, kAbandoned = 4 };

struct Slot {
    std::atomic<int> mState{kFree};
    char mTarget[kMaxPathBytes];
    char mTemporary[kMaxPathBytes];  // empty: no file made yet
    char mShown[kMaxPathBytes];
};

// Lock-free atomics are async-signal-safe; the table needs no constructor to run at a signal.
Slot gOwnSlots[kSlots];
// The table in use: this process's own, or one in memory given (KeepTableAt).
Slot* gSlots = gOwnSlots;

static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads the slots' states");

// The name saves begun now are shown by (SavingInProgress::ShownAs); empty: their target.
std::string gShownAs;

void writeAll(int descriptor, const char* text, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(descriptor, text, length);
        if (written <= 0) {
            return;
        }
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

}  // namespace

SavingInProgress::SavingInProgress(const std::string& target)
{
    Keep(target, std::string());
}

SavingInProgress::SavingInProgress(const std::string& target, const std::string& temporary)
{
    Keep(target, temporary);
}

void SavingInProgress::Keep(const std::string& target, const std::string& temporary)
{
    mUncaughtExceptions = std::uncaught_exceptions();
    const std::string& shown = gShownAs.empty() ? target : gShownAs;
    if (target.size() >= kMaxPathBytes || temporary.size() >= kMaxPathBytes ||
        shown.size() >= kMaxPathBytes) {
        return;
    }
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (gSlots[i].mState.compare_exchange_strong(expected, kFilling)) {
            std::memcpy(gSlots[i].mTarget, target.c_str(), target.size() + 1);
            std::memcpy(gSlots[i].mTemporary, temporary.c_str(), temporary.size() + 1);
            std::memcpy(gSlots[i].mShown, shown.c_str(), shown.size() + 1);
            gSlots[i].mState.store(kKept);
            mSlot = i;
            return;
        }
    }
}

SavingInProgress::~SavingInProgress()
{
    if (mSlot < 0) {
        return;
    }
    int expected = kKept;
    if (std::uncaught_exceptions() > mUncaughtExceptions &&
        gSlots[mSlot].mState.compare_exchange_strong(expected, kAbandoned)) {
        return;
    }
    gSlots[mSlot].mState.store(kFree);
}

std::vector<std::string> SavingInProgress::TakeAbandoned()
{
    std::vector<std::string> abandoned;
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = gSlots[i];
        int expected = kAbandoned;
        if (!slot.mState.compare_exchange_strong(expected, kFilling)) {
            continue;
        }
        std::string shown = slot.mShown;
        slot.mState.store(kFree);
        bool named = false;
        for (const std::string& earlier : abandoned) {
            named = named || earlier == shown;
        }
        if (!named) {
            abandoned.push_back(std::move(shown));
        }
    }
    return abandoned;
}

void SavingInProgress::NoteSaved()
{
    if (mSlot < 0) {
        return;
    }
    const char* target = gSlots[mSlot].mTarget;
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = gSlots[i];
        int expected = kKept;
        if (i == mSlot || std::strcmp(slot.mTarget, target) == 0) {
            (void)slot.mState.compare_exchange_strong(expected, kSaved);
        }
    }
}

// Whether an earlier slot of the table, told as not saved, showed the same name.
static bool isToldAlready(const bool* told, int slot)
{
    for (int i = 0; i < slot; ++i) {
        if (told[i] && std::strcmp(gSlots[i].mShown, gSlots[slot].mShown) == 0) {
            return true;
        }
    }
    return false;
}

void SavingInProgress::AbandonAll(int reportDescriptor, const char* why)
{
    static const char kBefore[] = "vlhost: \"";
    static const char kNotSaved[] = "\" is not saved: ";
    if (why == nullptr) {
        why = "interrupted while it was written";
    }
    const int reason = errno;
    bool told[kSlots] = {};
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = gSlots[i];
        int expected = kKept;
        if (!slot.mState.compare_exchange_strong(expected, kFilling)) {
            continue;
        }
        const bool renamed =
            slot.mTemporary[0] != '\0' && ::unlink(slot.mTemporary) != 0 && errno == ENOENT;
        if (!renamed && !isToldAlready(told, i)) {
            writeAll(reportDescriptor, kBefore, sizeof kBefore - 1);
            writeAll(reportDescriptor, slot.mShown, std::strlen(slot.mShown));
            writeAll(reportDescriptor, kNotSaved, sizeof kNotSaved - 1);
            writeAll(reportDescriptor, why, std::strlen(why));
            writeAll(reportDescriptor, "\n", 1);
            told[i] = true;
        }
        slot.mState.store(kFree);
    }
    errno = reason;
}

std::size_t SavingInProgress::GetTableBytes()
{
    return sizeof(Slot) * kSlots;
}

void SavingInProgress::KeepTableAt(void* memory)
{
    Slot* slots = static_cast<Slot*>(memory);
    for (int i = 0; i < kSlots; ++i) {
        new (&slots[i]) Slot();
    }
    gSlots = slots;
}

SavingInProgress::ShownAs::ShownAs(const std::string& shownPath) : mBefore(gShownAs)
{
    gShownAs = shownPath;
}

SavingInProgress::ShownAs::~ShownAs()
{
    gShownAs = mBefore;
}

}  // namespace host
