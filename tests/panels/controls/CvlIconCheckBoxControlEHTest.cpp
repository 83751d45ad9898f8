/*
 * Tests the plug-in's icon check box through a small double plug-in whose one view holds a panel
 * and the box, built with kVLIconCheckBoxWidgetBoss. The fixture links both plug-ins to a test
 * host and builds the view. It then queries the box's IBooleanControlData and records that
 * interface's broadcasts, which Heard reduces to their message IDs. One test clicks the box
 * through the robot. The other calls the event handler's press and release directly, to show that
 * only the release flips the box.
 */
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/WidgetRobot.h"
#include "host/ui/events/IEventHandler.h"
#include "host/ui/events/InputEvent.h"
#include "host/ui/views/ViewDefinition.h"
#include "host/ui/widgets/IBooleanControlData.h"
#include "host/ui/widgets/IControlView.h"
#include "resources/VLID.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A plug-in whose one view holds the plug-in's icon check box, off at first.
constexpr uint32 kBoxDoublePrefix = 0x6C0200;
// The widget IDs are offsets from the prefix: the panel is 0x6C0201 and the box is 0x6C0202.
constexpr PluginID kBoxDoublePluginID{kBoxDoublePrefix};
constexpr RsrcID kBoxViewRsrcID{100};
constexpr WidgetID kBoxPanelWidgetID{kBoxDoublePrefix + 0x01};
constexpr WidgetID kBoxWidgetID{kBoxDoublePrefix + 0x02};

// The panel fills the view, and the box sits inside it, built as the plug-in's icon check box
// class.
constexpr WidgetDefinition kBoxViewWidgets[] = {
    Widget(0, WidgetKind::kPanel, kBoxPanelWidgetID, {0, 0, 100, 40}),
    Widget(1, WidgetKind::kIconCheckBox, kBoxWidgetID, {4, 4, 20, 20})
        .Class(kVLIconCheckBoxWidgetBoss),
};
constexpr ViewDefinition kBoxViews[] = {{kBoxViewRsrcID, kBoxViewWidgets, {}}};

FactoryList gBoxFactoryList;
// The double plug-in has an empty factory list and supplies only the view.
PlugIn sBoxPlugIn(kBoxDoublePluginID, gBoxFactoryList, PluginResources().Views(kBoxViews), nullptr);

class IconCheckBoxTest : public ::testing::Test {
protected:
    IconCheckBoxTest()
        : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()).LinkPlugIn(&sBoxPlugIn))
    {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        // The view is built from the double plug-in's resource, and the robot then finds widgets
        // in it by ID.
        mView = host::WidgetRobot::MakeView(mHost, kBoxDoublePluginID, kBoxViewRsrcID);
        ASSERT_NE(mView, nullptr);
        mRobot = std::make_unique<host::WidgetRobot>(mHost, mView.get());
        mBox = mRobot->Query<IBooleanControlData>(kBoxWidgetID);
        ASSERT_NE(mBox, nullptr);
        // The recorder listens on the box's subject for IID_IBOOLEANCONTROLDATA only, so Heard
        // sees nothing but the box's on and off messages.
        mRecorder = std::make_unique<host::BroadcastRecorder>(
            InterfacePtr<ISubject>(mRobot->Find(kBoxWidgetID), UseDefaultIID()).get(),
            IID_IBOOLEANCONTROLDATA);
    }
    void TearDown() override
    {
        // Released in the reverse order of creation, with the host stopped last.
        mRecorder.reset();
        mBox.reset();
        mRobot.reset();
        mView.reset();
        mHost.Stop();
    }

    std::vector<ClassID> Heard() const
    {
        std::vector<ClassID> messages;
        for (const host::Broadcast& broadcast : mRecorder->GetBroadcasts()) {
            messages.push_back(broadcast.mMessage);
        }
        return messages;
    }

    host::TestHost mHost;
    InterfacePtr<IControlView> mView;
    std::unique_ptr<host::WidgetRobot> mRobot;
    InterfacePtr<IBooleanControlData> mBox;
    std::unique_ptr<host::BroadcastRecorder> mRecorder;
};

TEST_F(IconCheckBoxTest, EachClickFlipsTheBoxAndItsObserversHearIt)
{
    ASSERT_TRUE(mRobot->Click(kBoxWidgetID));
    EXPECT_TRUE(mBox->IsSelected());
    ASSERT_TRUE(mRobot->Click(kBoxWidgetID));
    EXPECT_FALSE(mBox->IsSelected());
    ASSERT_TRUE(mRobot->Click(kBoxWidgetID));
    EXPECT_TRUE(mBox->IsSelected());
    // Three clicks give on, off and on, heard in that order.
    EXPECT_EQ(Heard(),
              (std::vector<ClassID>{kTurnedOnMessage, kTurnedOffMessage, kTurnedOnMessage}));
}

TEST_F(IconCheckBoxTest, TheReleaseIsHandledAndThePressIsTheHosts)
{
    InterfacePtr<IEventHandler> handler(mRobot->Find(kBoxWidgetID), UseDefaultIID());
    ASSERT_NE(handler, nullptr);
    // Press and release happen at the same point, inside the box.
    host::InputEvent press(IEvent::kLButtonDn, PMPoint(12, 12), 1);
    host::InputEvent release(IEvent::kLButtonUp, PMPoint(12, 12), 1);
    // The host's handler takes the press of an enabled widget and changes nothing.
    EXPECT_EQ(mHost.Call([&] { return handler->LButtonDn(&press); }), kTrue);
    EXPECT_FALSE(mBox->IsSelected());
    EXPECT_TRUE(Heard().empty());
    // The release alone flips the box on, and it is reported as handled.
    EXPECT_EQ(mHost.Call([&] { return handler->LButtonUp(&release); }), kTrue);
    EXPECT_TRUE(mBox->IsSelected());
    // A release without a press of its own still flips the box and answers handled.
    EXPECT_EQ(mHost.Call([&] { return handler->LButtonUp(&release); }), kTrue);
    EXPECT_FALSE(mBox->IsSelected());
}

}  // namespace
