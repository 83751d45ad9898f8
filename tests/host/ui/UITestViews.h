/*
 * Declares, as constexpr data, the three views of the user-interface tests, the radio cluster of
 * the panel, the row style of the tree view and the English strings that keyed texts resolve to.
 * UITestPlugIn.cpp passes kUITestViews and kUITestStringTables into the plug-in's resources. The
 * first number of each Widget is its nesting level: 0 is the view's root, 1 a child of the root,
 * and 2 a child of the level-1 panel just above it, whose frames are relative to that panel.
 */
#pragma once

#include "host/core/ids/TreeViewIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/strings/StringTable.h"
#include "host/ui/views/ViewDefinition.h"
#include "tests/host/ui/UITestIDs.h"

// The view resources of the user-interface tests.

inline constexpr const char* kGreekEntries[] = {"kAlphaKey", "kBetaKey", "kGammaKey"};
// Text and Entries take string keys looked up in kUITestEnglishStrings, while PlainText and
// PlainEntries, as here, are used as written.
inline constexpr const char* kHistoryEntries[] = {"first", "second"};
// Style 1 maps to kTestRowView, so the tree view of kTestListWidgets builds each row from that
// view.
inline constexpr RowStyleDefinition kTestRowStyles[] = {{1, kTestRowView}};

// A panel with a widget of each kind; radio buttons A, B and C form one cluster, B on.
inline constexpr WidgetDefinition kTestPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kPanelWidgetID, {0, 0, 320, 300}).Class(kTestPanelBoss),
    Widget(1, WidgetKind::kCheckBox, kCheckBoxWidgetID, {10, 10, 150, 30}).Text("kShowAllKey"),
    Widget(1, WidgetKind::kRadioButton, kRadioAWidgetID, {10, 40, 80, 60}).PlainText("A"),
    Widget(1, WidgetKind::kRadioButton, kRadioBWidgetID, {90, 40, 160, 60}).PlainText("B").State(2),
    Widget(1, WidgetKind::kRadioButton, kRadioCWidgetID, {170, 40, 240, 60}).PlainText("C"),
    Widget(1, WidgetKind::kDropDown, kDropDownWidgetID, {10, 70, 150, 90})
        .Entries(kGreekEntries)
        .Selected(1),
    Widget(1, WidgetKind::kEditBox, kTextBoxWidgetID, {10, 100, 150, 120}).PlainText("start"),
    Widget(1, WidgetKind::kNumberBox, kNumberBoxWidgetID, {160, 100, 240, 120}),
    Widget(1, WidgetKind::kMeasurementBox, kMeasurementBoxWidgetID, {250, 100, 310, 120}),
    Widget(1, WidgetKind::kComboBox, kComboBoxWidgetID, {10, 130, 150, 150})
        .PlainEntries(kHistoryEntries),
    Widget(1, WidgetKind::kButton, kButtonWidgetID, {160, 130, 240, 150}).Text("kApplyKey"),
    Widget(1, WidgetKind::kIconCheckBox, kIconBoxWidgetID, {250, 130, 266, 146})
        .Picture(kBoxOffPicture),
    Widget(1, WidgetKind::kStaticText, kLabelWidgetID, {10, 160, 150, 180}).Text("kTitleKey"),
    Widget(1, WidgetKind::kPanel, kGroupWidgetID, {10, 190, 150, 240}).Disabled(),
    Widget(2, WidgetKind::kCheckBox, kGroupBoxWidgetID, {5, 5, 130, 25}).PlainText("grouped"),
    Widget(1, WidgetKind::kHostedView, kColorTextWidgetID, {160, 190, 310, 210})
        .Class(kTestColorTextWidgetBoss)
        .PlainText("Coloured"),
    Widget(1, WidgetKind::kPanel, kHiddenGroupWidgetID, {160, 220, 310, 290}).Hidden(),
    Widget(2, WidgetKind::kCheckBox, kHiddenBoxWidgetID, {5, 5, 130, 25}).PlainText("hidden"),
};
// The cluster refers to this array, which inline constexpr keeps alive for the whole program.
inline constexpr WidgetID kTestRadioMembers[] = {kRadioAWidgetID, kRadioBWidgetID, kRadioCWidgetID};
inline constexpr RadioClusterDefinition kTestPanelClusters[] = {{kTestRadioMembers}};

// A list row: a name (widget W of every row) and an icon check box.
inline constexpr WidgetDefinition kTestRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, kRowWidgetID, {0, 0, 200, 20}).Class(kTreeNodeWidgetBoss),
    Widget(1, WidgetKind::kStaticText, kRowNameWidgetID, {20, 0, 200, 20}),
    Widget(1, WidgetKind::kIconCheckBox, kRowBoxWidgetID, {2, 2, 18, 18}).Picture(kBoxOffPicture),
};

// A panel holding an empty tree view that takes rows of style 1 (kTestRowView).
inline constexpr WidgetDefinition kTestListWidgets[] = {
    Widget(0, WidgetKind::kPanel, kListPanelWidgetID, {0, 0, 220, 100}).Class(kTestPanelBoss),
    Widget(1, WidgetKind::kTreeView, kListWidgetID, {10, 10, 210, 90}).RowStyles(kTestRowStyles),
};

// Each view pairs its resource ID with its widgets and radio clusters; the row and list views have
// no clusters, given as {}.
inline constexpr ViewDefinition kUITestViews[] = {
    {kTestPanelView, kTestPanelWidgets, kTestPanelClusters},
    {kTestRowView, kTestRowWidgets, {}},
    {kTestListView, kTestListWidgets, {}},
};

// Holds one entry for each key used by Text or Entries in the panel; plain texts need none.
inline constexpr StringTableEntry kUITestEnglishStrings[] = {
    {"kShowAllKey", "Show all"}, {"kApplyKey", "Apply"}, {"kTitleKey", "Records"},
    {"kAlphaKey", "Alpha"},      {"kBetaKey", "Beta"},   {"kGammaKey", "Gamma"},
};
// There is one table, for kEnglishLocale only.
inline constexpr StringTable kUITestStringTables[] = {
    {kEnglishLocale, kUITestEnglishStrings},
};
