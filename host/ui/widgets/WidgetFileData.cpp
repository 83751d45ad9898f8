/*
 * Holds one IDFile for the widget, which SetIDFile replaces and GetIDFile returns. A change asks
 * for no redraw and sends no notification.
 */
#include "host/ui/widgets/IWidgetFileData.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

namespace host {

// The host's IWidgetFileData (kWidgetFileDataImpl).
class WidgetFileData final : public CPMUnknown<IWidgetFileData> {
public:
    explicit WidgetFileData(IPMUnknown* boss) : CPMUnknown<IWidgetFileData>(boss) {}

    void SetIDFile(const IDFile& file) override { mFile = file; }
    IDFile GetIDFile() const override { return mFile; }

private:
    IDFile mFile;
};

HOST_REGISTER_IMPLEMENTATION(WidgetFileData, kWidgetFileDataImpl);

}  // namespace host
