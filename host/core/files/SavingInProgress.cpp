#include "host/core/files/SavingInProgress.h"

#include <unistd.h>

#include <atomic>
#include <cstring>

namespace host {

namespace {

// Writes at the same time: the host writes one file at a time, a library at most a few more.
constexpr int kSlots = 16;
constexpr std::size_t kMaxPathBytes = 4096;

enum SlotState : int { kFree = 0, kFilling = 1, kKept = 2 };

struct Slot {
    std::atomic<int> mState{kFree};
    char mTarget[kMaxPathBytes];
    char mTemporary[kMaxPathBytes];
};

// Lock-free atomics are async-signal-safe; the table needs no constructor to run at a signal.
Slot gSlots[kSlots];

static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads the slots' states");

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

SavingInProgress::SavingInProgress(const std::string& target, const std::string& temporary)
{
    if (target.size() >= kMaxPathBytes || temporary.size() >= kMaxPathBytes) {
        return;
    }
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (gSlots[i].mState.compare_exchange_strong(expected, kFilling)) {
            std::memcpy(gSlots[i].mTarget, target.c_str(), target.size() + 1);
            std::memcpy(gSlots[i].mTemporary, temporary.c_str(), temporary.size() + 1);
            gSlots[i].mState.store(kKept);
            mSlot = i;
            return;
        }
    }
}

SavingInProgress::~SavingInProgress()
{
    if (mSlot >= 0) {
        gSlots[mSlot].mState.store(kFree);
    }
}

void SavingInProgress::AbandonAll(int reportDescriptor)
{
    static const char kBefore[] = "vlhost: \"";
    static const char kAfter[] = "\" is not saved: interrupted while it was written\n";
    for (Slot& slot : gSlots) {
        int expected = kKept;
        if (!slot.mState.compare_exchange_strong(expected, kFilling)) {
            continue;
        }
        (void)::unlink(slot.mTemporary);
        writeAll(reportDescriptor, kBefore, sizeof kBefore - 1);
        writeAll(reportDescriptor, slot.mTarget, std::strlen(slot.mTarget));
        writeAll(reportDescriptor, kAfter, sizeof kAfter - 1);
        slot.mState.store(kFree);
    }
}

}  // namespace host
