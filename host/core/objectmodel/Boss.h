#pragma once

#include "host/core/base/DataBaseHandle.h"
#include "host/core/base/UID.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <memory>
#include <optional>

class IDataBase;
struct FactoryRecord;

namespace host {

class Boss;
class ObjectModel;
class ResolvedClass;
class TemporaryPart;

// A weak reference to a boss: it answers null once the boss is destroyed or deleted from its
// database. Broadcasts keep their observers this way, so a boss that goes away during a
// broadcast is skipped rather than called.
class BossHandle {
public:
    BossHandle() = default;

    // The boss while it is alive and not deleted, else null. Adds no reference.
    Boss* Get() const;
    bool operator==(const BossHandle& other) const { return mLife == other.mLife; }

private:
    friend class Boss;
    struct Life {
        Boss* mBoss;
    };
    explicit BossHandle(std::shared_ptr<Life> life) : mLife(std::move(life)) {}

    std::shared_ptr<Life> mLife;
};

// An object of a class ID that aggregates one implementation per interface ID, each made
// through its factory record. Most bosses (commands, widgets, the session workspace) make all
// their implementations when they are made, in the class's order, so that what their
// constructors do (read a settings file, attach an observer) happens at once. A boss made with
// Making::kOnFirstUse (the bosses of a document: page items, stories, XML elements) makes each
// implementation when its interface is first asked for: a document holds many thousands of
// such objects, most of whose interfaces are never asked for, and an implementation not made
// yet is in its default state, so its persistent data is not written (readers keep the
// defaults of what a boss's stored data lacks). While an implementation is being made, asking
// for its own interface answers null. Code that only reads a part reads one not made without
// making it (ReadInterface, through a TemporaryPart). Implementations are destroyed with the boss, in reverse
// class order, when the last reference goes. A boss created in a database has a UID there; the
// database holds one reference until the boss is deleted. Querying IID_IPMUNKNOWN answers the
// boss itself, and IID_IPMPERSIST answers it while it lives in a database.
class Boss final : public IPMUnknown {
public:
    // One interface of the boss: its ID, the record that makes its implementation, and the
    // implementation (null while it is not made).
    struct Part {
        PMIID mInterfaceID;
        const FactoryRecord* mRecord;
        IPMUnknown* mImplementation;
    };

    enum class Making { kAllAtOnce, kOnFirstUse };

    // Creates the boss (and, all at once, its implementations); the caller holds the one
    // reference.
    static Boss* Create(ObjectModel& model, const ResolvedClass& definition,
                        DataBaseHandlePtr db = nullptr, UID uid = kInvalidUID,
                        Making making = Making::kAllAtOnce);

    // The boss of any interface (null for null).
    static Boss* FromInterface(const IPMUnknown* object);

    IPMUnknown* QueryInterface(PMIID interfaceID) const override;
    void AddRef() const override;
    void Release() const override;

    ClassID GetClass() const;
    UID GetUID() const { return mUID; }
    // The database while the boss lives in it (null when not persistent, deleted or closed).
    IDataBase* GetDataBase() const;
    const DataBaseHandlePtr& GetDataBaseHandle() const { return mDataBase; }
    bool IsDeleted() const { return mDeleted; }
    int32 GetRefCount() const { return mRefCount; }

    // The interfaces of the class, in its order; the implementation of part `index` as it is
    // (null when not made).
    std::size_t GetPartCount() const;
    Part GetPart(std::size_t index) const;
    // The part of an interface of the class, its implementation made first if it was not yet
    // (as QueryInterface would); nullopt when the class lacks the interface.
    std::optional<Part> MakePart(PMIID interfaceID) const;
    // The part of an interface of the class as it is, its implementation null when not made
    // (nothing is made); nullopt when the class lacks the interface.
    std::optional<Part> PeekPart(PMIID interfaceID) const;
    // The part whose implementation is `implementation` (a made one); nullopt when none is.
    std::optional<Part> FindPart(const IPMUnknown* implementation) const;

    BossHandle GetHandle() const;

    // Called by the database when it deletes the boss or closes.
    void MarkDeleted();
    // Called by the object model when it goes before the boss (a leaked reference).
    void DetachFromModel() { mModel = nullptr; }

private:
    friend class ObjectModel;    // keeps the list of live bosses through mPreviousLive, mNextLive
    friend class TemporaryPart;  // marks a slot as being made while it stands in for the part

    // What a slot holds while its implementation is being made.
    static IPMUnknown* BeingMadeMark();

    Boss(ObjectModel& model, const ResolvedClass& definition, DataBaseHandlePtr db, UID uid,
         Making making);
    ~Boss() override;

    // The implementation at `index`, made first if it is not yet and may be; null while it is
    // being made or once the boss is being destroyed.
    IPMUnknown* Implementation(std::size_t index) const;

    ObjectModel* mModel;
    const ResolvedClass& mDefinition;
    DataBaseHandlePtr mDataBase;
    UID mUID;
    mutable int32 mRefCount = 1;
    mutable bool mDestroying = false;
    bool mDeleted = false;
    // One slot per interface of the class, in its order, right behind the boss in its
    // allocation: the implementation, null while not made, or a mark while it is being made.
    IPMUnknown** Slots() const
    {
        return reinterpret_cast<IPMUnknown**>(const_cast<Boss*>(this) + 1);
    }
    mutable std::shared_ptr<BossHandle::Life> mLife;
    // Neighbours in the object model's list of live bosses.
    Boss* mPreviousLive = nullptr;
    Boss* mNextLive = nullptr;
};

}  // namespace host
