/*
 * Declares the user interface's boss classes as constant tables and registers them as the UI area.
 * There is a base widget class with a control view, a widget parent and a subject. One class per
 * widget kind names that base as its parent and lists its own data interfaces. View-port and font
 * classes have no parent. Add-ins extend the session boss with interface colours, fonts and the
 * font manager, and the utils boss with the widget utilities.
 */
#include "host/core/objectmodel/HostResources.h"

#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/UIIDs.h"

namespace host {

// Widgets: a base, then one class per kind (see StandardWidgetClass).
static constexpr InterfaceEntry kWidgetInterfaces[] = {
    {IID_ICONTROLVIEW, kStandardControlViewImpl},
    {IID_IWIDGETPARENT, kWidgetParentImpl},
    {IID_ISUBJECT, kSubjectImpl},
};
// Panels add only their panel control data to the widget interfaces.
static constexpr InterfaceEntry kPanelInterfaces[] = {
    {IID_IPANELCONTROLDATA, kPanelControlDataImpl},
};
// Shared by static texts and edit boxes, which differ only in their class ID.
static constexpr InterfaceEntry kTextInterfaces[] = {
    {IID_ITEXTCONTROLDATA, kTextControlDataImpl},
};
// Number edit boxes add a text value to the text data that plain edit boxes have.
static constexpr InterfaceEntry kNumberInterfaces[] = {
    {IID_ITEXTCONTROLDATA, kTextControlDataImpl},
    {IID_ITEXTVALUE, kTextValueImpl},
};
// Check boxes and radio buttons have a label.
static constexpr InterfaceEntry kCheckBoxInterfaces[] = {
    {IID_ITRISTATECONTROLDATA, kTriStateControlDataImpl},
    {IID_ITEXTCONTROLDATA, kTextControlDataImpl},
};
// Buttons carry tri-state, boolean and text data together.
static constexpr InterfaceEntry kButtonInterfaces[] = {
    {IID_ITRISTATECONTROLDATA, kTriStateControlDataImpl},
    {IID_IBOOLEANCONTROLDATA, kBooleanControlDataImpl},
    {IID_ITEXTCONTROLDATA, kTextControlDataImpl},
};
// Icon check boxes carry boolean data only, with no label text.
static constexpr InterfaceEntry kIconCheckBoxInterfaces[] = {
    {IID_IBOOLEANCONTROLDATA, kBooleanControlDataImpl},
};
// Drop-down lists pair a string list with its controller; combo boxes, below, add text data to the
// same pair.
static constexpr InterfaceEntry kDropDownInterfaces[] = {
    {IID_ISTRINGLISTCONTROLDATA, kStringListControlDataImpl},
    {IID_IDROPDOWNLISTCONTROLLER, kDropDownListControllerImpl},
};
static constexpr InterfaceEntry kComboBoxInterfaces[] = {
    {IID_ITEXTCONTROLDATA, kTextControlDataImpl},
    {IID_ISTRINGLISTCONTROLDATA, kStringListControlDataImpl},
    {IID_IDROPDOWNLISTCONTROLLER, kDropDownListControllerImpl},
};
// An owner-drawn widget draws from its text, colours, font or file.
static constexpr InterfaceEntry kHostedInterfaces[] = {
    {IID_ICONTROLVIEW, kHostedControlViewImpl},   {IID_ITEXTCONTROLDATA, kTextControlDataImpl},
    {IID_IWIDGETCOLORDATA, kWidgetColorDataImpl}, {IID_IWIDGETFONTDATA, kWidgetFontDataImpl},
    {IID_IWIDGETFILEDATA, kWidgetFileDataImpl},
};

// Drawing.
static constexpr InterfaceEntry kRecordingViewPortInterfaces[] = {
    {IID_IGRAPHICSPORT, kRecordingGraphicsPortImpl},
};
// Fonts stand alone, outside the widget hierarchy.
static constexpr InterfaceEntry kFontInterfaces[] = {
    {IID_IPMFONT, kPMFontImpl},
};

// Each row gives a class, its parent (kInvalidClass for none) and its own interface table. Radio
// buttons reuse the check-box table. The plain view port lists no interfaces at all.
static constexpr ClassDefinition kUIClasses[] = {
    {kWidgetBoss, kInvalidClass, kWidgetInterfaces},
    {kPanelWidgetBoss, kWidgetBoss, kPanelInterfaces},
    {kStaticTextWidgetBoss, kWidgetBoss, kTextInterfaces},
    {kEditBoxWidgetBoss, kWidgetBoss, kTextInterfaces},
    {kNumberEditBoxWidgetBoss, kWidgetBoss, kNumberInterfaces},
    {kCheckBoxWidgetBoss, kWidgetBoss, kCheckBoxInterfaces},
    {kRadioButtonWidgetBoss, kWidgetBoss, kCheckBoxInterfaces},
    {kButtonWidgetBoss, kWidgetBoss, kButtonInterfaces},
    {kIconCheckBoxWidgetBoss, kWidgetBoss, kIconCheckBoxInterfaces},
    {kDropDownListWidgetBoss, kWidgetBoss, kDropDownInterfaces},
    {kComboBoxWidgetBoss, kWidgetBoss, kComboBoxInterfaces},
    {kHostedWidgetBoss, kWidgetBoss, kHostedInterfaces},
    {kRecordingViewPortBoss, kInvalidClass, kRecordingViewPortInterfaces},
    {kPlainViewPortBoss, kInvalidClass, {}},
    {kFontBoss, kInvalidClass, kFontInterfaces},
};

// The session's drawing services and the widget utilities.
static constexpr InterfaceEntry kSessionInterfaces[] = {
    {IID_IINTERFACECOLORS, kInterfaceColorsImpl},
    {IID_IINTERFACEFONTS, kInterfaceFontsImpl},
    {IID_IFONTMGR, kFontMgrImpl},
};
// Widget utilities are reached through the utils boss rather than through a widget.
static constexpr InterfaceEntry kUtilsInterfaces[] = {
    {IID_IWIDGETUTILS, kWidgetUtilsImpl},
};
// Add-ins put interfaces on classes defined elsewhere instead of defining new classes.
static constexpr AddInDefinition kUIAddIns[] = {
    {kSessionBoss, kSessionInterfaces},
    {kUtilsBoss, kUtilsInterfaces},
};

// Only classes and add-ins are set on this area's resources.
static constexpr PluginResources kUIResources =
    PluginResources().Classes(kUIClasses).AddIns(kUIAddIns);

// Registers kUIResources as the UI area's resources.
HOST_REGISTER_AREA_RESOURCES(UI, kUIResources);

}  // namespace host
