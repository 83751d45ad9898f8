#pragma once

#include "host/core/base/TypedID.h"

// IDs of the dialog test plug-in: a name dialog with its own controller and observer and OK and
// Cancel buttons, a plain dialog with the host's observer and no buttons, a view that is no
// dialog, and a range dialog whose number boxes have ranges.
constexpr uint32 kDialogTestPrefix = 0x780000;

constexpr PluginID kDialogTestPluginID{kDialogTestPrefix};

constexpr ClassID kNameDialogBoss{kDialogTestPrefix + 0x01};
constexpr ClassID kPlainDialogBoss{kDialogTestPrefix + 0x02};

constexpr ImplementationID kNameControllerImpl{kDialogTestPrefix + 0x01};
constexpr ImplementationID kNameObserverImpl{kDialogTestPrefix + 0x02};
constexpr ImplementationID kPlainControllerImpl{kDialogTestPrefix + 0x03};

constexpr RsrcID kNameDialogView{3100};
constexpr RsrcID kPlainDialogView{3200};
constexpr RsrcID kNotADialogView{3300};
constexpr RsrcID kRangeDialogView{3400};

constexpr WidgetID kNameDialogWidgetID{kDialogTestPrefix + 0x01};
constexpr WidgetID kNameBoxWidgetID{kDialogTestPrefix + 0x02};
constexpr WidgetID kLoudBoxWidgetID{kDialogTestPrefix + 0x03};
constexpr WidgetID kCountBoxWidgetID{kDialogTestPrefix + 0x04};
constexpr WidgetID kSizeListWidgetID{kDialogTestPrefix + 0x05};
constexpr WidgetID kPlainDialogWidgetID{kDialogTestPrefix + 0x06};
constexpr WidgetID kNotADialogWidgetID{kDialogTestPrefix + 0x07};
// The range dialog (the plain dialog's controller): number boxes with the ranges the host checks.
constexpr WidgetID kRangeDialogWidgetID{kDialogTestPrefix + 0x08};
constexpr WidgetID kCopiesBoxWidgetID{kDialogTestPrefix + 0x09};
constexpr WidgetID kGapBoxWidgetID{kDialogTestPrefix + 0x0A};
constexpr WidgetID kStepBoxWidgetID{kDialogTestPrefix + 0x0B};
constexpr WidgetID kHiddenRangeGroupWidgetID{kDialogTestPrefix + 0x0C};
constexpr WidgetID kHiddenRangeBoxWidgetID{kDialogTestPrefix + 0x0D};
constexpr WidgetID kDisabledRangeBoxWidgetID{kDialogTestPrefix + 0x0E};
