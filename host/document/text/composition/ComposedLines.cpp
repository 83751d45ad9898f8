/*
 * Implements the story's line strand and the line, run-list, run and advance interfaces that the
 * composition area puts on kTextStoryBoss, kComposedLineBoss and kComposedRunBoss. NewLineIterator
 * composes the story and hands the result to a ComposedLineIterator. Each QueryFirstLineAt or
 * QueryNextLine then creates a fresh line boss, copies one ComposedLine's values into it, and
 * fills its run list from RunsOfLine. Run bosses are created only later, when a caller asks the
 * run list for one, and every object keeps its own copies of the values.
 */
#include "host/document/text/composition/ComposedLineIterator.h"
#include "host/document/text/composition/IComposedLine.h"
#include "host/document/text/composition/IComposedLineStrand.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/document/text/ITextModel.h"

// The strand of composed lines, its iterator, and the line and run bosses it answers.
namespace host {

// IComposedLineStrand (kComposedLineStrandImpl) on stories.
class ComposedLineStrand final : public CPMUnknown<IComposedLineStrand> {
public:
    explicit ComposedLineStrand(IPMUnknown* boss) : CPMUnknown<IComposedLineStrand>(boss) {}

    // Each call composes anew through ComposeStory and pairs the result with the attribute runs
    // read at the same moment; the options argument is not read. It answers null when the boss has
    // no ITextModel.
    std::unique_ptr<ComposedLineIterator> NewLineIterator(int32) const override
    {
        InterfacePtr<ITextModel> model(this, UseDefaultIID());
        if (!model) {
            return nullptr;
        }
        return std::make_unique<ComposedLineIterator>(ComposeStory(model.get()),
                                                      model->GetAttributeRuns());
    }
};

// IComposedLine (kComposedLineImpl).
class ComposedLineData final : public CPMUnknown<IComposedLine> {
public:
    explicit ComposedLineData(IPMUnknown* boss) : CPMUnknown<IComposedLine>(boss) {}

    int32 GetTextStart(int32) const override { return mStart; }
    int32 GetTextSpan() const override { return mSpan; }
    // Always 0; where the line sits is carried by its transform instead.
    PMReal GetXPosition(int32) const override { return 0.0; }
    PMReal GetWidth(int32) const override { return mWidth; }
    PMReal GetHeight() const override { return mHeight; }
    PMMatrix GetTransform() const override { return mTransform; }
    // ComposedLineIterator::QueryLine calls this once, right after creating the boss; before that
    // every getter answers its zero default.
    void Set(int32 start, int32 span, PMReal width, PMReal height,
             const PMMatrix& transform) override
    {
        mStart = start;
        mSpan = span;
        mWidth = width;
        mHeight = height;
        mTransform = transform;
    }

private:
    int32 mStart = 0;
    int32 mSpan = 0;
    PMReal mWidth = 0.0;
    PMReal mHeight = 0.0;
    PMMatrix mTransform;
};

// IRunList (kRunListImpl).
class RunList final : public CPMUnknown<IRunList> {
public:
    explicit RunList(IPMUnknown* boss) : CPMUnknown<IRunList>(boss) {}

    int32 CountRuns() const override { return static_cast<int32>(mRuns.size()); }
    // Each call builds a new run boss from the stored RunData, so two calls for one index give two
    // distinct objects. The IGlyphAdvances comes from that same boss, and forget hands the caller
    // its one reference.
    IPMUnknown* QueryRun(int32 index) const override
    {
        if (index < 0 || index >= CountRuns()) {
            return nullptr;
        }
        const RunData& data = mRuns[static_cast<std::size_t>(index)];
        InterfacePtr<IComposedRun> run(
            CreateObject2<IComposedRun>(GetObjectModelInstance(), kComposedRunBoss));
        InterfacePtr<IGlyphAdvances> advances(run, UseDefaultIID());
        if (!advances) {
            return nullptr;
        }
        run->Set(data.mStart, data.mLength, data.mX);
        advances->SetAdvances(data.mAdvances);
        return run.forget();
    }
    // Replaces the whole list; QueryLine calls it once for each line boss.
    void SetRuns(std::vector<RunData> runs) override { mRuns = std::move(runs); }

private:
    std::vector<RunData> mRuns;
};

// IComposedRun (kComposedRunImpl).
class ComposedRunData final : public CPMUnknown<IComposedRun> {
public:
    explicit ComposedRunData(IPMUnknown* boss) : CPMUnknown<IComposedRun>(boss) {}

    int32 GetTextStart() const override { return mStart; }
    int32 GetLength() const override { return mLength; }
    PMReal GetXPosition() const override { return mX; }
    void Set(int32 start, int32 length, PMReal x) override
    {
        mStart = start;
        mLength = length;
        mX = x;
    }

private:
    int32 mStart = 0;
    int32 mLength = 0;
    PMReal mX = 0.0;
};

// IGlyphAdvances (kGlyphAdvancesImpl).
class GlyphAdvances final : public CPMUnknown<IGlyphAdvances> {
public:
    explicit GlyphAdvances(IPMUnknown* boss) : CPMUnknown<IGlyphAdvances>(boss) {}

    int32 CountAdvances() const override { return static_cast<int32>(mAdvances.size()); }
    // Out-of-range indices answer 0 instead of failing.
    PMReal GetAdvance(int32 index) const override
    {
        return index >= 0 && index < CountAdvances() ? mAdvances[static_cast<std::size_t>(index)]
                                                     : 0.0;
    }
    void SetAdvances(std::vector<PMReal> advances) override { mAdvances = std::move(advances); }

private:
    std::vector<PMReal> mAdvances;
};

// Binds each class to the implementation ID that CompositionResources.cpp lists on kTextStoryBoss,
// kComposedLineBoss or kComposedRunBoss.
HOST_REGISTER_IMPLEMENTATION(ComposedLineStrand, kComposedLineStrandImpl);
HOST_REGISTER_IMPLEMENTATION(ComposedLineData, kComposedLineImpl);
HOST_REGISTER_IMPLEMENTATION(RunList, kRunListImpl);
HOST_REGISTER_IMPLEMENTATION(ComposedRunData, kComposedRunImpl);
HOST_REGISTER_IMPLEMENTATION(GlyphAdvances, kGlyphAdvancesImpl);

}  // namespace host

// mNext starts past the last line, so QueryNextLine answers null until QueryFirstLineAt has placed
// the iterator on a line.
ComposedLineIterator::ComposedLineIterator(host::StoryComposition composition,
                                           AttributeRuns attributes)
    : mStory(std::move(composition)),
      mAttributes(std::move(attributes)),
      mNext(mStory.mComposition.mLines.size())
{}

IComposedLine* ComposedLineIterator::QueryFirstLineAt(int32 index, int32)
{
    const auto& lines = mStory.mComposition.mLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (index >= lines[i].mStart && index < lines[i].mStart + lines[i].mSpan) {
            return QueryLine(i);
        }
    }
    mNext = lines.size();
    return nullptr;
}

IComposedLine* ComposedLineIterator::QueryNextLine()
{
    return QueryLine(mNext);
}

// Both queries go through here. An out-of-range index parks the iterator at the end; otherwise
// mNext advances before the boss is built, so the next QueryNextLine moves on.
IComposedLine* ComposedLineIterator::QueryLine(std::size_t index)
{
    const auto& lines = mStory.mComposition.mLines;
    if (index >= lines.size()) {
        mNext = lines.size();
        return nullptr;
    }
    mNext = index + 1;
    const host::ComposedLine& line = lines[index];
    InterfacePtr<IComposedLine> composed(
        CreateObject2<IComposedLine>(GetObjectModelInstance(), kComposedLineBoss));
    InterfacePtr<IRunList> runs(composed, UseDefaultIID());
    if (!runs) {
        return nullptr;
    }
    // The line's column index selects the entry of mStory.mColumns that LineToPasteboard combines
    // with the line to give the transform.
    const host::ThreadColumn& column = mStory.mColumns[static_cast<std::size_t>(line.mColumn)];
    composed->Set(line.mStart, line.mSpan, line.mWidth, line.mHeight,
                  host::LineToPasteboard(column, line));
    std::vector<IRunList::RunData> data;
    // RunsOfLine splits the line at attribute-run boundaries; the advance vectors are moved out
    // because the temporaries are discarded.
    for (host::ComposedRun& run : host::RunsOfLine(mStory.mComposition, line, mAttributes)) {
        data.push_back(
            IRunList::RunData{run.mStart, run.mLength, run.mX, std::move(run.mAdvances)});
    }
    runs->SetRuns(std::move(data));
    return composed.forget();
}
