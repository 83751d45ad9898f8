/*
 * Stores each panel's saved view-state bytes in a map keyed by widget ID, which is why GetPanels
 * answers ascending IDs. The map is persisted through one ReadWrite used both to write and to
 * read.
 */
#include "host/ui/palettes/IPanelViewStates.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/streams/IPMStream.h"

#include <map>

namespace host {

// The host's IPanelViewStates (kPanelViewStatesImpl on kSessionWorkspaceBoss). Stored as a
// count, then per panel its widget ID and its bytes (length-prefixed).
class PanelViewStates final : public CPMUnknown<IPanelViewStates> {
public:
    explicit PanelViewStates(IPMUnknown* boss) : CPMUnknown<IPanelViewStates>(boss) {}

    void SetState(WidgetID panel, const std::string& bytes) override
    {
        const auto found = mStates.find(panel);
        // Equal bytes return before PreDirty is called, so saving unchanged states at each stop
        // makes no call to it.
        if (found != mStates.end() && found->second == bytes) {
            return;
        }
        PreDirty();
        mStates[panel] = bytes;
    }

    bool GetState(WidgetID panel, std::string& bytes) const override
    {
        const auto found = mStates.find(panel);
        if (found == mStates.end()) {
            return false;
        }
        bytes = found->second;
        return true;
    }

    std::vector<WidgetID> GetPanels() const override
    {
        std::vector<WidgetID> panels;
        for (const auto& entry : mStates) {
            panels.push_back(entry.first);
        }
        return panels;
    }

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        // When reading, this count is overwritten by the stored one before it is used.
        int32 count = static_cast<int32>(mStates.size());
        stream.XferInt32(count);
        if (stream.IsWriting()) {
            for (auto& entry : mStates) {
                WidgetID panel = entry.first;
                stream.XferID(panel);
                stream.XferString(entry.second);
            }
            return;
        }
        // Reading replaces every state: states already held are dropped, not merged.
        mStates.clear();
        // A bad stream stops the loop and a failed pair is not stored. With a stored count of 5
        // and a stream failing on the third pair, two states survive; a count of zero or less
        // reads nothing.
        for (int32 i = 0; i < count && !stream.IsBad(); ++i) {
            WidgetID panel;
            std::string bytes;
            stream.XferID(panel);
            stream.XferString(bytes);
            if (!stream.IsBad()) {
                mStates[panel] = bytes;
            }
        }
    }

private:
    std::map<WidgetID, std::string> mStates;
};

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(PanelViewStates, kPanelViewStatesImpl);

}  // namespace host
