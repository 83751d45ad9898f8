#pragma once

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "tests/host/document/layout/LayoutTestPlugIn.h"

#include <gtest/gtest.h>

#include <string>

// A running host with the layout test plug-in, and a new document to build on.
class LayoutTest : public ::testing::Test {
protected:
    LayoutTest()
        : mHost(host::TestHostOptions().LinkPlugIn(GetLayoutTestPlugIn())),
          mStarted(mHost.Start()),
          mLayout(mHost)
    {
        gPageItemHookLog.clear();
        gPageItemHookFails = false;
    }

    IDataBase* db() const { return mLayout.GetDataBase(); }
    // An item as "#<uid>", as the read-backs name it.
    static std::string Name(const UIDRef& item)
    {
        return "#" + std::to_string(item.GetUID().Get());
    }

    host::TestHost mHost;
    bool mStarted;
    host::LayoutBuilder mLayout;
};
