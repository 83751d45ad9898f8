#include "host/services/pictures/LayoutRendering.h"

#include "host/core/database/IDataBase.h"
#include "host/core/files/IDFile.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/graphics/IColorData.h"
#include "host/document/graphics/IGraphicAttributes.h"
#include "host/document/graphics/ILink.h"
#include "host/document/graphics/ILinkResource.h"
#include "host/document/graphics/ILinkedObject.h"
#include "host/document/graphics/ISwatch.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpreadLayer.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/StoryEdits.h"
#include "host/document/text/composition/ComposedLineIterator.h"
#include "host/document/text/composition/IComposedLine.h"
#include "host/document/text/composition/IComposedLineStrand.h"
#include "host/services/pictures/CairoPictures.h"
#include "host/services/pictures/DecodedImage.h"
#include "host/services/pictures/TableBorders.h"

#include <fontconfig/fontconfig.h>

#include "host/core/strings/PMString.h"
#include <map>
#include <optional>
#include <set>

namespace host {

namespace {

constexpr RGBColor kWhite{1.0, 1.0, 1.0};
// What stands for an image that cannot be decoded, and for greeked text.
constexpr RGBColor kMissingImageGrey{0.85, 0.85, 0.85};
constexpr RGBColor kGreekGrey{0.6, 0.6, 0.6};
constexpr PMReal kDefaultPointSize = 12.0;
constexpr const char* kTextFont = "DejaVu Sans";

// cairo refuses a whole text that holds a surrogate or a noncharacter (U+FDD0 to U+FDEF and
// the last two code points of every plane) and puts the context into an error that stops all
// later drawing on it, so such a character is drawn as U+FFFD and the rest of the run (and of
// the page) is drawn as usual.
UTF32TextChar DrawableCharacter(UTF32TextChar character)
{
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    const bool noncharacter =
        (character >= 0xFDD0 && character <= 0xFDEF) || (character & 0xFFFE) == 0xFFFE;
    return surrogate || noncharacter || character > 0x10FFFF ? UTF32TextChar(0xFFFD) : character;
}

class LayoutPainter {
public:
    LayoutPainter(cairo_t* context, const LayoutRaster& raster, PMReal pixelsPerPoint)
        : mContext(context), mRaster(raster), mPixelsPerPoint(pixelsPerPoint)
    {}

    void PaintTree(const UIDRef& item);

private:
    void PaintPageItem(const UIDRef& item, IHierarchy* hierarchy);
    void PaintPlaced(const UIDRef& placed, const PMRect& clip);
    void PaintStory(const UIDRef& frame);
    void PaintLine(ITextModel* story, IComposedLine* line);
    std::optional<RGBColor> SwatchColor(IDataBase* db, const IGraphicAttributes* attributes,
                                        ClassID attribute) const;
    cairo_surface_t* ImageOf(const IDFile& file);
    void SetColor(const RGBColor& color) const
    {
        cairo_set_source_rgb(mContext, color.mRed, color.mGreen, color.mBlue);
    }
    void Fill(const PMRect& rect, const RGBColor& color) const
    {
        SetColor(color);
        cairo_rectangle(mContext, rect.Left(), rect.Top(), rect.Width(), rect.Height());
        cairo_fill(mContext);
    }

    cairo_t* mContext;
    LayoutRaster mRaster;
    PMReal mPixelsPerPoint;
    // Decoded images by path (null: the file cannot be decoded); stories already drawn.
    std::map<std::string, CairoSurfacePtr> mImages;
    std::set<UID> mStories;
};

void LayoutPainter::PaintTree(const UIDRef& item)
{
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    if (!hierarchy) {
        return;
    }
    if (IsKindOf(hierarchy, kSpreadBoss) || IsKindOf(hierarchy, kGroupItemBoss) ||
        IsKindOf(hierarchy, kSpreadLayerBoss)) {
        InterfacePtr<ISpreadLayer> layer(hierarchy, UseDefaultIID());
        if (layer && !layer->IsVisible()) {
            return;
        }
        for (int32 i = 0; i < hierarchy->GetChildCount(); ++i) {
            PaintTree(UIDRef(item.GetDataBase(), hierarchy->GetChildUID(i)));
        }
        return;
    }
    // Pages are the white the raster starts with.
    if (IsPageItem(hierarchy)) {
        PaintPageItem(item, hierarchy);
    }
}

void LayoutPainter::PaintPageItem(const UIDRef& item, IHierarchy* hierarchy)
{
    InterfacePtr<IGraphicAttributes> attributes(hierarchy, UseDefaultIID());
    GraphicAttributeValue value;
    const PMReal opacity =
        attributes && attributes->GetAttribute(kOpacityAttrBoss, value) ? value.mReal / 100.0 : 1.0;
    const PMRect bounds = GetPasteboardBounds(hierarchy);
    IDataBase* db = item.GetDataBase();
    const std::optional<RGBColor> fill = SwatchColor(db, attributes, kFillSwatchAttrBoss);
    std::optional<RGBColor> stroke = SwatchColor(db, attributes, kStrokeSwatchAttrBoss);
    const PMReal weight =
        stroke && attributes->GetAttribute(kStrokeWeightAttrBoss, value) ? value.mReal : 1.0;
    if (weight <= 0.0) {
        stroke.reset();
    }
    const bool isGraphicFrame = IsKindOf(hierarchy, kGraphicFrameBoss);
    const bool isTextFrame = IsKindOf(hierarchy, kTextFrameBoss);
    const bool hasContent = isTextFrame || (isGraphicFrame && hierarchy->GetChildCount() > 0);
    const PMReal alpha = opacity < 0.0 ? 0.0 : opacity;
    if (opacity < 1.0 && !hasContent && (!fill || !stroke || *fill == *stroke)) {
        // A translucent shape of one colour (a mark): the fill and the stroke, as one area, are
        // that colour at the opacity. Painted so directly, it costs no group of its own: a
        // whole-page group for each of thousands of marks is what made drawing them slow.
        const RGBColor& color = fill ? *fill : *stroke;
        PMRect area = bounds;
        if (stroke) {
            // A rectangle's stroke with mitred corners reaches half its weight outside.
            const PMReal half = weight / 2.0;
            area = PMRect(bounds.Left() - half, bounds.Top() - half, bounds.Right() + half,
                          bounds.Bottom() + half);
        }
        if (fill || stroke) {
            cairo_set_source_rgba(mContext, color.mRed, color.mGreen, color.mBlue, alpha);
            if (fill) {
                cairo_rectangle(mContext, area.Left(), area.Top(), area.Width(), area.Height());
                cairo_fill(mContext);
            } else {
                cairo_set_line_width(mContext, weight);
                cairo_rectangle(mContext, bounds.Left(), bounds.Top(), bounds.Width(),
                                bounds.Height());
                cairo_stroke(mContext);
            }
        }
        return;
    }
    // Anything else translucent is drawn into a group, painted at the opacity. A frame draws
    // nothing outside its bounds and its stroke (its picture is clipped to them), so its group
    // is clipped there and costs the frame's area, not the page's; a text frame's story may
    // run outside its frame, so its group is not clipped.
    const bool clipped = opacity < 1.0 && !isTextFrame;
    if (clipped) {
        const PMReal margin = (stroke ? weight / 2.0 : 0.0) + 1.0;
        cairo_save(mContext);
        cairo_rectangle(mContext, bounds.Left() - margin, bounds.Top() - margin,
                        bounds.Width() + 2.0 * margin, bounds.Height() + 2.0 * margin);
        cairo_clip(mContext);
    }
    if (opacity < 1.0) {
        cairo_push_group(mContext);
    }
    if (fill) {
        Fill(bounds, *fill);
    }
    if (isGraphicFrame) {
        for (int32 i = 0; i < hierarchy->GetChildCount(); ++i) {
            PaintPlaced(UIDRef(db, hierarchy->GetChildUID(i)), bounds);
        }
    } else if (isTextFrame) {
        PaintStory(item);
    }
    if (stroke) {
        SetColor(*stroke);
        cairo_set_line_width(mContext, weight);
        cairo_rectangle(mContext, bounds.Left(), bounds.Top(), bounds.Width(), bounds.Height());
        cairo_stroke(mContext);
    }
    if (opacity < 1.0) {
        cairo_pop_group_to_source(mContext);
        cairo_paint_with_alpha(mContext, alpha);
    }
    if (clipped) {
        cairo_restore(mContext);
    }
}

std::optional<RGBColor> LayoutPainter::SwatchColor(IDataBase* db,
                                                   const IGraphicAttributes* attributes,
                                                   ClassID attribute) const
{
    GraphicAttributeValue value;
    if (!attributes || !attributes->GetAttribute(attribute, value) || !value.mSwatch.IsValid()) {
        return std::nullopt;
    }
    InterfacePtr<ISwatch> swatch(UIDRef(db, value.mSwatch), UseDefaultIID());
    if (!swatch || swatch->GetColorSpace() != IColorData::kRGBColorSpace ||
        swatch->GetComponents().size() < 3) {
        return std::nullopt;
    }
    const ColorArray& c = swatch->GetComponents();
    return RGBColor{c[0], c[1], c[2]};
}

void LayoutPainter::PaintPlaced(const UIDRef& placed, const PMRect& clip)
{
    InterfacePtr<ILinkedObject> linked(placed, UseDefaultIID());
    if (!linked) {
        return;
    }
    const PMRect target = GetPasteboardBounds(placed);
    IDataBase* db = placed.GetDataBase();
    IDFile file;
    if (!linked->GetLinks().empty()) {
        InterfacePtr<ILink> link(UIDRef(db, linked->GetLinks().front()), UseDefaultIID());
        InterfacePtr<ILinkResource> resource(UIDRef(db, link ? link->GetResource() : kInvalidUID),
                                             UseDefaultIID());
        file = resource ? resource->GetURI().GetIDFile() : IDFile();
    }
    cairo_save(mContext);
    cairo_rectangle(mContext, clip.Left(), clip.Top(), clip.Width(), clip.Height());
    cairo_clip(mContext);
    if (cairo_surface_t* image = ImageOf(file)) {
        PaintScaled(mContext, image, target);
    } else {
        Fill(target, kMissingImageGrey);
    }
    cairo_restore(mContext);
}

cairo_surface_t* LayoutPainter::ImageOf(const IDFile& file)
{
    const std::string& path = file.GetPOSIXPath();
    if (path.empty()) {
        return nullptr;
    }
    auto found = mImages.find(path);
    if (found == mImages.end()) {
        DecodedImage image;
        std::string ignored;
        CairoSurfacePtr surface;
        if (DecodeImageFile(file, image, ignored) == kSuccess) {
            surface = NewSurfaceOf(image);
        }
        found = mImages.emplace(path, std::move(surface)).first;
    }
    return found->second.get();
}

void LayoutPainter::PaintStory(const UIDRef& frame)
{
    InterfacePtr<ITextModel> story = QueryStoryOfFrame(frame);
    if (!story || !mStories.insert(::GetUID(story.get())).second) {
        return;
    }
    InterfacePtr<IComposedLineStrand> strand(story, UseDefaultIID());
    std::unique_ptr<ComposedLineIterator> lines = strand ? strand->NewLineIterator() : nullptr;
    if (!lines) {
        return;
    }
    cairo_select_font_face(mContext, kTextFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (InterfacePtr<IComposedLine> line(lines->QueryFirstLineAt(0)); line;
         line = InterfacePtr<IComposedLine>(lines->QueryNextLine())) {
        PaintLine(story.get(), line.get());
    }
    PaintTableBorders(mContext, lines->GetComposition());
}

// Each composed run is drawn as one run of text in the text font, scaled horizontally so that
// it takes the width the composer gave it: the stand-in composer's advances are not the font's,
// and glyphs placed one by one at those advances would pull words apart (and a PDF reader
// would read them as separate words). Greeked text is a grey bar under each glyph.
void LayoutPainter::PaintLine(ITextModel* story, IComposedLine* line)
{
    InterfacePtr<IRunList> runs(line, UseDefaultIID());
    const PMMatrix transform = line->GetTransform();
    const AttributeRuns& attributes = story->GetAttributeRuns();
    for (int32 r = 0; runs && r < runs->CountRuns(); ++r) {
        InterfacePtr<IPMUnknown> runBoss(runs->QueryRun(r));
        InterfacePtr<IComposedRun> run(runBoss, UseDefaultIID());
        InterfacePtr<IGlyphAdvances> advances(runBoss, UseDefaultIID());
        if (!run || !advances) {
            continue;
        }
        const int32 start = run->GetTextStart();
        const PMReal size =
            attributes.ValueAt(start, kTextAttrPointSizeBoss).value_or(kDefaultPointSize);
        const bool greeked = size * mPixelsPerPoint < mRaster.mGreekBelow;
        cairo_set_font_size(mContext, size);
        // The run's characters that take room (element markers take none), and the width the
        // composer gave them up to the last one that shows.
        std::u32string characters;
        PMReal width = 0.0;
        PMReal shownWidth = 0.0;
        PMReal x = run->GetXPosition();
        for (int32 i = 0; i < advances->CountAdvances(); ++i) {
            const PMReal advance = advances->GetAdvance(i);
            const UTF32TextChar character = story->GetChar(start + i);
            const bool blank = character == U' ' || character == U'\u00A0';
            if (advance > 0.0) {
                characters += DrawableCharacter(character);
                width += advance;
                shownWidth = blank ? shownWidth : width;
            }
            if (greeked && advance > 0.0 && !blank) {
                const PMPoint origin = transform.Transform(PMPoint(x, 0.0));
                Fill(PMRect(origin.X(), origin.Y() - size * 0.5, origin.X() + advance, origin.Y()),
                     kGreekGrey);
            }
            x += advance;
        }
        while (!characters.empty() &&
               (characters.back() == U' ' || characters.back() == U'\u00A0')) {
            characters.pop_back();
        }
        if (greeked || characters.empty() || shownWidth <= 0.0) {
            continue;
        }
        std::string text;
        StringUtils::AppendUTF8(characters, text);
        cairo_text_extents_t extents;
        cairo_text_extents(mContext, text.c_str(), &extents);
        if (extents.x_advance <= 0.0) {
            continue;
        }
        const PMPoint origin = transform.Transform(PMPoint(run->GetXPosition(), 0.0));
        cairo_save(mContext);
        cairo_translate(mContext, origin.X(), origin.Y());
        cairo_scale(mContext, shownWidth / extents.x_advance, 1.0);
        SetColor(RGBColor{});
        cairo_move_to(mContext, 0.0, 0.0);
        cairo_show_text(mContext, text.c_str());
        cairo_restore(mContext);
    }
}

}  // namespace

ErrorCode RenderLayout(const UIDRef& item, const LayoutRaster& raster, RGBRaster& pixels,
                       std::string& error)
{
    pixels = RGBRaster();
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    if (!hierarchy) {
        error = "the item to draw is gone";
        return kFailure;
    }
    {
        CairoSurfacePtr canvas;
        CairoContextPtr context;
        if (!NewCanvas(raster.mWidth, raster.mHeight, kWhite, canvas, context)) {
            error = "cannot make a raster of " + std::to_string(raster.mWidth) + " x " +
                    std::to_string(raster.mHeight) + " pixels";
            return kFailure;
        }
        const PMReal xScale = raster.mWidth / raster.mArea.Width();
        const PMReal yScale = raster.mHeight / raster.mArea.Height();
        cairo_scale(context.get(), xScale, yScale);
        cairo_translate(context.get(), -raster.mArea.Left(), -raster.mArea.Top());
        PaintLayout(context.get(), item, yScale, raster.mGreekBelow);
        context.reset();
        pixels = ReadRGB(canvas.get());
    }
    ResetDrawingCaches();
    return kSuccess;
}

void PaintLayout(cairo_t* context, const UIDRef& item, PMReal pixelsPerPoint, PMReal greekBelow)
{
    LayoutRaster raster;
    raster.mGreekBelow = greekBelow;
    LayoutPainter painter(context, raster, pixelsPerPoint);
    painter.PaintTree(item);
}

void ResetDrawingCaches()
{
    // Only safe while no cairo object is alive (as the PNG rendering of drawings does it).
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace host
