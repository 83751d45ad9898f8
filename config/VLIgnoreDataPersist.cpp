#include "config/IVLIgnoreData.h"

#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/streams/IPMStream.h"

// The ignore-status text on a document's workspace; its persistent form is the one text.
class VLIgnoreDataPersist : public CPMUnknown<IVLIgnoreData> {
public:
    explicit VLIgnoreDataPersist(IPMUnknown* boss) : CPMUnknown<IVLIgnoreData>(boss) {}

    void SetIgnoreText(const WideString& text) override
    {
        if (text == mIgnoreText) {
            return;
        }
        PreDirty();
        mIgnoreText = text;
    }
    const WideString& GetIgnoreText() const override { return mIgnoreText; }

    void ReadWrite(IPMStream& stream, ImplementationID) { mIgnoreText.ReadWrite(stream); }

private:
    WideString mIgnoreText;
};

CREATE_PERSIST_PMINTERFACE(VLIgnoreDataPersist, kVLIgnoreDataPersistImpl);
