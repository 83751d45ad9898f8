#include "binding/interfaces/IvlSuite.h"
#include "binding/interfaces/IvlTmplFmtDefSuite.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/UIIDs.h"
#include "panels/framedefs/FrameDefPanelObserver.h"
#include "panels/framedefs/FrameResizeBoxes.h"
#include "resources/VLID.h"

// The boxes that turn the two groups on.
static const std::vector<WidgetID> kGroupBoxes = {kVLResizeGroup1WidgetID, kVLResizeGroup2WidgetID};

// The frame resize panel's observer: the resize word of the selected text and graphic frames'
// frame definitions as ten check boxes (FrameResizeBoxes). A change to any box first applies
// the enabling rule, then stores the word the boxes make on every selected frame in one step.
class VLFrameResizeOptPanelWidgetObserver final : public FrameDefPanelObserver {
public:
    explicit VLFrameResizeOptPanelWidgetObserver(IPMUnknown* boss)
        : FrameDefPanelObserver(boss,
                                {
                                    {kVLResizeGroup1WidgetID, IID_ITRISTATECONTROLDATA},
                                    {kVLResizeGroup1Option1WidgetID, IID_ITRISTATECONTROLDATA},
                                    {kVLResizeGroup1Option2WidgetID, IID_ITRISTATECONTROLDATA},
                                    {kVLResizeGroup1Option3WidgetID, IID_ITRISTATECONTROLDATA},
                                    {kVLResizeGroup1Option4WidgetID, IID_ITRISTATECONTROLDATA},
                                    {kVLResizeGroup2WidgetID, IID_ITRISTATECONTROLDATA},
                                    {kVLResizeGroup2Option1WidgetID, IID_ITRISTATECONTROLDATA},
                                    {kVLResizeGroup2Option2WidgetID, IID_ITRISTATECONTROLDATA},
                                    {kVLResizeGroup2Option3WidgetID, IID_ITRISTATECONTROLDATA},
                                    {kVLResizeGroup2Option4WidgetID, IID_ITRISTATECONTROLDATA},
                                })
    {}

protected:
    // No refresh: the boxes keep what they show until the selection or the document changes.
    void AfterAttach() override { FrameResizeBoxes::ApplyEnablingRule(this); }

    // Only the group boxes are disabled and enabled here; the rule settles the options, also
    // when the selection does not qualify.
    void Refresh() override
    {
        EnableWidgets(kGroupBoxes, kFalse);
        InterfacePtr<IvlSuite> suite = QuerySelectionSuite();
        InterfacePtr<IvlTmplFmtDefSuite> definition = QueryDefinitionSuite();
        if (suite && definition && SelectionHasBoundFrames(*suite, FrameKind::kTextOrGraphic)) {
            EnableWidgets(kGroupBoxes, kTrue);
            int32 word = 0;
            definition->GetFrameResizeOption(word);
            FrameResizeBoxes::ShowWord(this, word);
        }
        FrameResizeBoxes::ApplyEnablingRule(this);
    }

    void WidgetChanged(WidgetID widget) override
    {
        if (!FrameResizeBoxes::IsResizeBox(widget)) {
            return;
        }
        FrameResizeBoxes::ApplyEnablingRule(this);
        InterfacePtr<IvlTmplFmtDefSuite> definition = QueryDefinitionSuite();
        if (definition) {
            (void)definition->SetFrameResizeOption(FrameResizeBoxes::BuildWord(this));
        }
    }
};

CREATE_PMINTERFACE(VLFrameResizeOptPanelWidgetObserver, kVLFrameResizeOptPanelWidgetObserverImpl);
