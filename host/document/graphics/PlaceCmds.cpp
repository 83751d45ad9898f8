#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/Command.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/files/IDFile.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/ServiceInterfaces.h"
#include "host/document/graphics/ILoadedItem.h"
#include "host/document/graphics/IPlaceFileCmdData.h"
#include "host/document/graphics/IPlaceInFrameCmdData.h"
#include "host/document/graphics/ImageFileSize.h"
#include "host/document/graphics/LinkEdits.h"
#include "host/document/graphics/PlaceableFile.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IPageItemHook.h"
#include "host/document/layout/ITransform.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PageItemEdits.h"

// Placing a file into a graphic frame, in two commands: the place-file command loads the file
// into the database as placed content (kPlacedContentBoss, in no frame yet), the place-in-frame
// command puts it into a frame. One undo step each (or part of the running sequence).
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do and 1 after (the command processor, when the item list was set before processing); after
// a successful Do, the command's class on protocol IID_IDOCUMENT, changed-by the command.
namespace host {

// IPlaceFileCmdData (kPlaceFileCmdDataImpl), not persistent.
class PlaceFileCmdData final : public CPMUnknown<IPlaceFileCmdData> {
public:
    explicit PlaceFileCmdData(IPMUnknown* boss) : CPMUnknown<IPlaceFileCmdData>(boss) {}

    void Set(IDataBase* db, const URI& file, bool16 linked, bool16 showOptions, bool16 showWarnings,
             bool16 selectPlaced, bool16 loadCursor) override
    {
        mDataBase = db ? db->GetHandle() : nullptr;
        mURI = file;
        mLinked = linked;
        mOtherFlags = (showOptions ? 1 : 0) | (showWarnings ? 2 : 0) | (selectPlaced ? 4 : 0) |
                      (loadCursor ? 8 : 0);
    }
    IDataBase* GetDataBase() const override { return mDataBase ? mDataBase->Get() : nullptr; }
    const URI& GetURI() const override { return mURI; }
    bool16 GetLinked() const override { return mLinked; }
    int32 GetOtherFlags() const override { return mOtherFlags; }

private:
    DataBaseHandlePtr mDataBase;
    URI mURI;
    bool16 mLinked = kFalse;
    int32 mOtherFlags = 0;
};

// IPlaceInFrameCmdData (kPlaceInFrameCmdDataImpl), not persistent.
class PlaceInFrameCmdData final : public CPMUnknown<IPlaceInFrameCmdData> {
public:
    explicit PlaceInFrameCmdData(IPMUnknown* boss) : CPMUnknown<IPlaceInFrameCmdData>(boss) {}

    void Set(IDataBase* db, UID frame, UID loadedItem, bool16 fitToFrame) override
    {
        mDataBase = db ? db->GetHandle() : nullptr;
        mFrame = frame;
        mLoadedItem = loadedItem;
        mFitToFrame = fitToFrame;
    }
    IDataBase* GetDataBase() const override { return mDataBase ? mDataBase->Get() : nullptr; }
    UID GetFrame() const override { return mFrame; }
    UID GetLoadedItem() const override { return mLoadedItem; }
    bool16 GetFitToFrame() const override { return mFitToFrame; }

private:
    DataBaseHandlePtr mDataBase;
    UID mFrame;
    UID mLoadedItem;
    bool16 mFitToFrame = kFalse;
};

// kPlaceFileCmdBoss (data IPlaceFileCmdData): loads the file as placed content of the file's
// size (ImageFileSize.h; inner bounds from (0, 0)), with a link to the file when the data says
// so, and makes it the database root's loaded item (ILoadedItem). The item list (the frame the
// caller means to place into) is left as it is. Fails with 1 and loads nothing when the data is
// unset or names a file that does not exist or that no image reader takes
// (DescribeNotPlaceableFile, whose words the failure carries).
class PlaceFileCmd final : public Command {
public:
    explicit PlaceFileCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IPlaceFileCmdData> data(this, UseDefaultIID());
        IDataBase* db = data ? data->GetDataBase() : nullptr;
        const IDFile file = data ? data->GetURI().GetIDFile() : IDFile();
        InterfacePtr<ILoadedItem> loaded(db ? UIDRef(db, db->GetRootUID()) : UIDRef::gNull,
                                         UseDefaultIID());
        if (!loaded || !file.Exists() || file.IsDirectory()) {
            FailCommand(file.IsDirectory() ? "a folder cannot be placed, only a file"
                                           : "the file to place does not exist");
            return;
        }
        // What no image reader takes is refused, never placed at a made-up size.
        const std::string notPlaceable = DescribeNotPlaceableFile(file.GetPOSIXPath());
        if (!notPlaceable.empty()) {
            FailCommand(notPlaceable);
            return;
        }
        const ImageFileSize size = ReadImageFileSize(file);
        InterfacePtr<IGeometry> item(CreateObject2<IGeometry>(db, kPlacedContentBoss));
        if (!item) {
            FailCommand();
            return;
        }
        item->SetInnerBounds(PMRect(0.0, 0.0, size.mWidth, size.mHeight));
        const UIDRef itemRef = ::GetUIDRef(item.get());
        if (data->GetLinked() && !CreateLink(itemRef, data->GetURI()).GetUID().IsValid()) {
            FailCommand();
            return;
        }
        loaded->SetLoadedItem(itemRef.GetUID());
    }
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Place"); }
};

// kPlaceInFrameCmdBoss (data IPlaceInFrameCmdData): deletes the graphic frame's old content (the
// hooks hear of it as of any deletion), makes the loaded item the frame's child 0 with its
// top-left on the frame's, tells the hooks of the new page item and, when the data says so,
// fits it to the frame. Afterwards the item list holds the frame. Fails with 1 and changes
// nothing when the frame is no graphic frame or lies on a locked layer, or the item is no
// placed content or lies in a frame already.
class PlaceInFrameCmd final : public Command {
public:
    explicit PlaceInFrameCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IPlaceInFrameCmdData> data(this, UseDefaultIID());
        IDataBase* db = data ? data->GetDataBase() : nullptr;
        const UIDRef frameRef = data ? UIDRef(db, data->GetFrame()) : UIDRef::gNull;
        const UIDRef itemRef = data ? UIDRef(db, data->GetLoadedItem()) : UIDRef::gNull;
        InterfacePtr<IHierarchy> frame(frameRef, UseDefaultIID());
        InterfacePtr<IGeometry> frameGeometry(frame, UseDefaultIID());
        InterfacePtr<IHierarchy> item(itemRef, UseDefaultIID());
        InterfacePtr<ITransform> itemPlacement(item, UseDefaultIID());
        if (!frameGeometry || !itemPlacement || !IsKindOf(frame, kGraphicFrameBoss) ||
            !IsKindOf(item, kPlacedContentBoss) || item->GetParentUID().IsValid() ||
            !CheckChangeablePageItems(UIDList(frameRef))) {
            FailCommand();
            return;
        }
        UIDList oldContent(db);
        for (int32 i = 0; i < frame->GetChildCount(); ++i) {
            oldContent.Insert(frame->GetChildUID(i));
        }
        if (!oldContent.IsEmpty() && DeletePageItems(oldContent) != kSuccess) {
            return;
        }
        const PMRect bounds = frameGeometry->GetInnerBounds();
        itemPlacement->SetInnerToParentMatrix(PMMatrix::Translation(bounds.Left(), bounds.Top()));
        frame->AddChild(item, 0);
        for (const InterfacePtr<IPageItemHook>& hook :
             QueryServiceInterfaces<IPageItemHook>(kPageItemHookService)) {
            hook->DidCreatePageItem(itemRef);
        }
        SetItemList(UIDList(frameRef));
        if (data->GetFitToFrame()) {
            InterfacePtr<ICommand> fit(CmdUtils::CreateCommand(kFitContentToFrameCmdBoss));
            if (!fit) {
                FailCommand();
                return;
            }
            fit->SetItemList(UIDList(frameRef));
            static_cast<void>(CmdUtils::ProcessCommand(fit));
        }
    }
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Place in Frame"); }
};

HOST_REGISTER_IMPLEMENTATION(PlaceFileCmdData, kPlaceFileCmdDataImpl);
HOST_REGISTER_IMPLEMENTATION(PlaceInFrameCmdData, kPlaceInFrameCmdDataImpl);
HOST_REGISTER_IMPLEMENTATION(PlaceFileCmd, kPlaceFileCmdImpl);
HOST_REGISTER_IMPLEMENTATION(PlaceInFrameCmd, kPlaceInFrameCmdImpl);

}  // namespace host
