/*
 * Watches two widgets of the image folder dialog. Toggling the use-folder box enables or disables
 * the chooser button, and turning the button on runs a folder chooser whose result fills the path
 * field. AutoAttach and AutoDetach cover the same two widgets with the same protocol, so every
 * subscription made is also removed.
 */
#include "bases/CvlBaseDialogObserver.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/SDKFolderChooser.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/ITextControlData.h"
#include "resources/VLID.h"

// The image folder dialog's observer: the chooser button is open only while "this folder" is
// on; the button asks for a folder, whose path (the host's path text) becomes the folder field's
// text. A cancelled chooser leaves the field alone.
class VLImgFolderDlgObserver : public CvlBaseDialogObserver {
public:
    explicit VLImgFolderDlgObserver(IPMUnknown* boss) : CvlBaseDialogObserver(boss) {}

    void AutoAttach() override
    {
        CvlBaseDialogObserver::AutoAttach();
        AttachToWidget(kImgFolderUseFolderWidgetID, IID_ITRISTATECONTROLDATA);
        AttachToWidget(kImgFolderChooseButtonWidgetID, IID_ITRISTATECONTROLDATA);
    }

    void AutoDetach() override
    {
        CvlBaseDialogObserver::AutoDetach();
        DetachFromWidget(kImgFolderUseFolderWidgetID, IID_ITRISTATECONTROLDATA);
        DetachFromWidget(kImgFolderChooseButtonWidgetID, IID_ITRISTATECONTROLDATA);
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        // The base handles the message first; after that, only messages whose subject is a control
        // view are acted on.
        CvlBaseDialogObserver::Update(message, subject, protocol, changedBy);
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        if (!widget) {
            return;
        }
        if (widget->GetWidgetID() == kImgFolderUseFolderWidgetID) {
            if (message == kTurnedOnMessage) {
                EnableWidget(kImgFolderChooseButtonWidgetID);
            } else {
                // Any message other than turned-on, such as turned-off, disables the button, so
                // the button follows the box either way.
                DisableWidget(kImgFolderChooseButtonWidgetID);
            }
        } else if (widget->GetWidgetID() == kImgFolderChooseButtonWidgetID &&
                   message == kTurnedOnMessage) {
            ChooseFolder();
        }
    }

private:
    void ChooseFolder()
    {
        SDKFolderChooser chooser;
        chooser.SetTitle(
            PMString("0x3b7c00kvlImageFolderOpenMessageKey", PMString::kTranslateDuringCall));
        chooser.ShowDialog();
        if (!chooser.IsChosen()) {
            return;
        }
        InterfacePtr<ITextControlData> path(FindWidget(kImgFolderPathWidgetID), UseDefaultIID());
        if (path) {
            PMString text = chooser.GetPath();
            // Marked untranslatable so that the chosen path is shown as it is rather than looked
            // up as a string key.
            text.SetTranslatable(kFalse);
            path->SetString(text, kTrue, kTrue);
        }
    }
};

CREATE_PMINTERFACE(VLImgFolderDlgObserver, kVLImgFolderDlgObserverImpl);
