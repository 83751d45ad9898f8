#pragma once

#include "host/core/base/TypedID.h"

// IDs of the user-interface test plug-in: its view resources, their widgets, a panel class of
// its own and an owner-drawn view.
constexpr uint32 kUITestPrefix = 0x7C0000;

constexpr PluginID kUITestPlugInID{kUITestPrefix};

// Views.
constexpr RsrcID kTestPanelView{100};
constexpr RsrcID kTestRowView{200};
constexpr RsrcID kTestListView{300};

// The test panel (kTestPanelView).
constexpr WidgetID kPanelWidgetID{kUITestPrefix + 0x10};
constexpr WidgetID kCheckBoxWidgetID{kUITestPrefix + 0x11};
constexpr WidgetID kRadioAWidgetID{kUITestPrefix + 0x12};
constexpr WidgetID kRadioBWidgetID{kUITestPrefix + 0x13};
constexpr WidgetID kRadioCWidgetID{kUITestPrefix + 0x14};
constexpr WidgetID kDropDownWidgetID{kUITestPrefix + 0x15};
constexpr WidgetID kTextBoxWidgetID{kUITestPrefix + 0x16};
constexpr WidgetID kNumberBoxWidgetID{kUITestPrefix + 0x17};
constexpr WidgetID kMeasurementBoxWidgetID{kUITestPrefix + 0x18};
constexpr WidgetID kComboBoxWidgetID{kUITestPrefix + 0x19};
constexpr WidgetID kButtonWidgetID{kUITestPrefix + 0x1A};
constexpr WidgetID kIconBoxWidgetID{kUITestPrefix + 0x1B};
constexpr WidgetID kLabelWidgetID{kUITestPrefix + 0x1C};
constexpr WidgetID kGroupWidgetID{kUITestPrefix + 0x1D};
constexpr WidgetID kGroupBoxWidgetID{kUITestPrefix + 0x1E};
constexpr WidgetID kColorTextWidgetID{kUITestPrefix + 0x1F};
constexpr WidgetID kHiddenGroupWidgetID{kUITestPrefix + 0x20};
constexpr WidgetID kHiddenBoxWidgetID{kUITestPrefix + 0x21};

// A list row (kTestRowView) and a panel with a list to hold rows (kTestListView).
constexpr WidgetID kRowWidgetID{kUITestPrefix + 0x30};
constexpr WidgetID kRowNameWidgetID{kUITestPrefix + 0x31};
constexpr WidgetID kRowBoxWidgetID{kUITestPrefix + 0x32};
constexpr WidgetID kListPanelWidgetID{kUITestPrefix + 0x38};
constexpr WidgetID kListWidgetID{kUITestPrefix + 0x39};

// The test panel's own class: a panel with colour data (so that a search upwards can find it).
constexpr ClassID kTestPanelBoss{kUITestPrefix + 0x40};
// An owner-drawn widget: one line of text in its colours and font (TestColorTextView).
constexpr ClassID kTestColorTextWidgetBoss{kUITestPrefix + 0x41};
constexpr ImplementationID kTestColorTextViewImpl{kUITestPrefix + 0x40};

// Picture resources of the icon check box.
constexpr RsrcID kBoxOffPicture{330};
constexpr RsrcID kBoxOnPicture{331};
