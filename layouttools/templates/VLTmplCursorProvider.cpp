#include "common/VLFactoryList.h"
#include "host/ui/tools/CToolCursorProvider.h"
#include "resources/VLID.h"

// The template tool's cursor: the host's, and where the host gives none, the plug-in's cursor
// resource kVLTmplPlaceToolCursorRsrcID.
class VLTmplCursorProvider : public CToolCursorProvider {
public:
    explicit VLTmplCursorProvider(IPMUnknown* boss) : CToolCursorProvider(boss) {}

    CursorChoice GetCursor(const PMPoint& globalWhere, const IControlView* view) override
    {
        CursorChoice cursor = CToolCursorProvider::GetCursor(globalWhere, view);
        if (!cursor.IsNoCursor()) {
            return cursor;
        }
        CursorChoice own;
        own.mCursorID = kVLTmplPlaceToolCursorRsrcID;
        own.mPluginID = kVLPluginID;
        return own;
    }
};

CREATE_PMINTERFACE(VLTmplCursorProvider, kVLTmplCursorProviderImpl);
