// The run's last line: each count in the singular or plural as it comes, the failed outputs
// named only when there are some, the time with two decimals.

#include "runner/ScriptRunSummary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ScriptRunSummary, CountsEachThingInItsOwnNumberAndFailuresOnlyWhenThereAreSome)
{
    struct Case {
        bool mStopped;
        std::size_t mStoppedAt;
        std::size_t mLinesRun;
        int32 mDocumentsSaved;
        std::size_t mFilesWritten;
        std::size_t mFailedOutputs;
        double mSeconds;
        const char* mExpected;
    };
    const Case cases[] = {
        {false, 0, 363, 3, 19, 0, 0.394,
         "done: 363 lines run, 3 documents saved, 19 files written, 0.39 s"},
        {false, 0, 1, 1, 1, 1, 2.0,
         "done: 1 line run, 1 document saved, 1 file written, 1 output failed, 2.00 s"},
        {false, 0, 0, 0, 0, 2, 0.0,
         "done: 0 lines run, 0 documents saved, 0 files written, 2 outputs failed, 0.00 s"},
        {true, 7, 6, 0, 2, 0, 1.5,
         "stopped at line 7: 6 lines run, 0 documents saved, 2 files written, 1.50 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mExpected);
        EXPECT_EQ(vlhost::DescribeRun(c.mStopped, c.mStoppedAt, c.mLinesRun, c.mDocumentsSaved,
                                      c.mFilesWritten, c.mFailedOutputs, c.mSeconds),
                  c.mExpected);
    }
}

}  // namespace
