/*
 * Fills the record list panel's data file and format drop-downs from the session's record set data
 * and hands a choice made in them back to it. FillDataFileList and FillFormatList clear and refill
 * a list, then select the session's current index in it. SelectDataFile and SelectFormat read the
 * drop-down's selection and store it in the session data. mChoosingFirstFile is set only around
 * FillDataFileList's own selection, so a SelectDataFile reached from it takes the file as the
 * folder's first rather than as a named choice.
 */
#include "panels/records/DataRcLstPanel.h"

#include "bases/vlBaseWidgetObserver.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "config/IConfigData.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/RecordSet.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "panels/datafiles/DataFileChoice.h"

#include <string>

using W = CvlBaseWidgetObserver;

void DataRcLstPanel::FillDataFileList()
{
    InterfacePtr<IStringListControlData> list(W::FindWidget(this, kVLRcLstDataFileWidgetID),
                                              UseDefaultIID());
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    if (!list || !data) {
        return;
    }
    list->Clear(kFalse, kFalse);
    for (PMString name : data->ListDataFiles()) {
        name.SetTranslatable(kFalse);
        list->AddString(name, IStringListControlData::kEnd, kFalse, kFalse);
    }
    // Without a chosen file the list chooses the folder's first one by itself.
    const int32 index = data->GetDataFileIndex();
    // An index past the list, such as 3 with two names listed, selects nothing.
    if (index < list->Length()) {
        // An empty data file name means no file was chosen yet, so this selection stands for the
        // folder's first file.
        mChoosingFirstFile = data->GetDataFileName().IsEmpty();
        W::SelectDropDownItem(this, kVLRcLstDataFileWidgetID, index, kTrue, kTrue);
        // Cleared at once so that later selections made by the user go through ChooseDataFileName.
        mChoosingFirstFile = false;
    }
}

void DataRcLstPanel::SelectDataFile()
{
    InterfacePtr<IStringListControlData> list(W::FindWidget(this, kVLRcLstDataFileWidgetID),
                                              UseDefaultIID());
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    const int32 index = W::GetDropDownSelection(this, kVLRcLstDataFileWidgetID);
    // A selection of -1, meaning nothing is selected, chooses no file.
    if (list && data && index >= 0) {
        if (mChoosingFirstFile) {
            ChooseFolderFirstDataFile(*data, list->GetString(index));
        } else {
            ChooseDataFileName(*data, list->GetString(index));
        }
    }
}

void DataRcLstPanel::FillFormatList()
{
    InterfacePtr<IStringListControlData> list(W::FindWidget(this, kVLRcLstFormatWidgetID),
                                              UseDefaultIID());
    InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
    InterfacePtr<IConfigData> config(workspace, UseDefaultIID());
    if (!list || !data) {
        return;
    }
    list->Clear(kFalse, kFalse);
    for (const TF::RecordSet* format : data->GetFormats()) {
        std::string label = format->getLabel();
        PMString shown = ConvertToPMString(label);
        // A format without a label is shown by its name, looked up in the config properties when
        // there is a config and shown as it is otherwise.
        if (label.empty()) {
            shown = config ? config->GetPropertyValue(format->getName())
                           : ConvertToPMString(format->getName());
        }
        shown.SetTranslatable(kFalse);
        list->AddString(shown, IStringListControlData::kEnd, kFalse, kFalse);
    }
    const int32 index = data->GetFormatIndex();
    if (index < list->Length()) {
        W::SelectDropDownItem(this, kVLRcLstFormatWidgetID, index, kTrue, kTrue);
    }
}

void DataRcLstPanel::SelectFormat()
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    if (!data) {
        return;
    }
    // A selection with no format at that index leaves the session's format unchanged.
    const TF::RecordSet* format =
        data->GetFormatAt(W::GetDropDownSelection(this, kVLRcLstFormatWidgetID));
    if (format != nullptr) {
        // The format's name is stored, not the label shown in the list.
        data->SetFormatName(ConvertToPMString(format->getName()));
    }
}
