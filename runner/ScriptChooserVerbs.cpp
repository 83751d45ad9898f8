#include "runner/ScriptRunner.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/TestHost.h"
#include "runner/ScriptWords.h"

namespace vlhost {

// chooser PATH|cancel: the next file or folder chooser is answered with PATH (the rest of the
// line; see ChooserPathOf) or cancelled. An answer no chooser takes fails the run
// when the host stops.
bool ScriptRunner::RunChooser(const Line& line, std::string& problem)
{
    const std::string answer = line.RestOf(0);
    if (answer.empty()) {
        problem = "give a path or \"cancel\"";
        return false;
    }
    if (answer == "cancel") {
        mHost.QueueChooserCancel();
    } else {
        mHost.QueueChooserAnswer(ChooserPathOf(answer));
    }
    return true;
}

}  // namespace vlhost
