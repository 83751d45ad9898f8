#include "dataengine/tf/TreeStorage.h"

#include "dataengine/tf/TXNODE.h"

#include <functional>
#include <new>

namespace TF {

TreeStorage::~TreeStorage() = default;

static std::size_t hashOf(const std::string* name, const std::string* index)
{
    const std::size_t first = std::hash<const void*>()(name);
    return first ^ (std::hash<const void*>()(index) + 0x9e3779b97f4a7c15ULL + (first << 6) +
                    (first >> 2));
}

void TreeStorage::growSteps()
{
    std::vector<NodeStep*> old(mStepSlots.empty() ? 64 : mStepSlots.size() * 2, nullptr);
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

const NodeStep& TreeStorage::internStep(std::string_view name, std::string_view index)
{
    const std::string* const keptName = &internText(name);
    const std::string* const keptIndex = &internText(index);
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
    auto* storage = dynamic_cast<TreeStorage*>(&arena);
    return storage != nullptr ? *storage : shared();
}

TreeStorage& TreeStorage::shared()
{
    // Left to the end of the process, as XF::ObjectArena::shared.
    static TreeStorage* const sShared = new TreeStorage();
    return *sShared;
}

}  // namespace TF
