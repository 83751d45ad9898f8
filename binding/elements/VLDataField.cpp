#include "binding/interfaces/IVLDataField.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/streams/IPMStream.h"

// The data-field link of a command boss: the element the command acts on.
class VLDataField : public CPMUnknown<IVLDataField> {
public:
    explicit VLDataField(IPMUnknown* boss) : CPMUnknown<IVLDataField>(boss) {}

    void SetXMLReference(const XMLReference& reference) override
    {
        if (reference == mReference) {
            return;
        }
        PreDirty();
        mReference = reference;
    }
    const XMLReference& GetXMLReference() const override { return mReference; }

protected:
    XMLReference mReference;
};

CREATE_PMINTERFACE(VLDataField, kVLDataFieldImpl);

// The same link kept with the document: its stored form is the reference alone, read into the
// database of the boss that carries it. Registered, but no boss carries it: nothing reads the
// link from a stored boss.
class VLDataFieldPersist : public VLDataField {
public:
    explicit VLDataFieldPersist(IPMUnknown* boss) : VLDataField(boss) {}

    void ReadWrite(IPMStream& stream, ImplementationID) { mReference.ReadWrite(stream, nullptr); }
};

CREATE_PERSIST_PMINTERFACE(VLDataFieldPersist, kVLDataFieldPersistImpl);
