/*
 * Turns the registered class definitions and add-ins into resolved classes. Build indexes the
 * definitions by ID and groups the add-ins under their class. It then resolves each class
 * recursively, parent first, keeping the results in mBuilt and collecting problems instead of
 * stopping. Each ResolvedClass also builds an open-addressing table from interface ID to position,
 * which FindIndex probes linearly. AddDefinitions must be called for every library before Build,
 * and Find, IsA and FindClassesWith see only what the last Build produced.
 */
#include "host/core/objectmodel/ClassTable.h"

#include "host/core/objectmodel/ImplementationRegistry.h"

#include <algorithm>
#include <sstream>

namespace host {

ResolvedClass::ResolvedClass(ClassID id, ClassID parent, std::vector<ResolvedInterface> interfaces)
    : mClassID(id), mParentID(parent), mInterfaces(std::move(interfaces))
{
    // The table size is the smallest power of two, at least 2, that reaches twice the interface
    // count. For example, 3 interfaces need 6, so bits becomes 3, giving 8 slots and a shift of
    // 61. Because of this sizing, at least one slot always stays free, which is what ends every
    // probe in FindIndex.
    int bits = 1;
    while ((std::size_t{1} << bits) < 2 * mInterfaces.size()) {
        ++bits;
    }
    mHashShift = 64 - bits;
    mSlots.resize(std::size_t{1} << bits);
    const std::size_t mask = mSlots.size() - 1;
    for (std::size_t i = 0; i < mInterfaces.size(); ++i) {
        const uint32 key = mInterfaces[i].mInterfaceID.Get();
        std::size_t slot = SlotOf(key);
        // The probe moves to the next slot, wrapping through the mask, until it finds a free slot
        // or one already holding the same ID.
        while (mSlots[slot].mIndex >= 0 && mSlots[slot].mID != key) {
            slot = (slot + 1) & mask;
        }
        // An interface listed twice keeps its first index.
        if (mSlots[slot].mIndex < 0) {
            mSlots[slot] = Slot{key, static_cast<int>(i)};
        }
    }
}

std::size_t ResolvedClass::SlotOf(uint32 id) const
{
    // Fibonacci hashing: the top bits of the product spread IDs that differ in any bit.
    return static_cast<std::size_t>((uint64{id} * 0x9E3779B97F4A7C15ULL) >> mHashShift);
}

int ResolvedClass::FindIndex(PMIID interfaceID) const
{
    const uint32 key = interfaceID.Get();
    const std::size_t mask = mSlots.size() - 1;
    // The loop ends at the first free slot (the ID is absent) or at the matching ID.
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
        const Slot& found = mSlots[slot];
        if (found.mIndex < 0) {
            return -1;
        }
        if (found.mID == key) {
            return found.mIndex;
        }
    }
}

void ClassTable::KeepBuiltClassesForever()
{
    // Freed when the process ends, after every test and every leaked boss had its chance.
    static std::vector<std::unique_ptr<ResolvedClass>> kept;
    // Moving a unique_ptr keeps each ResolvedClass at the same address, so bosses still holding
    // mDefinition references stay valid.
    for (auto& [id, built] : mBuilt) {
        kept.push_back(std::move(built));
    }
    mBuilt.clear();
}

void ClassTable::AddDefinitions(const PluginResources& resources)
{
    for (const ClassDefinition& definition : resources.GetClasses()) {
        mDefinitions.push_back(&definition);
    }
    for (const AddInDefinition& addIn : resources.GetAddIns()) {
        mAddIns.push_back(&addIn);
    }
}

ErrorCode ClassTable::Build(const ImplementationRegistry& implementations)
{
    // Earlier results are cleared, so Build can run again. The registered definitions and add-ins
    // themselves are kept.
    mBuilt.clear();
    mProblems.clear();
    mDefinitionByID.clear();
    mAddInsByID.clear();
    for (const ClassDefinition* definition : mDefinitions) {
        // When a class ID is defined twice, the first registered definition wins, because emplace
        // does not overwrite.
        if (!mDefinitionByID.emplace(definition->mClassID, definition).second) {
            std::ostringstream message;
            message << "class defined twice: " << definition->mClassID;
            Report(message.str());
        }
    }
    for (const AddInDefinition* addIn : mAddIns) {
        if (mDefinitionByID.count(addIn->mClassID) == 0) {
            std::ostringstream message;
            message << "add-in for an unknown class: " << addIn->mClassID;
            Report(message.str());
            continue;
        }
        mAddInsByID[addIn->mClassID].push_back(addIn);
    }
    // Each class starts with an empty visiting list. Classes already resolved as a parent are
    // answered from mBuilt. A class that failed is not stored, so it is resolved, and reported,
    // again from every class that reaches it.
    for (const ClassDefinition* definition : mDefinitions) {
        std::vector<ClassID> visiting;
        Resolve(definition->mClassID, implementations, visiting);
    }
    return mProblems.empty() ? kSuccess : kFailure;
}

const ResolvedClass* ClassTable::Resolve(ClassID id, const ImplementationRegistry& implementations,
                                         std::vector<ClassID>& visiting)
{
    if (const auto built = mBuilt.find(id); built != mBuilt.end()) {
        return built->second.get();
    }
    const auto found = mDefinitionByID.find(id);
    if (found == mDefinitionByID.end()) {
        // An unknown ID is not reported here. A class whose parent is unknown is reported by its
        // caller as having an unknown parent.
        return nullptr;
    }
    // Take A with parent B and B with parent A. A is pushed, then B is pushed, then A is found in
    // visiting: the cycle is reported, and B and A then each report an unknown parent.
    if (std::find(visiting.begin(), visiting.end(), id) != visiting.end()) {
        std::ostringstream message;
        message << "class is its own ancestor: " << id;
        Report(message.str());
        return nullptr;
    }
    visiting.push_back(id);
    const ClassDefinition& definition = *found->second;
    std::vector<ResolvedInterface> interfaces;
    if (definition.mParentID.IsValid()) {
        const ResolvedClass* parent = Resolve(definition.mParentID, implementations, visiting);
        if (!parent) {
            std::ostringstream message;
            message << "class " << id << " has an unknown parent " << definition.mParentID;
            Report(message.str());
            // Popping here keeps visiting matched to the chain of calls still in progress.
            visiting.pop_back();
            return nullptr;
        }
        // The parent's list is copied first, so inherited interfaces keep the parent's order. Own
        // entries come next, then add-ins in registration order.
        interfaces = parent->GetInterfaces();
    }
    for (const InterfaceEntry& entry : definition.mInterfaces) {
        AddEntry(interfaces, entry, /*isAddIn=*/false, id, implementations);
    }
    if (const auto addIns = mAddInsByID.find(id); addIns != mAddInsByID.end()) {
        for (const AddInDefinition* addIn : addIns->second) {
            for (const InterfaceEntry& entry : addIn->mInterfaces) {
                AddEntry(interfaces, entry, /*isAddIn=*/true, id, implementations);
            }
        }
    }
    visiting.pop_back();
    auto resolved =
        std::make_unique<ResolvedClass>(id, definition.mParentID, std::move(interfaces));
    const ResolvedClass* result = resolved.get();
    mBuilt.emplace(id, std::move(resolved));
    return result;
}

void ClassTable::AddEntry(std::vector<ResolvedInterface>& interfaces, const InterfaceEntry& entry,
                          bool isAddIn, ClassID owner,
                          const ImplementationRegistry& implementations)
{
    // An entry with an unknown implementation is left out, and the rest of the class still
    // resolves.
    const FactoryRecord* record = implementations.Find(entry.mImplementationID);
    if (!record) {
        std::ostringstream message;
        message << "class " << owner << " names an unknown implementation "
                << entry.mImplementationID << " for " << entry.mInterfaceID;
        Report(message.str());
        return;
    }
    const auto existing =
        std::find_if(interfaces.begin(), interfaces.end(), [&](const ResolvedInterface& known) {
            return known.mInterfaceID == entry.mInterfaceID;
        });
    if (existing == interfaces.end()) {
        interfaces.push_back({entry.mInterfaceID, record});
        return;
    }
    // An add-in may not override an interface the class already has. An own entry may, replacing
    // only the record at the parent's position.
    if (isAddIn) {
        std::ostringstream message;
        message << "add-in repeats interface " << entry.mInterfaceID << " of class " << owner;
        Report(message.str());
        return;
    }
    existing->mRecord = record;
}

const ResolvedClass* ClassTable::Find(ClassID id) const
{
    const auto it = mBuilt.find(id);
    return it == mBuilt.end() ? nullptr : it->second.get();
}

std::vector<ClassID> ClassTable::FindClassesWith(PMIID interfaceID) const
{
    std::vector<ClassID> classes;
    // mBuilt is unordered, so the result is sorted to give ascending class IDs.
    for (const auto& [id, definition] : mBuilt) {
        if (definition && definition->FindIndex(interfaceID) >= 0) {
            classes.push_back(id);
        }
    }
    std::sort(classes.begin(), classes.end());
    return classes;
}

bool ClassTable::IsA(ClassID id, ClassID base) const
{
    // The walk follows built parents only. It stops when Find answers null, whether for an invalid
    // parent ID or a class that was not built.
    for (const ResolvedClass* current = Find(id); current; current = Find(current->GetParentID())) {
        if (current->GetClassID() == base) {
            return true;
        }
    }
    return false;
}

void ClassTable::Report(std::string problem)
{
    mProblems.push_back(std::move(problem));
}

}  // namespace host
