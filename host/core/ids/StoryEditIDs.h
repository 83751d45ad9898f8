#pragma once

#include "host/core/base/TypedID.h"

// IDs of the story-edit hook (host/document/text/IStoryEditHook.h) and of its one user, the
// selection area's hook that keeps text selections in place. Numbers of the stand-in's own,
// 0x3CF8 to 0x3CFF of the tables block (TableIDs.h) in every ID space; no number that the
// plug-in uses lies there.
constexpr PMIID IID_ISTORYEDITHOOK{0x3CF8};
constexpr ServiceID kStoryEditHookService{0x3CF8};
// Keeps text selections in place across edits of their stories (kStoryEditHookService).
constexpr ClassID kSelectionStoryEditHookBoss{0x3CF8};
constexpr ImplementationID kSelectionStoryEditHookImpl{0x3CF8};
constexpr ImplementationID kSelectionStoryEditHookProviderImpl{0x3CF9};
