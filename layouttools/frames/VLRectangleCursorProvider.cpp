#include "common/VLFactoryList.h"
#include "host/ui/tools/CToolCursorProvider.h"
#include "resources/VLID.h"

// The layout frame tool's cursor: the host's when it supplies one, else the plug-in's cursor
// resource 20.
class VLRectangleCursorProvider : public CToolCursorProvider {
public:
    explicit VLRectangleCursorProvider(IPMUnknown* boss) : CToolCursorProvider(boss) {}

    CursorChoice GetCursor(const PMPoint& globalWhere, const IControlView* view) override
    {
        CursorChoice cursor = CToolCursorProvider::GetCursor(globalWhere, view);
        if (cursor.IsNoCursor()) {
            cursor.mCursorID = kVLRectangleCursorRsrcID;
            cursor.mPluginID = kVLPluginID;
        }
        return cursor;
    }
};

CREATE_PMINTERFACE(VLRectangleCursorProvider, kVLRectangleCursorProviderImpl);
