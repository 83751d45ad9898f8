#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/palettes/ActiveSelectionObserver.h"
#include "layouttools/framelist/ILayoutFrmLstPanel.h"

// Follows the layout selection for the layout frame list panel: every change of the selection
// rebuilds the list, which selects the row of the frame selected in the layout. The host
// delivers one change per net change of the selection, after the outermost host call, so the
// list's own selecting in the layout does not come back here in a loop.
class LayoutFrmSelectionObserver : public ActiveSelectionObserver {
public:
    explicit LayoutFrmSelectionObserver(IPMUnknown* boss)
        : ActiveSelectionObserver(boss, IID_ILAYOUTFRMSELECTIONOBSERVER)
    {}

protected:
    void HandleSelectionChanged(const ISelectionMessage*) override { UpdateList(); }
    void HandleSelectionUpdate(ClassID, ISubject*, PMIID, ChangedBy) override { UpdateList(); }
    void HandleActiveSelectionChanged() override { UpdateList(); }

private:
    void UpdateList()
    {
        if (InterfacePtr<ILayoutFrmLstPanel> panel{this, UseDefaultIID()}) {
            panel->UpdateList();
        }
    }
};

CREATE_PMINTERFACE(LayoutFrmSelectionObserver, kLayoutFrmSelectionObserverImpl);
