#include "common/VLFactoryList.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/notification/CObserver.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IFrameType.h"
#include "host/document/layout/IPageItemTypeUtils.h"
#include "host/document/text/ITextFrameStory.h"
#include "host/document/xml/IXMLElementCommands.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/IXMLUtils.h"
#include "resources/VLID.h"

#include <vector>

// On every document: hears the host's command notifications and, before a delete (0xF03),
// clear-content (0x370F) or fit-content (0x3708) command runs (command state 0), takes the
// data-field elements of the page items in its item list out of the structure, from the last
// item to the first. The removals run inside the watched command, so they are undone with it
// and rolled back when it fails. Attached and detached by the document responder; attaching
// twice adds nothing.
class VLDocObserver : public CObserver {
public:
    explicit VLDocObserver(IPMUnknown* boss) : CObserver(boss, IID_IVLDOCOBSERVER) {}

    void AutoAttach() override
    {
        CObserver::AutoAttach();
        InterfacePtr<ISubject> subject = QueryDocumentSubject();
        if (subject && !IsAttachedTo(*subject)) {
            subject->AttachObserver(ISubject::kRegularAttachment, this,
                                    IID_IDOCUMENTCOMMANDPROTOCOL, IID_IVLDOCOBSERVER);
        }
    }

    void AutoDetach() override
    {
        CObserver::AutoDetach();
        InterfacePtr<ISubject> subject = QueryDocumentSubject();
        if (subject && IsAttachedTo(*subject)) {
            subject->DetachObserver(ISubject::kRegularAttachment, this,
                                    IID_IDOCUMENTCOMMANDPROTOCOL, IID_IVLDOCOBSERVER);
        }
    }

    void Update(ClassID change, ISubject*, PMIID protocol, ChangedBy changedBy) override
    {
        InterfacePtr<ICommand> command(changedBy.GetObject(), IID_ICOMMAND);
        if (!command || protocol != IID_IDOCUMENTCOMMANDPROTOCOL || !IsWatched(change)) {
            return;
        }
        const UIDList items = command->GetItemListReference();
        if (items.IsEmpty() || command->GetCommandState() != ICommand::kNotDone) {
            return;
        }
        std::vector<XMLReference> elements;
        for (int32 i = items.Length() - 1; i >= 0; --i) {
            const XMLReference element = ElementOf(items.GetRef(i));
            if (element != kInvalidXMLReference) {
                elements.push_back(element);
            }
        }
        RemoveElements(elements);
    }

private:
    static bool IsWatched(ClassID change)
    {
        return change == kDeleteUIItemsCmdBoss || change == kClearFrameContentCmdBoss ||
               change == kFitContentToFrameCmdBoss;
    }

    InterfacePtr<ISubject> QueryDocumentSubject()
    {
        InterfacePtr<IDocument> document(this, UseDefaultIID());
        return document ? InterfacePtr<ISubject>(document, UseDefaultIID())
                        : InterfacePtr<ISubject>();
    }

    bool IsAttachedTo(ISubject& subject)
    {
        return subject.IsAttached(ISubject::kRegularAttachment, this, IID_IDOCUMENTCOMMANDPROTOCOL,
                                  IID_IVLDOCOBSERVER);
    }

    // The data-field element of a frame; the nil reference for an item without database or
    // frame type, a text frame without a story link, or an untagged item.
    static XMLReference ElementOf(const UIDRef& item)
    {
        if (item.GetDataBase() == nullptr) {
            return kInvalidXMLReference;
        }
        InterfacePtr<IFrameType> frameType(item, UseDefaultIID());
        if (!frameType) {
            return kInvalidXMLReference;
        }
        InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
        if (types && types->IsTextFrame(item) && !HasStoryLink(item)) {
            return kInvalidXMLReference;
        }
        InterfacePtr<IXMLUtils> utils(UtilsBoss::QueryUtils<IXMLUtils>());
        InterfacePtr<IXMLReferenceData> data(utils ? utils->QueryXMLReferenceData(item) : nullptr);
        return data ? data->GetReference() : kInvalidXMLReference;
    }

    // Whether the text frame shows a story: it has the story link (0xB301) and the link names
    // a story.
    static bool HasStoryLink(const UIDRef& frame)
    {
        InterfacePtr<ITextFrameStory> link(frame, UseDefaultIID());
        return link && link->GetTextContentUID().IsValid();
    }

    // Removes each element as the data-field commands do. A failing removal reverts itself and
    // must not fail the watched command, so the command's error code is kept.
    static void RemoveElements(const std::vector<XMLReference>& elements)
    {
        InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
        if (!commands) {
            return;
        }
        for (const XMLReference& element : elements) {
            const ErrorCode before = ErrorUtils::PMGetGlobalErrorCode();
            static_cast<void>(commands->RemoveElement(element, kTrue, kFalse, kFalse, kTrue));
            ErrorUtils::PMSetGlobalErrorCode(before);
        }
    }
};

CREATE_PMINTERFACE(VLDocObserver, kVLDocObserverImpl);
