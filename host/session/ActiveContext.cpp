#include "host/core/session/IActiveContext.h"

#include "host/core/ids/SelectionIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/document/IDocument.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/selection/ISelectionManager.h"
#include "host/ui/widgets/IControlView.h"

namespace host {

// The host's IActiveContext (kActiveContextImpl on kActiveContextBoss). It holds a reference
// to the front document, which the document list clears before the document closes, and the
// selection manager, made when first asked for (the class table is complete by then).
class ActiveContext final : public CPMUnknown<IActiveContext> {
public:
    explicit ActiveContext(IPMUnknown* boss) : CPMUnknown<IActiveContext>(boss) {}

    IDocument* GetContextDocument() const override { return mDocument.get(); }

    ISelectionManager* GetContextSelection() const override
    {
        if (!mSelection) {
            mSelection = InterfacePtr<ISelectionManager>(
                CreateObject2<ISelectionManager>(GetObjectModelInstance(), kAbstractSelectionBoss));
        }
        return mSelection.get();
    }

    IControlView* GetContextView() const override
    {
        InterfacePtr<IControlView> view(host::GetLayoutView(mDocument.get()), UseDefaultIID());
        // The view list keeps the view while the document is open.
        return view.get();
    }

    void SetContextDocument(IDocument* document) override
    {
        if (document == mDocument.get()) {
            return;
        }
        mDocument = InterfacePtr<IDocument>(document, UseDefaultIID());
        InterfacePtr<ISubject> subject(this, UseDefaultIID());
        if (subject) {
            subject->Change(kFrontDocumentChangedMessage, IID_IACTIVECONTEXT, IID_IDOCUMENT);
        }
        // The active selection is now the new front document's: its observers hear of it after
        // the call, as of any selection change (when it differs from what they last heard).
        if (mSelection) {
            mSelection->SelectionMayHaveChanged();
        }
    }

private:
    InterfacePtr<IDocument> mDocument;
    mutable InterfacePtr<ISelectionManager> mSelection;
};

HOST_REGISTER_IMPLEMENTATION(ActiveContext, kActiveContextImpl);

}  // namespace host
