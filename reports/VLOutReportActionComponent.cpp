#include "binding/differences/DifferenceMarks.h"
#include "binding/document/LayerAndSwatchHelpers.h"
#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/ui/PluginDialogs.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/HostFileWriter.h"
#include "config/IConfigData.h"
#include "config/IVLDataDiff.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/files/FileUtils.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/strings/PMString.h"
#include "host/ui/CAlert.h"
#include "host/ui/SDKFileSaveChooser.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/CActionComponent.h"
#include "host/ui/dialogs/IDialog.h"
#include "host/ui/widgets/IControlView.h"
#include "reports/DiffColorIndex.h"
#include "reports/DifferenceMarkFields.h"
#include "reports/DifferenceMarkSelection.h"
#include "reports/IVLMapData.h"
#include "reports/excel/ExcelDiffReport.h"
#include "resources/VLReportIDs.h"

#include <fstream>
#include <string>
#include <vector>

// The report menu: difference marks in the front document (over the fields that differ, or
// over every other field) and the Excel difference report of a record set chosen in the output
// difference report dialog. It keeps nothing between calls. The marks and the document side of
// the report come from the flags of the last document difference check.
class VLOutReportActionComponent final : public CActionComponent {
public:
    explicit VLOutReportActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, ActionStateList* list, GSysPoint,
                            IPMUnknown*) override
    {
        if (context == nullptr || list == nullptr) {
            return;
        }
        const bool documentAndData = HasFrontDocument() && HasDataFormats();
        for (int32 i = 0; i < list->Length(); ++i) {
            const ActionID action = list->GetNthAction(i);
            bool enabled = false;
            if (action == kVLMarkDifferencesActionID || action == kVLMarkAgreementsActionID ||
                action == kVLOutputExcelReportActionID || action == kVLReportSpareActionID) {
                enabled = documentAndData;
            } else if (action == kVLDataDiffReportActionID) {
                enabled = CanCompareData();
            }
            list->SetNthActionState(i, enabled ? kEnabledAction : kDisabled_Unselected);
        }
    }

    void DoAction(IActiveContext*, ActionID action, GSysPoint, IPMUnknown*) override
    {
        if (action == kVLMarkDifferencesActionID) {
            DrawDifferenceMarks(kMarkDifferingFields);
        } else if (action == kVLMarkAgreementsActionID) {
            DrawDifferenceMarks(kMarkAgreeingFields);
        } else if (action == kVLOutputExcelReportActionID) {
            OutputExcelReport();
        }
    }

private:
    // The marker layer of the front document made anew (a layer of the translated marker
    // name is deleted with its marks first), then the marks of the selection drawn on it.
    static void DrawDifferenceMarks(int32 selection)
    {
        const PMString layerName(kVLMarkerLayerNameKey, PMString::kTranslateDuringCall);
        const UIDRef layer = RecreateLayer(GetFrontDocument(), layerName);
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        if (layer == UIDRef::gNull || !data) {
            return;
        }
        if (const TF::DataManager* manager = data->GetDataManager()) {
            (void)DrawFieldDifferenceMarks(layer, *data, *manager, selection);
        }
    }

    // The output difference report dialog answered, then the file chosen and the report of
    // the chosen record set written; an alert tells how it went. A cancelled dialog or
    // chooser, or a record set list that no longer holds the chosen index, ends it silently.
    static void OutputExcelReport()
    {
        InterfacePtr<IDialog> dialog(
            CreatePluginDialog(kVLOutputDifferReportDialogRsrcID, IDialog::kMovableModal));
        if (!dialog) {
            return;
        }
        dialog->SetExtraSetting(kFalse);
        dialog->Open();
        dialog->WaitForDialog();
        InterfacePtr<IVLMapData> answer(dialog->GetDialogPanel(), UseDefaultIID());
        if (!answer || !answer->GetResult()) {
            return;
        }
        const int32 index = answer->GetInt(static_cast<int32>(kVLReportRecordSetWidgetID.Get()));
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        if (!data) {
            return;
        }
        const std::vector<TF::RecordSet*> sets = data->GetFormats();
        if (index < 0 || static_cast<std::size_t>(index) >= sets.size()) {
            return;
        }
        const std::string name = sets[static_cast<std::size_t>(index)]->getName();
        const std::string path = ChooseReportFile();
        if (path.empty()) {
            return;
        }
        const bool allRecords =
            answer->GetInt(static_cast<int32>(kVLReportOptionWidgetID.Get())) == 0;
        std::string error;
        if (WriteExcelDiffReport(path, name, allRecords, &error)) {
            CAlert::InformationAlert(PMString("0x3b7c00kVLOutputExcelCompletedStringKey"));
            return;
        }
        // The warning names the file and what went wrong after the key's own sentence.
        PMString message("0x3b7c00kVLOutputExcelErrorStringKey", PMString::kTranslateDuringCall);
        message.Append((" " + (error.find(path) == std::string::npos ? "\"" + path + "\": " + error
                                                                     : FileAndReasonOf(error)))
                           .c_str());
        message.SetTranslatable(kFalse);
        CAlert::WarningAlert(message);
    }

    // The ".xlsx" file the user chose to save the report in, as a POSIX path; "" when the
    // chooser was cancelled.
    static std::string ChooseReportFile()
    {
        SDKFileSaveChooser chooser;
        chooser.SetTitle(PMString("0x3b7c00kVLOutputDifferSetFolderKey"));
        constexpr uint32 kAnyCreator = 0x3F3F3F3F;  // '????'
        chooser.AddFilter(kAnyCreator, 0, PMString("xlsx"), PMString("Excel File(*.xlsx)"));
        chooser.SetFilename(PMString("0x3b7c00kVLFileToDocumentDiffReportDefaultFileNameKey"));
        chooser.ShowDialog();
        if (!chooser.IsChosen()) {
            return std::string();
        }
        const std::string chosen = chooser.GetIDFile().GetPOSIXPath();
        const std::size_t slash = chosen.find('/');
        return slash == std::string::npos ? std::string() : chosen.substr(slash);
    }

    // "ddf_format.xls" in the plug-in's resources folder (a host-form path).
    static IDFile GetReportFormatFile()
    {
        InterfacePtr<IConfigData> config(QuerySessionWorkspace(), UseDefaultIID());
        if (!config) {
            return IDFile();
        }
        PMString path = config->GetPluginResourcesFolder();
        path.Append(":");
        path.Append("ddf_format.xls");
        return FileUtils::PMStringToIDFile(path);
    }

    // The comparison source is on, both it and the session have data, and the data-to-data
    // report format can be read.
    static bool CanCompareData()
    {
        InterfacePtr<IVLDataDiff> diff(QuerySessionWorkspace(), UseDefaultIID());
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        if (!diff || !data || diff->GetSourceMode() == 0) {
            return false;
        }
        const TF::DataManager* source = diff->GetDataManager();
        const TF::DataManager* session = data->GetDataManager();
        if (source == nullptr || session == nullptr || source->getDataName().empty() ||
            session->getDataName().empty()) {
            return false;
        }
        const IDFile format = GetReportFormatFile();
        return host::IsRegularFile(format.GetPOSIXPath()) &&
               std::ifstream(format.GetPOSIXPath(), std::ios::binary).is_open();
    }
};

CREATE_PMINTERFACE(VLOutReportActionComponent, kVLOutReportActionComponentImpl);
