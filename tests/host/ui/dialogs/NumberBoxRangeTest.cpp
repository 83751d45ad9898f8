// The host's number boxes with a range: what a user types that the range does not take is
// refused with an error alert naming the box and its range, the box keeping its text; a
// dialog's OK refuses a box whose text the range does not take, whoever put it there, before
// the controller validates; hidden and disabled boxes are not the user's to mend.

#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/dialogs/IDialogMgr.h"
#include "host/ui/dialogs/ResourceRef.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/WidgetInput.h"
#include "tests/host/ui/dialogs/DialogTestIDs.h"
#include "tests/host/ui/dialogs/DialogTestPlugIn.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class NumberBoxRangeTest : public ::testing::Test {
protected:
    NumberBoxRangeTest() : mHost(host::TestHostOptions().LinkPlugIn(GetDialogTestPlugIn())) {}
    void SetUp() override { ASSERT_TRUE(mHost.Start()); }

    // Opens the range dialog modally; `user` acts on it inside the open. Answers whether the
    // dialog applied.
    bool RunDialog(const std::function<void(host::DialogRobot&)>& user)
    {
        mHost.Expect(kRangeDialogView, user);
        InterfacePtr<IApplication> application(mHost.GetSession()->QueryApplication());
        InterfacePtr<IDialogMgr> dialogs(application, UseDefaultIID());
        const ResourceRef resource(MLocaleSetting::GetLocale(), kDialogTestPluginID, kViewRsrcType,
                                   kRangeDialogView, kTrue);
        InterfacePtr<IDialog> dialog(mHost.Call([&] {
            return dialogs->CreateNewDialog(resource, IDialog::kMovableModal, kFalse, kTrue,
                                            kFalse);
        }));
        EXPECT_TRUE(dialog);
        if (!dialog) {
            return false;
        }
        mHost.Call([&] { dialog->Open(nullptr, kTrue); });
        InterfacePtr<IBoolData> accepted(dialog, UseDefaultIID());
        return accepted && accepted->GetBool() != kFalse;
    }

    // The error alerts shown since the records were cleared, their words.
    std::vector<std::string> ErrorAlerts()
    {
        std::vector<std::string> alerts;
        for (const host::ModalRecord& record : mHost.GetModals().GetRecords()) {
            if (record.mKind == host::ModalKind::kErrorAlert) {
                alerts.push_back(record.mText);
            }
        }
        return alerts;
    }

    host::TestHost mHost;
};

}  // namespace

TEST_F(NumberBoxRangeTest, ATypedTextTheRangeRefusesRaisesAnAlertAndTheBoxKeepsItsText)
{
    struct Row {
        const char* name;
        WidgetID box;
        std::string typed;
        // Empty: taken.
        std::string alert;
    };
    const std::string notFinite(400, '9');
    const Row rows[] = {
        {"a count", kCopiesBoxWidgetID, "12", ""},
        {"a count with blanks", kCopiesBoxWidgetID, " 7 ", ""},
        {"letters", kCopiesBoxWidgetID, "abc",
         "The box \"Copies\" takes a whole number from 1 to 99, not \"abc\"."},
        {"a count of 0", kCopiesBoxWidgetID, "0",
         "The box \"Copies\" takes a whole number from 1 to 99, not \"0\"."},
        {"a negative count", kCopiesBoxWidgetID, "-1",
         "The box \"Copies\" takes a whole number from 1 to 99, not \"-1\"."},
        {"an exponent", kCopiesBoxWidgetID, "1e9",
         "The box \"Copies\" takes a whole number from 1 to 99, not \"1e9\"."},
        {"nan", kCopiesBoxWidgetID, "nan",
         "The box \"Copies\" takes a whole number from 1 to 99, not \"nan\"."},
        {"a count above the top", kCopiesBoxWidgetID, "100",
         "The box \"Copies\" takes a whole number from 1 to 99, not \"100\"."},
        {"part of a count", kCopiesBoxWidgetID, "2.5",
         "The box \"Copies\" takes a whole number from 1 to 99, not \"2.5\"."},
        {"a length in points", kGapBoxWidgetID, "12.5pt", ""},
        {"a negative length", kGapBoxWidgetID, "-50",
         "The box \"Gap\" takes a number from 0 to 1000000000000000, not \"-50\"."},
        {"a length with too many digits to be finite", kGapBoxWidgetID, notFinite,
         "The box \"Gap\" takes a number from 0 to 1000000000000000, not \"" + notFinite + "\"."},
        // No box takes more than the largest number the host takes, whatever its range says.
        {"the largest length the host takes", kGapBoxWidgetID, "1000000000000000", ""},
        {"a length beyond it, finite as it is", kGapBoxWidgetID, "1000000000000001",
         "The box \"Gap\" takes a number from 0 to 1000000000000000, not \"1000000000000001\"."},
        {"a step of 0, named by its translated label", kStepBoxWidgetID, "0",
         "The box \"Step\" takes a number above 0 and at most 1000000000000000, not \"0\"."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mHost.GetModals().ClearRecords();
        std::string before;
        std::string after;
        ErrorCode typed = kSuccess;
        std::string refusal;
        EXPECT_FALSE(RunDialog([&](host::DialogRobot& dialog) {
            IControlView* box = dialog.Find(row.box);
            before = dialog.Read(row.box).mText;
            typed =
                mHost.Call([&] { return host::TypeIntoWidget(box, PMString(row.typed), refusal); });
            after = dialog.Read(row.box).mText;
            dialog.Cancel();
        }));
        if (row.alert.empty()) {
            EXPECT_EQ(typed, kSuccess) << refusal;
            EXPECT_EQ(after, row.typed);
            EXPECT_TRUE(ErrorAlerts().empty());
            continue;
        }
        EXPECT_EQ(typed, kFailure);
        EXPECT_EQ(after, before);
        EXPECT_EQ(ErrorAlerts(), std::vector<std::string>{row.alert});
        EXPECT_EQ(refusal, row.alert);
    }
}

TEST_F(NumberBoxRangeTest, OkRefusesABoxWhoseTextTheRangeRefusesAndLeavesHiddenAndDisabledOnes)
{
    // The hidden and the disabled box hold -1 all along: only shown, enabled boxes are checked.
    EXPECT_TRUE(RunDialog([](host::DialogRobot& dialog) { EXPECT_EQ(dialog.Ok(), WidgetID()); }));
    EXPECT_TRUE(ErrorAlerts().empty());

    mHost.GetModals().ClearRecords();
    std::vector<WidgetID> refused;
    EXPECT_TRUE(RunDialog([&](host::DialogRobot& dialog) {
        // Put there by code, not typed: the OK still refuses it, and again until it is mended.
        InterfacePtr<ITextControlData> copies = dialog.Query<ITextControlData>(kCopiesBoxWidgetID);
        mHost.Call([&] { copies->SetString(PMString("0"), kTrue, kFalse); });
        refused.push_back(dialog.Ok());
        EXPECT_TRUE(dialog.GetDialog().IsOpen());
        refused.push_back(dialog.Ok());
        ASSERT_TRUE(dialog.Type(kCopiesBoxWidgetID, "3"));
        refused.push_back(dialog.Ok());
    }));
    EXPECT_EQ(refused, (std::vector<WidgetID>{kCopiesBoxWidgetID, kCopiesBoxWidgetID, WidgetID()}));
    EXPECT_EQ(ErrorAlerts(),
              (std::vector<std::string>(
                  2, "The box \"Copies\" takes a whole number from 1 to 99, not \"0\".")));
}
