#pragma once

#include "bases/vlBaseWidgetObserver.h"
#include "host/core/base/TypedID.h"
#include "host/core/objectmodel/InterfacePtr.h"

#include <vector>

class IvlSuite;
class IvlTmplFmtDefSuite;

// The common part of the four frame-definition panels' observers. While its panel shows it
// hears the panel's widgets, the active context and the selection, and follows the front
// document (its own changes, the overset and the frame-definition commands). A widget message
// goes to WidgetChanged, whatever the message; every lazily delivered change of the document
// and every net change of the selection refreshes the panel, so a refresh follows each change
// the panel itself made, after the outermost host call. A refresh sets widgets without
// notification, so it never issues a command; what the suites answer is never reported.
class FrameDefPanelObserver : public vlBaseWidgetObserver {
public:
    // A widget of the panel and the protocol it is heard on.
    struct PanelWidget {
        WidgetID mWidget;
        PMIID mProtocol;
    };
    // Which selected frames a panel works on (the suite's text-frame and graphic-frame tests).
    enum class FrameKind { kText, kGraphic, kTextOrGraphic };

    FrameDefPanelObserver(IPMUnknown* boss, std::vector<PanelWidget> widgets);

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override;
    void LazyUpdate(ISubject* subject, PMIID protocol, const LazyNotificationData* data) override;

protected:
    void HandleSelectionChanged(const ISelectionMessage*) override { Refresh(); }
    void HandleSelectionUpdate(ClassID, ISubject*, PMIID, ChangedBy) override { Refresh(); }
    void HandleActiveSelectionChanged() override { Refresh(); }

    // Shows what the selection holds: disables the panel's widgets, then enables and fills
    // those that apply when the selection qualifies; otherwise they keep their values.
    virtual void Refresh() = 0;
    // The user changed one of the panel's widgets.
    virtual void WidgetChanged(WidgetID widget) = 0;
    // The panel's own step at the end of AutoAttach; nothing here.
    virtual void AfterAttach() {}

    // The suites of the active selection; null without a selection manager.
    static InterfacePtr<IvlSuite> QuerySelectionSuite();
    static InterfacePtr<IvlTmplFmtDefSuite> QueryDefinitionSuite();
    // Whether frames of the kind are selected and bound: the selection's data-field element
    // (one selected item), or, with several items selected, an element for every selected frame
    // of the kind, so that the definition suite's setters can reach each of them.
    static bool SelectionHasBoundFrames(IvlSuite& suite, FrameKind kind);

    void EnableWidgets(const std::vector<WidgetID>& widgets, bool16 enable) const;
    // Sets a check box without notification: selected for true, unselected for false.
    void ShowBox(WidgetID box, bool16 selected) const;
    bool16 IsBoxSelected(WidgetID box) const;

private:
    std::vector<PanelWidget> mWidgets;
};
