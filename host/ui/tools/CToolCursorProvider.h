#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/ui/tools/ICursorProvider.h"

// The host's cursor provider of tools (kToolCursorProviderImpl, on kToolBoss): it answers the
// cursor the host supplies itself (ICursorMgr::GetHostCursor), which is "no cursor" unless the
// host set one. Tools with a cursor of their own derive from it and replace "no cursor".
class CToolCursorProvider : public CPMUnknown<ICursorProvider> {
public:
    explicit CToolCursorProvider(IPMUnknown* boss) : CPMUnknown<ICursorProvider>(boss) {}

    CursorChoice GetCursor(const PMPoint& globalWhere, const IControlView* view) override;
};
