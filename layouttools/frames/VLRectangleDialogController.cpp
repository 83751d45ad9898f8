#include "bases/CvlBaseDialogController.h"
#include "common/VLFactoryList.h"
#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/dialogs/IPointListData.h"
#include "resources/VLID.h"

#include <vector>

// The rectangle dialog of the layout frame tool: a width and a height. Opening it marks the
// result unconfirmed (the dialog's IBoolData false); OK stores the one point (width, height)
// in its IPointListData and confirms. The boxes' ranges (any number up to the largest the host
// takes) are all the check there is: a negative size draws the rectangle on the other side of
// the start point.
class VLRectangleDialogController : public CvlBaseDialogController {
public:
    explicit VLRectangleDialogController(IPMUnknown* boss) : CvlBaseDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        CvlBaseDialogController::InitializeDialogFields(context);
        if (InterfacePtr<IBoolData> confirmed{this, UseDefaultIID()}) {
            confirmed->Set(kFalse);
        }
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        const PMReal width = GetTextValue(kRectWidthWidgetID);
        const PMReal height = GetTextValue(kRectHeightWidgetID);
        if (InterfacePtr<IPointListData> size{this, UseDefaultIID()}) {
            size->Set(std::vector<PMPoint>{PMPoint(width, height)});
        }
        if (InterfacePtr<IBoolData> confirmed{this, UseDefaultIID()}) {
            confirmed->Set(kTrue);
        }
    }
};

CREATE_PMINTERFACE(VLRectangleDialogController, kVLRectangleDialogControllerImpl);
