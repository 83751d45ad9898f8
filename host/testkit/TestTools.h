#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/testkit/TestKitIDs.h"

#include <string>
#include <vector>

// What the test face's tools heard from their trackers (on kTestLayoutToolBoss and
// kTestPathToolBoss). Each tracker asks for a number when the host sets it up, so the reports
// show which tracker said what: "tracker 1: begin at (10, 10), global (70, 50)". The layout
// tool's tracker follows the template tracker's way (the spread under the press made current,
// the release reported as start and end); the path tool's tracker is the host's path-creation
// tracker reporting its rubber bands, the rectangle it builds the outline of, and the end.
class IToolReports : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITOOLREPORTS;

    // A new tracker's number (1, 2, ... per tool).
    virtual int32 NewTracker() = 0;
    virtual void Report(int32 tracker, const std::string& text) = 0;
    virtual const std::vector<std::string>& GetReports() const = 0;
    virtual void Clear() = 0;
};
