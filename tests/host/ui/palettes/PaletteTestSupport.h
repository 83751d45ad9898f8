#pragma once

#include "host/testkit/FailureSink.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/TestHost.h"
#include "tests/host/panelplugin/PanelPlugIn.h"
#include "tests/host/panelplugin/PanelPlugInFactoryList.h"

#include <gtest/gtest.h>

#include <sstream>

// A host with the panel plug-in linked; what the test face reports goes to `mReported`, so a
// test can read a refused choice there (and every other test expects nothing reported).
class PaletteTest : public ::testing::Test {
protected:
    PaletteTest()
        : mSink(mReported),
          mHost(host::TestHostOptions().LinkPlugIn(GetPanelPlugIn()).ReportTo(mSink)),
          mPalettes(mHost)
    {}

    void SetUp() override
    {
        gPanelPlugInLog.clear();
        ASSERT_TRUE(mHost.Start()) << mReported.str();
    }

    // The plug-in's log since the last call, which clears it.
    static std::string TakeLog()
    {
        std::string log;
        log.swap(gPanelPlugInLog);
        return log;
    }

    std::ostringstream mReported;
    host::StreamFailureSink mSink;
    host::TestHost mHost;
    host::PaletteActions mPalettes;
};
