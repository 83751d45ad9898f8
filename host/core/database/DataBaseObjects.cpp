// The object model's entry points that reach a boss's database: InstantiateObject (behind
// InterfacePtr's UIDRef constructors), CreateObject of a persistent boss, and the record of a
// part before it changes (CPMUnknown::PreDirty, and PreDirtyChildList for one edit of a child
// list, PreDirtyPartEdit for one edit of an implementation that records edits). They are declared with the object model and the child list and defined here, with the
// database, so that the object model's and the child list's files include nothing of it.
#include "host/core/base/ChildList.h"
#include "host/core/base/PartEdit.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/Instantiate.h"

IPMUnknown* InstantiateObject(IDataBase* db, UID uid, PMIID interfaceID)
{
    return db ? db->Instantiate(uid, interfaceID) : nullptr;
}

IPMUnknown* InstantiateObject(const UIDRef& ref, PMIID interfaceID)
{
    return InstantiateObject(ref.GetDataBase(), ref.GetUID(), interfaceID);
}

IPMUnknown* CreateObject(IDataBase* db, ClassID classID, PMIID interfaceID)
{
    return db ? db->CreateObject(classID, interfaceID) : nullptr;
}

namespace host {

void PreDirtyImplementation(const IPMUnknown* boss, const IPMUnknown* implementation)
{
    const Boss* owner = Boss::FromInterface(boss);
    IDataBase* db = owner ? owner->GetDataBase() : nullptr;
    if (!db) {
        return;
    }
    const std::optional<Boss::Part> part = owner->FindPart(implementation);
    if (part) {
        db->PreDirty(*owner, *part);
    }
}

// The edit that reverts `edit` once it is applied.
static ChildListEdit RevertingEdit(const ChildListEdit& edit)
{
    switch (edit.mKind) {
    case ChildListEdit::Kind::kNone:
        return ChildListEdit();
    case ChildListEdit::Kind::kInsert:
        return {ChildListEdit::Kind::kRemove, edit.mIndex, edit.mChild};
    case ChildListEdit::Kind::kRemove:
        return {ChildListEdit::Kind::kInsert, edit.mIndex, edit.mChild};
    }
    return ChildListEdit();
}

void PreDirtyChildList(const IPMUnknown* boss, const IPMUnknown* implementation,
                       const ChildListEdit& edit)
{
    const Boss* owner = Boss::FromInterface(boss);
    IDataBase* db = owner ? owner->GetDataBase() : nullptr;
    const std::optional<Boss::Part> part = db ? owner->FindPart(implementation) : std::nullopt;
    if (part) {
        db->PreDirtyChildList(*owner, *part, RevertingEdit(edit));
    }
}

void PreDirtyPartEdit(const IPMUnknown* boss, const IPMUnknown* implementation,
                      std::unique_ptr<const PartEdit> revert)
{
    const Boss* owner = Boss::FromInterface(boss);
    IDataBase* db = owner ? owner->GetDataBase() : nullptr;
    const std::optional<Boss::Part> part = db ? owner->FindPart(implementation) : std::nullopt;
    if (part) {
        db->PreDirtyPartEdit(*owner, *part, std::move(revert));
    }
}

}  // namespace host
