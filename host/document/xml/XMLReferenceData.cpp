#include "host/document/xml/IXMLReferenceData.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/streams/IPMStream.h"

namespace host {

// The host's IXMLReferenceData (kXMLReferenceDataImpl), on page items and documents. The
// reference is stored without its database: it always names an element of the object's own
// database, which reading gives back (XMLReference::ReadWrite).
class XMLReferenceData final : public CPMUnknown<IXMLReferenceData> {
public:
    explicit XMLReferenceData(IPMUnknown* boss) : CPMUnknown<IXMLReferenceData>(boss) {}

    XMLReference GetReference() const override { return mReference; }
    void SetReference(const XMLReference& reference) override
    {
        if (reference == mReference) {
            return;
        }
        PreDirty();
        mReference = reference;
    }

    void ReadWrite(IPMStream& stream, ImplementationID) { mReference.ReadWrite(stream); }

private:
    XMLReference mReference;
};

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(XMLReferenceData, kXMLReferenceDataImpl);

}  // namespace host
