#include "host/ui/SDKFileDialog.h"

#include "host/core/strings/StringEnvironment.h"
#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/SDKFileOpenChooser.h"
#include "host/ui/SDKFileSaveChooser.h"
#include "host/ui/SDKFolderChooser.h"

#include <gtest/gtest.h>

using host::ChooserFilter;
using host::ModalKind;
using host::ModalRecord;
using host::TestHost;

class SDKFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        host::StringEnvironment::FindActive()->GetStringTables().AddEntry(
            kEnglishLocale, "kReportNameKey", "difference report.xlsx");
    }

    const std::vector<ModalRecord>& Records() { return mHost.GetModals().GetRecords(); }

    TestHost mHost;
};

static constexpr uint32 kAnyCreator = 0x3F3F3F3F;  // '????'
static constexpr uint32 kTextType = 0x54455854;    // 'TEXT'

TEST_F(SDKFileDialogTest, OpenChooserRecordsItsFiltersAndGivesTheChosenFile)
{
    mHost.QueueChooserAnswer("/data/spring:summer.xml");
    SDKFileOpenChooser chooser;
    chooser.SetTitle(PMString("kDataFileOpenKey"));
    chooser.AddFilter(0x116, PMString("XML file(*.xml)"));
    chooser.AddFilter(kAnyCreator, kTextType, PMString("ign"), PMString("Ignore File(*.ign)"));
    chooser.ShowDialog();

    EXPECT_EQ(chooser.IsChosen(), kTrue);
    EXPECT_EQ(chooser.GetIDFile().GetPOSIXPath(), "/data/spring:summer.xml");
    // A ':' of a POSIX name is '/' in the host form.
    EXPECT_EQ(chooser.GetPath().GetUTF8String(), "Macintosh HD:data:spring/summer.xml");
    ASSERT_EQ(Records().size(), 1u);
    const ModalRecord& record = Records()[0];
    EXPECT_EQ(record.mKind, ModalKind::kFileOpenChooser);
    EXPECT_EQ(record.mMessage, "kDataFileOpenKey");
    ChooserFilter byInfo{"XML file(*.xml)", 0x116, "", 0, 0};
    ChooserFilter byExtension{"Ignore File(*.ign)", 0, "ign", kTextType, kAnyCreator};
    EXPECT_EQ(record.mFilters, (std::vector<ChooserFilter>{byInfo, byExtension}));
}

TEST_F(SDKFileDialogTest, SaveChooserShowsItsDefaultNameTranslated)
{
    mHost.QueueChooserAnswer("/reports/a.xlsx");
    SDKFileSaveChooser chooser;
    chooser.SetTitle(PMString("kSaveReportKey"));
    chooser.SetFilename(PMString("kReportNameKey"));
    chooser.AddFilter(kAnyCreator, 0, PMString("xlsx"), PMString("Excel File(*.xlsx)"));
    chooser.ShowDialog();
    EXPECT_EQ(chooser.IsChosen(), kTrue);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].mKind, ModalKind::kFileSaveChooser);
    EXPECT_EQ(Records()[0].mDefaultName, "difference report.xlsx");
}

TEST_F(SDKFileDialogTest, ChoosersTakeTheQueuedAnswersInOrder)
{
    mHost.QueueChooserAnswer("/data/first");
    mHost.QueueChooserCancel();
    SDKFolderChooser chooser;
    chooser.SetTitle(PMString("kDataFolderKey"));

    chooser.ShowDialog();
    EXPECT_EQ(chooser.IsChosen(), kTrue);
    EXPECT_EQ(chooser.GetIDFile().GetPOSIXPath(), "/data/first");

    // Cancelling forgets what an earlier showing chose.
    chooser.ShowDialog();
    EXPECT_EQ(chooser.IsChosen(), kFalse);
    EXPECT_TRUE(chooser.GetIDFile().IsEmpty());
    EXPECT_EQ(chooser.GetPath().GetUTF8String(), "");
    EXPECT_EQ(mHost.GetModals().Describe(),
              "folder chooser \"kDataFolderKey\" shows \"kDataFolderKey\": \"/data/first\"\n"
              "folder chooser \"kDataFolderKey\" shows \"kDataFolderKey\": cancel\n");
}

TEST(SDKFileDialog, WithoutAHostIsCancelled)
{
    SDKFileOpenChooser chooser;
    chooser.ShowDialog();
    EXPECT_EQ(chooser.IsChosen(), kFalse);
}
