#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/interfaces/IVLDataFieldUtils.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IConfigData.h"
#include "config/IVLDataDiff.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/ui/treeview/CTreeViewWidgetMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/IWidgetColorData.h"
#include "panels/fields/DataFieldNodeIDClass.h"
#include "panels/fields/IDataFieldListViewDataModel.h"
#include "panels/records/RecordRowColors.h"

// The text of rows left out of the comparison, and the background of ignored rows.
static constexpr RGBColor kLeftOutText{0.3, 0.3, 0.3};
// The low four bits of a field set's flags when the set exists in the data only.
static constexpr uint32 kSetFlagsMask = 0xF;
static constexpr uint32 kDataOnlyFlag = 2;

// The background state name of a data-to-data difference state; empty for every other state.
static std::string fieldDifferenceStateName(uint32 state)
{
    switch (state) {
    case kVLDiffDestinationOnly:
        return "DDF_DSTONLY";
    case kVLDiffSourceOnly:
        return "DDF_SRCONLY";
    case kVLDiffValueDiffers:
        return "DDF_COMPETE";
    default:
        return std::string();
    }
}

// The difference flags of a data object as the last document check left them: a record's as
// the record list computes them, a field's or field set's from its managed counterpart, 0 for
// anything else.
static uint32 diffFlagsOf(IvlDataRecordSetContena& data, const TF::FieldBase* object)
{
    if (const auto* record = dynamic_cast<const TF::Record*>(object)) {
        return data.GetRecordDiffFlags(record);
    }
    if (dynamic_cast<const TF::Field*>(object) != nullptr ||
        dynamic_cast<const TF::FieldSet*>(object) != nullptr) {
        return data.GetObjectDiffState(object);
    }
    return 0;
}

// Fills the rows of the data field list: "[!]" (the field is bound more than once within its
// code group in the front document) or "[ ]" before a field's text, a space before every text;
// the name widget coloured by the object's check state, greyed when the comparison leaves it
// out, its background by its data-to-data difference state and its ignore mark.
class DataFieldListViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit DataFieldListViewWidgetMgr(IPMUnknown* boss)
        : CTreeViewWidgetMgr(boss, kRowsFillTreeWidth)
    {}

    void RegisterStyles() override
    {
        RegisterStyleWidget(kVLDataFieldRowStyle, kVLDataFieldRowViewRsrcID, kVLPluginID);
    }

    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets,
                             int32 /*message*/) override
    {
        TreeNodePtr<DataFieldNodeIDClass> row(node);
        InterfacePtr<IDataFieldListViewDataModel> model(this, UseDefaultIID());
        if (!row || !model) {
            return kTrue;
        }
        TF::FieldBase* object = model->FindRowObject(*row.get());
        const auto* field = dynamic_cast<const TF::Field*>(object);
        PMString text(field != nullptr ? (IsBoundTwice(*field) ? "[!]" : "[ ]") : "");
        text.Append(" ");
        text.Append(row->GetText());
        text.SetTranslatable(kFalse);
        SetNodeName(rowWidgets, text);

        const RGBColor nodeColor{row->mColor[0], row->mColor[1], row->mColor[2]};
        IControlView* nameWidget = nullptr;
        InterfacePtr<IWidgetColorData> colors =
            QueryRowNameColors(rowWidgets, nodeColor, &nameWidget);
        if (!colors) {
            return kTrue;
        }
        if (object != nullptr) {
            ColorByState(*colors, *model, *object, nameWidget, text);
        }
        return kTrue;
    }

private:
    static bool IsBoundTwice(const TF::Field& field)
    {
        InterfacePtr<IVLDataFieldUtils> fieldUtils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
        return fieldUtils && fieldUtils->CollectManagedFields(&field);
    }

    static void ColorByState(IWidgetColorData& colors, IDataFieldListViewDataModel& model,
                             TF::FieldBase& object, IControlView* nameWidget, const PMString& text)
    {
        InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
        InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
        InterfacePtr<IVLIgnoreFieldMapData> notDiffMap(workspace, UseDefaultIID());
        InterfacePtr<IConfigData> config(workspace, UseDefaultIID());
        if (!data || !notDiffMap || !config) {
            return;
        }
        const auto* field = dynamic_cast<const TF::Field*>(&object);
        const uint32 flags = diffFlagsOf(*data, &object);
        bool hasElements = false;
        if (field != nullptr && RecordRowStateOf(flags, false).mName == "DATA_ONLY") {
            VL::ManagedDataFieldsUtils document;
            hasElements = !document.FindElementsByDataObject(object).empty();
        }
        const RecordRowState state = RecordRowStateOf(flags, hasElements);
        const RGBColor stateText =
            ToWidgetColor(config->GetStateTextColor(state.mName, state.mDefaultText));
        colors.SetTextRGBColor(IWidgetColorData::kNormalState, stateText);
        colors.SetTextRGBColor(IWidgetColorData::kHighlightedState, stateText);

        if (IsLeftOut(*data, *notDiffMap, model, object, flags)) {
            colors.SetTextRGBColor(IWidgetColorData::kNormalState, kLeftOutText);
            colors.SetTextRGBColor(IWidgetColorData::kHighlightedState, kLeftOutText);
        }

        InterfacePtr<IVLDataDiff> diff(workspace, UseDefaultIID());
        if (diff && diff->GetSourceMode() != 0) {
            const std::string name = fieldDifferenceStateName(diff->GetDifferenceState(&object));
            if (!name.empty()) {
                colors.SetBackgroundRGBColor(
                    IWidgetColorData::kNormalState,
                    ToWidgetColor(config->GetStateBackgroundColor(name, VLRGBColor{})));
            }
        }
        if (field != nullptr) {
            InterfacePtr<ITextControlData> name(nameWidget, UseDefaultIID());
            if (name) {
                name->SetString(text, /*invalidate=*/kTrue, /*notify=*/kTrue);
            }
        }
        if (object.isIgnoreInherited()) {
            colors.SetBackgroundRGBColor(IWidgetColorData::kNormalState, kIgnoredRowBackground);
        }
    }

    // Whether the comparison leaves the object out: it is named in the not-difference map, or
    // it is a data-only field without value; never below a set that exists in the data only.
    // The parent is asked last: below the record, its flags take a walk over the whole record.
    static bool IsLeftOut(IvlDataRecordSetContena& data, IVLIgnoreFieldMapData& notDiffMap,
                          IDataFieldListViewDataModel& model, const TF::FieldBase& object,
                          uint32 flags)
    {
        const auto* field = dynamic_cast<const TF::Field*>(&object);
        const bool leftOut = notDiffMap.GetNotDiffFlag(object.getName()) ||
                             (field != nullptr && (flags & kDataOnlyFlag) != 0 &&
                              (flags & (1 | 4 | 8)) == 0 && field->getValue().empty());
        if (!leftOut) {
            return false;
        }
        const auto* parent = dynamic_cast<const TF::FieldSet*>(
            model.GetParent(ConvertToPMString(object.getPathString())));
        return parent != nullptr && (diffFlagsOf(data, parent) & kSetFlagsMask) != kDataOnlyFlag;
    }
};

CREATE_PMINTERFACE(DataFieldListViewWidgetMgr, kDataFieldListViewWidgetMgrImpl);
