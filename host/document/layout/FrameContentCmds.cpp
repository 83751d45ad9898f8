#include "host/core/commands/Command.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/LayoutCommandSupport.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PageItemEdits.h"
#include "host/document/layout/PasteboardGeometry.h"

// The two commands that change a graphic frame's content without deleting the frame (the
// plug-in watches both). Items of the list that are not graphic frames, and empty frames, are
// left as they are. Each fails with 1 and changes nothing when an item is no page item or lies
// on a locked layer. One undo step each.
//
// Broadcasts: on the document's subject, protocol IID_IDOCUMENTCOMMANDPROTOCOL, state 0 before
// Do and 1 after (the command processor); after a successful Do, the command's class on
// protocol IID_IDOCUMENT, changed-by the command.
namespace host {

// kClearFrameContentCmdBoss: deletes the placed content of each graphic frame (the hooks hear
// of it as of any deletion).
class ClearFrameContentCmd final : public Command {
public:
    explicit ClearFrameContentCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        const UIDList& items = *GetItemList();
        if (!CheckChangeablePageItems(items)) {
            return;
        }
        UIDList content(items.GetDataBase());
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<IHierarchy> frame(items.GetRef(i), UseDefaultIID());
            if (frame && IsKindOf(frame, kGraphicFrameBoss)) {
                for (int32 c = 0; c < frame->GetChildCount(); ++c) {
                    content.Insert(frame->GetChildUID(c));
                }
            }
        }
        static_cast<void>(DeletePageItems(content));
    }
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Clear Content"); }
};

// kFitContentToFrameCmdBoss: scales and moves each graphic frame's placed content so that its
// pasteboard bounds are the frame's.
class FitContentToFrameCmd final : public Command {
public:
    explicit FitContentToFrameCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        const UIDList& items = *GetItemList();
        if (!CheckChangeablePageItems(items)) {
            return;
        }
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<IHierarchy> frame(items.GetRef(i), UseDefaultIID());
            InterfacePtr<IHierarchy> content(frame ? frame->QueryChild(0) : nullptr);
            const PMRect target = GetPasteboardBounds(frame);
            const PMRect bounds = GetPasteboardBounds(content);
            if (!content || !IsKindOf(frame, kGraphicFrameBoss) || bounds.IsEmpty() ||
                target.IsEmpty()) {
                continue;
            }
            const PMMatrix map = PMMatrix::Translation(-bounds.Left(), -bounds.Top()) *
                                 PMMatrix::Scale(target.Width() / bounds.Width(),
                                                 target.Height() / bounds.Height()) *
                                 PMMatrix::Translation(target.Left(), target.Top());
            ApplyPasteboardMap(content, map);
        }
    }
    void DoNotify() override { NotifyLayoutChange(this, *GetItemList()); }
    PMString* CreateName() override { return new PMString("Fit Content to Frame"); }
};

HOST_REGISTER_IMPLEMENTATION(ClearFrameContentCmd, kClearFrameContentCmdImpl);
HOST_REGISTER_IMPLEMENTATION(FitContentToFrameCmd, kFitContentToFrameCmdImpl);

}  // namespace host
