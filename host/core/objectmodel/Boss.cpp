#include "host/core/objectmodel/Boss.h"

#include "host/core/objectmodel/ClassTable.h"
#include "host/core/objectmodel/FactoryRecord.h"
#include "host/core/objectmodel/ObjectModel.h"

namespace host {

Boss* BossHandle::Get() const
{
    if (!mLife || !mLife->mBoss || mLife->mBoss->IsDeleted()) {
        return nullptr;
    }
    return mLife->mBoss;
}

Boss* Boss::Create(ObjectModel& model, const ResolvedClass& definition, DataBaseHandlePtr db,
                   UID uid)
{
    return new Boss(model, definition, std::move(db), uid);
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
    boss->Release();
    // Every object that answers IID_IPMUNKNOWN with itself is a host boss.
    return static_cast<Boss*>(boss);
}

Boss::Boss(ObjectModel& model, const ResolvedClass& definition, DataBaseHandlePtr db, UID uid)
    : mModel(&model), mDefinition(definition), mDataBase(std::move(db)), mUID(uid)
{
    mModel->BossCreated(*this);
    const auto& interfaces = definition.GetInterfaces();
    mParts.reserve(interfaces.size());
    for (const ResolvedInterface& entry : interfaces) {
        mParts.push_back({entry.mInterfaceID, entry.mRecord, nullptr});
    }
    for (Part& part : mParts) {
        part.mImplementation = part.mRecord->mCreate(this);
    }
}

Boss::~Boss()
{
    mDestroying = true;
    if (mLife) {
        mLife->mBoss = nullptr;
    }
    for (auto part = mParts.rbegin(); part != mParts.rend(); ++part) {
        IPMUnknown* implementation = part->mImplementation;
        part->mImplementation = nullptr;
        part->mRecord->mDestroy(implementation);
    }
    if (mModel) {
        mModel->BossDestroyed(*this);
    }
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
        answer = index < 0 ? nullptr : mParts[static_cast<std::size_t>(index)].mImplementation;
    }
    if (answer) {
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
    if (mRefCount == 0 && !mDestroying) {
        delete this;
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

const Boss::Part* Boss::FindPart(PMIID interfaceID) const
{
    const int index = mDefinition.FindIndex(interfaceID);
    return index < 0 ? nullptr : &mParts[static_cast<std::size_t>(index)];
}

const Boss::Part* Boss::FindPart(const IPMUnknown* implementation) const
{
    for (const Part& part : mParts) {
        if (part.mImplementation == implementation) {
            return &part;
        }
    }
    return nullptr;
}

BossHandle Boss::GetHandle() const
{
    if (!mLife) {
        mLife = std::make_shared<BossHandle::Life>(BossHandle::Life{const_cast<Boss*>(this)});
    }
    return BossHandle(mLife);
}

void Boss::MarkDeleted()
{
    mDeleted = true;
}

}  // namespace host
