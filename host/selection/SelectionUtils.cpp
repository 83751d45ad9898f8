/*
 * Selection utilities over the active selection manager: one hands the manager back, and the other
 * lets tests reach its suites, the front document's layout view and a check of which suite a view
 * offers. The test utilities answer null when there is no manager or no document to work on.
 */
#include "host/selection/ISelectionUtils.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/selection/ISelectionManager.h"

namespace host {

// The host's ISelectionUtils (kSelectionUtilsImpl on kUtilsBoss).
class SelectionUtils final : public CPMUnknown<ISelectionUtils> {
public:
    explicit SelectionUtils(IPMUnknown* boss) : CPMUnknown<ISelectionUtils>(boss) {}

    ISelectionManager* GetActiveSelection() const override { return GetActiveSelectionManager(); }
};

// The host's ISelectionTestUtils (kSelectionTestUtilsImpl on kUtilsBoss).
class SelectionTestUtils final : public CPMUnknown<ISelectionTestUtils> {
public:
    explicit SelectionTestUtils(IPMUnknown* boss) : CPMUnknown<ISelectionTestUtils>(boss) {}

    // Suites are queried on the manager itself, so only a suite its boss carries is found. Without
    // a selection document the answer is nullptr.
    IPMUnknown* QuerySuite(PMIID suite) const override
    {
        ISelectionManager* manager = GetActiveSelectionManager();
        if (!manager || !manager->GetSelectionDocument()) {
            return nullptr;
        }
        return manager->QueryInterface(suite);
    }
    // The object is looked up on the front document's layout view. There is none when no manager
    // or document exists.
    IPMUnknown* QueryObject(PMIID object) const override
    {
        ISelectionManager* manager = GetActiveSelectionManager();
        ILayoutView* view = GetLayoutView(manager ? manager->GetSelectionDocument() : nullptr);
        return view ? view->QueryInterface(object) : nullptr;
    }
    // True only for IID_ITEXTEDITSUITE, and only when the object is a layout view with a document
    // whose own layout view is this one. Any other view or suite gives kFalse.
    bool16 IsSuiteAvailable(const IPMUnknown* object, PMIID suite) const override
    {
        InterfacePtr<ILayoutView> view(object, UseDefaultIID());
        return view && view->GetDocument() && GetLayoutView(view->GetDocument()) == view.get() &&
                       suite == IID_ITEXTEDITSUITE
                   ? kTrue
                   : kFalse;
    }
};

HOST_REGISTER_IMPLEMENTATION(SelectionUtils, kSelectionUtilsImpl);
HOST_REGISTER_IMPLEMENTATION(SelectionTestUtils, kSelectionTestUtilsImpl);

}  // namespace host
