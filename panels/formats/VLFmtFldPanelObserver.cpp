#include "bases/WorkspaceSubject.h"
#include "bases/vlBaseWidgetObserver.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IFormatDefData.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/FormatInfo.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "panels/formats/FormatFieldTree.h"

// The workspace protocols the panel listens to, in attaching order.
static const PMIID kFormatListWorkspaceProtocols[] = {
    IID_IFORMATDEFDATA,
    IID_IVLDATARECORDSETCONTENA,
    IID_IVLIGNOREFIELDMAPDATA,
};

// The message of a format field list whose rows are out of date: broadcast on the panel's own
// subject (protocol IID_IFMTFLDLSTVIEWDATAMODEL), heard lazily by the panel's observer.
static constexpr ClassID kVLFormatFieldListStaleMessage{kVLPrefix + 0x3E2};

static InterfacePtr<IFormatDefData> queryFormats()
{
    return InterfacePtr<IFormatDefData>(QuerySessionWorkspace(), UseDefaultIID());
}

// The format field list panel's observer. While the panel shows it hears the form drop-down,
// the update button and, on the workspace, the format definition, the session data and the
// not-difference map. A new format file, a switched flag, an imported not-difference list, a
// new or reloaded data file and a newly selected format refill the drop-down, whose announced
// selection stores the chosen form and rebuilds the tree; so every tree rebuild runs inside the
// drop-down's change message. A single changed mark is not heard: the row's box shows it.
// Without forms the drop-down stays empty and the rows stay, but the model forgets its root
// entry (the data that held it may be gone), as it does while the panel is hidden.
//
// The workspace's changes only mark the list out of date (the model forgets its root entry at
// once); the observer also hears the panel's own subject lazily and refills the drop-down once
// when the host delivers the deferred updates, however many changes came before.
class VLFmtFldPanelObserver : public vlBaseWidgetObserver {
public:
    explicit VLFmtFldPanelObserver(IPMUnknown* boss)
        : vlBaseWidgetObserver(boss, IID_IVLFMTFLDPANELOBSERVER)
    {}

    void AutoAttach() override
    {
        AttachToWidget(this, kVLFmtFldFormListWidgetID, IID_ISTRINGLISTCONTROLDATA,
                       IID_IVLFMTFLDPANELOBSERVER);
        AttachToWidget(this, kVLFmtFldUpdateButtonWidgetID, IID_IBOOLEANCONTROLDATA,
                       IID_IVLFMTFLDPANELOBSERVER);
        for (PMIID protocol : kFormatListWorkspaceProtocols) {
            AttachToWorkspaceSubject(this, protocol);
        }
        if (InterfacePtr<ISubject> panel{QueryPanelSubject()}) {
            panel->AttachObserver(ISubject::kLazyAttachment, this, IID_IFMTFLDLSTVIEWDATAMODEL,
                                  IID_IVLFMTFLDPANELOBSERVER);
        }
        mStale = false;
        mWaitedForOthers = false;
        InitFormatPanel();
    }

    void AutoDetach() override
    {
        DetachFromWidget(this, kVLFmtFldFormListWidgetID, IID_ISTRINGLISTCONTROLDATA,
                         IID_IVLFMTFLDPANELOBSERVER);
        DetachFromWidget(this, kVLFmtFldUpdateButtonWidgetID, IID_IBOOLEANCONTROLDATA,
                         IID_IVLFMTFLDPANELOBSERVER);
        for (PMIID protocol : kFormatListWorkspaceProtocols) {
            DetachFromWorkspaceSubject(this, protocol);
        }
        if (InterfacePtr<ISubject> panel{QueryPanelSubject()}) {
            panel->DetachObserver(ISubject::kLazyAttachment, this, IID_IFMTFLDLSTVIEWDATAMODEL,
                                  IID_IVLFMTFLDPANELOBSERVER);
        }
        mStale = false;
        mWaitedForOthers = false;
        // Hidden, the panel hears of no reload, which would leave the model's root dangling.
        ForgetRoot();
    }

    void LazyUpdate(ISubject* subject, PMIID protocol, const LazyNotificationData* data) override
    {
        if (protocol != IID_IFMTFLDLSTVIEWDATAMODEL) {
            vlBaseWidgetObserver::LazyUpdate(subject, protocol, data);
            return;
        }
        if (!mStale) {
            return;
        }
        // The first delivery only asks again, so that the deferred work queued meanwhile comes
        // first and the list is refilled once for all of it.
        if (!mWaitedForOthers) {
            mWaitedForOthers = true;
            subject->Change(kVLFormatFieldListStaleMessage, IID_IFMTFLDLSTVIEWDATAMODEL, this);
            return;
        }
        mWaitedForOthers = false;
        mStale = false;
        FillFormatList();
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy) override
    {
        if (protocol == IID_IFORMATDEFDATA) {
            if (message == kVLFormatFileChangedMessage || message == kVLFldCdFlagChangedMessage ||
                message == kVLIgnFmtFldEdtFlagChangedMessage) {
                Invalidate();
            }
        } else if (protocol == IID_IVLIGNOREFIELDMAPDATA) {
            if (message == kVLNotDiffFileImportedMessage) {
                Invalidate();
            }
        } else if (protocol == IID_IVLDATARECORDSETCONTENA) {
            if (message == kVLDataFileChangedMessage || message == kVLFormatSelectedMessage ||
                message == kVLDataReloadedMessage) {
                Invalidate();
            }
        } else if (protocol == IID_ISTRINGLISTCONTROLDATA || protocol == IID_IBOOLEANCONTROLDATA) {
            InterfacePtr<IControlView> widget(subject, UseDefaultIID());
            const WidgetID widgetID = widget ? widget->GetWidgetID() : WidgetID();
            if (message == kListSelectionChangedMessage && widgetID == kVLFmtFldFormListWidgetID) {
                StoreSelectedFormat();
                RebuildFormatTree();
            } else if (message == kTurnedOnMessage && widgetID == kVLFmtFldUpdateButtonWidgetID) {
                DoAction(kVLUpdateTextDataFieldsActionID);
            }
        }
    }

private:
    InterfacePtr<ISubject> QueryPanelSubject() const
    {
        return InterfacePtr<ISubject>(this, UseDefaultIID());
    }

    // Marks the list out of date: the model forgets its root entry now (the data that held it
    // may go before the refill), and the first mark broadcasts the stale message.
    void Invalidate()
    {
        ForgetRoot();
        if (mStale) {
            return;
        }
        mStale = true;
        if (InterfacePtr<ISubject> panel = QueryPanelSubject()) {
            panel->Change(kVLFormatFieldListStaleMessage, IID_IFMTFLDLSTVIEWDATAMODEL, this);
        }
    }

    // Without a front document the field buttons start disabled; the selection observer enables
    // only the update button again, so the pair that tells "field" from "no field" stays
    // disabled until the panel attaches with a document in front.
    void InitFormatPanel()
    {
        const bool16 document = GetFrontDocument() != nullptr ? kTrue : kFalse;
        EnableWidget(this, kVLFmtFldNoFieldButtonWidgetID, document);
        EnableWidget(this, kVLFmtFldFieldButtonWidgetID, document);
        if (!document) {
            EnableWidget(this, kVLFmtFldUpdateButtonWidgetID, kFalse);
        }
        FillFormatList();
    }

    // The forms' names, without announcing them; then the stored form's entry selected with
    // its announcement, which stores it again and rebuilds the tree. Without forms the list
    // stays empty and the tree keeps what it shows.
    void FillFormatList()
    {
        InterfacePtr<IStringListControlData> list(FindWidget(this, kVLFmtFldFormListWidgetID),
                                                  UseDefaultIID());
        InterfacePtr<IFormatDefData> formats = queryFormats();
        if (!list || !formats) {
            return;
        }
        list->Clear(/*invalidate=*/kFalse, /*notify=*/kFalse);
        for (const TF::FormatInfo* form : formats->GetFormatList()) {
            list->AddString(ConvertToPMString(form->getName()), IStringListControlData::kEnd,
                            /*invalidate=*/kFalse, /*notify=*/kFalse);
        }
        const int32 selected = formats->LoadFormatFile();
        if (selected < list->Length()) {
            SelectDropDownItem(this, kVLFmtFldFormListWidgetID, selected, /*invalidate=*/kTrue,
                               /*notify=*/kTrue);
        } else {
            // The rows stay, but their form may have gone with the data that held it.
            ForgetRoot();
        }
    }

    // The model lets go of its root entry without a rebuild: the rows keep their texts and
    // every look-up through them finds nothing.
    void ForgetRoot()
    {
        FormatFieldTree tree(this);
        if (tree.mModel) {
            tree.mModel->SetRootFormat(nullptr);
        }
    }

    void StoreSelectedFormat()
    {
        InterfacePtr<IFormatDefData> formats = queryFormats();
        const TF::FormatInfo* form =
            formats ? formats->GetFormatAt(GetDropDownSelection(this, kVLFmtFldFormListWidgetID))
                    : nullptr;
        if (form != nullptr) {
            formats->SetFormatDefName(ConvertToPMString(form->getId()));
        }
    }

    void RebuildFormatTree()
    {
        InterfacePtr<IFormatDefData> formats = queryFormats();
        if (formats) {
            FormatFieldTree(this).Rebuild(formats->FindFormatByName());
        }
    }

    // Whether the drop-down and the rows wait for a refill.
    bool mStale = false;
    // Whether the stale list's deferred update was put back once behind the work queued before.
    bool mWaitedForOthers = false;
};

CREATE_PMINTERFACE(VLFmtFldPanelObserver, kVLFmtFldPanelObserverImpl);
