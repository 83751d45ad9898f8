#include "binding/frames/FrameFitting.h"

#include "binding/frames/FrameOverset.h"
#include "binding/frames/FrameResizeHelpers.h"
#include "binding/frames/TextAttributeHelpers.h"
#include "binding/interfaces/IvlOversetOptionItemList.h"
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ReadInterface.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/layout/IFrameType.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/IPageItemTypeUtils.h"
#include "host/document/text/ITextModel.h"
#include "resources/VLOversetViews.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace VL {

// The kinds of overset option and the divisor that turns their entries into stored units.
constexpr int32 kOversetPointSize = 0;
constexpr int32 kOversetHorizontalScale = 1;
constexpr int32 kOversetVerticalScale = 2;
constexpr int32 kOversetLeading = 3;
constexpr int32 kOversetTracking = 4;
constexpr PMReal kPercent = 100.0;
constexpr PMReal kThousandths = 1000.0;

ErrorCode DeleteBlankTextFrame(const UIDRef& item)
{
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    if (!types) {
        return kFailure;
    }
    if (types->IsGroup(item)) {
        // The children as they are now: deleting one changes the group (and its last one
        // deletes the group).
        std::vector<UID> children;
        {
            InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
            for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) {
                children.push_back(hierarchy->GetChildUID(i));
            }
        }
        ErrorCode result = kFailure;
        for (UID child : children) {
            result = DeleteBlankTextFrame(UIDRef(item.GetDataBase(), child));
        }
        return result;
    }
    if (!types->IsTextHoldingFrame(item)) {
        return kFailure;
    }
    bool deleteBlank = false;
    (void)host::ReadInterface<IvlTmplFmtDefData>(item, [&](const IvlTmplFmtDefData& definition) {
        deleteBlank = definition.GetDeleteBlankItemFlag();
    });
    if (!deleteBlank) {
        return kFailure;
    }
    InterfacePtr<ITextModel> story(QueryFrameStory(item));
    if (!story || story->TotalLength() > 1) {
        return kFailure;
    }
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDeleteCmdBoss));
    if (!command) {
        return kFailure;
    }
    command->SetItemList(UIDList(item));
    return CmdUtils::ProcessCommand(command);
}

// One option applied to the frame; nothing (and false) for a kind outside 0 to 4.
static bool ApplyOversetOption(const UIDRef& frame, const VLOversetOptionItem& stored,
                               ErrorCode& result)
{
    // The passes grow as the step shrinks: a step below the smallest the option's box takes
    // (kept by a document of an older build, or set by a script) goes as that smallest, so the
    // option ends in a bounded number of passes.
    VLOversetOptionItem option = stored;
    option.step = std::max(option.step, kVLSmallestOversetStep);
    const bool16 rollback = option.rollback;
    switch (option.kind) {
    case kOversetPointSize:
        result = ShrinkPointSize(frame, option.step, option.limit, rollback);
        return true;
    case kOversetHorizontalScale:
        result =
            ShrinkHorizontalScale(frame, option.step / kPercent, option.limit / kPercent, rollback);
        return true;
    case kOversetVerticalScale:
        result =
            ShrinkVerticalScale(frame, option.step / kPercent, option.limit / kPercent, rollback);
        return true;
    case kOversetLeading: {
        const PMReal autoLeading = GetStoryRealAttribute(kTextAttrPointSizeBoss, frame) *
                                   GetStoryRealAttribute(kTextAttrAutoLeadingBoss, frame);
        result = ShrinkTextAttributeWithDefault(kTextAttrLeadingBoss, frame, autoLeading,
                                                option.step, option.limit, rollback);
        return true;
    }
    case kOversetTracking:
        result = ShrinkTextAttribute(kTextAttrTrackingBoss, frame, option.step / kThousandths,
                                     option.limit / kThousandths, rollback);
        return true;
    default:
        return false;
    }
}

ErrorCode ResolveOverset(const UIDRef& frame)
{
    if (frame.GetDataBase() == nullptr) {
        return kFailure;
    }
    // Read without making the list: a frame never given options has none.
    ErrorCode result = kFailure;
    const bool hasList = host::ReadInterface<IvlOversetOptionItemList>(
        frame, [&](const IvlOversetOptionItemList& options) {
            // The count is asked again for every option.
            for (int32 i = 0; i < options.GetItemCount(); ++i) {
                ErrorCode applied = kFailure;
                if (ApplyOversetOption(frame, options.GetItem(i), applied)) {
                    result = applied;
                }
            }
        });
    if (!hasList) {
        return kFailure;
    }
    return result;
}

ErrorCode ApplyFrameResizeFlags(const UIDRef& frame)
{
    std::optional<int32> resizeOption;
    (void)host::ReadInterface<IvlTmplFmtDefData>(frame, [&](const IvlTmplFmtDefData& definition) {
        resizeOption = definition.GetFrameResizeOption();
    });
    InterfacePtr<IFrameType> type(frame, UseDefaultIID());
    if (!resizeOption || !type) {
        return kFailure;
    }
    const int32 flags = *resizeOption;
    ErrorCode result = kFailure;
    if (type->IsTextFrame()) {
        using Growth = ErrorCode (*)(const UIDRef&);
        struct FlagGrowth {
            int32 mFlag;
            Growth mGrow;
        };
        static const FlagGrowth kGrowths[] = {
            {kGrowLeft, &GrowFrameLeftWhileOverset},
            {kGrowRight, &GrowFrameRightWhileOverset},
            {kGrowUp, &GrowFrameUpWhileOverset},
            {kGrowDown, &GrowFrameDownWhileOverset},
        };
        for (const FlagGrowth& growth : kGrowths) {
            if (!HasResizeFlag(flags, growth.mFlag)) {
                continue;
            }
            // Once an earlier growth has made the text fit, a later one would answer 1 (nothing
            // to do) and turn the success into a failure.
            if (result == kSuccess && IsFrameOverset(frame) == kFalse) {
                break;
            }
            const ErrorCode grown = growth.mGrow(frame);
            if (grown != kSuccess) {
                return grown;
            }
            result = kSuccess;
        }
    }
    if (type->IsGraphicFrame()) {
        result = FitFrameEdgesToContent(frame, flags);
    }
    return result;
}

}  // namespace VL
