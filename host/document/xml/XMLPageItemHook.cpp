#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ReadInterface.h"
#include "host/core/services/CServiceProvider.h"
#include "host/document/layout/IPageItemHook.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/XMLStructureEdits.h"

#include <map>

namespace host {

// Keeps the XML structure in step with the layout commands (kXMLPageItemHookBoss, serving
// kPageItemHookService); it runs inside the layout command, so undo restores the items and
// their elements together.
//
// Deleting page items removes the elements whose content they were; their children move up
// into their place. Duplicating gives each copy of a tagged item a new element holding copies
// of the original element's data (tag, attributes, the plug-in's data): the child of the copy
// of the original element's parent when that parent's item was copied in the same command
// (after the copies already there), else right after the original element in its parent, or,
// for copies in another database (the clipboard), appended to that database's root element. A
// copy of an untagged item stays untagged. A structure that cannot be changed fails the
// command with 1.
class XMLPageItemHook final : public CPMUnknown<IPageItemHook> {
public:
    explicit XMLPageItemHook(IPMUnknown* boss) : CPMUnknown<IPageItemHook>(boss) {}

    void WillDeletePageItems(const UIDList& items) override;
    void DidDuplicatePageItems(const UIDList& originals, const UIDList& copies) override;
};

void XMLPageItemHook::WillDeletePageItems(const UIDList& items)
{
    for (int32 i = 0; i < items.Length(); ++i) {
        const XMLReference element = FindElementOfContent(items.GetRef(i));
        if (element.GetUID().IsValid() &&
            RemoveElement(element, /*removeChildren=*/false, /*removeEmptiedParent=*/false) !=
                kSuccess) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
    }
}

void XMLPageItemHook::DidDuplicatePageItems(const UIDList& originals, const UIDList& copies)
{
    // Original element UID -> its copy, for copies of parents made earlier in the list.
    std::map<UID, XMLReference> copied;
    for (int32 i = 0; i < originals.Length() && i < copies.Length(); ++i) {
        // The copy came with the original's data, its XML reference included: it names no
        // element of its own yet.
        bool namesAnElement = false;
        (void)ReadInterface<IXMLReferenceData>(
            copies.GetRef(i), [&](const IXMLReferenceData& data) {
                namesAnElement = data.GetReference() != XMLReference();
            });
        if (namesAnElement) {
            InterfacePtr<IXMLReferenceData> copyData(copies.GetRef(i), UseDefaultIID());
            copyData->SetReference(XMLReference());
        }
        const XMLReference original = FindElementOfContent(originals.GetRef(i));
        InterfacePtr<IIDXMLElement> element(original.Instantiate());
        if (!element) {
            continue;
        }
        const XMLReference parent = element->GetParent();
        const auto parentCopy = copied.find(parent.GetUID());
        InterfacePtr<IIDXMLElement> parentElement(parent.Instantiate());
        const XMLReference copy =
            parentCopy != copied.end() ? CopyElement(original, copies.At(i), parentCopy->second, -1)
            : originals.GetDataBase() != copies.GetDataBase()
                ? CopyElement(original, copies.At(i), RootElementOf(copies.GetDataBase()), -1)
                : CopyElement(original, copies.At(i), parent,
                              parentElement ? parentElement->FindChild(original) + 1 : -1);
        if (!copy.GetUID().IsValid()) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        copied[original.GetUID()] = copy;
    }
}

class XMLPageItemHookProvider final : public CServiceProvider {
public:
    explicit XMLPageItemHookProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    ServiceID GetServiceID() override { return kPageItemHookService; }
};

HOST_REGISTER_IMPLEMENTATION(XMLPageItemHook, kXMLPageItemHookImpl);
HOST_REGISTER_IMPLEMENTATION(XMLPageItemHookProvider, kXMLPageItemHookProviderImpl);

}  // namespace host
