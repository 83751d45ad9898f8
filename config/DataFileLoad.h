#pragma once

#include "config/DataLoadFailure.h"

#include "host/services/system/IHostClock.h"

#include <ctime>
#include <string>

namespace TF {
class DataManager;
}

// The host-free part of the session's data load: reads the data file `fileName` of the folder
// `folderPath` (UTF-8 paths) into the data manager under `entryKey` through its load chain. An
// edition XML file is loaded from where it lies. A CSV file (extension "csv" in any case, see
// GetLowerExtension) first has the folder's settings files read into TemplateDefGlobals; its
// rows then become the tree that loading their edition file ("vlTemp.xml", EditionXmlWriter)
// would give, built straight from the rows (BuildEditionTree) in place of the chain's file
// readers. The tree names that file in the time-stamped temporary folder of `now`
// (MakeTempFolderPath) as its data file, but no file or folder is made: a load leaves nothing
// behind under HOME.
//
// Answers the failure: file missing, a CSV line that cannot be converted, an unknown encoding,
// or the loader's rejection with the first problem it met in the file (the parse error, or the
// first refused element, with its line). On failure the data manager's entries and current data
// are as the chain left them (the data manager keeps what it had). Never throws.
[[nodiscard]] DataLoadFailure LoadDataFileInto(TF::DataManager& manager,
                                               const std::string& folderPath,
                                               const std::string& fileName,
                                               const std::string& entryKey,
                                               std::time_t now = host::CurrentTime());
