#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/PictureIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <ostream>
#include <string>
#include <vector>

namespace host {

// One export a provider was asked for, and how it ended.
struct ExportRecord {
    std::string mProvider;
    std::string mFormat;
    std::string mPath;
    bool mHasTarget = false;
    int32 mUIFlags = 0;
    ErrorCode mResult = kFailure;
    std::string mError;
};

std::ostream& operator<<(std::ostream& out, const ExportRecord& record);

}  // namespace host

// The session's record of exports (on the session boss), in the order they ran.
class IExportLog : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IEXPORTLOG;

    virtual void Record(const host::ExportRecord& record) = 0;
    virtual const std::vector<host::ExportRecord>& GetExports() const = 0;
};
