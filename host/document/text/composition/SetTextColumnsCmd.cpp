#include "host/core/commands/Command.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/data/IIntData.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IMultiColumnData.h"
#include "host/document/layout/LayoutBuilding.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/text/StoryEdits.h"

#include <string>

namespace host {

// kSetTextColumnsCmdBoss: gives every text frame of the item list the number of columns its
// IIntData holds (1 to kMaxColumns), keeping the gutter: columns are added or deleted at the
// right and all are laid out again, so the frames' text composes anew. Refused (1, nothing
// changes): a count outside 1..kMaxColumns, an item that is no text frame, an item on a locked
// layer. One undo step; broadcasts its class on the document (protocol IID_IDOCUMENT) after a
// successful Do.
class SetTextColumnsCmd final : public Command {
public:
    static constexpr int32 kMaxColumns = 40;

    explicit SetTextColumnsCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IIntData> data(this, UseDefaultIID());
        const int32 count = data ? data->GetInt() : 0;
        const UIDList& items = *GetItemList();
        std::string refusal;
        if (count < 1 || count > kMaxColumns) {
            refusal = "a text frame has 1 to " + std::to_string(kMaxColumns) + " columns, not " +
                      std::to_string(count);
        } else if (items.Length() == 0) {
            refusal = "no text frame is given";
        } else if (AnyOnLockedLayer(items)) {
            refusal = "a frame is on a locked layer";
        }
        for (int32 i = 0; refusal.empty() && i < items.Length(); ++i) {
            InterfacePtr<IHierarchy> frame(items.GetRef(i), UseDefaultIID());
            if (!frame || !IsKindOf(frame, kTextFrameBoss)) {
                refusal = "#" + std::to_string(items.At(i).Get()) + " is no text frame";
            }
        }
        if (!refusal.empty()) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure, refusal);
            return;
        }
        for (int32 i = 0; i < items.Length(); ++i) {
            if (SetColumns(items.GetRef(i), count) != kSuccess) {
                ErrorUtils::PMSetGlobalErrorCode(kFailure);
                return;
            }
        }
    }
    void DoNotify() override { NotifyDocumentOfCommand(*this); }
    PMString* CreateName() override { return new PMString("Set Text Columns"); }

private:
    static ErrorCode SetColumns(const UIDRef& textFrame, int32 count)
    {
        IDataBase* db = textFrame.GetDataBase();
        InterfacePtr<IHierarchy> frame(textFrame, UseDefaultIID());
        InterfacePtr<IHierarchy> multiColumn(frame->QueryChild(0));
        InterfacePtr<IMultiColumnData> columns(multiColumn, UseDefaultIID());
        if (!columns) {
            return kFailure;
        }
        while (multiColumn->GetChildCount() < count) {
            InterfacePtr<IHierarchy> column(CreateObject2<IHierarchy>(db, kFrameColumnBoss));
            if (!column) {
                return kFailure;
            }
            multiColumn->AddChild(column);
        }
        while (multiColumn->GetChildCount() > count) {
            InterfacePtr<IHierarchy> column(
                multiColumn->QueryChild(multiColumn->GetChildCount() - 1));
            const UID uid = ::GetUID(column.get());
            column->Remove();
            column.reset();
            if (db->DeleteUID(uid) != kSuccess) {
                return kFailure;
            }
        }
        columns->Set(count, columns->GetGutter());
        LayOutTextFrameColumns(textFrame);
        return kSuccess;
    }
};

HOST_REGISTER_IMPLEMENTATION(SetTextColumnsCmd, kSetTextColumnsCmdImpl);

}  // namespace host
