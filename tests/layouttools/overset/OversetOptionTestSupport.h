#pragma once

#include "binding/interfaces/IvlOversetOptionItemList.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/TreeRobot.h"
#include "host/testkit/WidgetRobot.h"
#include "tests/binding/suites/SuiteTestSupport.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The lamps' document (SuiteTest) with the note frame (a text frame) bound to the first lamp's
// note and the photo frame (a graphic frame) bound to its photo; helpers show the overset
// option panel and answer its dialog as a user does. Names are the English texts: the kinds
// "Point size", "Horizontal scale", "Vertical scale", "Leading", "Tracking", and
// "(limit=... step=...)" with "[roll back]".
class OversetOptionTest : public SuiteTest {
protected:
    OversetOptionTest() : mPalettes(mHost) {}

    void SetUp() override
    {
        SuiteTest::SetUp();
        mNoteElement = BindItem(mNoteFrame, "//Lamps/L-1/note");
        BindItem(mFrame, "//Lamps/L-1/photo");
    }

    void TearDown() override
    {
        mTree.reset();
        mPanel.reset();
        SuiteTest::TearDown();
    }

    void ShowPanel()
    {
        InterfacePtr<IControlView> panel = mPalettes.ShowPanel(kVLOverSetOptionPanelWidgetID);
        ASSERT_NE(panel, nullptr);
        mPanel = std::make_unique<host::WidgetRobot>(mHost, panel.get());
        mTree = std::make_unique<host::TreeRobot>(mHost, mPanel->Find(kVLOverSetTreeWidgetID));
    }

    // The note frame selected and the panel shown.
    void ShowNote()
    {
        Select({mNoteFrame});
        ShowPanel();
    }

    // One option as the user enters it: kind, the limit and step texts, rollback.
    struct Entry {
        int32 kind;
        std::string limit;
        std::string step;
        bool rollback = false;
    };

    // Fills the open dialog with the entry (the rollback box clicked when it must change).
    static void Fill(host::DialogRobot& dialog, const Entry& entry)
    {
        EXPECT_TRUE(dialog.Choose(kVLOverSetKindWidgetID, entry.kind));
        const OversetKindGroupIDs ids = GroupOf(entry.kind);
        EXPECT_TRUE(dialog.Type(ids.limit, entry.limit));
        EXPECT_TRUE(dialog.Type(ids.step, entry.step));
        const bool ticked = dialog.Read(kVLOverSetRollbackWidgetID).mTriState.value_or(0) == 2;
        if (ticked != entry.rollback) {
            EXPECT_TRUE(dialog.Click(kVLOverSetRollbackWidgetID));
        }
    }

    // Presses the add button; the dialog is answered with the entry and OK.
    void Add(const Entry& entry)
    {
        mHost.Expect(kVLOverSetOptionDialogRsrcID, [entry](host::DialogRobot& dialog) {
            Fill(dialog, entry);
            EXPECT_FALSE(dialog.Ok().IsValid());
        });
        ASSERT_TRUE(mPanel->Click(kVLOverSetAddButtonWidgetID));
    }

    struct OversetKindGroupIDs {
        WidgetID group;
        WidgetID limit;
        WidgetID step;
    };
    static OversetKindGroupIDs GroupOf(int32 kind)
    {
        switch (kind) {
        case 0:
            return {kVLOverSetPointSizeGroupWidgetID, kVLOverSetPointSizeLimitWidgetID,
                    kVLOverSetPointSizeStepWidgetID};
        case 1:
        case 2:
            return {kVLOverSetScaleGroupWidgetID, kVLOverSetScaleLimitWidgetID,
                    kVLOverSetScaleStepWidgetID};
        case 3:
            return {kVLOverSetLeadingGroupWidgetID, kVLOverSetLeadingLimitWidgetID,
                    kVLOverSetLeadingStepWidgetID};
        default:
            return {kVLOverSetTrackingGroupWidgetID, kVLOverSetTrackingLimitWidgetID,
                    kVLOverSetTrackingStepWidgetID};
        }
    }

    // The visible field groups of the open dialog, by kind of their first kind: "1" for the
    // shared group of kinds 1 and 2; "" for none.
    static std::string VisibleGroups(const host::DialogRobot& dialog)
    {
        std::string shown;
        for (int32 kind : {0, 1, 3, 4}) {
            if (dialog.Read(GroupOf(kind).group).mVisible) {
                shown += (shown.empty() ? "" : " ") + std::to_string(kind);
            }
        }
        return shown;
    }

    std::vector<std::string> Rows() const { return mTree->Names(); }

    // The note frame's options as "kind/limit/step/rollback" joined by " ".
    std::string NoteOptions()
    {
        return mHost.Call([&] {
            InterfacePtr<IvlOversetOptionItemList> list(mNoteFrame, UseDefaultIID());
            std::ostringstream text;
            for (int32 i = 0; list && i < list->GetItemCount(); ++i) {
                const VLOversetOptionItem item = list->GetItem(i);
                text << (i == 0 ? "" : " ") << item.kind << '/' << item.limit << '/' << item.step
                     << '/' << (item.rollback ? "r" : "-");
            }
            return text.str();
        });
    }

    bool ButtonsEnabled(bool enabled) const
    {
        return mPanel->Read(kVLOverSetAddButtonWidgetID).mEnabled == enabled &&
               mPanel->Read(kVLOverSetDeleteButtonWidgetID).mEnabled == enabled;
    }

    host::PaletteActions mPalettes;
    std::unique_ptr<host::WidgetRobot> mPanel;
    std::unique_ptr<host::TreeRobot> mTree;
    XMLReference mNoteElement;
};
