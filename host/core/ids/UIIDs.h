#pragma once

#include "host/core/base/TypedID.h"

// IDs of the user interface: widgets and their data, widget messages, view resources and
// drawing. Numbers of the stand-in's own are 0x3D00 to 0x3DFF (0x3D00 to 0x3D3F for widgets and
// drawing); none of them is a number the plug-in uses.

// Widgets: the control view (on every widget), children and parent, and the data of each kind.
constexpr PMIID IID_ICONTROLVIEW{0x601};
constexpr PMIID IID_IBOOLEANCONTROLDATA{0x602};
constexpr PMIID IID_ITEXTCONTROLDATA{0x603};
constexpr PMIID IID_IPANELCONTROLDATA{0x607};
constexpr PMIID IID_IWIDGETPARENT{0x60B};
constexpr PMIID IID_ITRISTATECONTROLDATA{0x62B};
constexpr PMIID IID_IDROPDOWNLISTCONTROLLER{0x636};
constexpr PMIID IID_ISTRINGLISTCONTROLDATA{0x637};
constexpr PMIID IID_ITEXTVALUE{0x639};
constexpr PMIID IID_IWIDGETFONTDATA{0x656};
constexpr PMIID IID_IWIDGETCOLORDATA{0x66E};
constexpr PMIID IID_IWIDGETFILEDATA{0xE03};
// Utility on the utils boss: widget look-ups.
constexpr PMIID IID_IWIDGETUTILS{0x680};

// Widget messages, broadcast on the widget's own subject with the data's IID as protocol.
// A button pressed, or a check box, radio button or boolean widget turned on.
constexpr ClassID kTurnedOnMessage{0x768};
// A check box, radio button or boolean widget turned off.
constexpr ClassID kTurnedOffMessage{0x767};
// A text committed (protocol IID_ITEXTCONTROLDATA).
constexpr ClassID kTextChangedMessage{0x774};
// A drop-down or combo-box selection made (protocol IID_ISTRINGLISTCONTROLDATA).
constexpr ClassID kListSelectionChangedMessage{0x775};

// Drawing: the session's interface fonts, colour table and font manager, and the graphics port
// of a view port.
constexpr PMIID IID_IINTERFACEFONTS{0x154};
constexpr PMIID IID_IGRAPHICSPORT{0x1605};
constexpr PMIID IID_IINTERFACECOLORS{0x2203};
constexpr PMIID IID_IFONTMGR{0x3E01};
// A font the font manager answers.
constexpr PMIID IID_IPMFONT{0x3D00};

// The host's widget classes, one per widget kind (see WidgetKind); a view resource may name a
// class of its own instead, which must have the interfaces of the kind.
constexpr ClassID kPanelWidgetBoss{0x3D00};
constexpr ClassID kStaticTextWidgetBoss{0x3D01};
constexpr ClassID kEditBoxWidgetBoss{0x3D02};
constexpr ClassID kNumberEditBoxWidgetBoss{0x3D03};
constexpr ClassID kCheckBoxWidgetBoss{0x3D04};
constexpr ClassID kRadioButtonWidgetBoss{0x3D05};
constexpr ClassID kButtonWidgetBoss{0x3D06};
constexpr ClassID kIconCheckBoxWidgetBoss{0x3D07};
constexpr ClassID kDropDownListWidgetBoss{0x3D08};
constexpr ClassID kComboBoxWidgetBoss{0x3D09};
// The base of owner-drawn widgets: a plug-in class derives from it and gives its own view.
constexpr ClassID kHostedWidgetBoss{0x3D0A};
// The parent of every host widget class: a control view, the parent link and a subject.
constexpr ClassID kWidgetBoss{0x3D0B};
// View ports: one that records what is drawn into it, one without a graphics port.
constexpr ClassID kRecordingViewPortBoss{0x3D20};
constexpr ClassID kPlainViewPortBoss{0x3D21};
constexpr ClassID kFontBoss{0x3D22};

constexpr ImplementationID kStandardControlViewImpl{0x3D00};
constexpr ImplementationID kHostedControlViewImpl{0x3D01};
constexpr ImplementationID kPanelControlDataImpl{0x3D02};
constexpr ImplementationID kWidgetParentImpl{0x3D03};
constexpr ImplementationID kTextControlDataImpl{0x3D04};
constexpr ImplementationID kTextValueImpl{0x3D05};
constexpr ImplementationID kTriStateControlDataImpl{0x3D06};
constexpr ImplementationID kBooleanControlDataImpl{0x3D07};
constexpr ImplementationID kStringListControlDataImpl{0x3D08};
constexpr ImplementationID kDropDownListControllerImpl{0x3D09};
constexpr ImplementationID kWidgetColorDataImpl{0x3D0A};
constexpr ImplementationID kWidgetFontDataImpl{0x3D0B};
constexpr ImplementationID kWidgetFileDataImpl{0x3D0C};
constexpr ImplementationID kWidgetUtilsImpl{0x3D0D};
constexpr ImplementationID kRecordingGraphicsPortImpl{0x3D20};
constexpr ImplementationID kInterfaceColorsImpl{0x3D21};
constexpr ImplementationID kInterfaceFontsImpl{0x3D22};
constexpr ImplementationID kFontMgrImpl{0x3D23};
constexpr ImplementationID kPMFontImpl{0x3D24};
