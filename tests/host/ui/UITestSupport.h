/*
 * Provides PanelTest, a fixture that links the test plug-in into a host, builds the test panel
 * view and wraps it in a WidgetRobot, with helpers that record and print a widget's broadcasts.
 * Recorders made by Listen are owned by the fixture and cleared in TearDown before the robot goes,
 * so none outlives the widgets it listens to.
 */
#pragma once

#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/WidgetRobot.h"
#include "tests/host/ui/UITestIDs.h"
#include "tests/host/ui/UITestPlugIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

// A running host with the user-interface test plug-in and the test panel (kTestPanelView) made,
// driven by mPanel.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        // MakeView builds kTestPanelView from the linked plug-in's resources; a null root fails
        // the setup.
        mPanel = std::make_unique<host::WidgetRobot>(
            mHost, host::WidgetRobot::MakeView(mHost, kUITestPlugInID, kTestPanelView));
        ASSERT_NE(mPanel->GetRoot(), nullptr);
    }
    void TearDown() override
    {
        mRecorders.clear();
        mPanel.reset();
    }

    // Records what the widget's subject broadcasts on `protocol` until the test ends.
    host::BroadcastRecorder& Listen(WidgetID widgetID, PMIID protocol)
    {
        InterfacePtr<ISubject> subject(mPanel->Find(widgetID), UseDefaultIID());
        // The returned reference stays valid while more recorders are added, because the vector
        // holds unique_ptrs and growing it moves only pointers.
        mRecorders.push_back(std::make_unique<host::BroadcastRecorder>(subject, protocol));
        return *mRecorders.back();
    }

    const host::Boss* BossOf(WidgetID widgetID) const
    {
        return host::Boss::FromInterface(mPanel->Find(widgetID));
    }

    // "0x768 on 0x62b; " per broadcast heard.
    static std::string Heard(const host::BroadcastRecorder& recorder)
    {
        std::ostringstream out;
        // std::hex is set once and holds for both numbers of every entry; an empty recorder gives
        // an empty string.
        out << std::hex;
        for (const host::Broadcast& broadcast : recorder.GetBroadcasts()) {
            out << "0x" << broadcast.mMessage.Get() << " on 0x" << broadcast.mProtocol.Get()
                << "; ";
        }
        return out.str();
    }

    // Linking the plug-in here makes kTestPanelView and the test classes available by the time
    // SetUp runs.
    host::TestHost mHost{host::TestHostOptions().LinkPlugIn(GetUITestPlugIn())};
    std::unique_ptr<host::WidgetRobot> mPanel;
    std::vector<std::unique_ptr<host::BroadcastRecorder>> mRecorders;
};
