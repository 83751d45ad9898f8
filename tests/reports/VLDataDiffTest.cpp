#include "reports/VLDataDiff.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/RecordSet.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/TestHost.h"
#include "tests/config/LoadTestSupport.h"
#include "tests/config/SessionDataTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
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

namespace {

const char* const kSessionEdition = R"(<edition>
  <sale-items name="Furniture">
    <sale-item item-id="F-1" item-name="Table">
      <property-set name="finish"><property name="colour" value="oak"/></property-set>
      <property name="price" value="120"/>
    </sale-item>
    <sale-item item-id="F-2" item-name="Stool"><property name="colour" value="pine"/>
    </sale-item>
    <sale-item item-id="F-3" item-name="Shelf"><property name="depth" value="30"/></sale-item>
    <sale-item item-id="F-4" item-name="Desk"><property name="depth" value="60"/></sale-item>
  </sale-items>
</edition>)";

// The session's file with F-1's colour changed, F-4 removed, F-9 added and a size added to F-2.
const char* const kSourceEdition = R"(<edition>
  <sale-items name="Furniture">
    <sale-item item-id="F-1" item-name="Table">
      <property-set name="finish"><property name="colour" value="teak"/></property-set>
      <property name="price" value="120"/>
    </sale-item>
    <sale-item item-id="F-2" item-name="Stool"><property name="colour" value="pine"/>
      <property name="size" value="S"/>
    </sale-item>
    <sale-item item-id="F-3" item-name="Shelf"><property name="depth" value="30"/></sale-item>
    <sale-item item-id="F-9" item-name="Bench"><property name="size" value="L"/></sale-item>
  </sale-items>
</edition>)";

// A host with the session data loaded from "catalogue.xml" and the difference model pointed at
// "source.xml" of the same folder.
class DataDiffTest : public SessionDataTest {
protected:
    void SetUp() override
    {
        SessionDataTest::SetUp();
        mDiff = InterfacePtr<IVLDataDiff>(mWorkspace, UseDefaultIID());
        ASSERT_NE(mDiff, nullptr);
        put("catalogue.xml", kSessionEdition);
        put("source.xml", kSourceEdition);
        mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/catalogue.xml")); });
    }

    void TearDown() override
    {
        mDiff.reset();
        SessionDataTest::TearDown();
    }

    void compareWith(const std::string& fileName)
    {
        mHost.Call([&] {
            mDiff->SetSourceMode(1);
            mDiff->SetDataFile(IDFile::FromPOSIXPath(folder()));
            mDiff->SetTargetName(PMString(fileName));
        });
    }

    // The state of the node at the path, in the session data or, when it has none, the source.
    std::string stateAt(const std::string& pathText)
    {
        const TF::TXPATH path(pathText);
        const TF::FieldBase* node = mData->GetDataManager()->findField(path);
        if (node == nullptr) {
            node = mDiff->GetDataManager()->findField(path);
        }
        if (node == nullptr) {
            return "no node";
        }
        char text[16];
        std::snprintf(text, sizeof text, "0x%x", mDiff->GetDifferenceState(node));
        return text;
    }

    InterfacePtr<IVLDataDiff> mDiff;
};

}  // namespace

TEST_F(DataDiffTest, StatesOfTheSessionDataAgainstAnEditedCopy)
{
    compareWith("source.xml");
    mHost.Call([&] { mDiff->BuildDifference(); });
    struct Row {
        const char* path;
        const char* expected;
    };
    const Row rows[] = {
        {"//Furniture/F-3", "0x10004"},
        {"//Furniture/F-3/depth[1]", "0x10004"},
        // The changed value, its field set and its record.
        {"//Furniture/F-1/finish[1]/colour[1]", "0x10007"},
        {"//Furniture/F-1/finish[1]", "0x10007"},
        {"//Furniture/F-1", "0x10007"},
        {"//Furniture/F-1/price[1]", "0x10004"},
        // Added to the source: the record and its subtree.
        {"//Furniture/F-9", "0x10002"},
        {"//Furniture/F-9/size[1]", "0x10002"},
        // A field added to a shared record.
        {"//Furniture/F-2/size[1]", "0x10002"},
        {"//Furniture/F-2/colour[1]", "0x10004"},
        {"//Furniture/F-2", "0x10006"},
        // Removed from the source.
        {"//Furniture/F-4", "0x10001"},
        {"//Furniture/F-4/depth[1]", "0x10001"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(stateAt(row.path), row.expected);
    }
    EXPECT_EQ(mDiff->GetDifferenceState(nullptr), kVLDiffDestinationOnly);

    // With the mode off a rebuild keeps no state.
    mHost.Call([&] {
        mDiff->SetSourceMode(0);
        mDiff->BuildDifference();
    });
    EXPECT_EQ(stateAt("//Furniture/F-1"), "0x10001");
}

TEST_F(DataDiffTest, AnUnreadableSourceReadsAsAnEmptyOneUntilTheNameIsSetAgain)
{
    put("broken.xml", "<edition><sale-items name=\"Furniture\"><sale-item item-id=\"F-1\">");
    compareWith("broken.xml");
    EXPECT_TRUE(mDiff->GetDataManager()->getRecordSets(false).empty());
    EXPECT_EQ(stateAt("//Furniture/F-1"), "0x10001");
    EXPECT_EQ(stateAt("//Furniture/F-3/depth[1]"), "0x10001");

    // The same name again reloads: the file has been mended meanwhile.
    put("broken.xml", kSourceEdition);
    mHost.Call([&] { mDiff->SetTargetName(PMString("broken.xml")); });
    EXPECT_EQ(stateAt("//Furniture/F-1"), "0x10007");
    EXPECT_EQ(stateAt("//Furniture/F-3"), "0x10004");
}

TEST_F(DataDiffTest, TheSessionLoadRebuildsTheStatesWhileTheModeIsOn)
{
    compareWith("source.xml");
    EXPECT_EQ(stateAt("//Furniture/F-1"), "0x10007");
    // The session now reads the source's own copy: every shared node agrees.
    put("copy.xml", kSourceEdition);
    mHost.Call([&] { mData->SetDataFileName(PMString("copy.xml")); });
    EXPECT_EQ(stateAt("//Furniture/F-1"), "0x10004");
    EXPECT_EQ(stateAt("//Furniture/F-9"), "0x10004");
    EXPECT_EQ(stateAt("//Furniture/F-4"), "no node");
}
