/*
 * Measures where a text range lies on each composed line of its story. GetTextRangeLineRects walks
 * the story's composed lines, starting from the one that holds the range's start. Each line's span
 * begins as the line's own x position and width, and CoverRuns narrows it using the runs' x
 * positions and glyph advances. The span is then moved by the line transform's translation and
 * raised from the baseline by the line height, giving one rectangle per line.
 */
#include "binding/text/TextRangeLineRects.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/composition/ComposedLineIterator.h"
#include "host/document/text/composition/IComposedLine.h"
#include "host/document/text/composition/IComposedLineStrand.h"

#include <memory>

namespace {

// The part of one line that [start, end] covers, as xStart and width along the line.
struct LineSpan {
    // Relative to the line; GetTextRangeLineRects adds the line transform's x translation.
    PMReal mX;
    PMReal mWidth;
};

// A run beginning exactly at start sets the left edge to its x. Inside a run, the left edge moves
// past each glyph before start. Every overlapping run recomputes the width, so the last one sets
// the right edge. Example: a run at text 10 and x 100 with advances of 5, and a range 12 to 15,
// gives x 110 and width 15.
void CoverRuns(const IComposedLine& line, int32 start, int32 end, LineSpan& span)
{
    InterfacePtr<IRunList> runs(&line, UseDefaultIID());
    if (!runs) {
        return;
    }
    for (int32 r = 0; r < runs->CountRuns(); ++r) {
        InterfacePtr<IComposedRun> run(static_cast<IComposedRun*>(runs->QueryRun(r)));
        if (!run) {
            continue;
        }
        const int32 runStart = run->GetTextStart();
        const int32 runLength = run->GetLength();
        const PMReal runX = run->GetXPosition();
        if (runStart + runLength <= start) {
            continue;
        }
        if (runStart > end) {
            break;
        }
        if (runStart == start) {
            span.mX = runX;
        }
        if (runLength <= 0) {
            span.mWidth = runX - span.mX;
            continue;
        }
        InterfacePtr<IGlyphAdvances> advances(run, UseDefaultIID());
        PMReal cursor = runX;
        PMReal xEnd = runX;
        for (int32 k = 0; k < runLength; ++k) {
            if (k == end - runStart) {
                break;
            }
            // A run without glyph advances adds no width.
            const PMReal advance = advances ? advances->GetAdvance(k) : PMReal(0);
            xEnd += advance;
            if (k < start - runStart) {
                cursor += advance;
                span.mX = cursor;
            }
        }
        span.mWidth = xEnd - span.mX;
    }
}

}  // namespace

std::vector<PMRect> GetTextRangeLineRects(const InDesign::TextRange& range)
{
    std::vector<PMRect> rects;
    const int32 start = range.Start();
    const int32 end = range.End();
    InterfacePtr<ITextModel> model(range.QueryModel());
    if (!model) {
        return rects;
    }
    InterfacePtr<IComposedLineStrand> strand(static_cast<IComposedLineStrand*>(
        model->QueryStrand(kComposedLinesStrandBoss, IID_ICOMPOSEDLINESTRAND)));
    std::unique_ptr<ComposedLineIterator> lines = strand ? strand->NewLineIterator(0) : nullptr;
    if (!lines) {
        return rects;
    }
    for (InterfacePtr<IComposedLine> line(lines->QueryFirstLineAt(start, 0)); line;
         line = InterfacePtr<IComposedLine>(lines->QueryNextLine())) {
        const int32 lineStart = line->GetTextStart(0);
        if (lineStart + line->GetTextSpan() <= start) {
            continue;
        }
        // A line that begins where a non-empty range ends holds none of it.
        if (lineStart > end || (lineStart == end && end > start)) {
            break;
        }
        // A line whose runs cannot be read keeps its full width.
        LineSpan span{line->GetXPosition(0), line->GetWidth(0)};
        CoverRuns(*line, start, end, span);
        const PMMatrix transform = line->GetTransform();
        const PMReal height = line->GetHeight();
        // The top is the baseline (Ty) less the line height; the bottom is the baseline itself.
        rects.emplace_back(transform.Tx() + span.mX, transform.Ty() - height,
                           transform.Tx() + span.mX + span.mWidth, transform.Ty());
    }
    return rects;
}
