#include "host/document/xml/IIDXMLElement.h"

#include "host/core/base/ChildList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/IPMStream.h"
#include "host/document/layout/LayoutStreams.h"
#include "host/document/table/ITableModel.h"
#include "host/document/xml/XMLTag.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace host {

// The host's IIDXMLElement (kXMLElementImpl, the one implementation of every element).
// Persistent: tag, attributes, parent, children and content, read and written as one block.
// Inserting or removing one child records that one edit for undo, not the whole child list, and
// a long list logs its last edits (ChildEditLog) so that a reader's copy follows them.
class XMLElement final : public CPMUnknown<IIDXMLElement>, public ChildListHolder {
public:
    explicit XMLElement(IPMUnknown* boss) : CPMUnknown<IIDXMLElement>(boss) {}

    XMLReference GetXMLReference() const override { return XMLReference(::GetUIDRef(this)); }
    WideString GetTagString() const override { return mTag.GetText(); }

    int32 GetAttributeCount() const override { return static_cast<int32>(mAttributes.size()); }
    WideString GetAttributeNameAt(int32 index) const override
    {
        const bool inside = index >= 0 && index < GetAttributeCount();
        return inside ? mAttributes[static_cast<std::size_t>(index)].first : WideString();
    }
    WideString GetAttributeValue(const WideString& name) const override
    {
        const int32 index = FindAttribute(name);
        return index < 0 ? WideString() : mAttributes[static_cast<std::size_t>(index)].second;
    }
    bool16 HasAttribute(const WideString& name) const override
    {
        return FindAttribute(name) < 0 ? kFalse : kTrue;
    }

    XMLReference GetParent() const override { return ReferenceTo(mParent); }
    int32 GetChildCount() const override { return mChildren.Count(); }
    XMLReference GetNthChild(int32 index) const override
    {
        return ReferenceTo(mChildren.At(index));
    }
    int32 FindChild(const XMLReference& child) const override
    {
        if (child.GetDataBase() != ::GetDataBase(this) || !child.GetUID().IsValid()) {
            return -1;
        }
        return mChildren.IndexOf(child.GetUID());
    }

    ContentKind GetContentKind() const override { return mContentKind; }
    UID GetContentItem() const override
    {
        const bool hasItem = mContentKind == ContentKind::kPageItem ||
                             mContentKind == ContentKind::kStory ||
                             mContentKind == ContentKind::kTable;
        return hasItem ? mContent : kInvalidUID;
    }
    bool16 IsInStory() const override { return GetStory().IsValid() ? kTrue : kFalse; }
    UID GetStory() const override
    {
        if (mContentKind == ContentKind::kTable) {
            InterfacePtr<ITableModel> table(::GetDataBase(this), mContent, UseDefaultIID());
            return table ? table->GetStory().GetUID() : kInvalidUID;
        }
        const bool inStory =
            mContentKind == ContentKind::kStory || mContentKind == ContentKind::kTextRange;
        return inStory ? mContent : kInvalidUID;
    }

    void SetTag(const WideString& tag) override
    {
        PreDirty();
        mTag = XMLTag(tag);
    }
    void SetAttribute(const WideString& name, const WideString& value) override
    {
        PreDirty();
        const int32 index = FindAttribute(name);
        if (index >= 0) {
            mAttributes[static_cast<std::size_t>(index)].second = value;
            return;
        }
        mAttributes.emplace_back(name, value);
    }
    void SetContent(ContentKind kind, UID item) override
    {
        PreDirty();
        mContentKind = kind;
        mContent = kind == ContentKind::kNone ? kInvalidUID : item;
    }
    void SetParentUID(UID parent) override
    {
        PreDirty();
        mParent = parent;
    }
    std::vector<UID> GetChildUIDs() const override { return mChildren.ToVector(); }
    void SetChildUIDs(const std::vector<UID>& children) override
    {
        PreDirty();
        AssignChildren(children);
    }
    void InsertChildUID(int32 index, UID child) override
    {
        const bool append = index < 0 || index >= GetChildCount();
        EditChildren({ChildListEdit::Kind::kInsert, append ? GetChildCount() : index, child});
    }
    int32 RemoveChildUID(UID child) override
    {
        const int32 index = mChildren.IndexOf(child);
        if (index >= 0) {
            EditChildren({ChildListEdit::Kind::kRemove, index, child});
        }
        return index;
    }

    host::ChildEditsStamp GetChildEditsStamp() const override
    {
        return mChildEdits ? mChildEdits->GetStamp() : ChildEditsStamp();
    }
    bool CollectChildEditsSince(const ChildEditsStamp& stamp,
                                std::vector<ChildListEdit>& edits) const override
    {
        return mChildEdits && mChildEdits->CollectSince(stamp, edits);
    }

    ChildList& GetUndoableChildList() override { return mChildren; }
    ChildListEdit ApplyUndoableEdit(const ChildListEdit& edit) override
    {
        const ChildListEdit revert = mChildren.Apply(edit);
        NoteChildEdit(revert);
        return revert;
    }

    void ReadWrite(IPMStream& stream, ImplementationID);

private:
    using Attribute = std::pair<WideString, WideString>;

    // The index of the attribute of that name, or -1.
    int32 FindAttribute(const WideString& name) const
    {
        const auto found = std::find_if(mAttributes.begin(), mAttributes.end(),
                                        [&](const Attribute& a) { return a.first == name; });
        return found == mAttributes.end() ? -1 : static_cast<int32>(found - mAttributes.begin());
    }
    XMLReference ReferenceTo(UID uid) const
    {
        return uid.IsValid() ? XMLReference(::GetDataBase(this), uid) : XMLReference();
    }
    // Records the edit for undo, then applies it.
    void EditChildren(const ChildListEdit& edit)
    {
        PreDirtyChildList(GetBoss(), this, edit);
        NoteChildEdit(mChildren.Apply(edit));
    }
    // Logs the edit just applied to the children, given by the edit that reverts it. Only a
    // list that keeps a map from child to chunk (long, without duplicates) keeps a log: a short
    // one is cheap to read whole, and in one without duplicates an insertion or removal says
    // whether the child is listed. A list that becomes one starts a new log (a new history:
    // nobody read it under that one yet); one that stops dropping it.
    void NoteChildEdit(const ChildListEdit& revert)
    {
        if (revert.mKind == ChildListEdit::Kind::kNone) {
            return;
        }
        if (!mChildren.IsIndexed()) {
            mChildEdits.reset();
            return;
        }
        if (!mChildEdits) {
            mChildEdits = std::make_unique<ChildEditLog>();
            return;
        }
        const bool inserted = revert.mKind == ChildListEdit::Kind::kRemove;
        mChildEdits->Add({inserted ? ChildListEdit::Kind::kInsert : ChildListEdit::Kind::kRemove,
                          revert.mIndex, revert.mChild});
    }
    // Replaces every child: the list's log, if any, ends (a reader reads it whole again).
    void AssignChildren(const std::vector<UID>& children)
    {
        mChildren.Assign(children);
        mChildEdits.reset();
    }

    XMLTag mTag;
    std::vector<Attribute> mAttributes;
    UID mParent;
    ChildList mChildren;
    // The children's last edits while the list is long (null while it keeps none).
    std::unique_ptr<ChildEditLog> mChildEdits;
    ContentKind mContentKind = ContentKind::kNone;
    UID mContent;
};

// The smallest attribute: two empty texts, each an int32 count.
static constexpr std::size_t kMinimumAttributeSize = 8;

void XMLElement::ReadWrite(IPMStream& stream, ImplementationID)
{
    mTag.ReadWrite(stream);
    int32 count = GetAttributeCount();
    stream.XferInt32(count);
    if (stream.IsReading()) {
        mAttributes.clear();
        const std::size_t room = stream.Available() / kMinimumAttributeSize;
        if (count < 0 || static_cast<std::size_t>(count) > room) {
            stream.SetBad();
            count = 0;
        }
        mAttributes.resize(static_cast<std::size_t>(count));
    }
    for (Attribute& attribute : mAttributes) {
        attribute.first.ReadWrite(stream);
        attribute.second.ReadWrite(stream);
    }
    stream.XferID(mParent);
    std::vector<UID> children = stream.IsWriting() ? mChildren.ToVector() : std::vector<UID>();
    XferUIDs(stream, children);
    if (stream.IsReading()) {
        AssignChildren(children);
    }
    int32 kind = static_cast<int32>(mContentKind);
    stream.XferInt32(kind);
    stream.XferID(mContent);
    if (stream.IsReading()) {
        const bool known = kind >= static_cast<int32>(ContentKind::kNone) &&
                           kind <= static_cast<int32>(ContentKind::kTable);
        if (!known) {
            // Damage or a newer kind: the element keeps no content rather than a wrong one.
            stream.SetBad();
            kind = static_cast<int32>(ContentKind::kNone);
            mContent = kInvalidUID;
        }
        mContentKind = static_cast<ContentKind>(kind);
    }
}

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(XMLElement, kXMLElementImpl);

}  // namespace host
