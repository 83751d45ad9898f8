/*
 * Holds the data of the layout commands as plain fields that each setter writes and the getters
 * return, with defaults for a command whose data is never set. DuplicateCmdData::Set and
 * ListCmdData::SetList do more: they take ownership of the UIDList pointer they get, copy it,
 * delete it, and give a command the same item list, so the command reads the same items from its
 * data and from GetItemList. Some setters keep less than they receive, as noted at each.
 */
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IDuplicateCmdData.h"
#include "host/document/layout/IListCmdData.h"
#include "host/document/layout/INewLayerCmdData.h"
#include "host/document/layout/INewPageItemCmdData.h"
#include "host/document/layout/INewSpreadCmdData.h"
#include "host/document/layout/IResizeCmdData.h"
#include "host/document/layout/ITransformCmdData.h"

#include "host/core/strings/PMString.h"
#include <memory>

// The data interfaces of the layout commands: plain holders of what the caller sets (see each
// interface for the meaning of its values).
namespace host {

class TransformCmdData final : public CPMUnknown<ITransformCmdData> {
public:
    explicit TransformCmdData(IPMUnknown* boss) : CPMUnknown<ITransformCmdData>(boss) {}

    void Set(const TransformSpace& space, const TransformOrigin& origin,
             const TransformOperation& operation, int32 mode) override
    {
        mSpace = space;
        mOrigin = origin;
        mOperation = operation;
        mMode = mode;
    }
    const TransformSpace& GetSpace() const override { return mSpace; }
    const TransformOrigin& GetOrigin() const override { return mOrigin; }
    const TransformOperation& GetOperation() const override { return mOperation; }
    int32 GetMode() const override { return mMode; }

private:
    TransformSpace mSpace;
    TransformOrigin mOrigin;
    TransformOperation mOperation;
    // Whole-item transformation unless Set says otherwise.
    int32 mMode = kTransformWholeItems;
};

class ResizeCmdData final : public CPMUnknown<IResizeCmdData> {
public:
    explicit ResizeCmdData(IPMUnknown* boss) : CPMUnknown<IResizeCmdData>(boss) {}

    // Only whether a from-rectangle was given is kept, not its value; the pointer isn't stored, so
    // the caller's rectangle may end right after the call.
    void Set(const TransformSpace& space, const PMRect* fromBounds, const TransformOrigin& origin,
             const ResizeValue& size, bool16 option) override
    {
        mSpace = space;
        mHasFromBounds = fromBounds != nullptr;
        mOrigin = origin;
        mSize = size;
        mOption = option;
    }
    const TransformSpace& GetSpace() const override { return mSpace; }
    bool HasFromBounds() const override { return mHasFromBounds; }
    const TransformOrigin& GetOrigin() const override { return mOrigin; }
    const ResizeValue& GetSize() const override { return mSize; }
    bool16 GetOption() const override { return mOption; }

private:
    TransformSpace mSpace;
    bool mHasFromBounds = false;
    TransformOrigin mOrigin;
    ResizeValue mSize;
    // kFalse until Set is called.
    bool16 mOption = kFalse;
};

// The command's item list follows the list the data is given.
static void SetCommandItems(const IPMUnknown* data, ICommand* command, const UIDList& items)
{
    InterfacePtr<ICommand> own(data, UseDefaultIID());
    ICommand* target = command ? command : own.get();
    if (target) {
        target->SetItemList(items);
    }
}

class DuplicateCmdData final : public CPMUnknown<IDuplicateCmdData> {
public:
    explicit DuplicateCmdData(IPMUnknown* boss) : CPMUnknown<IDuplicateCmdData>(boss) {}

    // Ownership of items passes to this call: the unique_ptr deletes it when Set returns, after
    // the copy, so the caller must not use or free it afterward. Null gives an empty list.
    void Set(ICommand* command, const UIDList* items, const UIDRef& target, int32 mode) override
    {
        std::unique_ptr<const UIDList> adopted(items);
        mItems = adopted ? *adopted : UIDList();
        mTarget = target;
        mMode = mode;
        // The kept copy is handed on, since the caller's list is deleted when Set returns.
        SetCommandItems(this, command, mItems);
    }
    // Kept apart from Set, so a later Set leaves the offset as it was.
    void SetOffset(const PMPoint& offset) override { mOffset = offset; }
    const UIDList& GetItems() const override { return mItems; }
    const UIDRef& GetTarget() const override { return mTarget; }
    int32 GetMode() const override { return mMode; }
    const PMPoint& GetOffset() const override { return mOffset; }

private:
    UIDList mItems;
    UIDRef mTarget;
    int32 mMode = 0;
    PMPoint mOffset;
};

class ListCmdData final : public CPMUnknown<IListCmdData> {
public:
    explicit ListCmdData(IPMUnknown* boss) : CPMUnknown<IListCmdData>(boss) {}

    // Same ownership rule as DuplicateCmdData::Set: the list is copied, then deleted; null gives
    // an empty list. The item list always goes to the command on this data's own boss.
    void SetList(const UIDList* list) override
    {
        std::unique_ptr<const UIDList> adopted(list);
        mList = adopted ? *adopted : UIDList();
        SetCommandItems(this, nullptr, mList);
    }
    const UIDList& GetList() const override { return mList; }

private:
    UIDList mList;
};

class NewLayerCmdData final : public CPMUnknown<INewLayerCmdData> {
public:
    explicit NewLayerCmdData(IPMUnknown* boss) : CPMUnknown<INewLayerCmdData>(boss) {}

    // The guide, wrap, print and panel flags are accepted and dropped; only what
    // CreateDocumentLayer takes is kept.
    void Set(const UIDRef& document, const PMString& name, bool16 visible, bool16 locked,
             bool16 /*guidesVisible*/, bool16 /*guidesLocked*/, bool16 /*ignoreWrapWhenHidden*/,
             bool16 /*printable*/, bool16 /*shownInPanel*/) override
    {
        mDocument = document;
        mName = name;
        mVisible = visible;
        mLocked = locked;
    }
    const UIDRef& GetDocument() const override { return mDocument; }
    const PMString& GetName() const override { return mName; }
    bool16 IsVisible() const override { return mVisible; }
    bool16 IsLocked() const override { return mLocked; }

private:
    UIDRef mDocument;
    PMString mName;
    // A new layer is visible and unlocked unless Set says otherwise.
    bool16 mVisible = kTrue;
    bool16 mLocked = kFalse;
};

class NewPageItemCmdData final : public CPMUnknown<INewPageItemCmdData> {
public:
    explicit NewPageItemCmdData(IPMUnknown* boss) : CPMUnknown<INewPageItemCmdData>(boss) {}

    void Set(ClassID itemClass, const UIDRef& parent, const PMRect& bounds,
             const PMMatrix& transform, int32 index) override
    {
        mItemClass = itemClass;
        mParent = parent;
        mBounds = bounds;
        mTransform = transform;
        mIndex = index;
    }
    // Kept apart from Set, so Set leaves the columns as they are. The count isn't checked here;
    // CreatePageItem raises a count below 1 to 1 for text frames.
    void SetColumns(int32 count, PMReal gutter) override
    {
        mColumnCount = count;
        mGutter = gutter;
    }
    ClassID GetItemClass() const override { return mItemClass; }
    const UIDRef& GetParent() const override { return mParent; }
    const PMRect& GetBounds() const override { return mBounds; }
    const PMMatrix& GetTransform() const override { return mTransform; }
    int32 GetIndex() const override { return mIndex; }
    int32 GetColumnCount() const override { return mColumnCount; }
    PMReal GetGutter() const override { return mGutter; }

private:
    ClassID mItemClass;
    UIDRef mParent;
    PMRect mBounds;
    PMMatrix mTransform;
    // -1 puts the item in front, as CreatePageItem reads it.
    int32 mIndex = -1;
    // One column with a gutter of 12 unless SetColumns is called.
    int32 mColumnCount = 1;
    PMReal mGutter = 12.0;
};

class NewSpreadCmdData final : public CPMUnknown<INewSpreadCmdData> {
public:
    explicit NewSpreadCmdData(IPMUnknown* boss) : CPMUnknown<INewSpreadCmdData>(boss) {}

    void Set(const UIDRef& document, int32 pageCount, PMReal pageWidth, PMReal pageHeight) override
    {
        mDocument = document;
        mPageCount = pageCount;
        mPageWidth = pageWidth;
        mPageHeight = pageHeight;
    }
    const UIDRef& GetDocument() const override { return mDocument; }
    int32 GetPageCount() const override { return mPageCount; }
    PMReal GetPageWidth() const override { return mPageWidth; }
    PMReal GetPageHeight() const override { return mPageHeight; }

private:
    UIDRef mDocument;
    // One page of the same default size that the new-document setup uses.
    int32 mPageCount = 1;
    PMReal mPageWidth = kDefaultPageWidth;
    PMReal mPageHeight = kDefaultPageHeight;
};

// The implementation IDs registered here are the ones the class tables in LayoutResources.cpp name
// for each command's data interface.
HOST_REGISTER_IMPLEMENTATION(TransformCmdData, kTransformCmdDataImpl);
HOST_REGISTER_IMPLEMENTATION(ResizeCmdData, kResizeCmdDataImpl);
HOST_REGISTER_IMPLEMENTATION(DuplicateCmdData, kDuplicateCmdDataImpl);
HOST_REGISTER_IMPLEMENTATION(ListCmdData, kListCmdDataImpl);
HOST_REGISTER_IMPLEMENTATION(NewLayerCmdData, kNewLayerCmdDataImpl);
HOST_REGISTER_IMPLEMENTATION(NewPageItemCmdData, kNewPageItemCmdDataImpl);
HOST_REGISTER_IMPLEMENTATION(NewSpreadCmdData, kNewSpreadCmdDataImpl);

}  // namespace host
