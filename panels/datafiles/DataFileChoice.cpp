#include "panels/datafiles/DataFileChoice.h"

#include "config/DataLoadFailure.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/strings/PMString.h"
#include "host/ui/CAlert.h"

static constexpr const char* kDataFileNotLoadedKey = "0x3b7c00kvlDataFileNotLoadedAlertKey";

static void tellLoadFailure(const IvlDataRecordSetContena& data)
{
    const DataLoadFailure failure = data.GetLoadFailure();
    if (!failure.isFailure()) {
        return;
    }
    PMString message(kDataFileNotLoadedKey, PMString::kTranslateDuringCall);
    message.Append((": " + failure.describe()).c_str());
    message.SetTranslatable(kFalse);
    CAlert::WarningAlert(message);
}

void ChooseDataFileName(IvlDataRecordSetContena& data, const PMString& fileName)
{
    data.SetDataFileName(fileName);
    tellLoadFailure(data);
}

void ChooseDataFilePath(IvlDataRecordSetContena& data, const PMString& path)
{
    data.SetDataFile(path);
    tellLoadFailure(data);
}
