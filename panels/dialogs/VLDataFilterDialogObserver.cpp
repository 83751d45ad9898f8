#include "bases/CvlBaseDialogObserver.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/dialogs/IVLDataFilterDialog.h"
#include "resources/VLDialogIDs.h"

// The observer of the record filter dialog: choosing a row's field refills that row's value
// list and empties its value text; a row's clear button empties the row. It attaches after the
// dialog was filled, so the field selections made while loading reach it not, and the stored
// values stay shown.
class VLDataFilterDialogObserver final : public CvlBaseDialogObserver {
public:
    explicit VLDataFilterDialogObserver(IPMUnknown* boss) : CvlBaseDialogObserver(boss) {}

    void AutoAttach() override
    {
        CvlBaseDialogObserver::AutoAttach();
        for (const RowWidgets& row : kRows) {
            AttachToWidget(row.mField, IID_ISTRINGLISTCONTROLDATA);
            AttachToWidget(row.mClear, IID_IBOOLEANCONTROLDATA);
        }
    }

    void AutoDetach() override
    {
        CvlBaseDialogObserver::AutoDetach();
        for (const RowWidgets& row : kRows) {
            DetachFromWidget(row.mField, IID_ISTRINGLISTCONTROLDATA);
            DetachFromWidget(row.mClear, IID_IBOOLEANCONTROLDATA);
        }
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        CvlBaseDialogObserver::Update(message, subject, protocol, changedBy);
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        InterfacePtr<IVLDataFilterDialog> editor(this, UseDefaultIID());
        if (!widget || !editor) {
            return;
        }
        const WidgetID id = widget->GetWidgetID();
        for (int32 row = 0; row < kRowCount; ++row) {
            if (id == kRows[row].mField) {
                editor->FillValueList(row, kTrue);
            } else if (id == kRows[row].mClear) {
                editor->ClearCondition(row);
            }
        }
    }

private:
    struct RowWidgets {
        WidgetID mField;
        WidgetID mClear;
    };
    static constexpr int32 kRowCount = 3;
    static constexpr RowWidgets kRows[kRowCount] = {
        {kVLFilterField1WidgetID, kVLFilterClear1WidgetID},
        {kVLFilterField2WidgetID, kVLFilterClear2WidgetID},
        {kVLFilterField3WidgetID, kVLFilterClear3WidgetID},
    };
};

CREATE_PMINTERFACE(VLDataFilterDialogObserver, kVLDataFilterDialogObserverImpl);
