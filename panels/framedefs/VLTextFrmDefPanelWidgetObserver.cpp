#include "binding/interfaces/IvlSuite.h"
#include "binding/interfaces/IvlTmplFmtDefSuite.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/UIIDs.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/framedefs/FrameDefPanelObserver.h"
#include "resources/VLID.h"

// The panel's boxes, disabled and enabled together.
static const std::vector<WidgetID> kTextFrameFlagBoxes = {kVLFrmDefDeleteBlankItemWidgetID,
                                                          kVLTextFrmDeleteBlankLineWidgetID};

// The text frame panel's observer: the delete-blank-item and delete-blank-line flags of the
// selected text frames' data fields (the suite's text-frame getters: the last frame read
// decides), each change one suite call that changes every selected text frame in one step.
// The delete-blank-line box is hidden when the panel is shown; the panel shows only the
// delete-blank-item box.
class VLTextFrmDefPanelWidgetObserver final : public FrameDefPanelObserver {
public:
    explicit VLTextFrmDefPanelWidgetObserver(IPMUnknown* boss)
        : FrameDefPanelObserver(boss,
                                {{kVLFrmDefDeleteBlankItemWidgetID, IID_ITRISTATECONTROLDATA},
                                 {kVLTextFrmDeleteBlankLineWidgetID, IID_ITRISTATECONTROLDATA}})
    {}

protected:
    void AfterAttach() override
    {
        Refresh();
        if (IControlView* box = FindWidget(this, kVLTextFrmDeleteBlankLineWidgetID)) {
            box->Hide();
        }
    }

    void Refresh() override
    {
        EnableWidgets(kTextFrameFlagBoxes, kFalse);
        InterfacePtr<IvlSuite> suite = QuerySelectionSuite();
        InterfacePtr<IvlTmplFmtDefSuite> definition = QueryDefinitionSuite();
        if (!suite || !definition || !SelectionHasBoundFrames(*suite, FrameKind::kText)) {
            return;
        }
        EnableWidgets(kTextFrameFlagBoxes, kTrue);
        // The suite reads the text frames' delete-blank-item flag under this name.
        ShowBox(kVLFrmDefDeleteBlankItemWidgetID, definition->GetAutoAppendLF());
        ShowBox(kVLTextFrmDeleteBlankLineWidgetID, definition->GetDeleteBlankLineFlag());
    }

    void WidgetChanged(WidgetID widget) override
    {
        InterfacePtr<IvlTmplFmtDefSuite> definition = QueryDefinitionSuite();
        if (!definition) {
            return;
        }
        if (widget == kVLFrmDefDeleteBlankItemWidgetID) {
            (void)definition->SetTextFrmDeleteBlankItemFlag(IsBoxSelected(widget));
        } else if (widget == kVLTextFrmDeleteBlankLineWidgetID) {
            (void)definition->SetDeleteBlankLineFlag(IsBoxSelected(widget));
        }
    }
};

CREATE_PMINTERFACE(VLTextFrmDefPanelWidgetObserver, kVLTextFrmDefPanelWidgetObserverImpl);
