/*
 * Draws one difference mark as a coloured rectangle and maps a difference flag word to a mark
 * state. DrawDifferenceMarkRect checks the state, makes or finds that state's swatch, and finds
 * the spread layer that will hold the mark. Then, inside one command sequence, it creates the
 * rectangle and lets ColourMark set its stroke weight, fill, opacity and stroke swatch.
 * ColourMark's status decides whether the sequence is kept or undone.
 */
#include "binding/differences/DifferenceMarks.h"

#include "binding/document/LayerAndSwatchHelpers.h"
#include "dataengine/tf/DifferenceState.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/geometry/PMMatrix.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/graphics/IAttributeListData.h"
#include "host/document/graphics/IAttributeUtils.h"
#include "host/document/graphics/IGraphicAttributeUtils.h"
#include "host/document/layout/IDocumentLayer.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IRectangleUtils.h"
#include "host/document/layout/ISpread.h"

#include <iterator>

namespace {

// One row per mark state: the swatch name and the three colour components, passed in this order to
// CreateSwatch.
struct MarkSwatch {
    const char* mName;
    PMReal mC1;
    PMReal mC2;
    PMReal mC3;
};

// By state code. The equal colour is (142, 195, 31) / 256.
constexpr MarkSwatch kMarkSwatches[] = {
    {"VERSOLIN_DIFFMARK_EQUAL", 0.5546875, 0.76171875, 0.12109375},
    {"VERSOLIN_DIFFMARK_DATAONLY", 1.0, 0.0, 0.0},
    {"VERSOLIN_DIFFMARK_DOCUMENTONLY", 0.0, 1.0, 0.0},
    {"VERSOLIN_DIFFMARK_DIFF", 0.0, 0.0, 1.0},
};

constexpr PMReal kMarkStrokeWeight = 1.0;
// In percent: 50 makes the mark half transparent.
constexpr PMReal kMarkOpacity = 50.0;

// The parent of the item's mark: the item's spread's part of the marker layer (a reference
// without UID when the spread has none). False when the item has no database or no spread.
bool FindMarkParent(const UIDRef& markerLayer, const UIDRef& item, UIDRef& parent)
{
    IDataBase* db = item.GetDataBase();
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    if (db == nullptr || !hierarchy) {
        return false;
    }
    InterfacePtr<ISpread> spread(db, hierarchy->GetSpreadUID(), UseDefaultIID());
    if (!spread) {
        return false;
    }
    InterfacePtr<IDocumentLayer> layer;
    // A marker layer without database leaves `layer` null, and that null is what QueryLayer is
    // asked for.
    if (markerLayer.GetDataBase() != nullptr) {
        layer = InterfacePtr<IDocumentLayer>(markerLayer, UseDefaultIID());
    }
    InterfacePtr<IHierarchy> spreadLayer(spread->QueryLayer(layer.get(), 0, kFalse));
    parent = spreadLayer ? ::GetUIDRef(spreadLayer.get()) : UIDRef(db, kInvalidUID);
    return true;
}

// Processes a command the utilities built; kFailure when none could be built.
ErrorCode ProcessBuilt(ICommand* built)
{
    InterfacePtr<ICommand> command(built);
    return command ? CmdUtils::ProcessCommand(command) : kFailure;
}

// The three attribute commands over the new mark; the status of the drawing.
ErrorCode ColourMark(const UIDList& mark, UID swatch)
{
    InterfacePtr<IGraphicAttributeUtils> graphics(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
    if (!graphics) {
        return kFailure;
    }
    // Only kFailure stops here. Any other code from the stroke weight goes on to the fill, and it
    // is returned when no fill command can be built.
    ErrorCode status =
        ProcessBuilt(graphics->CreateStrokeWeightCommand(kMarkStrokeWeight, &mark, kTrue, kTrue));
    if (status == kFailure) {
        return status;
    }
    InterfacePtr<ICommand> fill(graphics->CreateFillSwatchCommand(swatch, &mark, kTrue, kTrue));
    if (!fill) {
        return status;
    }
    status = CmdUtils::ProcessCommand(fill);
    if (status != kSuccess) {
        return status;
    }
    // Opacity and stroke swatch travel as one attribute list in an apply-attributes command. When
    // that command or the attribute utilities are missing, the mark keeps its stroke weight and
    // fill and the drawing counts as successful.
    InterfacePtr<ICommand> apply(CmdUtils::CreateCommand(kApplyAttributesCmdBoss));
    InterfacePtr<IAttributeListData> data(apply, UseDefaultIID());
    InterfacePtr<IAttributeUtils> attributes(UtilsBoss::QueryUtils<IAttributeUtils>());
    if (!data || !attributes) {
        return kSuccess;
    }
    InterfacePtr<IPMUnknown> opacity(attributes->CreateOpacityAttribute(kMarkOpacity));
    InterfacePtr<IPMUnknown> stroke(graphics->CreateStrokeSwatchAttribute(swatch));
    data->AddAttribute(opacity.get());
    data->AddAttribute(stroke.get());
    apply->SetItemList(mark);
    // The status returned is this command's; the call below does not change it.
    status = CmdUtils::ProcessCommand(apply);
    // The list once more through the attribute utilities, as the drawing always has done.
    (void)attributes->ApplyAttributes(data->GetAttributeList(), mark, kFalse);
    return status;
}

}  // namespace

ErrorCode DrawDifferenceMarkRect(const UIDRef& markerLayer, const UIDRef& item, const PMRect& rect,
                                 int32 state)
{
    // Only 0..3 index kMarkSwatches; for example, state 4 or -1 returns before any swatch is made.
    if (state < 0 || state >= static_cast<int32>(std::size(kMarkSwatches))) {
        return kFailure;
    }
    const MarkSwatch& look = kMarkSwatches[state];
    const UID swatch = CreateSwatch(look.mName, nullptr, look.mC1, look.mC2, look.mC3);
    UIDRef parent;
    if (!FindMarkParent(markerLayer, item, parent)) {
        return kFailure;
    }
    // Rectangle and colouring share this sequence, so ending it with kFailure takes both back.
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    if (sequence == nullptr) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        (void)CmdUtils::EndCommandSequence(sequence);
        return kFailure;
    }
    InterfacePtr<IRectangleUtils> rectangles(UtilsBoss::QueryUtils<IRectangleUtils>());
    const UIDRef made = rectangles
                            ? rectangles->CreateRectangle(parent, rect, kTrue, kTrue, PMMatrix())
                            : UIDRef::gNull;
    const ErrorCode status = ColourMark(UIDList(made), swatch);
    // Status 1 undoes the sequence, the rectangle included; any other keeps what was made.
    ErrorUtils::PMSetGlobalErrorCode(status == kFailure ? kFailure : kSuccess);
    (void)CmdUtils::EndCommandSequence(sequence);
    return status;
}

int32 DiffMarkStateOf(std::int32_t s)
{
    const auto has = [s](std::int32_t bit) { return (s & bit) != 0; };
    // Any word with the different bit ends here, since for kDiffDifferent alone both bracketed
    // tests hold. Equal plus document only also ends here; equal plus data only does not.
    if ((has(TF::kDiffEqual) || has(TF::kDiffDifferent)) &&
        (has(TF::kDiffDocumentOnly) || has(TF::kDiffDifferent))) {
        return kDiffMarkDifferent;
    }
    if (has(TF::kDiffEqual) && !has(TF::kDiffDocumentOnly) && !has(TF::kDiffDifferent)) {
        return kDiffMarkEqual;
    }
    // Document only and data only together give document only.
    if (has(TF::kDiffDocumentOnly)) {
        return kDiffMarkDocumentOnly;
    }
    if (has(TF::kDiffDataOnly)) {
        return kDiffMarkDataOnly;
    }
    // A word with none of the tested bits, for example 0, counts as equal.
    return kDiffMarkEqual;
}
