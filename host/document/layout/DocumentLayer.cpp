/*
 * Holds one layer's name, visibility and lock state, with each setter calling PreDirty before it
 * writes so that the old value is recorded for undo. ReadWrite moves the same three fields through
 * one stream in both directions; the noted flags are only appended and handed back as a copy.
 */
#include "host/document/layout/IDocumentLayer.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/streams/IPMStream.h"
#include "host/core/strings/PMString.h"

namespace host {

// The host's IDocumentLayer (kDocumentLayerImpl). A new layer shows and is not locked.
class DocumentLayer final : public CPMUnknown<IDocumentLayer> {
public:
    explicit DocumentLayer(IPMUnknown* boss) : CPMUnknown<IDocumentLayer>(boss) {}

    PMString GetName() const override { return mName; }
    bool16 IsVisible() const override { return mVisible; }
    bool16 IsLocked() const override { return mLocked; }
    void SetName(const PMString& name) override
    {
        PreDirty();
        mName = name;
        mName.SetTranslatable(false);
    }
    void SetVisible(bool16 visible) override
    {
        PreDirty();
        // Any nonzero value becomes kTrue, so the stored flag is exactly kTrue or kFalse; for
        // example, 2 is stored as kTrue.
        mVisible = visible ? kTrue : kFalse;
    }
    void SetLocked(bool16 locked) override
    {
        PreDirty();
        mLocked = locked ? kTrue : kFalse;
    }

    void NoteLayerFlag(bool16 flag) override { mNotedFlags.push_back(flag ? kTrue : kFalse); }
    std::vector<bool16> GetNotedLayerFlags() const override { return mNotedFlags; }

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        // The field order here is the stream format (name, visible, locked), and reading and
        // writing share it, so a new field must go at one point for both.
        mName.ReadWrite(stream);
        stream.XferBool(mVisible);
        stream.XferBool(mLocked);
    }

private:
    PMString mName;
    bool16 mVisible = kTrue;
    bool16 mLocked = kFalse;
    // Not persistent: a record of calls, not state of the layer.
    std::vector<bool16> mNotedFlags;
};

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(DocumentLayer, kDocumentLayerImpl);

}  // namespace host
