#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/FactoryRecord.h"
#include "host/core/objectmodel/PluginResources.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {

class ImplementationRegistry;

// One interface of a built class: its ID and the record that creates its implementation.
struct ResolvedInterface {
    PMIID mInterfaceID;
    const FactoryRecord* mRecord;
};

// A class as the host creates it: its parent's interfaces, then its own, then its add-ins,
// each interface once, in creation order.
class ResolvedClass {
public:
    ResolvedClass(ClassID id, ClassID parent, std::vector<ResolvedInterface> interfaces);

    ClassID GetClassID() const { return mClassID; }
    ClassID GetParentID() const { return mParentID; }
    const std::vector<ResolvedInterface>& GetInterfaces() const { return mInterfaces; }
    // Index of the interface in GetInterfaces(), or -1.
    int FindIndex(PMIID interfaceID) const;

private:
    ClassID mClassID;
    ClassID mParentID;
    std::vector<ResolvedInterface> mInterfaces;
    // The interfaces' indices by ID, for the look-ups every QueryInterface makes: an open table
    // of at least twice the interfaces' slots (a power of two), each ID in the slot its hash
    // names or, when taken, in the first free one after it; a free slot holds index -1.
    struct Slot {
        uint32 mID = 0;
        int mIndex = -1;
    };
    std::vector<Slot> mSlots;
    int mHashShift = 63;  // 64 less the bits of a slot number
    std::size_t SlotOf(uint32 id) const;
};

// The boss classes of the host and its plug-ins. Definitions and add-ins are collected from
// the registered resource tables (borrowed; their libraries stay loaded), then Build resolves
// parents and implementation IDs once, after every library is registered. Build reports each
// problem (unknown parent or implementation, a parent cycle, a class defined twice, an add-in
// for an unknown class or for an interface the class has) and leaves out what it cannot
// resolve; it answers kFailure when there was any problem.
class ClassTable {
public:
    void AddDefinitions(const PluginResources& resources);

    [[nodiscard]] ErrorCode Build(const ImplementationRegistry& implementations);

    // The built class, or null when unknown (or not built yet).
    const ResolvedClass* Find(ClassID id) const;
    // True when `id` is `base` or derives from it.
    bool IsA(ClassID id, ClassID base) const;
    // The built classes that have `interfaceID`, by ascending class ID.
    std::vector<ClassID> FindClassesWith(PMIID interfaceID) const;

    const std::vector<std::string>& Problems() const { return mProblems; }

    // Lets the built classes outlive the table, until the process ends, for bosses leaked
    // past their object model (the table no longer finds them).
    void KeepBuiltClassesForever();

private:
    const ResolvedClass* Resolve(ClassID id, const ImplementationRegistry& implementations,
                                 std::vector<ClassID>& visiting);
    void AddEntry(std::vector<ResolvedInterface>& interfaces, const InterfaceEntry& entry,
                  bool isAddIn, ClassID owner, const ImplementationRegistry& implementations);
    void Report(std::string problem);

    std::vector<const ClassDefinition*> mDefinitions;
    std::vector<const AddInDefinition*> mAddIns;
    std::unordered_map<ClassID, const ClassDefinition*> mDefinitionByID;
    std::unordered_map<ClassID, std::vector<const AddInDefinition*>> mAddInsByID;
    std::unordered_map<ClassID, std::unique_ptr<ResolvedClass>> mBuilt;
    std::vector<std::string> mProblems;
};

}  // namespace host
