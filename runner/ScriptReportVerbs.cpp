#include "runner/ScriptRunner.h"

#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/RecordSet.h"
#include "host/core/session/IWorkspace.h"
#include "host/testkit/TestHost.h"
#include "reports/excel/ExcelDiffReport.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include <ostream>

namespace vlhost {

// excel-report SET FILE [changed]: the Excel difference report of the session's record set
// named SET written to FILE, as the report menu writes it once its dialog and chooser are
// answered: every record, or with "changed" only those whose two rows differ. The record sets
// are named as the session data names them ("Furniture"); a name the data does not have fails
// the line with the names it has.
bool ScriptRunner::RunExcelReport(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    if (words.size() < 2 || words.size() > 3 || (words.size() == 3 && words[2] != "changed")) {
        problem = "takes the record set's name, the file, and \"changed\" for changed records "
                  "only (quote a name or path with spaces)";
        return false;
    }
    InterfacePtr<IWorkspace> workspace = mHost.QueryWorkspace();
    InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
    if (!data) {
        problem = "the session has no data";
        return false;
    }
    std::string names;
    bool known = false;
    for (TF::RecordSet* set : mHost.Call([&] { return data->GetFormats(); })) {
        const std::string name = set ? set->getName() : std::string();
        known = known || name == words[0];
        names += (names.empty() ? "\"" : ", \"") + name + "\"";
    }
    if (!known) {
        problem = "no record set \"" + words[0] + "\" in the session's data (" +
                  (names.empty() ? std::string("it has none") : "it has " + names) + ")";
        return false;
    }
    const std::string path = WritePathOf(words[1]);
    const bool allRecords = words.size() == 2;
    std::string why;
    if (!mHost.Call([&] { return WriteExcelDiffReport(path, words[0], allRecords, &why); })) {
        problem = "the report was not written: " + why;
        return false;
    }
    mOut << "excel-report " << words[0] << ": written to \"" << words[1] << "\"\n";
    return true;
}

}  // namespace vlhost
