/*
 * Wraps each way of choosing the session data file: it hands the file to the record-set container,
 * then tellLoadFailure reads the container's load failure. When there is a failure,
 * tellLoadFailure shows a warning alert made from a translated key, `whose` and the failure's
 * description.
 */
#include "panels/datafiles/DataFileChoice.h"

#include "config/DataLoadFailure.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/strings/PMString.h"
#include "host/ui/CAlert.h"

#include <string>

static constexpr const char* kDataFileNotLoadedKey = "0x3b7c00kvlDataFileNotLoadedAlertKey";

// `whose` says whose choice the file was when the user did not name it ("" when the user did).
static void tellLoadFailure(const IvlDataRecordSetContena& data, const std::string& whose = "")
{
    const DataLoadFailure failure = data.GetLoadFailure();
    // A load that succeeded shows no alert.
    if (!failure.isFailure()) {
        return;
    }
    PMString message(kDataFileNotLoadedKey, PMString::kTranslateDuringCall);
    // Example: with `whose` empty the text appended is ": " plus the description; with the folder
    // text it is ": the record list's first data file of the folder, " plus the description.
    message.Append((": " + whose + failure.describe()).c_str());
    // The key was translated when the string was built; the finished message must not be
    // translated again.
    message.SetTranslatable(kFalse);
    CAlert::WarningAlert(message);
}

void ChooseDataFileName(IvlDataRecordSetContena& data, const PMString& fileName)
{
    data.SetDataFileName(fileName);
    tellLoadFailure(data);
}

void ChooseFolderFirstDataFile(IvlDataRecordSetContena& data, const PMString& fileName)
{
    data.SetDataFileName(fileName);
    tellLoadFailure(data, "the record list's first data file of the folder, ");
}

void ChooseDataFilePath(IvlDataRecordSetContena& data, const PMString& path)
{
    data.SetDataFile(path);
    tellLoadFailure(data);
}
