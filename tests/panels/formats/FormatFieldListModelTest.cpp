/*
 * Checks the format field list's view model against a form built by hand rather than loaded from a
 * file. SetUp builds form "f" with groups and fields, shows the format field list panel, takes the
 * model from its tree widget and points it at that form. The tests then cover path lookup, parent
 * lookup, children in seq order, and how node IDs compare. TearDown detaches the form from the
 * model before the model and the fixture go away.
 */
#include "host/core/strings/PMString.h"
#include "panels/formats/IFmtFldLstViewDataModel.h"
#include "panels/formats/VLFmtFldNodeIDClass.h"
#include "tests/dataengine/tf/TreeBuilder.h"
#include "tests/panels/formats/FormatFieldListTestSupport.h"

using treetest::adopt;
using treetest::make;

namespace {

// The name is the code plus its seq, so field("x", "1") is named "x1". Two fields sharing code "x"
// differ in name only through seq.
std::unique_ptr<TF::Format> field(const std::string& id, const std::string& seq)
{
    return make<TF::Format>({{"id", id}, {"seq", seq}, {"name", id + seq}});
}

std::unique_ptr<TF::FormatSet> group(const std::string& id, const std::string& seq)
{
    return make<TF::FormatSet>({{"id", id}, {"seq", seq}, {"name", id}});
}

// The model of a shown format field list over a form of its own: "f" with the groups "a"
// (two fields "x", seq 2 and 1, and "y") and "b" (a field "x" of its own), "b" first by seq.
class FormatFieldListModelTest : public recordlisttest::RecordListTest {
protected:
    void SetUp() override
    {
        RecordListTest::SetUp();
        (void)mForm.setAttribute("id", "f");
        // "a" has seq 2 and "b" seq 1, so "b" comes first among the root's children even though it
        // is added second.
        mA = adopt(mForm, group("a", "2"));
        mB = adopt(mForm, group("b", "1"));
        // mAX2 is adopted before mAX1 but has the higher seq. The tests expect mAX1 to answer for
        // "//f/a/x", so lookup follows seq order, not insertion order.
        mAX2 = adopt(*mA, field("x", "2"));
        mAX1 = adopt(*mA, field("x", "1"));
        mAY = adopt(*mA, field("y", "3"));
        mBX = adopt(*mB, field("x", "1"));
        InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kVLFmtFldPanelWidgetID);
        ASSERT_NE(panel, nullptr);
        host::WidgetRobot robot(mHost, panel.get());
        mModel = InterfacePtr<IFmtFldLstViewDataModel>(robot.Find(kVLFmtFldTreeWidgetID),
                                                       UseDefaultIID());
        ASSERT_NE(mModel, nullptr);
        // The model now refers to mForm, a fixture member, so this link must be cut before mForm
        // is destroyed.
        mModel->SetRootFormat(&mForm);
    }

    void TearDown() override
    {
        // mModel is null when SetUp stopped at the ASSERT_NE above, so there is nothing to detach.
        if (mModel) {
            mModel->SetRootFormat(nullptr);
        }
        mModel.reset();
        RecordListTest::TearDown();
    }

    // The raw pointers below point at entries handed to this form by adopt; they do not own them.
    TF::FormatInfo mForm;
    TF::FormatSet* mA = nullptr;
    TF::FormatSet* mB = nullptr;
    TF::Format* mAX2 = nullptr;
    TF::Format* mAX1 = nullptr;
    TF::Format* mAY = nullptr;
    TF::Format* mBX = nullptr;
    InterfacePtr<IFmtFldLstViewDataModel> mModel;
};

}  // namespace

TEST_F(FormatFieldListModelTest, PathsNameEntriesStepByStepFromTheRoot)
{
    // A path with no entry gives null, but its parent still resolves when every step above it is
    // known, as for "//f/a/nothing". The parent path is the path minus its last step, even when
    // that step is unknown.
    struct Row {
        const char* path;
        const TF::FormatBase* entry;
        const TF::FormatBase* parent;
        const char* parentPath;
    } const rows[] = {
        {"//f", &mForm, nullptr, ""},
        {"//f/a", mA, &mForm, "//f"},
        // The same code under two groups: two entries.
        {"//f/a/x", mAX1, mA, "//f/a"},
        {"//f/b/x", mBX, mB, "//f/b"},
        {"//f/a/nothing", nullptr, mA, "//f/a"},
        // An unknown step above: the root stands in for the parent.
        {"//f/zz/x", &mForm, nullptr, "//f/zz"},
        {"", &mForm, nullptr, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const PMString path(row.path);
        EXPECT_EQ(mModel->FindEntry(path), row.entry);
        EXPECT_EQ(mModel->GetParentEntry(path), row.parent);
        EXPECT_EQ(mModel->GetParentPath(path).GetUTF8String(), row.parentPath);
    }
    // The root check is case-sensitive: "//F" is not the root.
    EXPECT_TRUE(mModel->IsRootPath(PMString("//f")));
    EXPECT_FALSE(mModel->IsRootPath(PMString("//F")));
}

TEST_F(FormatFieldListModelTest, ChildrenComeInSeqOrderAndTheFirstOfACodeAnswers)
{
    // The root has the two groups, and child 0 is mB because its seq of 1 is lower. Inside "a" the
    // order is x1 (seq 1), x2 (seq 2), y (seq 3).
    EXPECT_EQ(mModel->GetEntryChildCount(PMString("//f")), 2);
    EXPECT_EQ(mModel->GetEntryChild(PMString("//f"), 0), mB);
    EXPECT_EQ(mModel->GetEntryChild(PMString("//f/a"), 0), mAX1);
    EXPECT_EQ(mModel->GetEntryChild(PMString("//f/a"), 3), nullptr);
    EXPECT_EQ(mModel->GetEntryChildCount(PMString("//f/a/y")), 0) << "a field";
    // "//f/a/x" takes index 0 because x1 comes first by seq. y sits at index 2 because x2 still
    // holds index 1.
    EXPECT_EQ(mModel->GetEntryChildIndex(PMString("//f/a"), PMString("//f/a/x")), 0);
    EXPECT_EQ(mModel->GetEntryChildIndex(PMString("//f/a"), PMString("//f/a/y")), 2);
    EXPECT_EQ(mModel->GetEntryChildIndex(PMString("//f/a"), PMString("//f/a/z")), -1);
    // A path below a field, which has no children, gives -1.
    EXPECT_EQ(mModel->GetEntryChildIndex(PMString("//f/a/y"), PMString("//f/a/y/q")), -1);
}

TEST_F(FormatFieldListModelTest, NodesDifferByPathOrLabel)
{
    // The flag puts the code in brackets before the name, as in "[x]x1". mAX1 has the same code
    // and name as mBX, so only its place under "a" can set the two nodes apart.
    const NodeID plain = VLFmtFldNodeIDClass::Make(*mBX, false);
    const NodeID coded = VLFmtFldNodeIDClass::Make(*mBX, true);
    const NodeID other = VLFmtFldNodeIDClass::Make(*mAX1, false);
    EXPECT_EQ(coded.Get()->GetDescription().GetUTF8String(), "[x]x1");
    EXPECT_EQ(plain.Get()->Compare(VLFmtFldNodeIDClass::Make(*mBX, false).Get()), 0);
    EXPECT_NE(plain.Get()->Compare(coded.Get()), 0);
    EXPECT_NE(plain.Get()->Compare(other.Get()), 0);
}
