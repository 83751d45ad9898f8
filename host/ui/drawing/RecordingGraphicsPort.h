#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/ui/drawing/DrawingOperation.h"
#include "host/ui/drawing/IGraphicsPort.h"

#include <string>
#include <vector>

namespace host {

// The host's graphics port (kRecordingGraphicsPortImpl on kRecordingViewPortBoss): it keeps
// every drawing call as a DrawingOperation in device coordinates, in call order, for tests to
// read back, and can render what it kept to a PNG file (WriteDrawingToPNG) so that a person can
// look at it. The transformation holds translations and scales only.
class RecordingGraphicsPort final : public CPMUnknown<IGraphicsPort> {
public:
    explicit RecordingGraphicsPort(IPMUnknown* boss);

    // The recording port of a view port, or null when it has another port or none.
    static RecordingGraphicsPort* FromViewPort(const IPMUnknown* viewPort);

    void SaveState() override;
    void RestoreState() override;
    void Translate(PMReal dx, PMReal dy) override;
    void Scale(PMReal sx, PMReal sy) override;
    void SetColor(const RGBColor& color) override { mState.mColor = color; }
    void SetLineWidth(PMReal width) override { mState.mLineWidth = width; }

    void FillRect(const PMRect& rect) override;
    void FrameRect(const PMRect& rect) override;
    void DrawLine(const PMPoint& from, const PMPoint& to) override;
    void DrawText(const PMString& text, const PMPoint& baseline, const InterfaceFontInfo& font,
                  bool16 antiAliased) override;
    void DrawImage(const ImageRecord& image) override;

    const std::vector<DrawingOperation>& GetOperations() const { return mOperations; }
    // One DescribeDrawing line per operation, each ending in '\n'.
    std::string Describe() const;
    void Clear() { mOperations.clear(); }

private:
    struct State {
        PMReal mScaleX = 1.0;
        PMReal mScaleY = 1.0;
        PMReal mOffsetX = 0.0;
        PMReal mOffsetY = 0.0;
        RGBColor mColor;
        PMReal mLineWidth = 1.0;
    };

    PMPoint ToDevice(const PMPoint& point) const;
    PMRect ToDevice(const PMRect& rect) const;
    PMReal ScaleLength(PMReal length) const;
    DrawingOperation Begin(DrawingKind kind) const;

    State mState;
    std::vector<State> mSaved;
    std::vector<DrawingOperation> mOperations;
};

}  // namespace host
