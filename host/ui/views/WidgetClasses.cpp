/*
 * Maps each widget kind to the host's class for it and to the interfaces any class of that kind
 * must have. ViewRegistry uses the first when a resource row names no class, and checks the
 * resolved class against the second. Every interface table starts with the control view, widget
 * parent and subject, then adds the kind's data interfaces.
 */
#include "host/ui/views/WidgetClasses.h"

#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/core/ids/UIIDs.h"

namespace host {

ClassID StandardWidgetClass(WidgetKind kind)
{
    // Number and measurement boxes share one class; every other listed kind has its own.
    switch (kind) {
    case WidgetKind::kPanel:
        return kPanelWidgetBoss;
    case WidgetKind::kStaticText:
        return kStaticTextWidgetBoss;
    case WidgetKind::kEditBox:
        return kEditBoxWidgetBoss;
    case WidgetKind::kNumberBox:
    case WidgetKind::kMeasurementBox:
        return kNumberEditBoxWidgetBoss;
    case WidgetKind::kCheckBox:
        return kCheckBoxWidgetBoss;
    case WidgetKind::kRadioButton:
        return kRadioButtonWidgetBoss;
    case WidgetKind::kButton:
        return kButtonWidgetBoss;
    case WidgetKind::kIconCheckBox:
        return kIconCheckBoxWidgetBoss;
    case WidgetKind::kDropDown:
        return kDropDownListWidgetBoss;
    case WidgetKind::kComboBox:
        return kComboBoxWidgetBoss;
    case WidgetKind::kHostedView:
        return kHostedWidgetBoss;
    case WidgetKind::kTreeView:
        return kTreeViewWidgetBoss;
    }
    // A kind value outside the listed cases gets the invalid class.
    return kInvalidClass;
}

// The tables are static arrays, so the TableRefs returned below stay valid for the life of the
// program.
static constexpr PMIID kPanelNeeds[] = {IID_ICONTROLVIEW, IID_IWIDGETPARENT, IID_ISUBJECT,
                                        IID_IPANELCONTROLDATA};
static constexpr PMIID kTextNeeds[] = {IID_ICONTROLVIEW, IID_IWIDGETPARENT, IID_ISUBJECT,
                                       IID_ITEXTCONTROLDATA};
// Number boxes need a text value in addition to the text needs.
static constexpr PMIID kNumberNeeds[] = {IID_ICONTROLVIEW, IID_IWIDGETPARENT, IID_ISUBJECT,
                                         IID_ITEXTCONTROLDATA, IID_ITEXTVALUE};
static constexpr PMIID kCheckBoxNeeds[] = {IID_ICONTROLVIEW, IID_IWIDGETPARENT, IID_ISUBJECT,
                                           IID_ITRISTATECONTROLDATA};
// Buttons are both tri-state and on/off, so they need both data interfaces.
static constexpr PMIID kButtonNeeds[] = {IID_ICONTROLVIEW, IID_IWIDGETPARENT, IID_ISUBJECT,
                                         IID_ITRISTATECONTROLDATA, IID_IBOOLEANCONTROLDATA};
static constexpr PMIID kIconCheckBoxNeeds[] = {IID_ICONTROLVIEW, IID_IWIDGETPARENT, IID_ISUBJECT,
                                               IID_IBOOLEANCONTROLDATA};
static constexpr PMIID kDropDownNeeds[] = {IID_ICONTROLVIEW, IID_IWIDGETPARENT, IID_ISUBJECT,
                                           IID_ISTRINGLISTCONTROLDATA, IID_IDROPDOWNLISTCONTROLLER};
// A combo box needs the drop-down's list and controller, plus text data to show the chosen entry.
static constexpr PMIID kComboBoxNeeds[] = {
    IID_ICONTROLVIEW,     IID_IWIDGETPARENT,          IID_ISUBJECT,
    IID_ITEXTCONTROLDATA, IID_ISTRINGLISTCONTROLDATA, IID_IDROPDOWNLISTCONTROLLER};
static constexpr PMIID kHostedNeeds[] = {IID_ICONTROLVIEW, IID_IWIDGETPARENT, IID_ISUBJECT};
// The hierarchy adapter is the plug-in's and may be missing: such a tree shows no rows.
static constexpr PMIID kTreeViewNeeds[] = {
    IID_ICONTROLVIEW,        IID_IWIDGETPARENT, IID_ISUBJECT,          IID_IPANELCONTROLDATA,
    IID_ITREEVIEWCONTROLLER, IID_ITREEVIEWMGR,  IID_ITREEVIEWWIDGETMGR};

TableRef<PMIID> RequiredWidgetInterfaces(WidgetKind kind)
{
    // Kinds grouped under one case share a table: static text with edit boxes, check boxes with
    // radio buttons.
    switch (kind) {
    case WidgetKind::kPanel:
        return kPanelNeeds;
    case WidgetKind::kStaticText:
    case WidgetKind::kEditBox:
        return kTextNeeds;
    case WidgetKind::kNumberBox:
    case WidgetKind::kMeasurementBox:
        return kNumberNeeds;
    case WidgetKind::kCheckBox:
    case WidgetKind::kRadioButton:
        return kCheckBoxNeeds;
    case WidgetKind::kButton:
        return kButtonNeeds;
    case WidgetKind::kIconCheckBox:
        return kIconCheckBoxNeeds;
    case WidgetKind::kDropDown:
        return kDropDownNeeds;
    case WidgetKind::kComboBox:
        return kComboBoxNeeds;
    case WidgetKind::kHostedView:
        return kHostedNeeds;
    case WidgetKind::kTreeView:
        return kTreeViewNeeds;
    }
    // An unlisted kind gets an empty table, so its class is checked for no interfaces.
    return {};
}

}  // namespace host
