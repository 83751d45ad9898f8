/*
 * Tests CAlert against the modal records a started TestHost keeps: the kind, text, buttons,
 * default button and icon each alert showed, queued answers taken in order, and the answers given
 * with no host at all. The fixture starts the host and adds English strings for kAboutKey and
 * kCancelKey, so translation can be checked.
 */
#include "host/ui/CAlert.h"

#include "host/core/strings/PMString.h"
#include "host/core/strings/StringEnvironment.h"
#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"

#include <gtest/gtest.h>

using host::ModalKind;
using host::ModalRecord;
using host::TestHost;

class CAlertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        host::StringTableRegistry& tables =
            host::StringEnvironment::FindActive()->GetStringTables();
        tables.AddEntry(kEnglishLocale, "kAboutKey", "About the catalogue plug-in");
        tables.AddEntry(kEnglishLocale, "kCancelKey", "Cancel");
    }

    // Records accumulate over the host's life until ClearRecords.
    const std::vector<ModalRecord>& Records() { return mHost.GetModals().GetRecords(); }

    TestHost mHost;
};

TEST_F(CAlertTest, OneButtonAlertsAreRecordedTranslated)
{
    struct Row {
        const char* name;
        int16 (*show)(const PMString&);
        ModalKind kind;
        int16 icon;
    };
    const Row rows[] = {
        {"information", &CAlert::InformationAlert, ModalKind::kInformationAlert,
         CAlert::kInformationIcon},
        {"warning", &CAlert::WarningAlert, ModalKind::kWarningAlert, CAlert::kWarningIcon},
        {"error", &CAlert::ErrorAlert, ModalKind::kErrorAlert, CAlert::kErrorIcon},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, so each row sees only its own alert.
        mHost.GetModals().ClearRecords();
        // One-button alerts answer 1, the OK button.
        EXPECT_EQ(row.show(PMString("kAboutKey")), 1);
        ASSERT_EQ(Records().size(), 1u);
        const ModalRecord& record = Records()[0];
        EXPECT_EQ(record.mKind, row.kind);
        // mMessage keeps the key as passed, and mText holds its translation.
        EXPECT_EQ(record.mMessage, "kAboutKey");
        EXPECT_EQ(record.mText, "About the catalogue plug-in");
        EXPECT_EQ(record.mButtons, std::vector<std::string>{"OK"});
        EXPECT_EQ(record.mDefaultButton, 1);
        EXPECT_EQ(record.mIconType, row.icon);
        EXPECT_FALSE(record.mAnsweredFromQueue);
    }
}

TEST_F(CAlertTest, AMessageNotTranslatableIsShownAsItIs)
{
    PMString literal("kAboutKey");
    literal.SetTranslatable(false);
    // With translation turned off, the key itself is the text.
    CAlert::InformationAlert(literal);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0].mText, "kAboutKey");
}

TEST_F(CAlertTest, ModalAlertShowsItsButtonsAndTakesQueuedAnswersInOrder)
{
    // The queued 2 answers the first ModalAlert. The second finds the queue empty and gets its
    // default, 1.
    mHost.QueueAlertAnswer(2);
    const PMString none("");
    // Empty button strings are left out: three buttons are given and two are shown.
    EXPECT_EQ(CAlert::ModalAlert(PMString("kAboutKey"), PMString("OK"), PMString("kCancelKey"),
                                 none, /*defaultButton=*/1, /*iconType=*/1),
              2);
    EXPECT_EQ(CAlert::ModalAlert(PMString("kAboutKey"), PMString("OK"), none, none,
                                 /*defaultButton=*/1, /*iconType=*/1),
              1);
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_EQ(Records()[0].mButtons, (std::vector<std::string>{"OK", "Cancel"}));
    EXPECT_TRUE(Records()[0].mAnsweredFromQueue);
    EXPECT_EQ(Records()[1].mButtons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(Records()[1].mAnsweredFromQueue);
    // Describe adds "(default)" to an answer that came from the default button rather than the
    // queue.
    EXPECT_EQ(mHost.GetModals().Describe(),
              "modal alert \"kAboutKey\" shows \"About the catalogue plug-in\": button 2\n"
              "modal alert \"kAboutKey\" shows \"About the catalogue plug-in\": button 1 "
              "(default)\n");
}

TEST(CAlert, WithoutAHostAnswersTheDefaultButton)
{
    // With no TestHost running, each alert returns its default button: 1 for InformationAlert, and
    // 2 as passed to ModalAlert.
    EXPECT_EQ(CAlert::InformationAlert(PMString("kAboutKey")), 1);
    EXPECT_EQ(CAlert::ModalAlert(PMString("m"), PMString("a"), PMString("b"), PMString(""), 2, 0),
              2);
}
