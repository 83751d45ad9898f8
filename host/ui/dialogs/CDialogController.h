#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/ui/dialogs/IDialogController.h"

// Base of dialog controllers: InitializeDialogFields does nothing, ValidateDialogFields accepts
// every field (the null widget ID), and the widget helpers act on the dialog's widgets (see
// IDialogController). A controller gives the apply operation and overrides what it needs,
// calling these versions first.
class CDialogController : public CPMUnknown<IDialogController> {
public:
    explicit CDialogController(IPMUnknown* boss) : CPMUnknown<IDialogController>(boss) {}

    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) override = 0;

    void SetInitialized(bool16 initialized) override { mInitialized = initialized; }
    bool16 IsInitialized() const override { return mInitialized; }

    void SetTriStateControlData(const WidgetID& widgetID, bool16 selected,
                                IControlView* panel = nullptr, bool16 invalidate = kTrue,
                                bool16 notify = kFalse) override;
    void SetTriStateControlData(const WidgetID& widgetID, ITriStateControlData::TriState state,
                                IControlView* panel = nullptr, bool16 invalidate = kTrue,
                                bool16 notify = kFalse) override;
    ITriStateControlData::TriState GetTriStateControlData(const WidgetID& widgetID,
                                                          IControlView* panel = nullptr) override;
    IStringListControlData* QueryListControlDataInterface(const WidgetID& widgetID,
                                                          IControlView* panel = nullptr) override;
    void SetTextControlData(const WidgetID& widgetID, const PMString& text,
                            IControlView* panel = nullptr, bool16 invalidate = kTrue,
                            bool16 notify = kFalse) override;
    PMString GetTextControlData(const WidgetID& widgetID, IControlView* panel = nullptr) override;
    void SetTextValue(const WidgetID& widgetID, PMReal value, IControlView* panel = nullptr,
                      bool16 invalidate = kTrue, bool16 notify = kFalse) override;
    PMReal GetTextValue(const WidgetID& widgetID, IControlView* panel = nullptr,
                        bool16* isValid = nullptr) override;

protected:
    // The widget with that ID in `panel`'s tree, else in the dialog's (borrowed); null when
    // there is none.
    IControlView* FindWidget(const WidgetID& widgetID, IControlView* panel = nullptr) const;

private:
    bool16 mInitialized = kFalse;
};
