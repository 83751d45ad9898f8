/*
 * Holds the data behind swatches. UIDData and ColorData carry a command's list reference and
 * colour and are not saved. Swatch stores a name, colour space and components. SwatchList stores
 * the UIDs of a workspace's swatches in the order they were added. Lookups by name go from the
 * list's UIDs to each swatch, and only the two persistent classes call PreDirty before a change.
 */
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/IPMStream.h"
#include "host/document/graphics/IColorData.h"
#include "host/document/graphics/ISwatch.h"
#include "host/document/graphics/ISwatchList.h"
#include "host/document/graphics/IUIDData.h"
#include "host/document/layout/LayoutStreams.h"

#include "host/core/strings/PMString.h"
#include <algorithm>

// Swatches: the swatch list of document workspaces, the colours in it, and the data of the
// swatch commands.
namespace host {

// IUIDData (kUIDDataImpl), not persistent.
class UIDData final : public CPMUnknown<IUIDData> {
public:
    explicit UIDData(IPMUnknown* boss) : CPMUnknown<IUIDData>(boss) {}

    void Set(const UIDRef& ref) override { mRef = ref; }
    UIDRef GetRef() const override { return mRef; }

private:
    UIDRef mRef;
};

// IColorData (kColorDataImpl), not persistent.
class ColorData final : public CPMUnknown<IColorData> {
public:
    explicit ColorData(IPMUnknown* boss) : CPMUnknown<IColorData>(boss) {}

    void SetColorData(int32 colorSpace, const ColorArray& components) override
    {
        mColorSpace = colorSpace;
        mComponents = components;
    }
    int32 GetColorSpace() const override { return mColorSpace; }
    const ColorArray& GetColorArray() const override { return mComponents; }

private:
    // Stays at -1 until SetColorData is called. IsValidColor in the swatch commands accepts only
    // the RGB space, so unset data is refused.
    int32 mColorSpace = -1;
    ColorArray mComponents;
};

// ISwatch (kSwatchImpl), persistent: name, space, components.
class Swatch final : public CPMUnknown<ISwatch> {
public:
    explicit Swatch(IPMUnknown* boss) : CPMUnknown<ISwatch>(boss) {}

    const PMString& GetName() const override { return mName; }
    int32 GetColorSpace() const override { return mColorSpace; }
    const ColorArray& GetComponents() const override { return mComponents; }
    void Set(const PMString& name, int32 colorSpace, const ColorArray& components) override
    {
        PreDirty();
        mName = name;
        mColorSpace = colorSpace;
        mComponents = components;
    }

    // The count goes before the components. On read, a negative count or one larger than the
    // remaining bytes allow at eight per component marks the stream bad and leaves no components;
    // with 24 bytes available, at most 3 are accepted.
    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        mName.ReadWrite(stream);
        stream.XferInt32(mColorSpace);
        int32 count = static_cast<int32>(mComponents.size());
        stream.XferInt32(count);
        if (stream.IsReading()) {
            mComponents.clear();
            if (count < 0 || static_cast<std::size_t>(count) > stream.Available() / 8) {
                stream.SetBad();
                return;
            }
            mComponents.resize(static_cast<std::size_t>(count));
        }
        // On write this walks the existing components; on read it fills the vector resized above.
        for (PMReal& component : mComponents) {
            stream.XferReal(component);
        }
    }

private:
    PMString mName;
    int32 mColorSpace = -1;
    ColorArray mComponents;
};

// ISwatchList (kSwatchListImpl, on document workspaces), persistent: the swatches' UIDs.
class SwatchList final : public CPMUnknown<ISwatchList> {
public:
    explicit SwatchList(IPMUnknown* boss) : CPMUnknown<ISwatchList>(boss) {}

    // Names are compared as exact UTF-8 text, and the first match in list order wins. Swatches
    // that cannot be opened are passed over, and gNull means no match.
    UIDRef FindSwatch(const PMString& name) const override
    {
        for (UID uid : mSwatches) {
            const UIDRef ref(::GetDataBase(this), uid);
            InterfacePtr<ISwatch> swatch(ref, UseDefaultIID());
            if (swatch && swatch->GetName().GetUTF8String() == name.GetUTF8String()) {
                return ref;
            }
        }
        return UIDRef::gNull;
    }
    int32 GetSwatchCount() const override { return static_cast<int32>(mSwatches.size()); }
    // An index outside 0 to count minus one answers kInvalidUID; for example, index 3 of a
    // three-swatch list.
    UID GetNthSwatchUID(int32 index) const override
    {
        return index >= 0 && index < GetSwatchCount() ? mSwatches[static_cast<std::size_t>(index)]
                                                      : kInvalidUID;
    }
    // A UID already in the list is neither added again nor marked dirty, which is how AddSwatchCmd
    // leaves a listed colour in its place.
    void AddSwatch(UID swatch) override
    {
        if (std::find(mSwatches.begin(), mSwatches.end(), swatch) != mSwatches.end()) {
            return;
        }
        PreDirty();
        mSwatches.push_back(swatch);
    }

    void ReadWrite(IPMStream& stream, ImplementationID) { XferUIDs(stream, mSwatches); }

private:
    std::vector<UID> mSwatches;
};

HOST_REGISTER_IMPLEMENTATION(UIDData, kUIDDataImpl);
HOST_REGISTER_IMPLEMENTATION(ColorData, kColorDataImpl);
HOST_REGISTER_PERSISTENT_IMPLEMENTATION(Swatch, kSwatchImpl);
HOST_REGISTER_PERSISTENT_IMPLEMENTATION(SwatchList, kSwatchListImpl);

}  // namespace host
