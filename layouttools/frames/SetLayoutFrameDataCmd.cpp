#include "common/VLFactoryList.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/Command.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/commands/IDocumentNotifyUtils.h"
#include "host/core/data/IStringData.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/WideString.h"
#include "host/document/layout/IFrameData.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IPageItemTypeUtils.h"
#include "host/document/text/ITextFrameStory.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/ITextModelCmds.h"
#include "layouttools/frames/ILayoutFrameData.h"

#include <memory>

// Writes a layout-frame number into text frames (its items): each frame's story text, all but
// the story's final character, becomes the number (the command's IStringData), then the
// frame's ILayoutFrameData stores it. Stops at the first frame whose text cannot be written,
// which keeps its old number; frames before it keep the new one. Fails with 1 when no frame
// was written. DoNotify announces kVLLayoutFrameDataChangedMessage on IID_ILAYOUTFRAMEDATA to
// the first item's subject and to its document's observers.
class SetLayoutFrameDataCmd : public Command {
public:
    explicit SetLayoutFrameDataCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        const UIDList* items = GetItemList();
        InterfacePtr<IStringData> data(this, UseDefaultIID());
        if (!items || items->IsEmpty() || !data) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        const WideString number(data->GetString());
        int32 written = 0;
        for (int32 i = 0; i < items->Length(); ++i) {
            const UIDRef item = items->GetRef(i);
            if (!item.GetUID().IsValid() || item.GetDataBase() == nullptr) {
                continue;
            }
            const ErrorCode result = WriteStory(item, number);
            if (result != kSuccess) {
                ErrorUtils::PMSetGlobalErrorCode(result);
                return;
            }
            if (InterfacePtr<ILayoutFrameData> frameData{item, UseDefaultIID()}) {
                frameData->SetNumber(number);
            }
            ++written;
        }
        if (written == 0) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
        }
    }

    void DoNotify() override
    {
        const UIDList* items = GetItemList();
        if (!items || items->IsEmpty()) {
            return;
        }
        const UIDRef first = items->GetRef(0);
        if (!InterfacePtr<ILayoutFrameData>(first, UseDefaultIID())) {
            return;
        }
        if (InterfacePtr<IPMUnknown>(first, IID_IWORKSPACE)) {
            if (InterfacePtr<ISubject> subject{first, UseDefaultIID()}) {
                subject->Change(kVLLayoutFrameDataChangedMessage, IID_ILAYOUTFRAMEDATA, this);
            }
        }
        if (InterfacePtr<IHierarchy>(first, UseDefaultIID())) {
            InterfacePtr<IDocumentNotifyUtils> notify(
                UtilsBoss::QueryUtils<IDocumentNotifyUtils>());
            if (notify) {
                notify->NotifyDocumentObservers(UIDList(first), kVLLayoutFrameDataChangedMessage,
                                                IID_ILAYOUTFRAMEDATA, this);
            }
        }
    }

    PMString* CreateName() override { return new PMString("0x3b7c00kVLSetLayoutFrameDataCmdKey"); }

private:
    // The text frame's story, all but its final character, replaced by the number.
    static ErrorCode WriteStory(const UIDRef& item, const WideString& number)
    {
        InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
        if (!types || !types->IsTextFrame(item)) {
            return kFailure;
        }
        InterfacePtr<IFrameData> frameData(item, UseDefaultIID());
        InterfacePtr<IFrameTextModel> frameText(
            frameData ? UIDRef(item.GetDataBase(), frameData->GetContentUID()) : UIDRef::gNull,
            UseDefaultIID());
        InterfacePtr<ITextModel> model(frameText ? frameText->QueryTextModel() : nullptr);
        InterfacePtr<ITextModelCmds> commands(model, UseDefaultIID());
        if (!commands) {
            return kFailure;
        }
        InterfacePtr<ICommand> replace(commands->ReplaceCmd(0, model->TotalLength() - 1,
                                                            std::make_shared<WideString>(number)));
        if (!replace) {
            return kFailure;
        }
        return CmdUtils::ProcessCommand(replace);
    }
};

CREATE_PMINTERFACE(SetLayoutFrameDataCmd, kSetLayoutFrameDataCmdImpl);
