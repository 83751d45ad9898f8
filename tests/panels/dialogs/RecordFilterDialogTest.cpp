/*
 * Tests the record filter dialog over the shop's three records: each test opens the dialog from
 * the record list's filter button, answers it through a dialog robot, then checks the listed rows
 * and the broadcasts the record set sends. Three condition rows, each a field drop-down, a value
 * box and a clear button, are driven from one table. Confirming stores the conditions and the
 * mode, cancelling stores nothing, and another data file empties the conditions but keeps the
 * other filter options.
 */
#include "host/core/notification/ISubject.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "tests/panels/dialogs/RecordDialogTestSupport.h"

using namespace recorddialogtest;
using host::DialogRobot;

namespace {

// Field drop-down positions of the shop's form.
constexpr int32 kNoField = -1;
// Positions follow the field drop-down's entries Price, Category and Weight; kNoField means the
// drop-down is left untouched.
constexpr int32 kPrice = 0;
constexpr int32 kCategory = 1;
constexpr int32 kWeight = 2;

// The field drop-down, value box and clear button of one condition row.
struct ConditionRow {
    WidgetID mField;
    WidgetID mValue;
    WidgetID mClear;
};
// Indexed by condition number: a case's nth condition goes into row n.
const ConditionRow kRows[] = {
    {kVLFilterField1WidgetID, kVLFilterValue1WidgetID, kVLFilterClear1WidgetID},
    {kVLFilterField2WidgetID, kVLFilterValue2WidgetID, kVLFilterClear2WidgetID},
    {kVLFilterField3WidgetID, kVLFilterValue3WidgetID, kVLFilterClear3WidgetID},
};

bool isOn(const DialogRobot& dialog, WidgetID widget)
{
    // Only kSelected counts as on; any other tri-state reads as off.
    return dialog.Read(widget).mTriState == ITriStateControlData::kSelected;
}

// Every row without a field and value, "all" mode, exact matching.
void expectEmpty(const DialogRobot& dialog)
{
    // A cleared row has no field selected (-1) and an empty value.
    for (const ConditionRow& row : kRows) {
        EXPECT_EQ(dialog.Read(row.mField).mSelected, -1) << row.mField;
        EXPECT_EQ(dialog.Read(row.mValue).mText, "") << row.mValue;
    }
    EXPECT_TRUE(isOn(dialog, kVLFilterMatchAllWidgetID));
    EXPECT_FALSE(isOn(dialog, kVLFilterMatchAnyWidgetID));
    EXPECT_FALSE(isOn(dialog, kVLFilterPartialMatchWidgetID));
}

}  // namespace

class RecordFilterDialogTest : public RecordDialogTest {};

TEST_F(RecordFilterDialogTest, AChosenFieldOffersItsTextsAndOneOfThemFiltersTheList)
{
    ShowShop();
    // Records the record set's broadcasts on the workspace, so filter-change messages can be
    // counted.
    InterfacePtr<ISubject> workspace(mHost.QueryWorkspace(), UseDefaultIID());
    host::BroadcastRecorder heard(workspace, IID_IVLDATARECORDSETCONTENA);
    OpenRecordFilter([](DialogRobot& dialog) {
        expectEmpty(dialog);
        EXPECT_EQ(dialog.Read(kVLFilterField1WidgetID).mEntries,
                  (std::vector<std::string>{"Price", "Category", "Weight"}));
        // Text typed before the field is chosen shows that choosing a field empties the value.
        EXPECT_TRUE(dialog.Type(kVLFilterValue1WidgetID, "typed"));
        // Choosing the field lists its distinct texts in byte order and empties the value.
        EXPECT_TRUE(dialog.Choose(kVLFilterField1WidgetID, std::string("Category")));
        // Byte order puts Kitchen before garden because upper-case K (0x4B) sorts below lower-case
        // g (0x67).
        EXPECT_EQ(dialog.Read(kVLFilterValue1WidgetID).mEntries,
                  (std::vector<std::string>{"Kitchen", "garden"}));
        EXPECT_EQ(dialog.Read(kVLFilterValue1WidgetID).mText, "");
        EXPECT_TRUE(dialog.Choose(kVLFilterValue1WidgetID, std::string("Kitchen")));
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    // Category Kitchen keeps P-1 and P-3.
    EXPECT_EQ(Rows(), (std::vector<std::string>{kP1, kP3}));
    // One confirm sends exactly one filter-changed message.
    EXPECT_EQ(CountOf(heard.GetBroadcasts(), kVLRecordFilterChangedMessage), 1) << heard.Describe();

    // Reopened, the dialog shows the stored condition: Category selected and Kitchen as the
    // value's entry 0.
    OpenRecordFilter([](DialogRobot& dialog) {
        EXPECT_EQ(dialog.Read(kVLFilterField1WidgetID).mSelected, kCategory);
        const host::WidgetState value = dialog.Read(kVLFilterValue1WidgetID);
        EXPECT_EQ(value.mText, "Kitchen");
        EXPECT_EQ(value.mSelected, 0);
        EXPECT_EQ(value.mEntries, (std::vector<std::string>{"Kitchen", "garden"}));
        // The clear button empties the row.
        EXPECT_TRUE(dialog.Click(kVLFilterClear1WidgetID));
        EXPECT_EQ(dialog.Read(kVLFilterField1WidgetID).mSelected, -1);
        EXPECT_EQ(dialog.Read(kVLFilterValue1WidgetID).mText, "");
        EXPECT_TRUE(dialog.Read(kVLFilterValue1WidgetID).mEntries.empty());
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    EXPECT_EQ(Rows(), (std::vector<std::string>{kP1, kP2, kP3}));
}

TEST_F(RecordFilterDialogTest, ConditionsFilterTheListByTheirMode)
{
    struct Condition {
        int32 mField;
        const char* mValue;
    };
    struct Row {
        const char* mName;
        std::vector<Condition> mConditions;
        bool mAny;
        bool mPartial;
        std::vector<std::string> mListed;
    };
    // For example, a partial "5" over prices matches 25 and 15, listing P-1 and P-3, while an
    // exact "1.2" fails against the label "1.2 kg".
    const Row rows[] = {
        // A labelled field compares its label.
        {"partial kg over labels", {{kWeight, "kg"}}, false, true, {kP1, kP2}},
        {"exact 1.2 against the label 1.2 kg", {{kWeight, "1.2"}}, false, false, {}},
        {"exact label", {{kWeight, "1.2 kg"}}, false, false, {kP1}},
        {"an unlabelled value", {{kWeight, "5"}}, false, false, {kP3}},
        // The first field of the list is a field like the others.
        {"the first field", {{kPrice, "25"}}, false, false, {kP1}},
        {"a field without value", {{kPrice, ""}}, false, false, {kP1, kP2, kP3}},
        {"a value without field", {{kNoField, "25"}}, false, false, {kP1, kP2, kP3}},
        {"all must match", {{kCategory, "Kitchen"}, {kPrice, "15"}}, false, false, {kP3}},
        {"any may match", {{kCategory, "garden"}, {kPrice, "15"}}, true, false, {kP2, kP3}},
        {"any with empty rows", {}, true, false, {kP1, kP2, kP3}},
        {"partial over values", {{kPrice, "5"}}, false, true, {kP1, kP3}},
    };
    ShowShop();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mName);
        OpenRecordFilter([&](DialogRobot& dialog) {
            // Every row is cleared first, so conditions from the previous case don't carry over.
            for (const ConditionRow& widgets : kRows) {
                EXPECT_TRUE(dialog.Click(widgets.mClear));
            }
            for (std::size_t n = 0; n < row.mConditions.size(); ++n) {
                const Condition& condition = row.mConditions[n];
                // For kNoField no field is chosen, leaving only a typed value, which filters
                // nothing.
                if (condition.mField != kNoField) {
                    EXPECT_TRUE(dialog.Choose(kRows[n].mField, condition.mField));
                }
                EXPECT_TRUE(dialog.Type(kRows[n].mValue, condition.mValue));
            }
            EXPECT_TRUE(
                dialog.Click(row.mAny ? kVLFilterMatchAnyWidgetID : kVLFilterMatchAllWidgetID));
            // The partial check box toggles, so it is clicked only when its state differs from the
            // case.
            if (isOn(dialog, kVLFilterPartialMatchWidgetID) != row.mPartial) {
                EXPECT_TRUE(dialog.Click(kVLFilterPartialMatchWidgetID));
            }
            EXPECT_EQ(dialog.Ok(), WidgetID());
        });
        EXPECT_EQ(Rows(), row.mListed);
    }
}

TEST_F(RecordFilterDialogTest, AnotherDataFileEmptiesTheConditionsAndKeepsTheFilterOptions)
{
    ShowShop();
    // Options that still pass every shop record (none has an ignored field).
    RecordFilterOptions options;
    options.passIgnoreMark = false;
    options.dropIgnoreMark = false;
    mHost.Call([&] { mData->SetFilterOptions(options); });
    // Taken before the dialog, so the options can be compared after the file change.
    const RecordFilter before = mData->GetFilter();
    OpenRecordFilter([](DialogRobot& dialog) {
        // Row 2 gets Category with value entry 1, garden, in any-mode with partial matching; only
        // P-2 passes.
        EXPECT_TRUE(dialog.Choose(kVLFilterField2WidgetID, kCategory));
        EXPECT_TRUE(dialog.Choose(kVLFilterValue2WidgetID, 1));
        EXPECT_TRUE(dialog.Click(kVLFilterMatchAnyWidgetID));
        EXPECT_TRUE(dialog.Click(kVLFilterPartialMatchWidgetID));
        EXPECT_EQ(dialog.Ok(), WidgetID());
    });
    EXPECT_EQ(Rows(), std::vector<std::string>{kP2});

    // Loading letters.xml and then shop.xml again clears the conditions, so all three records are
    // back.
    ASSERT_TRUE(mPanel->Choose(kVLRcLstDataFileWidgetID, std::string("letters.xml")));
    ASSERT_TRUE(mPanel->Choose(kVLRcLstDataFileWidgetID, std::string("shop.xml")));
    EXPECT_EQ(Rows(), (std::vector<std::string>{kP1, kP2, kP3}));
    OpenRecordFilter([](DialogRobot& dialog) {
        expectEmpty(dialog);
        dialog.Cancel();
    });
    const RecordFilter after = mData->GetFilter();
    // The state mask and both ignore flags are the same as before the dialog.
    EXPECT_EQ(after.stateMask, before.stateMask);
    EXPECT_EQ(after.passIgnoreMark, before.passIgnoreMark);
    EXPECT_EQ(after.dropIgnoreMark, before.dropIgnoreMark);
}

TEST_F(RecordFilterDialogTest, CancellingTheFilterDialogStoresNothing)
{
    ShowShop();
    InterfacePtr<ISubject> workspace(mHost.QueryWorkspace(), UseDefaultIID());
    host::BroadcastRecorder heard(workspace, IID_IVLDATARECORDSETCONTENA);
    OpenRecordFilter([](DialogRobot& dialog) {
        EXPECT_TRUE(dialog.Choose(kVLFilterField1WidgetID, kPrice));
        EXPECT_TRUE(dialog.Type(kVLFilterValue1WidgetID, "25"));
        dialog.Cancel();
    });
    // Cancelling sends no filter-changed message and leaves all three records listed.
    EXPECT_EQ(CountOf(heard.GetBroadcasts(), kVLRecordFilterChangedMessage), 0) << heard.Describe();
    EXPECT_EQ(Rows(), (std::vector<std::string>{kP1, kP2, kP3}));
}
