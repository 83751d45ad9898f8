/*
 * Bosses live in one allocation: the Boss object is followed by one implementation slot per
 * interface of its class. Each slot is null until its implementation is made, holds a mark while
 * the factory runs, and then holds the implementation. QueryInterface maps an interface ID to a
 * slot through the class's index and makes the implementation on demand. References are counted on
 * the boss, and the last Release destroys the implementations in reverse order and frees the
 * block. BossHandle reaches the boss through a shared Life record that the destructor clears.
 */
#include "host/core/objectmodel/Boss.h"

#include "host/core/objectmodel/ClassTable.h"
#include "host/core/objectmodel/FactoryRecord.h"
#include "host/core/objectmodel/ObjectModel.h"

#include <cstddef>
#include <memory>
#include <new>

namespace host {

Boss* BossHandle::Get() const
{
    // A handle answers null in three cases: it was never bound, the boss's destructor has cleared
    // the Life record, or the boss is marked deleted.
    if (!mLife || !mLife->mBoss || mLife->mBoss->IsDeleted()) {
        return nullptr;
    }
    return mLife->mBoss;
}

Boss* Boss::Create(ObjectModel& model, const ResolvedClass& definition, DataBaseHandlePtr db,
                   UID uid, Making making)
{
    // The boss and its slots are one allocation: a document has a boss for every page item,
    // story and element.
    void* memory =
        ::operator new(sizeof(Boss) + definition.GetInterfaces().size() * sizeof(IPMUnknown*));
    // The memory is freed in Release with ::operator delete, matching this ::operator new. Slots()
    // points just past the Boss object, which the static_assert in the constructor keeps aligned.
    return new (memory) Boss(model, definition, std::move(db), uid, making);
}

Boss* Boss::FromInterface(const IPMUnknown* object)
{
    if (!object) {
        return nullptr;
    }
    IPMUnknown* boss = object->QueryInterface(IID_IPMUNKNOWN);
    if (!boss) {
        return nullptr;
    }
    // The reference QueryInterface added is dropped at once, so the pointer returned here is
    // borrowed and adds no count.
    boss->Release();
    // Every object that answers IID_IPMUNKNOWN with itself is a host boss.
    return static_cast<Boss*>(boss);
}

// What a slot holds while its implementation's constructor runs (and while a TemporaryPart
// stands in for it): asking for the interface then answers null, as it did before the
// implementation existed.
static IPMUnknown* const kBeingMade = reinterpret_cast<IPMUnknown*>(alignof(std::max_align_t));

IPMUnknown* Boss::BeingMadeMark()
{
    return kBeingMade;
}

Boss::Boss(ObjectModel& model, const ResolvedClass& definition, DataBaseHandlePtr db, UID uid,
           Making making)
    : mModel(&model), mDefinition(definition), mDataBase(std::move(db)), mUID(uid)
{
    static_assert(sizeof(Boss) % alignof(IPMUnknown*) == 0, "the slots follow the boss");
    // The slot memory is raw, so it is filled in place. Null means "not made yet".
    std::uninitialized_fill_n(Slots(), GetPartCount(), nullptr);
    // The boss is registered with the model before any implementation constructor runs, so those
    // constructors already find it live.
    mModel->BossCreated(*this);
    if (making == Making::kOnFirstUse) {
        return;
    }
    for (std::size_t index = 0; index < GetPartCount(); ++index) {
        (void)Implementation(index);
    }
}

Boss::~Boss()
{
    // Setting this first stops Implementation from making anything new. It also stops a Release
    // reaching zero inside an implementation's destructor from destroying the boss a second time.
    mDestroying = true;
    if (mLife) {
        mLife->mBoss = nullptr;
    }
    // A destructor may ask for an interface of its own boss: a destroyed one answers null, and
    // nothing new is made now.
    for (std::size_t index = GetPartCount(); index-- > 0;) {
        IPMUnknown* implementation = Slots()[index];
        Slots()[index] = nullptr;
        if (implementation) {
            mDefinition.GetInterfaces()[index].mRecord->mDestroy(implementation);
        }
    }
    if (mModel) {
        mModel->BossDestroyed(*this);
    }
}

IPMUnknown* Boss::Implementation(std::size_t index) const
{
    IPMUnknown*& slot = Slots()[index];
    if (slot == kBeingMade) {
        return nullptr;
    }
    if (!slot && !mDestroying) {
        // The mark is set before the factory runs, so a query for this interface from inside its
        // constructor answers null instead of recursing. If the factory answers null, the slot is
        // null again and the next query tries once more.
        slot = kBeingMade;
        IPMUnknown* made =
            mDefinition.GetInterfaces()[index].mRecord->mCreate(const_cast<Boss*>(this));
        slot = made;
    }
    return slot;
}

IPMUnknown* Boss::QueryInterface(PMIID interfaceID) const
{
    IPMUnknown* answer = nullptr;
    if (interfaceID == IID_IPMUNKNOWN) {
        answer = const_cast<Boss*>(this);
    } else if (interfaceID == IID_IPMPERSIST) {
        answer = mUID.IsValid() && !mDeleted ? const_cast<Boss*>(this) : nullptr;
    } else {
        const int index = mDefinition.FindIndex(interfaceID);
        answer = index < 0 ? nullptr : Implementation(static_cast<std::size_t>(index));
    }
    if (answer) {
        // Every non-null answer, including one obtained through an implementation, adds one
        // reference to the boss, and the caller must Release it.
        AddRef();
    }
    return answer;
}

void Boss::AddRef() const
{
    ++mRefCount;
}

void Boss::Release() const
{
    --mRefCount;
    // The mDestroying guard means a count that falls to zero during destruction does not start a
    // second destruction.
    if (mRefCount == 0 && !mDestroying) {
        this->~Boss();
        ::operator delete(const_cast<Boss*>(this));
    }
}

ClassID Boss::GetClass() const
{
    return mDefinition.GetClassID();
}

IDataBase* Boss::GetDataBase() const
{
    if (!mDataBase || mDeleted) {
        return nullptr;
    }
    return mDataBase->Get();
}

std::size_t Boss::GetPartCount() const
{
    return mDefinition.GetInterfaces().size();
}

Boss::Part Boss::GetPart(std::size_t index) const
{
    const ResolvedInterface& entry = mDefinition.GetInterfaces()[index];
    IPMUnknown* implementation = Slots()[index];
    // The being-made mark is reported as null, so callers never see it.
    return {entry.mInterfaceID, entry.mRecord,
            implementation == kBeingMade ? nullptr : implementation};
}

std::optional<Boss::Part> Boss::MakePart(PMIID interfaceID) const
{
    const int index = mDefinition.FindIndex(interfaceID);
    if (index < 0) {
        return std::nullopt;
    }
    (void)Implementation(static_cast<std::size_t>(index));
    return GetPart(static_cast<std::size_t>(index));
}

std::optional<Boss::Part> Boss::PeekPart(PMIID interfaceID) const
{
    const int index = mDefinition.FindIndex(interfaceID);
    if (index < 0) {
        return std::nullopt;
    }
    return GetPart(static_cast<std::size_t>(index));
}

std::optional<Boss::Part> Boss::FindPart(const IPMUnknown* implementation) const
{
    // A null implementation finds nothing. Otherwise the lookup is a linear scan of the slots.
    for (std::size_t index = 0; implementation && index < GetPartCount(); ++index) {
        if (Slots()[index] == implementation) {
            return GetPart(index);
        }
    }
    return std::nullopt;
}

BossHandle Boss::GetHandle() const
{
    if (!mLife) {
        // The Life record is made on first use and shared by every handle of this boss, which is
        // why handle equality compares Life pointers.
        mLife = std::make_shared<BossHandle::Life>(BossHandle::Life{const_cast<Boss*>(this)});
    }
    return BossHandle(mLife);
}

void Boss::MarkDeleted()
{
    mDeleted = true;
}

}  // namespace host
