#include "dataengine/tf/TreeStorage.h"

#include "dataengine/tf/TXNODE.h"

#include <functional>
#include <new>

namespace TF {

// The last arena forArena was asked about and its storage: a tree's nodes ask one after another.
static thread_local const XF::ObjectArena* tLastArena = nullptr;
static thread_local TreeStorage* tLastStorage = nullptr;

TreeStorage::~TreeStorage()
{
    if (tLastStorage == this) {
        tLastArena = nullptr;
        tLastStorage = nullptr;
    }
}

static std::size_t hashOf(const std::string* name, const std::string* index)
{
    const std::size_t first = std::hash<const void*>()(name);
    return first ^
           (std::hash<const void*>()(index) + 0x9e3779b97f4a7c15ULL + (first << 6) + (first >> 2));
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

const NodeStep& TreeStorage::internStep(std::string_view name, std::string_view index)
{
    return internKeptStep(&internText(name), &internText(index));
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
