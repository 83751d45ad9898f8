/*
 * Keeps the session's export records in call order and prints each one as a single line.
 */
#include "host/services/export/IExportLog.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

namespace host {

// Prints, for example, PDF export "Adobe PDF" to "/tmp/a.pdf", target no, flags 0: done. An error
// is added in parentheses only when it is non-empty.
std::ostream& operator<<(std::ostream& out, const ExportRecord& record)
{
    out << record.mProvider << " \"" << record.mFormat << "\" to \"" << record.mPath
        << "\", target " << (record.mHasTarget ? "yes" : "no") << ", flags " << record.mUIFlags
        << ": " << (record.mResult == kSuccess ? "done" : "failed");
    if (!record.mError.empty()) {
        out << " (" << record.mError << ")";
    }
    return out;
}

class ExportLog final : public CPMUnknown<IExportLog> {
public:
    explicit ExportLog(IPMUnknown* boss) : CPMUnknown<IExportLog>(boss) {}

    void Record(const ExportRecord& record) override { mExports.push_back(record); }
    const std::vector<ExportRecord>& GetExports() const override { return mExports; }

private:
    // Records are only appended. Nothing here removes them.
    std::vector<ExportRecord> mExports;
};

HOST_REGISTER_IMPLEMENTATION(ExportLog, kExportLogImpl);

}  // namespace host
