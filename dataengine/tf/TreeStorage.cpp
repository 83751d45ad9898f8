#include "dataengine/tf/TreeStorage.h"

#include "dataengine/tf/TXNODE.h"
#include "dataengine/xf/TextCompare.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <new>

namespace TF {

// The last arena forArena was asked about and its storage: a tree's nodes ask one after another.
static thread_local const XF::ObjectArena* tLastArena = nullptr;
static thread_local TreeStorage* tLastStorage = nullptr;

namespace {
std::atomic<std::uint64_t> gMarksCount{0};
}  // namespace

std::uint64_t TreeStorage::nextMarksStamp()
{
    return gMarksCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::uint64_t TreeStorage::lastMarksStamp()
{
    return gMarksCount.load(std::memory_order_relaxed);
}

TreeStorage::TreeStorage() : mMarksStamp(nextMarksStamp()) {}

void TreeStorage::noteMarksChanged()
{
    mMarksStamp = nextMarksStamp();
    if (mMarksOwner != nullptr) {
        mMarksOwner->mMarksStamp = mMarksStamp;
    }
}

TreeStorage::~TreeStorage()
{
    if (tLastStorage == this) {
        tLastArena = nullptr;
        tLastStorage = nullptr;
    }
}

// The slot number of a step: the two addresses mixed so that every bit of them moves the low
// bits. (The addresses themselves would not do: texts made one after another lie a few dozen
// bytes apart, and their low bits alone would crowd the steps into runs of slots that each new
// name has to walk.)
static std::size_t hashOf(const std::string* name, const std::string* index)
{
    std::uint64_t hash = reinterpret_cast<std::uintptr_t>(name) * 0x9e3779b97f4a7c15ULL;
    hash ^=
        reinterpret_cast<std::uintptr_t>(index) + 0x632be59bd9b4e019ULL + (hash << 6) + (hash >> 2);
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return static_cast<std::size_t>(hash);
}

void TreeStorage::growSteps()
{
    XF::LargeTable<NodeStep*> old(mStepSlots.empty() ? 64 : mStepSlots.size() * 2, nullptr);
    old.swap(mStepSlots);
    const std::size_t mask = mStepSlots.size() - 1;
    for (NodeStep* step : old) {
        if (step == nullptr) {
            continue;
        }
        std::size_t slot = hashOf(step->name, step->index) & mask;
        while (mStepSlots[slot] != nullptr) {
            slot = (slot + 1) & mask;
        }
        mStepSlots[slot] = step;
    }
}

const NodeStep& TreeStorage::getFirstStep()
{
    if (mFirstStep == nullptr) {
        mFirstStep = &internStep(std::string_view(), "1");
    }
    return *mFirstStep;
}

std::size_t TreeStorage::recentSlotOf(std::string_view name, std::string_view index)
{
    // The first and the last eight bytes of the name, its length and the index's first byte
    // and length: enough to tell apart the names of one record's fields.
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (!name.empty()) {
        std::memcpy(&head, name.data(), std::min<std::size_t>(name.size(), 8));
    }
    if (name.size() > 8) {
        std::memcpy(&tail, name.data() + name.size() - 8, 8);
    }
    const std::uint64_t indexPart =
        index.empty() ? 0 : (index.size() << 8 | std::uint8_t(index[0]));
    std::uint64_t hash = (head * 0x9e3779b97f4a7c15ULL) ^ (tail * 0xff51afd7ed558ccdULL) ^
                         ((name.size() << 16 | indexPart) * 0xc4ceb9fe1a85ec53ULL);
    hash ^= hash >> 29;
    return static_cast<std::size_t>(hash >> (64 - kRecentStepBits));
}

const NodeStep& TreeStorage::internStep(std::string_view name, std::string_view index)
{
    // Two places for each mix, so that two names of one record seldom push each other out.
    const std::size_t slot = recentSlotOf(name, index);
    const NodeStep** const pair = &mRecentSteps[slot & ~std::size_t{1}];
    for (std::size_t i = 0; i < 2; ++i) {
        const NodeStep* const recent = pair[i];
        if (recent != nullptr && XF::isSameText(*recent->name, name) &&
            XF::isSameText(*recent->index, index)) {
            return *recent;
        }
    }
    const NodeStep& step = internKeptStep(&internText(name), &internText(index));
    pair[pair[slot & 1] == nullptr ? slot & 1 : (slot & 1) ^ 1] = &step;
    return step;
}

const NodeStep& TreeStorage::makeUniqueStep(std::string_view name, std::string_view index)
{
    const std::string& keptIndex = internText(index);
    return *new (allocate(sizeof(NodeStep)))
        NodeStep{&copyText(name), &keptIndex, TXNODE::readIndexNumber(keptIndex)};
}

const NodeStep& TreeStorage::internKeptStep(const std::string* keptName,
                                            const std::string* keptIndex)
{
    if ((mStepCount + 1) * 2 > mStepSlots.size()) {
        growSteps();
    }
    const std::size_t mask = mStepSlots.size() - 1;
    std::size_t slot = hashOf(keptName, keptIndex) & mask;
    while (NodeStep* step = mStepSlots[slot]) {
        if (step->name == keptName && step->index == keptIndex) {
            return *step;
        }
        slot = (slot + 1) & mask;
    }
    auto* step = new (allocate(sizeof(NodeStep)))
        NodeStep{keptName, keptIndex, TXNODE::readIndexNumber(*keptIndex)};
    mStepSlots[slot] = step;
    ++mStepCount;
    return *step;
}

TreeStorage& TreeStorage::forArena(XF::ObjectArena& arena)
{
    if (&arena != tLastArena) {
        auto* storage = dynamic_cast<TreeStorage*>(&arena);
        tLastArena = &arena;
        tLastStorage = storage != nullptr ? storage : &shared();
    }
    return *tLastStorage;
}

TreeStorage& TreeStorage::shared()
{
    // Left to the end of the process, as XF::ObjectArena::shared.
    static TreeStorage* const sShared = new TreeStorage();
    return *sShared;
}

}  // namespace TF
