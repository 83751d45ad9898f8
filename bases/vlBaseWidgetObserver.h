#pragma once

#include "host/core/ids/CoreIDs.h"
#include "host/ui/palettes/ActiveSelectionObserver.h"
#include "host/ui/widgets/ITriStateControlData.h"

class IActiveContext;
class IControlView;
class IDocument;

// The abstract base of the plug-in's panel observers, with the widget functions they share.
// Every function takes the object that owns the panel's widgets (the observer, the view or the
// panel boss) and finds a widget by its ID anywhere below that object's IPanelControlData; each
// answers its value for a missing item (see each) when the object, its panel data, the widget
// or the widget's data interface is absent, and never reports anything.
class CvlBaseWidgetObserver : public ActiveSelectionObserver {
public:
    CvlBaseWidgetObserver(IPMUnknown* boss, PMIID attachIID)
        : ActiveSelectionObserver(boss, attachIID)
    {}

    // The widget's view (borrowed); null when missing.
    static IControlView* FindWidget(const IPMUnknown* owner, WidgetID widgetID);
    // Attaches `owner` (as the observer of `observerIID`) to the widget's subject for the
    // protocol. The widget is looked up through the widget utilities starting at `start`, or
    // at `owner` when no start is given, so a row's observer finds the widget of its own row.
    static void AttachToWidget(IPMUnknown* owner, WidgetID widgetID, PMIID protocol,
                               PMIID observerIID, IPMUnknown* start = nullptr);
    static void DetachFromWidget(IPMUnknown* owner, WidgetID widgetID, PMIID protocol,
                                 PMIID observerIID, IPMUnknown* start = nullptr);
    // The drop-down list's selected index; -1 when missing.
    static int32 GetDropDownSelection(const IPMUnknown* owner, WidgetID widgetID);
    // A negative index deselects; an index inside the list selects it; any other does nothing.
    static void SelectDropDownItem(const IPMUnknown* owner, WidgetID widgetID, int32 index,
                                   bool16 invalidate, bool16 notify);
    // The check box's or button's state; kUnselected when missing.
    static ITriStateControlData::TriState GetTriStateControlData(const IPMUnknown* owner,
                                                                 WidgetID widgetID);
    static void SetTriStateControlData(const IPMUnknown* owner, WidgetID widgetID,
                                       ITriStateControlData::TriState state, bool16 invalidate,
                                       bool16 notify);
    // False when missing.
    static bool16 IsWidgetEnabled(const IPMUnknown* owner, WidgetID widgetID);
    static void EnableWidget(const IPMUnknown* owner, WidgetID widgetID, bool16 enable);
    // Performs the action as a menu choice would, but without asking its state: the action
    // manager's component for the action gets the session's active context, the action, the
    // invalid mouse point and no widget. Nothing without application or action manager.
    static void DoAction(ActionID action);
};

// The concrete base of every panel observer of the plug-in. Besides the host observer's state
// it remembers the document whose subject it is attached to (borrowed: the host owns the
// document, and the observer detaches before it forgets it). Observers that follow the front
// document attach to that document's subject for the document's own changes (0xE02), the
// overset option commands and the frame-definition commands, and move to the next front
// document with SwitchDocumentSubject when the active context tells them it changed.
class vlBaseWidgetObserver : public CvlBaseWidgetObserver {
public:
    vlBaseWidgetObserver(IPMUnknown* boss, PMIID attachIID = IID_IOBSERVER)
        : CvlBaseWidgetObserver(boss, attachIID)
    {}
    ~vlBaseWidgetObserver() override;

    // Moves to the context's document: nothing when it is the observed one; else detaches from
    // the observed one (if any) and attaches to the new one (if any).
    virtual void SwitchDocumentSubject(IActiveContext* context);
    // Attaches to the document's subject for the three protocols and remembers the document
    // (also when it has no subject); nothing for a null document.
    virtual void AttachToDocumentSubject(IDocument* document);
    // Detaches from the observed document's subject for the three protocols and forgets it.
    virtual void DetachFromDocumentSubject();

    IDocument* GetObservedDocument() const { return mObservedDocument; }

protected:
    void HandleSelectionChanged(const ISelectionMessage*) override {}
    void HandleSelectionAttributeChanged(const ISelectionMessage*) override {}
    void HandleSelectionUpdate(ClassID, ISubject*, PMIID, ChangedBy) override {}

private:
    IDocument* mObservedDocument = nullptr;
};
