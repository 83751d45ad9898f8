#pragma once

#include "host/core/geometry/PMRect.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/drawing/IInterfaceFonts.h"
#include "host/ui/drawing/RGBColor.h"

class PMString;
struct ImageRecord;

// Drawing into a view port. The port has a graphics state: a transformation (translations and
// scales, applied to every coordinate given), the current colour (black at first) and line
// width (1 at first). SaveState pushes the state, RestoreState pops it (a restore without a
// save does nothing). Coordinates grow to the right and downwards.
class IGraphicsPort : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IGRAPHICSPORT;

    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;
    virtual void Translate(PMReal dx, PMReal dy) = 0;
    virtual void Scale(PMReal sx, PMReal sy) = 0;
    virtual void SetColor(const RGBColor& color) = 0;
    virtual void SetLineWidth(PMReal width) = 0;

    // Fills the rectangle with the current colour.
    virtual void FillRect(const PMRect& rect) = 0;
    // Strokes the rectangle's outline with the current colour and line width.
    virtual void FrameRect(const PMRect& rect) = 0;
    // Strokes a line with the current colour and line width.
    virtual void DrawLine(const PMPoint& from, const PMPoint& to) = 0;
    // Draws the text (translated when it is translatable) with its baseline starting at
    // `baseline`, in `font` and the current colour.
    virtual void DrawText(const PMString& text, const PMPoint& baseline,
                          const InterfaceFontInfo& font, bool16 antiAliased) = 0;
    // Draws the image with its top-left pixel at the origin (0, 0) of the current
    // transformation, one pixel a unit.
    virtual void DrawImage(const ImageRecord& image) = 0;
};
