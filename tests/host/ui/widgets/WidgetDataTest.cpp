/*
 * Checks the data interfaces behind the test panel's widgets: when their setters broadcast and
 * redraw, how a drop-down's selection moves with its entries, and how list entries are found. It
 * also checks how colours switch between palette index and explicit RGB per state, and what font
 * and file data keep. Broadcasts are captured per widget and protocol with Listen and read back as
 * text with Heard, while redraws are counted from the widget's invalidations.
 */
#include "host/ui/drawing/IInterfaceFonts.h"
#include "host/ui/widgets/IBooleanControlData.h"
#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/ITextValue.h"
#include "host/ui/widgets/ITriStateControlData.h"
#include "host/ui/widgets/IWidgetColorData.h"
#include "host/ui/widgets/IWidgetFileData.h"
#include "host/ui/widgets/IWidgetFontData.h"
#include "tests/host/ui/UITestSupport.h"

#include "host/core/strings/PMString.h"
#include <functional>

TEST_F(PanelTest, NotifiedSettersBroadcastEvenWithoutAChangeAndSilentOnesNever)
{
    using Act = std::function<void(host::WidgetRobot&)>;
    struct Row {
        const char* name;
        WidgetID widget;
        PMIID protocol;
        Act act;
        const char* heard;
        int32 redraws;
    };
    // Rows run in order on one panel, so each starts from the state the rows before it left. The
    // text row sets "start", the box's starting text, and still broadcasts and redraws, which is
    // the no-change case.
    const Row rows[] = {
        {"check box on", kCheckBoxWidgetID, IID_ITRISTATECONTROLDATA,
         [](host::WidgetRobot& p) { p.Query<ITriStateControlData>(kCheckBoxWidgetID)->Select(); },
         "0x768 on 0x62b; ", 1},
        {"check box off while off", kCheckBoxWidgetID, IID_ITRISTATECONTROLDATA,
         [](host::WidgetRobot& p) { p.Query<ITriStateControlData>(kCheckBoxWidgetID)->Deselect(); },
         "0x767 on 0x62b; ", 1},
        // Mixed is not on.
        {"check box mixed", kCheckBoxWidgetID, IID_ITRISTATECONTROLDATA,
         [](host::WidgetRobot& p) {
             p.Query<ITriStateControlData>(kCheckBoxWidgetID)->SetUnknown();
         },
         "0x767 on 0x62b; ", 1},
        {"check box on, silent and not redrawn", kCheckBoxWidgetID, IID_ITRISTATECONTROLDATA,
         [](host::WidgetRobot& p) {
             p.Query<ITriStateControlData>(kCheckBoxWidgetID)->Select(kFalse, kFalse);
         },
         "", 0},
        {"icon box on", kIconBoxWidgetID, IID_IBOOLEANCONTROLDATA,
         [](host::WidgetRobot& p) { p.Query<IBooleanControlData>(kIconBoxWidgetID)->Select(); },
         "0x768 on 0x602; ", 1},
        {"icon box off while off", kIconBoxWidgetID, IID_IBOOLEANCONTROLDATA,
         [](host::WidgetRobot& p) { p.Query<IBooleanControlData>(kIconBoxWidgetID)->Deselect(); },
         "0x767 on 0x602; ", 1},
        {"text", kTextBoxWidgetID, IID_ITEXTCONTROLDATA,
         [](host::WidgetRobot& p) {
             p.Query<ITextControlData>(kTextBoxWidgetID)->SetString(PMString("start"));
         },
         "0x774 on 0x603; ", 1},
        {"text, silent", kTextBoxWidgetID, IID_ITEXTCONTROLDATA,
         [](host::WidgetRobot& p) {
             // With these flags the box is redrawn once but nothing is heard, unlike the silent
             // check-box row, where neither happens.
             p.Query<ITextControlData>(kTextBoxWidgetID)->SetString(PMString("x"), kTrue, kFalse);
         },
         "", 1},
        {"number value", kNumberBoxWidgetID, IID_ITEXTCONTROLDATA,
         [](host::WidgetRobot& p) { p.Query<ITextValue>(kNumberBoxWidgetID)->SetTextFromValue(2); },
         "0x774 on 0x603; ", 1},
        {"selection", kDropDownWidgetID, IID_ISTRINGLISTCONTROLDATA,
         [](host::WidgetRobot& p) {
             p.Query<IDropDownListController>(kDropDownWidgetID)->Select(0);
         },
         "0x775 on 0x637; ", 1},
        {"deselection", kDropDownWidgetID, IID_ISTRINGLISTCONTROLDATA,
         [](host::WidgetRobot& p) {
             p.Query<IDropDownListController>(kDropDownWidgetID)->Deselect();
         },
         "0x775 on 0x637; ", 1},
        {"selection outside the list", kDropDownWidgetID, IID_ISTRINGLISTCONTROLDATA,
         [](host::WidgetRobot& p) {
             // -2 is outside the list, so nothing changes and there is no broadcast or redraw,
             // whereas Deselect sends the same message as Select.
             p.Query<IDropDownListController>(kDropDownWidgetID)->Select(-2);
         },
         "", 0},
        {"entries added, removed and cleared with notify", kDropDownWidgetID,
         IID_ISTRINGLISTCONTROLDATA,
         [](host::WidgetRobot& p) {
             // Each of the three list changes redraws once, yet none is heard on this protocol.
             InterfacePtr<IStringListControlData> list =
                 p.Query<IStringListControlData>(kDropDownWidgetID);
             list->AddString(PMString("Delta"));
             list->RemoveString(0);
             list->Clear();
         },
         "", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host::BroadcastRecorder& recorder = Listen(row.widget, row.protocol);
        // Invalidations build up across rows on the same panel, so the count is taken before the
        // act and compared as a difference.
        const int32 redrawsBefore = mPanel->Read(row.widget).mInvalidations;

        mHost.Call([&] { row.act(*mPanel); });

        EXPECT_EQ(Heard(recorder), row.heard);
        EXPECT_EQ(mPanel->Read(row.widget).mInvalidations - redrawsBefore, row.redraws);
        // Clearing the recorders keeps one row's listeners from hearing the next row's acts.
        mRecorders.clear();
    }
}

TEST_F(PanelTest, TheSelectionFollowsTheEntriesSilently)
{
    using Change = std::function<void(IStringListControlData&)>;
    struct Row {
        const char* name;
        Change change;
        int32 selected;
    };
    // The list starts as Alpha, Beta, Gamma with Beta (1) selected.
    const Row rows[] = {
        {"insert before", [](IStringListControlData& l) { l.AddString(PMString("x"), 0); }, 2},
        {"insert at the selection",
         [](IStringListControlData& l) { l.AddString(PMString("x"), 1); }, 2},
        {"append", [](IStringListControlData& l) { l.AddString(PMString("x")); }, 1},
        {"insert past the end (ignored)",
         [](IStringListControlData& l) { l.AddString(PMString("x"), 4); }, 1},
        {"remove before", [](IStringListControlData& l) { l.RemoveString(0); }, 0},
        {"remove the selected", [](IStringListControlData& l) { l.RemoveString(1); }, -1},
        {"remove after", [](IStringListControlData& l) { l.RemoveString(2); }, 1},
        {"remove outside (ignored)", [](IStringListControlData& l) { l.RemoveString(-1); }, 1},
        {"clear", [](IStringListControlData& l) { l.Clear(); }, -1},
    };
    // Worked rows: inserting at 0 or at 1 pushes Beta to 2, while appending leaves Beta at 1.
    // Inserting at 4 is past the end of three entries and is ignored. Removing 0 moves Beta to 0,
    // and removing Beta itself or clearing leaves -1.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InterfacePtr<IStringListControlData> list =
            mPanel->Query<IStringListControlData>(kDropDownWidgetID);
        InterfacePtr<IDropDownListController> controller =
            mPanel->Query<IDropDownListController>(kDropDownWidgetID);
        // The list is rebuilt for each row, so every change starts from the same three entries
        // whatever the row before did.
        list->Clear();
        for (const char* entry : {"Alpha", "Beta", "Gamma"}) {
            list->AddString(PMString(entry));
        }
        // The selection is made before Listen, so this setup is not recorded; Heard must then stay
        // empty because entry changes move the selection without a broadcast.
        controller->Select(1, kTrue, kFalse);
        host::BroadcastRecorder& recorder = Listen(kDropDownWidgetID, IID_ISTRINGLISTCONTROLDATA);

        row.change(*list);

        EXPECT_EQ(controller->GetSelected(), row.selected);
        // -1 means nothing is selected, so there is no entry to compare.
        if (row.selected >= 0) {
            EXPECT_EQ(list->GetString(row.selected), PMString("Beta"));
        }
        EXPECT_EQ(Heard(recorder), "");
        mRecorders.clear();
    }
}

TEST_F(PanelTest, ListEntriesAreFoundByTextAndEmptyOutsideTheList)
{
    InterfacePtr<IStringListControlData> list =
        mPanel->Query<IStringListControlData>(kDropDownWidgetID);
    // Entries from the resource are keys, translated where shown.
    EXPECT_EQ(list->GetIndex(PMString("kGammaKey")), 2);
    // GetIndex matches the stored key, so the shown text "Gamma" is not found; indices outside 0
    // to 2 give an empty string.
    EXPECT_EQ(list->GetIndex(PMString("Gamma")), -1);
    EXPECT_EQ(list->GetString(3), PMString());
    EXPECT_EQ(list->GetString(-1), PMString());
}

TEST_F(PanelTest, AnExplicitColourMakesTheIndexMinusOneAndAnIndexDropsIt)
{
    InterfacePtr<IWidgetColorData> colors = mPanel->Query<IWidgetColorData>(kColorTextWidgetID);
    const RGBColor red{1, 0, 0};

    // Both states start with palette indices, 0 for the normal background and 4 for the
    // highlighted text.
    EXPECT_EQ(colors->GetBackgroundColorIndex(IWidgetColorData::kNormalState), 0);
    EXPECT_EQ(colors->GetTextColorIndex(IWidgetColorData::kHighlightedState), 4);

    // Setting an explicit colour for one state turns its index into -1, which marks that the RGB
    // value is in use.
    colors->SetTextRGBColor(IWidgetColorData::kNormalState, red);
    EXPECT_EQ(colors->GetTextColorIndex(IWidgetColorData::kNormalState), -1);
    EXPECT_EQ(colors->GetTextRGBColor(IWidgetColorData::kNormalState), red);
    // The other state keeps its own.
    EXPECT_EQ(colors->GetTextColorIndex(IWidgetColorData::kHighlightedState), 4);

    colors->SetTextColorIndex(IWidgetColorData::kNormalState, 3);
    EXPECT_EQ(colors->GetTextColorIndex(IWidgetColorData::kNormalState), 3);
    // Going back to an index drops the explicit colour, which then reads back as a default
    // RGBColor.
    EXPECT_EQ(colors->GetTextRGBColor(IWidgetColorData::kNormalState), RGBColor());

    colors->SetBackgroundRGBColor(IWidgetColorData::kHighlightedState, red);
    // The widget state resolves each state's index or RGB value into an actual colour.
    const host::WidgetState state = mPanel->Read(kColorTextWidgetID);
    EXPECT_EQ(state.mColors[IWidgetColorData::kHighlightedState].mBackgroundIndex, -1);
    EXPECT_EQ(state.mColors[IWidgetColorData::kHighlightedState].mBackground, red);
    // Index 3 of the interface colour table.
    EXPECT_EQ(state.mColors[IWidgetColorData::kNormalState].mText, (RGBColor{0.85, 0.85, 0.85}));
}

TEST_F(PanelTest, FontAndFileDataKeepWhatIsSet)
{
    InterfacePtr<IWidgetFontData> font = mPanel->Query<IWidgetFontData>(kColorTextWidgetID);
    InterfacePtr<IWidgetFileData> file = mPanel->Query<IWidgetFileData>(kColorTextWidgetID);
    // The highlighted state starts with the dialog font, and the file stays empty until set.
    EXPECT_EQ(font->GetFontID(IWidgetColorData::kHighlightedState), IInterfaceFonts::kDialogFont);
    EXPECT_TRUE(file->GetIDFile().IsEmpty());

    font->SetFontID(IWidgetColorData::kHighlightedState, IInterfaceFonts::kSmallFont);
    file->SetIDFile(IDFile::FromPOSIXPath("/templates/a.indd"));

    const host::WidgetState state = mPanel->Read(kColorTextWidgetID);
    // The state shows the resolved name and size: the normal state keeps the dialog font at 11,
    // and the highlighted one now has the small font at 9.
    EXPECT_EQ(state.mFonts[IWidgetColorData::kNormalState], (InterfaceFontInfo{"DejaVu Sans", 11}));
    EXPECT_EQ(state.mFonts[IWidgetColorData::kHighlightedState],
              (InterfaceFontInfo{"DejaVu Sans", 9}));
    // The file is reported back as the POSIX path it was set from.
    EXPECT_EQ(state.mFile, "/templates/a.indd");
}
