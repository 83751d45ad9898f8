#pragma once

#include "dataengine/util/TraceLog.h"
#include "tests/dataengine/ScratchFolder.h"

#include <sstream>
#include <string>

// Sends the process-wide trace log to a file of its own for one test, at every level, and
// gives the lines written as "LEVEL message" (without the time stamp). The log has no file
// again afterwards.
class TraceCapture {
public:
    TraceCapture()
    {
        TraceLog::instance().setFileName(mFolder.file("trace.log"));
        TraceLog::instance().setLevelThreshold(kTraceLevelAll);
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    ~TraceCapture() { TraceLog::instance().setFileName(""); }

    // Every line written so far, each "LEVEL message\n".
    std::string lines() const
    {
        std::istringstream in(ScratchFolder::read(mFolder.file("trace.log")));
        std::string result;
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t open = line.find(" [");
            const std::size_t close = line.find("] ", open);
            if (open == std::string::npos || close == std::string::npos) {
                result += line + "\n";
                continue;
            }
            result += line.substr(open + 2, close - open - 2) + " " + line.substr(close + 2);
            result += "\n";
        }
        return result;
    }

private:
    ScratchFolder mFolder;
};
