/*
 * Three selection targets read the active selection manager: layout items as a UID list, a text
 * story with its range, and the table that holds a text range. TableTarget builds on the text
 * target of its own boss, taking story and range from it, then finds the table at the range start.
 * It answers with that table only when both ends of the range fall in one cell.
 */
#include "host/selection/ISelectionTargets.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "host/document/table/ITableModel.h"
#include "host/document/table/TableEdits.h"
#include "host/document/text/ITextModel.h"
#include "host/selection/ISelectionManager.h"

namespace host {

// What the concrete selection bosses show: the active selection manager's front document and
// its selection, read afresh on every call.

// The host's ILayoutTarget (kLayoutTargetImpl on kLayoutSelectionBoss).
class LayoutTarget final : public CPMUnknown<ILayoutTarget> {
public:
    explicit LayoutTarget(IPMUnknown* boss) : CPMUnknown<ILayoutTarget>(boss) {}

    // Both arguments are ignored. With no manager the list stays empty. A text or other non-layout
    // selection also gives an empty list. Otherwise each selected UID is inserted in the order the
    // selection holds them.
    UIDList GetUIDList(StandoffChoice /*choice*/, int32 /*filter*/) const override
    {
        ISelectionManager* manager = GetActiveSelectionManager();
        IDocument* document = manager ? manager->GetSelectionDocument() : nullptr;
        UIDList items(::GetDataBase(document));
        if (!manager) {
            return items;
        }
        const SelectionState selection = manager->GetSelection();
        if (selection.mKind == SelectionState::Kind::kLayout) {
            for (UID item : selection.mItems) {
                items.Insert(item);
            }
        }
        return items;
    }
};

// The host's ITextTarget (kTextTargetImpl on kTextSelectionBoss).
class TextTarget final : public CPMUnknown<ITextTarget> {
public:
    explicit TextTarget(IPMUnknown* boss) : CPMUnknown<ITextTarget>(boss) {}

    // Instantiates the story through the database of the reference from GetTextModel. A reference
    // with no database, as when nothing is text-selected, gives nullptr.
    ITextModel* QueryTextModel() const override
    {
        const UIDRef story = GetTextModel();
        return static_cast<ITextModel*>(
            story.GetDataBase() ? story.GetDataBase()->Instantiate(story.GetUID(), IID_ITEXTMODEL)
                                : nullptr);
    }
    // The story UID is paired with the front document's database. Anything but a text selection,
    // or no manager, gives UIDRef::gNull.
    UIDRef GetTextModel() const override
    {
        ISelectionManager* manager = GetActiveSelectionManager();
        if (!manager) {
            return UIDRef::gNull;
        }
        const SelectionState selection = manager->GetSelection();
        return selection.mKind == SelectionState::Kind::kText
                   ? UIDRef(::GetDataBase(manager->GetSelectionDocument()), selection.mStory)
                   : UIDRef::gNull;
    }
    // A non-text selection or a missing manager reports the empty range 0..0 instead of failing.
    RangeData GetRange() const override
    {
        ISelectionManager* manager = GetActiveSelectionManager();
        if (!manager) {
            return RangeData(0, 0);
        }
        const SelectionState selection = manager->GetSelection();
        return selection.mKind == SelectionState::Kind::kText
                   ? RangeData(selection.mStart, selection.mEnd)
                   : RangeData(0, 0);
    }
};

// The host's ITableTarget (kTableTargetImpl on kTextSelectionBoss).
class TableTarget final : public CPMUnknown<ITableTarget> {
public:
    explicit TableTarget(IPMUnknown* boss) : CPMUnknown<ITableTarget>(boss) {}

    // The table comes back only when the range's start and end are in the same cell. For example,
    // 12..12 inside row 2, column 3 gives the table. A range running from row 2 into row 3 gives
    // gNull, and so does a story with no table at the start index.
    UIDRef GetTable() const override
    {
        // The text target on this same boss supplies story and range, so the boss must carry
        // ITextTarget as well.
        InterfacePtr<ITextTarget> text(this, UseDefaultIID());
        InterfacePtr<ITextModel> model(text ? text->QueryTextModel() : nullptr);
        if (!model) {
            return UIDRef::gNull;
        }
        const RangeData range = text->GetRange();
        const UID table = FindTableHoldingIndex(model, range.Start());
        InterfacePtr<ITableModel> tableModel(::GetDataBase(model.get()), table, UseDefaultIID());
        // The start and end sentinels differ (-1 against -2), so coordinates that were never
        // written cannot pass the same-cell test.
        int32 startRow = -1;
        int32 startColumn = -1;
        int32 endRow = -2;
        int32 endColumn = -2;
        if (!tableModel || !tableModel->FindCell(range.Start(), startRow, startColumn) ||
            !tableModel->FindCell(range.End(), endRow, endColumn) || startRow != endRow ||
            startColumn != endColumn) {
            return UIDRef::gNull;
        }
        return ::GetUIDRef(tableModel.get());
    }
};

HOST_REGISTER_IMPLEMENTATION(LayoutTarget, kLayoutTargetImpl);
HOST_REGISTER_IMPLEMENTATION(TableTarget, kTableTargetImpl);
HOST_REGISTER_IMPLEMENTATION(TextTarget, kTextTargetImpl);

}  // namespace host
