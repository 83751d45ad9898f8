#include "bases/vlBaseWidgetObserver.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlSuite.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IFormatDefData.h"
#include "dataengine/tf/FormatInfo.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/document/xml/XMLReference.h"
#include "host/selection/ISelectionManager.h"
#include "host/ui/palettes/ActiveSelectionObserver.h"
#include "panels/formats/FormatFieldTree.h"

// The place the tree scrolls a found field's row to.
static constexpr int32 kScrollPosition = 2;

// Follows the layout selection for the format field list: when the selected item or text
// carries a data field, the drop-down switches to the field's form (its announcement rebuilds
// the tree), the pair of buttons says "field" and the update button is enabled, and the field's
// row is selected and scrolled to; without a field the pair says "no field", the update button
// is disabled and no row stays selected. A field whose entry belongs to no form changes
// nothing. The host runs the hooks once each per net change of the selection, after the
// outermost host call, so the selecting done here never comes back in a loop.
class VLFmtFldSelectionObserver : public ActiveSelectionObserver {
public:
    explicit VLFmtFldSelectionObserver(IPMUnknown* boss)
        : ActiveSelectionObserver(boss, IID_IVLFMTFLDSELECTIONOBSERVER)
    {}

protected:
    void HandleSelectionChanged(const ISelectionMessage*) override { ShowSelectedField(); }
    void HandleSelectionUpdate(ClassID, ISubject*, PMIID, ChangedBy) override
    {
        ShowSelectedField();
    }
    void HandleActiveSelectionChanged() override { ShowSelectedField(); }

private:
    // The format entry of the selection's data field; null without one.
    static TF::FormatBase* FindSelectedFieldEntry()
    {
        ISession* session = GetExecutionContextSession();
        IActiveContext* context = session ? session->GetActiveContext() : nullptr;
        InterfacePtr<IvlSuite> suite(context ? context->GetContextSelection() : nullptr,
                                     UseDefaultIID());
        if (!suite) {
            return nullptr;
        }
        XMLReference element;
        suite->GetSelectionXMLElement(element);
        return element == kInvalidXMLReference ? nullptr
                                               : VL::DataFieldElement(element).FindFormat();
    }

    void ShowSelectedField()
    {
        TF::FormatBase* entry = FindSelectedFieldEntry();
        if (entry != nullptr) {
            const TF::FormatBase* form = entry->getFormatInfo();
            InterfacePtr<IFormatDefData> formats(QuerySessionWorkspace(), UseDefaultIID());
            if (form == nullptr || !formats) {
                return;
            }
            const int32 index = formats->IndexOfFormat(form);
            if (index !=
                CvlBaseWidgetObserver::GetDropDownSelection(this, kVLFmtFldFormListWidgetID)) {
                CvlBaseWidgetObserver::SelectDropDownItem(this, kVLFmtFldFormListWidgetID, index,
                                                          /*invalidate=*/kTrue,
                                                          /*notify=*/kTrue);
            }
        }
        CvlBaseWidgetObserver::SetTriStateControlData(
            this, entry != nullptr ? kVLFmtFldFieldButtonWidgetID : kVLFmtFldNoFieldButtonWidgetID,
            ITriStateControlData::kSelected, /*invalidate=*/kTrue, /*notify=*/kFalse);
        CvlBaseWidgetObserver::EnableWidget(this, kVLFmtFldUpdateButtonWidgetID,
                                            entry != nullptr ? kTrue : kFalse);
        FormatFieldTree tree(this);
        if (!tree.IsWhole()) {
            return;
        }
        tree.mController->DeselectAll(/*invalidate=*/kTrue, /*notify=*/kTrue);
        if (entry == nullptr) {
            return;
        }
        const NodeID node = tree.FindFieldNode(ConvertToPMString(entry->getPathString()));
        if (node.IsValid()) {
            tree.mController->Select(node, /*invalidate=*/kTrue, /*notify=*/kTrue);
            tree.mManager->ScrollToNode(node, kScrollPosition);
        }
    }
};

CREATE_PMINTERFACE(VLFmtFldSelectionObserver, kVLFmtFldSelectionObserverImpl);
