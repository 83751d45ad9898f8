#pragma once

#include "host/core/base/DataBaseHandle.h"
#include "host/core/base/UID.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <memory>
#include <vector>

class IDataBase;
struct FactoryRecord;

namespace host {

class Boss;
class ObjectModel;
class ResolvedClass;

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

// An object of a class ID that aggregates one implementation per interface ID. All its
// implementations are created with it, in the class's order, through their factory records,
// and destroyed with it in reverse order when the last reference goes. A boss created in a
// database has a UID there; the database holds one reference until the boss is deleted.
// Querying IID_IPMUNKNOWN answers the boss itself, and IID_IPMPERSIST answers it while it
// lives in a database.
class Boss final : public IPMUnknown {
public:
    struct Part {
        PMIID mInterfaceID;
        const FactoryRecord* mRecord;
        IPMUnknown* mImplementation;
    };

    // Creates the boss and its implementations; the caller holds the one reference.
    static Boss* Create(ObjectModel& model, const ResolvedClass& definition,
                        DataBaseHandlePtr db = nullptr, UID uid = kInvalidUID);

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

    const std::vector<Part>& GetParts() const { return mParts; }
    const Part* FindPart(PMIID interfaceID) const;
    const Part* FindPart(const IPMUnknown* implementation) const;

    BossHandle GetHandle() const;

    // Called by the database when it deletes the boss or closes.
    void MarkDeleted();
    // Called by the object model when it goes before the boss (a leaked reference).
    void DetachFromModel() { mModel = nullptr; }

private:
    Boss(ObjectModel& model, const ResolvedClass& definition, DataBaseHandlePtr db, UID uid);
    ~Boss() override;

    ObjectModel* mModel;
    const ResolvedClass& mDefinition;
    DataBaseHandlePtr mDataBase;
    UID mUID;
    std::vector<Part> mParts;
    mutable int32 mRefCount = 1;
    mutable bool mDestroying = false;
    bool mDeleted = false;
    mutable std::shared_ptr<BossHandle::Life> mLife;
};

}  // namespace host
