#include "reports/VLDataDiff.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/RecordSet.h"
#include "host/core/ISubject.h"
#include "host/core/IWorkspace.h"
#include "host/core/InterfacePtr.h"
#include "host/core/PlugIn.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/TestHost.h"
#include "tests/config/LoadTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(VLDataDiff, BroadcastsChangesAndLoadsTheSourceWhenAsked)
{
    host::TestHost testHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()));
    ASSERT_TRUE(testHost.Start());
    {
        InterfacePtr<IWorkspace> workspace = testHost.QueryWorkspace();
        InterfacePtr<IVLDataDiff> diff(workspace, UseDefaultIID());
        ASSERT_NE(diff, nullptr);
        InterfacePtr<ISubject> subject(workspace, UseDefaultIID());
        host::BroadcastRecorder recorder(subject.get(), IID_IVLDATADIFF);
        EXPECT_EQ(diff->GetSourceMode(), 0);
        EXPECT_EQ(diff->GetDiffOptions(), IVLDataDiff::DiffOptions(0, 0));
        EXPECT_EQ(diff->GetDifferenceState(nullptr), kVLDiffDestinationOnly);
        TF::DataManager* empty = diff->GetDataManager();
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->getRecordSets(false).empty());

        const std::string folder = testHost.PathOf("");
        WriteTestFile(folder + "/source.xml",
                      "<edition><sale-items name=\"S\"><sale-item item-id=\"A\"/></sale-items>"
                      "</edition>");
        testHost.Call([&] {
            diff->SetSourceMode(1);
            diff->SetSourceMode(1);
            diff->SetDiffOptions({2, 3});
            diff->SetDiffOptions({2, 3});
            diff->SetDataFile(IDFile::FromPOSIXPath(folder));
            diff->SetTargetName(PMString("source.xml"));
            diff->SetTargetName(PMString("source.xml"));
        });

        std::string messages;
        for (const host::Broadcast& broadcast : recorder.GetBroadcasts()) {
            messages += broadcast.mMessage == kVLDiffTargetChangedMessage     ? "target "
                        : broadcast.mMessage == kVLDiffSettingsChangedMessage ? "settings "
                                                                              : "other ";
        }
        EXPECT_EQ(messages, "settings settings target target ");
        EXPECT_EQ(diff->GetDataManager(), empty);
        ASSERT_EQ(empty->getRecordSets(false).size(), 1U);
        EXPECT_EQ(empty->getRecordSets(false).front()->getName(), "S");
    }
    testHost.Stop();
}
