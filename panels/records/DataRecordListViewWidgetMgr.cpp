/*
 * Draws each row of the record list's tree. The row's text comes from its node's key and item
 * name; a record still found in the model also gets markers for its ignore marks and repeated
 * bindings. The name widget's colours come from the workspace's check flags, its data-to-data
 * difference state and the record's inherited ignore mark. ApplyDataToWidget sets the order: text
 * first, then the node's own text colour as a base, then ColorByState overrides that base when the
 * record is found by key.
 */
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/interfaces/IVLDataFieldUtils.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IConfigData.h"
#include "config/IVLDataDiff.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/ui/treeview/CTreeViewWidgetMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IWidgetColorData.h"
#include "panels/records/DataRecordNodeIDClass.h"
#include "panels/records/IDataRecordListViewDataModel.h"
#include "panels/records/RecordRowColors.h"

// The interface colour the name widget's background starts from in the normal state.
static constexpr int32 kRowBackgroundIndex = 3;
// The background of a record whose ignore mark is its own or an ancestor's.

InterfacePtr<IWidgetColorData> QueryRowNameColors(IPanelControlData* rowWidgets,
                                                  const RGBColor& textColor,
                                                  IControlView** nameWidget)
{
    // Looks for the name widget anywhere in the row. With no row widgets or no such widget, the
    // returned pointer is empty and nothing is set. Normal and highlighted text get the same
    // colour, so a selected row keeps it.
    IControlView* widget =
        rowWidgets ? rowWidgets->FindWidget(kTreeNodeNameWidgetID, IPanelControlData::kWholeTree)
                   : nullptr;
    if (nameWidget != nullptr) {
        *nameWidget = widget;
    }
    InterfacePtr<IWidgetColorData> colors(widget, UseDefaultIID());
    if (colors) {
        colors->SetTextRGBColor(IWidgetColorData::kNormalState, textColor);
        colors->SetTextRGBColor(IWidgetColorData::kHighlightedState, textColor);
        colors->SetBackgroundColorIndex(IWidgetColorData::kNormalState, kRowBackgroundIndex);
    }
    return colors;
}

// The checks run in priority order, and a difference, or an equal flag together with a
// document-only flag, wins first. For example, flags holding both kDiffEqual and kDiffDocumentOnly
// give DIFFER_DATA, not DATA_EQUALITY. No flag at all falls back to DATA_EQUALITY, and only the
// data-only case reads hasElementsInDocument.
RecordRowState RecordRowStateOf(uint32 flags, bool hasElementsInDocument)
{
    if ((flags & TF::kDiffDifferent) != 0 ||
        ((flags & TF::kDiffEqual) != 0 && (flags & TF::kDiffDocumentOnly) != 0)) {
        return {"DIFFER_DATA", {0, 0, 1}};
    }
    if ((flags & TF::kDiffEqual) != 0) {
        return {"DATA_EQUALITY", {0, 0, 0}};
    }
    if ((flags & TF::kDiffDocumentOnly) != 0) {
        return {"DOCUMENT_ONLY", {0, 0.6, 0}};
    }
    if ((flags & TF::kDiffDataOnly) != 0) {
        if (hasElementsInDocument) {
            return {"OBJ_EXISTS", {0.8, 0.6, 0.4}};
        }
        return {"DATA_ONLY", {1, 0, 0}};
    }
    return {"DATA_EQUALITY", {0, 0, 0}};
}

std::string RecordDifferenceStateName(uint32 state)
{
    // kVLDiffBoth maps to an empty name, which ColorByState takes as leaving the background alone;
    // every value other than the three named cases counts as DDF_COMPETE.
    switch (state) {
    case kVLDiffDestinationOnly:
        return "DDF_DSTONLY";
    case kVLDiffSourceOnly:
        return "DDF_SRCONLY";
    case kVLDiffBoth:
        return std::string();
    default:
        return "DDF_COMPETE";
    }
}

// Fills the rows of the record list: "● " or "○ " (an ignore mark on the record or below it),
// "[!]" or "[ ]" (a code group of the front document binds one of the record's data paths more
// than once), the key, a space and the item name; the name widget coloured by the record's
// check state, its data-to-data difference state and its own ignore mark.
class DataRecordListViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit DataRecordListViewWidgetMgr(IPMUnknown* boss)
        : CTreeViewWidgetMgr(boss, kRowsFillTreeWidth)
    {}

    void RegisterStyles() override
    {
        RegisterStyleWidget(kVLDataRecordRowStyle, kVLDataRecordRowViewRsrcID, kVLPluginID);
    }

    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets,
                             int32 /*message*/) override
    {
        TreeNodePtr<DataRecordNodeIDClass> row(node);
        // A node of another class is skipped; every path returns kTrue.
        if (!row) {
            return kTrue;
        }
        InterfacePtr<IDataRecordListViewDataModel> model(this, UseDefaultIID());
        // With no model, or a key gone from it, record stays null: the row then shows only key and
        // item name in the node's colour.
        TF::Record* record = model ? model->GetRecordByKey(row->GetRecordKey()) : nullptr;
        PMString text = RowText(*row.get(), record);
        SetNodeName(rowWidgets, text);

        const RGBColor nodeColor{row->mTextColor[0], row->mTextColor[1], row->mTextColor[2]};
        InterfacePtr<IWidgetColorData> colors = QueryRowNameColors(rowWidgets, nodeColor);
        if (!colors) {
            return kTrue;
        }
        if (record != nullptr) {
            ColorByState(*colors, *record);
        }
        return kTrue;
    }

private:
    static PMString RowText(const DataRecordNodeIDClass& row, TF::Record* record)
    {
        PMString text(row.GetRecordKey());
        text.Append(" ");
        text.Append(row.GetItemName());
        if (record == nullptr) {
            return text;
        }
        InterfacePtr<IVLDataFieldUtils> fieldUtils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
        const bool bound = fieldUtils && fieldUtils->CollectManagedRecordFields(record);
        PMString prefixed(
            record->isIgnoreInherited() || record->hasIgnoredDescendant() ? "\u25CB " : "\u25CF ");
        prefixed.Append(bound ? "[!]" : "[ ]");
        prefixed.Append(text);
        // Marked untranslatable so the host shows the record's key and name as they are.
        prefixed.SetTranslatable(kFalse);
        return prefixed;
    }

    static void ColorByState(IWidgetColorData& colors, TF::Record& record)
    {
        InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
        InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
        InterfacePtr<IConfigData> config(workspace, UseDefaultIID());
        if (!data || !config) {
            return;
        }
        const uint32 flags = data->GetRecordDiffFlags(&record);
        bool hasElements = false;
        // The first call, with no document search, only asks whether the flags give DATA_ONLY. The
        // search of the document for the record's elements runs only then, since only that state
        // depends on it.
        if (RecordRowStateOf(flags, false).mName == "DATA_ONLY") {
            hasElements = VL::ManagedDataFieldsUtils().HasElementsOfRecordKey(record);
        }
        const RecordRowState state = RecordRowStateOf(flags, hasElements);
        const RGBColor text =
            ToWidgetColor(config->GetStateTextColor(state.mName, state.mDefaultText));
        colors.SetTextRGBColor(IWidgetColorData::kNormalState, text);
        colors.SetTextRGBColor(IWidgetColorData::kHighlightedState, text);

        InterfacePtr<IVLDataDiff> diff(workspace, UseDefaultIID());
        // With source mode 0 the difference background is not applied.
        if (diff && diff->GetSourceMode() != 0) {
            const std::string name = RecordDifferenceStateName(diff->GetDifferenceState(&record));
            if (!name.empty()) {
                colors.SetBackgroundRGBColor(
                    IWidgetColorData::kNormalState,
                    ToWidgetColor(config->GetStateBackgroundColor(name, VLRGBColor{})));
            }
        }
        // Set last, so an inherited ignore mark's background replaces any difference background.
        if (record.isIgnoreInherited()) {
            colors.SetBackgroundRGBColor(IWidgetColorData::kNormalState, kIgnoredRowBackground);
        }
    }
};

CREATE_PMINTERFACE(DataRecordListViewWidgetMgr, kDataRecordListViewWidgetMgrImpl);
