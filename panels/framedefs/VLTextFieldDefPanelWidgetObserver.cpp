#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlSuite.h"
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "binding/interfaces/IvlTmplFmtDefSuite.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/UIIDs.h"
#include "host/document/xml/IIDXMLElement.h"
#include "panels/framedefs/FrameDefPanelObserver.h"
#include "resources/VLID.h"

// The panel's boxes, disabled and enabled together.
static const std::vector<WidgetID> kTextFieldFlagBoxes = {kVLTextFieldDeleteBlankItemWidgetID,
                                                          kVLTextFieldAutoAppendLFWidgetID};

// The text field panel's observer: the delete-blank-item and append-line-feed flags of the
// data field at the text selection. It applies only to text inside a story (no text or graphic
// frame selected) whose data-field element has a code. The suite's text getters answer false,
// so the boxes show the element's own frame definition; a change goes through the suite's
// text-field setters (one command on that element).
class VLTextFieldDefPanelWidgetObserver final : public FrameDefPanelObserver {
public:
    explicit VLTextFieldDefPanelWidgetObserver(IPMUnknown* boss)
        : FrameDefPanelObserver(boss,
                                {{kVLTextFieldDeleteBlankItemWidgetID, IID_ITRISTATECONTROLDATA},
                                 {kVLTextFieldAutoAppendLFWidgetID, IID_ITRISTATECONTROLDATA}})
    {}

protected:
    // The widgets are filled at the next refresh.
    void AfterAttach() override {}

    void Refresh() override
    {
        EnableWidgets(kTextFieldFlagBoxes, kFalse);
        InterfacePtr<IvlSuite> suite = QuerySelectionSuite();
        if (!suite || suite->SelectionHasElementItems() || suite->SelectionElementItemsState()) {
            return;
        }
        XMLReference element;
        suite->GetSelectionXMLElement(element);
        if (element == XMLReference() || VL::DataFieldElement(element).GetCode().empty()) {
            return;
        }
        EnableWidgets(kTextFieldFlagBoxes, kTrue);
        InterfacePtr<IIDXMLElement> instance(element.Instantiate());
        InterfacePtr<IvlTmplFmtDefData> data(instance, UseDefaultIID());
        if (data) {
            ShowBox(kVLTextFieldDeleteBlankItemWidgetID, data->GetDeleteBlankItemFlag());
            ShowBox(kVLTextFieldAutoAppendLFWidgetID, data->GetAutoAppendLF());
        }
    }

    void WidgetChanged(WidgetID widget) override
    {
        InterfacePtr<IvlTmplFmtDefSuite> definition = QueryDefinitionSuite();
        if (!definition) {
            return;
        }
        if (widget == kVLTextFieldDeleteBlankItemWidgetID) {
            (void)definition->SetTextFieldDeleteBlankItemFlag(IsBoxSelected(widget));
        } else if (widget == kVLTextFieldAutoAppendLFWidgetID) {
            (void)definition->SetTextFieldAutoAppendLF(IsBoxSelected(widget));
        }
    }
};

CREATE_PMINTERFACE(VLTextFieldDefPanelWidgetObserver, kVLTextFieldDefPanelWidgetObserverImpl);
