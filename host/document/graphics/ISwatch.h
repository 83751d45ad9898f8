#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/graphics/IColorData.h"

class PMString;

// A named colour (kColorSwatchBoss, persistent in a document's database), made by the
// new-colour command: its name, colour space and components (see IColorData). Graphic
// attributes name colours by their UID.
class ISwatch : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISWATCH;

    virtual const PMString& GetName() const = 0;
    virtual int32 GetColorSpace() const = 0;
    virtual const ColorArray& GetComponents() const = 0;

    // Host only: the new-colour command sets the colour.
    virtual void Set(const PMString& name, int32 colorSpace, const ColorArray& components) = 0;
};
