#include "host/document/text/composition/Composer.h"

#include "host/document/text/attributes/AttributeRuns.h"

#include <algorithm>

namespace host {

static constexpr PMReal kEps = 1e-8;
static constexpr UTF32TextChar kMarker = 0xFEFF;

bool IsFullWidth(UTF32TextChar c)
{
    return (c >= 0x3000 && c <= 0x303F) ||  // CJK symbols and punctuation
           (c >= 0x3040 && c <= 0x30FF) ||  // hiragana, katakana
           (c >= 0x31F0 && c <= 0x31FF) ||  // katakana extensions
           (c >= 0x3400 && c <= 0x4DBF) ||  // ideographs, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||  // ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF01 && c <= 0xFF60) ||  // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||  //
           (c >= 0x20000 && c <= 0x3FFFF);   // ideographs, supplementary planes
}

static bool IsLineEnd(UTF32TextChar c)
{
    return c == 0x000D || c == 0x000A || c == 0x2029 || c == 0x2028;
}

static bool IsBreakSpace(UTF32TextChar c) { return c == 0x0020 || c == 0x0009 || c == 0x3000; }

// The advance and the line height of every index.
struct Metrics {
    std::vector<PMReal> mAdvances;
    std::vector<PMReal> mHeights;
    std::vector<bool> mTakesRoom;
};

static Metrics Measure(const std::u32string& text, const AttributeRuns& attributes)
{
    const std::size_t length = text.size();
    Metrics metrics{std::vector<PMReal>(length, 0.0), std::vector<PMReal>(length, 0.0),
                    std::vector<bool>(length, false)};
    std::size_t index = 0;
    for (const AttributeRuns::Run& run : attributes.GetRuns()) {
        const TextAttributes& values = run.mAttributes;
        const PMReal pointSize = values.ValueOf(kTextAttrPointSizeBoss).value_or(12.0);
        const PMReal horizontalScale = values.ValueOf(kTextAttrHorizontalScaleBoss).value_or(1.0);
        const PMReal verticalScale = values.ValueOf(kTextAttrVerticalScaleBoss).value_or(1.0);
        const PMReal tracking = values.ValueOf(kTextAttrTrackingBoss).value_or(0.0);
        const PMReal leading = values.ValueOf(kTextAttrLeadingBoss).value_or(-1.0);
        const PMReal autoLeading = values.ValueOf(kTextAttrAutoLeadingBoss).value_or(1.2);
        const PMReal lineHeight = (leading < 0.0 ? pointSize * autoLeading : leading) *
                                  verticalScale;
        const std::size_t end = std::min(length, index + static_cast<std::size_t>(run.mLength));
        for (; index < end; ++index) {
            const UTF32TextChar c = text[index];
            metrics.mHeights[index] = lineHeight;
            if (c == kMarker || IsLineEnd(c) || index + 1 == length) {
                continue;
            }
            metrics.mTakesRoom[index] = true;
            metrics.mAdvances[index] =
                pointSize * horizontalScale * (IsFullWidth(c) ? 1.0 : 0.5) + tracking * pointSize;
        }
    }
    return metrics;
}

struct LineBreak {
    int32 mEnd;
    PMReal mWidth;
};

// The end and width of the line starting at `start` in a column `width` wide. `trailing` is
// where the markers at the very end of the text begin.
static LineBreak BreakLine(const std::u32string& text, const Metrics& metrics, int32 start,
                           int32 textEnd, int32 trailing, PMReal width)
{
    PMReal x = 0.0;
    int32 placed = 0;
    int32 breakAt = -1;
    PMReal widthAtBreak = 0.0;
    bool previousFullWidth = false;
    int32 end = start;
    while (end < textEnd) {
        const auto at = static_cast<std::size_t>(end);
        const UTF32TextChar c = text[at];
        if (IsLineEnd(c)) {
            ++end;
            break;
        }
        if (!metrics.mTakesRoom[at]) {
            ++end;
            continue;
        }
        const PMReal advance = metrics.mAdvances[at];
        const bool fullWidth = IsFullWidth(c);
        if (placed > 0 && previousFullWidth && fullWidth) {
            breakAt = end;
            widthAtBreak = x;
        }
        if (placed > 0 && x + advance > width + kEps) {
            if (IsBreakSpace(c)) {
                x += advance;
                ++end;
            } else if (breakAt >= 0) {
                end = breakAt;
                x = widthAtBreak;
            }
            break;
        }
        x += advance;
        ++placed;
        ++end;
        if (IsBreakSpace(c)) {
            breakAt = end;
            widthAtBreak = x;
        }
        previousFullWidth = fullWidth;
    }
    return LineBreak{end >= trailing ? textEnd : end, x};
}

static PMReal LineHeight(const Metrics& metrics, int32 start, int32 end)
{
    PMReal height = 0.0;
    bool any = false;
    for (int32 i = start; i < end; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (metrics.mTakesRoom[at]) {
            height = any ? std::max(height, metrics.mHeights[at]) : metrics.mHeights[at];
            any = true;
        }
    }
    return any ? height : metrics.mHeights[static_cast<std::size_t>(start)];
}

Composition Compose(const std::u32string& text, const AttributeRuns& attributes,
                    const std::vector<ColumnShape>& columns)
{
    Metrics metrics = Measure(text, attributes);
    const int32 textEnd = std::max(static_cast<int32>(text.size()) - 1, 0);
    // Where the markers at the very end of the text begin.
    int32 trailing = textEnd;
    while (trailing > 0 && text[static_cast<std::size_t>(trailing - 1)] == kMarker) {
        --trailing;
    }
    Composition composition;
    int32 next = 0;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const ColumnShape& shape = columns[column];
        const int32 columnStart = next;
        PMReal filled = 0.0;
        while (next < textEnd) {
            const LineBreak line = BreakLine(text, metrics, next, textEnd,
                                             std::max(trailing, next + 1), shape.mWidth);
            const PMReal height = LineHeight(metrics, next, line.mEnd);
            if (filled + height > shape.mHeight + kEps) {
                break;
            }
            filled += height;
            composition.mLines.push_back(ComposedLine{next, line.mEnd - next,
                                                      static_cast<int32>(column), line.mWidth,
                                                      height, filled});
            next = line.mEnd;
        }
        composition.mColumns.push_back(ComposedColumn{columnStart, next - columnStart});
    }
    composition.mComposedEnd = next;
    composition.mOverset = next < textEnd;
    composition.mAdvances = std::move(metrics.mAdvances);
    return composition;
}

std::vector<ComposedRun> RunsOfLine(const Composition& composition, const ComposedLine& line,
                                    const AttributeRuns& attributes)
{
    std::vector<ComposedRun> runs;
    const int32 lineEnd = line.mStart + line.mSpan;
    PMReal x = 0.0;
    int32 runStart = 0;
    for (const AttributeRuns::Run& run : attributes.GetRuns()) {
        const int32 from = std::max(runStart, line.mStart);
        const int32 to = std::min(runStart + run.mLength, lineEnd);
        runStart += run.mLength;
        if (from >= to) {
            continue;
        }
        ComposedRun composed{from, to - from, x, {}};
        for (int32 i = from; i < to; ++i) {
            const PMReal advance = composition.mAdvances[static_cast<std::size_t>(i)];
            composed.mAdvances.push_back(advance);
            x += advance;
        }
        runs.push_back(std::move(composed));
    }
    return runs;
}

} // namespace host
