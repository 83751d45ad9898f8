#pragma once

#include "host/core/ids/PaletteIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <string>
#include <vector>

// The saved view states of the palette panels (persistent, on the session workspace): per
// panel widget ID, the bytes its view's ReadWrite wrote when the host last stopped. A state
// whose panel no longer exists is kept as it is.
class IPanelViewStates : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPANELVIEWSTATES;

    virtual void SetState(WidgetID panel, const std::string& bytes) = 0;
    // False when the panel has no saved state.
    virtual bool GetState(WidgetID panel, std::string& bytes) const = 0;
    // The panels with saved states, in ascending widget ID.
    virtual std::vector<WidgetID> GetPanels() const = 0;
};
