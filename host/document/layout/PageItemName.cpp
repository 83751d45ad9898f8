/*
 * Holds a page item's name as a string that is persisted through ReadWrite and calls PreDirty
 * before each actual change.
 */
#include "host/document/layout/IPageItemName.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/streams/IPMStream.h"

namespace host {

// The host's IPageItemName (kPageItemNameImpl): the name's UTF-8 bytes.
class PageItemName final : public CPMUnknown<IPageItemName> {
public:
    explicit PageItemName(IPMUnknown* boss) : CPMUnknown<IPageItemName>(boss) {}

    const std::string& GetName() const override { return mName; }
    void SetName(const std::string& name) override
    {
        // An equal name neither changes the value nor calls PreDirty.
        if (name != mName) {
            PreDirty();
            mName = name;
        }
    }

    // The one XferString call serves both directions: it fills mName when reading and writes it
    // otherwise.
    void ReadWrite(IPMStream& stream, ImplementationID) { stream.XferString(mName); }

private:
    std::string mName;
};

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(PageItemName, kPageItemNameImpl);

}  // namespace host
