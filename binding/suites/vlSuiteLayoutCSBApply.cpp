// vlSuiteLayoutCSB: applying data fields to the selected frames through their code groups, and
// refreshing their placed images first.
#include "binding/interfaces/IvlFacade.h"
#include "binding/suites/vlSuiteLayoutCSB.h"
#include "common/HostStringConversion.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Format.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/graphics/ILink.h"
#include "host/document/graphics/ILinkManager.h"
#include "host/document/graphics/ILinkResource.h"
#include "host/document/layout/IHierarchy.h"

ErrorCode vlSuiteLayoutCSB::ApplyDataFields(const std::vector<TF::FieldBase*>* fields,
                                            bool16 fitFrames)
{
    (void)RefreshImageFrames();
    UIDList items;
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (!GetLayoutItems(items) || !facade) {
        return kFailure;
    }
    const std::vector<XMLReference> elements = CollectElements(items);
    const FieldGroups groups = BuildFieldGroups(elements);
    // A failure in the text groups is not reported: the frame groups' code is the answer.
    (void)ApplyGroupedFields(fields, items, *groups.mText, false, fitFrames);
    const ErrorCode result = ApplyGroupedFields(fields, items, *groups.mFrames, true, fitFrames);
    for (int32 i = 0; i < items.Length(); ++i) {
        (void)facade->DeleteBlankTextFrame(items.GetRef(i));
    }
    return result;
}

vlSuiteLayoutCSB::FieldGroups
vlSuiteLayoutCSB::BuildFieldGroups(const std::vector<XMLReference>& elements)
{
    FieldGroups groups{std::make_unique<vlDataFieldsRC>(), std::make_unique<vlDataFieldsRC>()};
    for (const XMLReference& reference : elements) {
        const VL::DataFieldElement element(reference);
        const std::string code = ConvertToUtf8String(PMString(element.GetCode()));
        if (!code.empty()) {
            (element.IsTextElement() != kFalse ? groups.mText : groups.mFrames)
                ->AddElement(code, element);
        }
    }
    return groups;
}

ErrorCode vlSuiteLayoutCSB::ApplyGroupedFields(const std::vector<TF::FieldBase*>* fields,
                                               const UIDList&, vlDataFieldsRC& groups,
                                               bool frameElements, bool16 fitFrames)
{
    if (fields != nullptr) {
        for (TF::FieldBase* entry : *fields) {
            const auto* field = dynamic_cast<const TF::Field*>(entry);
            if (field != nullptr && groups.WriteField(field) != kSuccess) {
                break;  // the following fields are not written
            }
        }
    }
    (void)groups.ClearUnusedElements();
    const ErrorCode deleted = groups.DeleteBlankItems();
    if (deleted != kSuccess) {
        return deleted;
    }
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (!facade) {
        return kSuccess;
    }
    UIDList frames;
    if (fitFrames != kFalse) {
        groups.GetItemUIDs(frames);
        // Text frames get their resize flags twice: a growth may leave the text overset again.
        const int passes = frameElements ? 1 : 2;
        for (int pass = 0; pass < passes; ++pass) {
            for (int32 i = 0; i < frames.Length(); ++i) {
                (void)facade->ApplyFrameResizeFlags(frames.GetRef(i));
            }
        }
    }
    if (!frameElements) {
        // Overset text is resolved whether or not the frames were fitted.
        groups.GetItemUIDs(frames);
        for (int32 i = 0; i < frames.Length(); ++i) {
            (void)facade->ResolveOverset(frames.GetRef(i));
        }
    }
    return kSuccess;
}

// The name of the first link of the object; empty without links.
static std::string FirstLinkName(const UIDRef& object)
{
    IDataBase* db = object.GetDataBase();
    InterfacePtr<ILinkManager> links(db, db->GetRootUID(), UseDefaultIID());
    const UIDList objectLinks = links ? links->GetLinksOfObject(object.GetUID()) : UIDList();
    if (objectLinks.Length() == 0) {
        return std::string();
    }
    InterfacePtr<ILink> link(db, objectLinks.GetRef(0).GetUID(), UseDefaultIID());
    InterfacePtr<ILinkResource> resource(
        link ? InterfacePtr<ILinkResource>(db, link->GetResource(), UseDefaultIID())
             : InterfacePtr<ILinkResource>());
    return resource ? ConvertToUtf8String(PMString(resource->GetName(1))) : std::string();
}

// Each frame element of the selection whose frame shows a linked image has the link updated and
// is bound again to its format in place: the element stays where it is among its siblings, with
// its own data (taking it off the frame and making a new one would append the new one to the
// root). An element whose format the current format definition does not know (another form's
// data is loaded) keeps its element and binding as they are. Elements without a page item or
// placed content are passed over.
ErrorCode vlSuiteLayoutCSB::RefreshImageFrames()
{
    UIDList items;
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (!GetLayoutItems(items) || !facade) {
        return kFailure;
    }
    for (const XMLReference& reference : CollectElements(items)) {
        const VL::DataFieldElement element(reference);
        // Text elements first: telling them apart is cheaper than reading a code.
        if (element.IsTextElement() || element.GetCode().IsEmpty()) {
            continue;
        }
        const UIDRef frame = element.GetPageItemRef();
        InterfacePtr<IHierarchy> hierarchy(frame.GetDataBase() != nullptr
                                               ? InterfacePtr<IHierarchy>(frame, UseDefaultIID())
                                               : InterfacePtr<IHierarchy>());
        if (!hierarchy || hierarchy->GetChildCount() < 1) {
            continue;
        }
        const UIDRef content(frame.GetDataBase(), hierarchy->GetChildUID(0));
        IDataBase* db = content.GetDataBase();
        InterfacePtr<ILinkManager> links(db, db->GetRootUID(), UseDefaultIID());
        if (!links || links->GetLinksOfObject(content.GetUID()).Length() == 0) {
            continue;
        }
        const std::string linkName = FirstLinkName(content);
        const std::string contentName = ConvertToUtf8String(PMString(element.GetContentText()));
        if (contentName.empty() && contentName != linkName) {
            continue;
        }
        const auto* format = dynamic_cast<const TF::Format*>(element.FindFormat());
        if (format == nullptr) {
            continue;
        }
        InterfacePtr<ICommand> update(CmdUtils::CreateCommand(kUpdateLinkCmdBoss));
        if (update) {
            update->SetItemList(UIDList(content));
            (void)CmdUtils::ProcessCommand(update);
        }
        (void)facade->AttachDataFieldToItem(frame, format);
    }
    return kSuccess;
}
