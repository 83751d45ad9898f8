#include "host/document/xml/IXMLUtils.h"

#include "host/core/CPMUnknown.h"
#include "host/core/HostFactoryList.h"
#include "host/core/IDataBase.h"
#include "host/core/InterfacePtr.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLReferenceData.h"

namespace host {

// The host's IXMLUtils (kXMLUtilsImpl, on the utils boss): stateless.
class XMLUtils final : public CPMUnknown<IXMLUtils> {
public:
    explicit XMLUtils(IPMUnknown* boss) : CPMUnknown<IXMLUtils>(boss) {}

    IXMLReferenceData* QueryXMLReferenceData(const UIDRef& item) const override
    {
        InterfacePtr<IPMUnknown> object(item, IID_IPMUNKNOWN);
        if (!IsPageItem(object)) {
            return nullptr;
        }
        return InterfacePtr<IXMLReferenceData>(object, UseDefaultIID()).forget();
    }
    XMLReference GetRootElement(IDataBase* db) const override
    {
        // The root element is named by the document, the root object of its database.
        InterfacePtr<IXMLReferenceData> data(db, db ? db->GetRootUID() : kInvalidUID,
                                             UseDefaultIID());
        InterfacePtr<IIDXMLElement> root(data ? data->GetReference().Instantiate() : nullptr);
        return root ? root->GetXMLReference() : XMLReference();
    }
    UID GetContentPageItem(const UIDRef& content) const override
    {
        const bool isPageItem = IsPageItem(InterfacePtr<IPMUnknown>(content, IID_IPMUNKNOWN));
        return isPageItem ? content.GetUID() : kInvalidUID;
    }
    UIDRef GetElementPageItem(const XMLReference& element) const override
    {
        InterfacePtr<IIDXMLElement> target(element.Instantiate());
        const UID content = target ? target->GetContentItem() : kInvalidUID;
        const UID item = GetContentPageItem(UIDRef(element.GetDataBase(), content));
        return item.IsValid() ? UIDRef(element.GetDataBase(), item) : UIDRef::gNull;
    }
};

HOST_REGISTER_IMPLEMENTATION(XMLUtils, kXMLUtilsImpl);

} // namespace host
