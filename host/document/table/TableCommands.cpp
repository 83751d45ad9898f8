/*
 * Carries the insert-table command's position and counts in a plain, unpersisted data object and
 * runs the command against the single story in its item list. Do checks the counts with a specific
 * error message, then hands the work to InsertTable. On success the item list is replaced by the
 * new table, so DoNotify and later readers of the list see the table rather than the story.
 */
#include "host/document/table/ITableCmdData.h"

#include "host/core/commands/Command.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/table/TableEdits.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/StoryEdits.h"

#include <string>

namespace host {

// ITableCmdData (kTableCmdDataImpl).
class TableCmdData final : public CPMUnknown<ITableCmdData> {
public:
    explicit TableCmdData(IPMUnknown* boss) : CPMUnknown<ITableCmdData>(boss) {}

    // No checks here; counts below 1 are refused when the command runs.
    void Set(int32 position, int32 rows, int32 columns) override
    {
        mPosition = position;
        mRows = rows;
        mColumns = columns;
    }
    int32 GetPosition() const override { return mPosition; }
    int32 GetRows() const override { return mRows; }
    int32 GetColumns() const override { return mColumns; }

private:
    int32 mPosition = 0;
    int32 mRows = 0;
    int32 mColumns = 0;
};

// kInsertTableCmdBoss: see ITextModelCmds::InsertTableCmd. Item list: the story before Do, the
// new table after it.
class InsertTableCmd final : public Command {
public:
    explicit InsertTableCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<ITableCmdData> data(this, UseDefaultIID());
        // Exactly one item is required; any other count gives a null UIDRef, the model query
        // yields nil and the command fails below.
        InterfacePtr<ITextModel> model(GetItemCount() == 1 ? GetItemList()->GetRef(0) : UIDRef(),
                                       UseDefaultIID());
        UIDRef created;
        // Checked separately so the error message carries the counts, for example "0 x 3". A
        // missing data object falls through to the generic failure below.
        if (data && (data->GetRows() < 1 || data->GetColumns() < 1)) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure,
                                             "a table has at least one row and one column, not " +
                                                 std::to_string(data->GetRows()) + " x " +
                                                 std::to_string(data->GetColumns()));
            return;
        }
        // InsertTable also refuses a position outside the story, a cell count beyond
        // kMaximumTableCells, or a position inside another table. All of these report only
        // kFailure.
        if (!data || !model ||
            InsertTable(model, data->GetPosition(), data->GetRows(), data->GetColumns(), created) !=
                kSuccess) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        // Reached only on success, so after a failure the item list still names the story.
        SetItemList(UIDList(created));
    }
    void DoNotify() override { NotifyDocumentOfCommand(*this); }
    PMString* CreateName() override { return new PMString("Insert Table"); }
};

HOST_REGISTER_IMPLEMENTATION(TableCmdData, kTableCmdDataImpl);
HOST_REGISTER_IMPLEMENTATION(InsertTableCmd, kInsertTableCmdImpl);

}  // namespace host
