/*
 * Carries out the suite operations for a layout selection. On every call it asks the layout target
 * for the selected items, then hands each item, or the data-field elements collected from the
 * items, to the facade or to the data-field command utilities. The tests scan the items for
 * graphic frames or data frames. ApplyFormat and UpdateTextDataField stop at the first failure
 * among the graphic frames, and the link deletions run over the collected elements. The facade is
 * queried afresh from the utilities boss each time, and nothing is cached between calls.
 */
#include "binding/suites/vlSuiteLayoutCSB.h"

#include "binding/interfaces/IVLDataFieldCommands.h"
#include "binding/interfaces/IvlFacade.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/ImageFileField.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/xml/IIDXMLElement.h"

// A null facade makes every caller fail or answer false.
static InterfacePtr<IvlFacade> QueryFacade()
{
    return InterfacePtr<IvlFacade>(UtilsBoss::QueryUtils<IvlFacade>());
}

// Returns at the first graphic frame. CanApplyFormat, CanUpdateTextDataField and CanApplyDataField
// all answer through this one test, so they always agree.
bool16 vlSuiteLayoutCSB::AnyGraphicFrame() const
{
    UIDList items;
    if (!GetLayoutItems(items)) {
        return kFalse;
    }
    for (int32 i = 0; i < items.Length(); ++i) {
        if (IsGraphicFrameItem(items.GetRef(i))) {
            return kTrue;
        }
    }
    return kFalse;
}

bool16 vlSuiteLayoutCSB::CanApplyDataFields(const std::vector<TF::FieldBase*>*) const
{
    UIDList items;
    InterfacePtr<IvlFacade> facade = QueryFacade();
    if (!GetLayoutItems(items) || !facade) {
        return kFalse;
    }
    bool16 answer = kFalse;
    for (int32 i = 0; i < items.Length(); ++i) {
        // Unlike the graphic-frame tests, this one leaves the decision to the facade's
        // IsDataFrameItem and does not look at the fields argument.
        if (items.GetRef(i).GetDataBase() != nullptr && facade->IsDataFrameItem(items.GetRef(i))) {
            answer = kTrue;
        }
    }
    return answer;
}

bool16 vlSuiteLayoutCSB::CanApplyFormat(const TF::Format*) const
{
    return AnyGraphicFrame();
}

bool16 vlSuiteLayoutCSB::CanUpdateTextDataField() const
{
    return AnyGraphicFrame();
}

bool16 vlSuiteLayoutCSB::CanApplyDataField(const TF::Field*) const
{
    return AnyGraphicFrame();
}

template <class Operation>
ErrorCode vlSuiteLayoutCSB::ForEachGraphicFrame(Operation&& operation)
{
    UIDList items;
    InterfacePtr<IvlFacade> facade = QueryFacade();
    if (!GetLayoutItems(items) || !facade) {
        return kFailure;
    }
    // result starts at kFailure, so a selection with no graphic frame fails. For example, frames A
    // (kSuccess) and B (code 5) give 5, and any frame after B is never touched.
    ErrorCode result = kFailure;
    for (int32 i = 0; i < items.Length(); ++i) {
        const UIDRef item = items.GetRef(i);
        if (!IsGraphicFrameItem(item)) {
            continue;
        }
        result = operation(*facade, item);
        if (result != kSuccess) {
            return result;
        }
    }
    return result;
}

ErrorCode vlSuiteLayoutCSB::ApplyFormat(const TF::Format* format)
{
    return ForEachGraphicFrame([&](IvlFacade& facade, const UIDRef& item) {
        return facade.AttachDataFieldToItem(item, format);
    });
}

ErrorCode vlSuiteLayoutCSB::UpdateTextDataField()
{
    return ForEachGraphicFrame(
        [](IvlFacade& facade, const UIDRef& item) { return facade.UpdateItemDataField(item); });
}

ErrorCode vlSuiteLayoutCSB::ApplyDataField(const TF::Field* field)
{
    // Both interfaces must be on the session workspace; otherwise the call fails before the
    // field's type is even checked.
    InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    InterfacePtr<IPMUnknown> images(workspace, IID_IVLIMAGEDATA);
    InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
    if (!images || !data) {
        return kFailure;
    }
    (void)data->GetDataManager();  // loads the data when it is not loaded yet
    // Only an ImageFileField can be placed; any other field, or null, gives kFailure.
    const auto* image = dynamic_cast<const TF::ImageFileField*>(field);
    UIDList items;
    InterfacePtr<IvlFacade> facade = QueryFacade();
    if (image == nullptr || !facade || !GetLayoutItems(items)) {
        return kFailure;
    }
    // gNull marks that no frame was found yet; its null database is what the check below tests.
    UIDRef target = UIDRef::gNull;
    for (int32 i = 0; i < items.Length(); ++i) {
        if (IsGraphicFrameItem(items.GetRef(i))) {
            target = items.GetRef(i);  // the last graphic frame gets the image
        }
    }
    // Without a graphic frame there is nothing to place into: a failure, not a success.
    if (target.GetDataBase() == nullptr) {
        return kFailure;
    }
    return facade->PlaceFieldInFrame(target, image);
}

void vlSuiteLayoutCSB::GetSelectionXMLElement(XMLReference& element) const
{
    UIDList items;
    InterfacePtr<IvlFacade> facade = QueryFacade();
    if (!GetLayoutItems(items) || !facade) {
        return;
    }
    // Without a layout target or facade, element is left untouched. Several items or none set it
    // to nil instead.
    element = items.Length() == 1 ? facade->GetItemElement(items.GetRef(0)) : XMLReference();
}

template <class Operation>
ErrorCode vlSuiteLayoutCSB::ForEachElement(Operation&& operation)
{
    UIDList items;
    // Unlike ForEachGraphicFrame, a missing layout target answers kSuccess, as does a selection
    // with no elements.
    InterfacePtr<IVLDataFieldCommands> commands(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
    if (!GetLayoutItems(items)) {
        return kSuccess;
    }
    for (const XMLReference& element : CollectElements(items)) {
        // An element that does not instantiate is skipped rather than failing the whole run. The
        // first non-success code from the operation stops the loop and is returned.
        InterfacePtr<IIDXMLElement> instance(element.Instantiate());
        if (!instance || !commands) {
            continue;
        }
        const ErrorCode result = operation(*commands, XMLReference(element));
        if (result != kSuccess) {
            return result;
        }
    }
    return kSuccess;
}

ErrorCode vlSuiteLayoutCSB::DeleteRecordLinks()
{
    return ForEachElement([](IVLDataFieldCommands& commands, const XMLReference& element) {
        return commands.ClearFieldMap(element);
    });
}

ErrorCode vlSuiteLayoutCSB::DeleteMappingLinks()
{
    return ForEachElement([](IVLDataFieldCommands& commands, const XMLReference& element) {
        return commands.RemoveElement(element);
    });
}

void vlSuiteLayoutCSB::GetSelectedDataFieldElements(std::vector<VL::DataFieldElement>& elements)
{
    // The base call empties the output first, so the result lists only this selection's elements,
    // in the order CollectElements gives.
    vlSuiteCSB::GetSelectedDataFieldElements(elements);
    UIDList items;
    if (!GetLayoutItems(items)) {
        return;
    }
    for (const XMLReference& element : CollectElements(items)) {
        elements.emplace_back(element);
    }
}

std::vector<XMLReference> vlSuiteLayoutCSB::CollectElements(const UIDList& items)
{
    std::vector<XMLReference> elements;
    for (int32 i = 0; i < items.Length(); ++i) {
        // Items without a database are skipped. Each remaining item appends its elements in turn,
        // so the elements stay grouped by item in selection order.
        if (items.GetRef(i).GetDataBase() != nullptr) {
            VL::DataFieldElement::CollectItemElements(items.GetRef(i), elements);
        }
    }
    return elements;
}

CREATE_PMINTERFACE(vlSuiteLayoutCSB, kvlSuiteLayoutCSBImpl);
