#pragma once

#include "host/core/base/TypedID.h"

#include <string>

namespace host {

// Whether the name of an undo step gives the undo menu words to show. A name that one of the
// active session's string tables translates has words; so has a name that reads as words itself
// ("Group", "Paste Without Record Links"). A name shaped like a localisation key that no table
// translates has none: one run of characters without a space that holds a digit, a lower-case
// letter followed by a capital, or ends in "Key" ("0x3b7c00kVLShowAll", "kUndoPasteKey").
// An empty name has none either.
bool StepNameHasWords(const std::string& name);

// Reports through ReportMisuse, naming the step (and, for a step without a name, the class of
// its first command, kInvalidClass when none ran), when the name of a step that goes onto an
// undo list has no words (see StepNameHasWords). The command processor calls it for every step
// it closes when the build checks step names (option VL_CHECK_STEP_NAMES).
void CheckStepNameHasWords(const std::string& name, ClassID firstCommand = kInvalidClass);

// Whether this build checks the name of every step the command processor closes: true in the
// checking build (option VL_CHECK_STEP_NAMES, on in the sanitizer builds).
bool StepNamesAreChecked();

}  // namespace host
