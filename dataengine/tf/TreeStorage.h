#pragma once

#include "dataengine/xf/ObjectArena.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TF {

// One step of a node as the tree keeps it: its name, its index text exactly as given (empty for
// none) and that text read as a number (TXNODE::getIndexNumber). Steps are interned: every node
// with the same name and index text shares one, kept as long as the storage that made it.
struct NodeStep {
    const std::string* name;
    const std::string* index;
    std::uint32_t number;

    bool hasIndex() const { return !index->empty(); }
};

// The arena of one data tree (see XF::ObjectArena) with the steps of its nodes. A DocumentRoot
// owns one; its nodes, their texts and their steps are freed with it. shared() keeps the steps
// of nodes made outside any tree.
class TreeStorage : public XF::ObjectArena {
public:
    // A new storage takes a marks stamp of its own (see getMarksStamp).
    TreeStorage();
    ~TreeStorage() override;

    // The marks stamp: the process-wide marks count (FieldBase::getMarksGeneration) when a mark of
    // a node kept here last changed, or when the storage was made. Stamps never repeat, so a
    // stamp noted for one tree is never met again by another tree, even at the same address.
    std::uint64_t getMarksStamp() const { return mMarksStamp; }
    // Moves the process-wide count on and gives its new value to this storage and to its marks
    // owner.
    void noteMarksChanged();
    // The storage whose stamp moves with this one's as well: the tree's own storage, for a
    // storage that keeps some of that tree's nodes apart (null for none).
    void setMarksOwner(TreeStorage* owner) { mMarksOwner = owner; }
    // The process-wide count moved on by one, and its new value.
    static std::uint64_t nextMarksStamp();
    static std::uint64_t lastMarksStamp();

    const NodeStep& internStep(std::string_view name, std::string_view index);
    // A step of its own for a name that no other node takes (a record's key): the name is copied,
    // not interned, so that the table of shared texts does not grow with names asked for once.
    // Steps of equal texts may then differ in address; look-ups compare their texts.
    const NodeStep& makeUniqueStep(std::string_view name, std::string_view index);
    // The same as internStep for texts that this storage interned already.
    const NodeStep& internKeptStep(const std::string* keptName, const std::string* keptIndex);
    // The step of a new node: no name, the index "1".
    const NodeStep& getFirstStep();

    // The storage that keeps the steps of `node`'s arena, or the shared one for a node on the
    // heap (or in an arena of another kind).
    static TreeStorage& forArena(XF::ObjectArena& arena);
    static TreeStorage& shared();

private:
    void growSteps();
    // The slot of the recent steps where a step of that name and index text would be (or in the
    // other slot of its pair).
    static std::size_t recentSlotOf(std::string_view name, std::string_view index);

    // Open addressing over the steps (which live in the blocks), keyed by the interned texts.
    std::uint64_t mMarksStamp;
    TreeStorage* mMarksOwner = nullptr;
    XF::LargeTable<NodeStep*> mStepSlots;
    std::size_t mStepCount = 0;
    const NodeStep* mFirstStep = nullptr;
    // The steps internStep answered last, by a quick mix of their texts: a tree's nodes take a
    // few dozen names over and over (the fields of each record), which are then found without
    // interning their texts again.
    static constexpr std::size_t kRecentStepBits = 8;
    const NodeStep* mRecentSteps[std::size_t{1} << kRecentStepBits] = {};
};

}  // namespace TF
