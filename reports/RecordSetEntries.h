#pragma once

#include "host/core/strings/PMString.h"

namespace TF {
class RecordSet;
}

// How the report dialogs show a record set of the session data in their lists: its label, or,
// when it has none, the configuration's property value of its name (the name itself when the
// configuration has no such property, or there is no configuration).
PMString RecordSetEntryText(const TF::RecordSet& recordSet);
