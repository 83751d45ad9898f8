/*
 * Implements the script verbs "actions" and "action": the first lists every action of the host's
 * action manager with its state in the active context, the second chooses one as from its menu.
 * Both reach the action manager through the session's application and read the session's active
 * context. State updates and the choosing itself go through mHost.Call. Before the place-records
 * action is chosen, CheckPlacingCanGoOn may refuse the line or write a warning. Every refusal
 * returns false with the reason in `problem`.
 */
#include "runner/ScriptRunner.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/actions/IActionManager.h"
#include "resources/VLPanelIDs.h"
#include "runner/PlacingWarning.h"
#include "runner/ScriptRefusals.h"

#include <cstdlib>
#include <ostream>

namespace vlhost {

// An action ID written in decimal or as 0x...; kInvalidAction for anything else.
static ActionID readActionID(const std::string& word)
{
    // An empty word is refused here because strtoul would read it as 0 with `end` already at the
    // terminator, which would pass as action 0.
    if (word.empty()) {
        return kInvalidAction;
    }
    char* end = nullptr;
    // Base 0 takes decimal, "0x" hexadecimal and a leading-zero octal form, so "010" reads as 8,
    // not 10.
    const unsigned long value = std::strtoul(word.c_str(), &end, 0);
    // The whole word must be consumed and fit in 32 bits: "12abc" stops at 'a' and gives
    // kInvalidAction.
    return (*end == '\0' && value <= 0xFFFFFFFFul) ? ActionID(static_cast<uint32>(value))
                                                   : kInvalidAction;
}

static std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) {
        // Words are joined with single spaces and no leading one: {"Place", "Records"} becomes
        // "Place Records".
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

// actions: every action with its state for the current context ("enabled", "disabled",
// "checked") and its name as shown. action ID|NAME: chooses it as from its menu and writes the
// alerts and choosers it showed, one a line, each with the text the user saw.
bool ScriptRunner::RunActions(const Line& line, std::string& problem)
{
    ISession* session = mHost.GetSession();
    InterfacePtr<IApplication> application(session->QueryApplication());
    InterfacePtr<IActionManager> actions(application, UseDefaultIID());
    if (!actions) {
        problem = "the host has no action manager";
        return false;
    }
    IActiveContext* context = session->GetActiveContext();
    if (!line.mWords.empty()) {
        problem = "takes no words";
        return false;
    }
    mOut << "actions: " << actions->GetActionCount() << "\n";
    for (int32 i = 0; i < actions->GetActionCount(); ++i) {
        const ActionID action = actions->GetNthAction(i);
        // A state without kEnabledAction is shown as "disabled" even when it is also selected;
        // enabled and selected shows "checked".
        const int16 state = mHost.Call([&] { return actions->UpdateActionState(context, action); });
        const char* shown = (state & kEnabledAction) == 0    ? "disabled"
                            : (state & kSelectedAction) != 0 ? "checked"
                                                             : "enabled";
        mOut << "  " << action << " " << shown << " \""
             << actions->GetActionName(action).GetTranslatedString().GetUTF8String() << "\"\n";
    }
    return true;
}

bool ScriptRunner::RunAction(const Line& line, std::string& problem)
{
    ISession* session = mHost.GetSession();
    InterfacePtr<IApplication> application(session->QueryApplication());
    InterfacePtr<IActionManager> actions(application, UseDefaultIID());
    if (!actions) {
        problem = "the host has no action manager";
        return false;
    }
    IActiveContext* context = session->GetActiveContext();
    // The line is first read as an ID, so "0x10" chooses action 16; only when that is not a valid
    // action is the joined text looked up as a name.
    const std::string name = joined(line.mWords);
    ActionID action = readActionID(name);
    if (!actions->IsValidAction(action)) {
        action = actions->FindActionByName(PMString(name));
    }
    // An empty line is refused even if the name lookup happened to find an action.
    if (name.empty() || !actions->IsValidAction(action)) {
        problem = "no action \"" + name + "\"";
        return false;
    }
    if (!CheckPlacingCanGoOn(action, problem)) {
        return false;
    }
    const IActionManager::ChooseResult result =
        mHost.Call([&] { return actions->ChooseAction(context, action); });
    // Only kPerformed succeeds; an unknown action gets the same message as a name that was not
    // found, and any other result falls through to false with `problem` left empty.
    switch (result) {
    case IActionManager::ChooseResult::kPerformed:
        return true;
    case IActionManager::ChooseResult::kDisabled:
        problem = "the action \"" + name + "\" is disabled";
        return false;
    case IActionManager::ChooseResult::kUnknownAction:
        problem = "no action \"" + name + "\"";
        return false;
    }
    return false;
}

bool ScriptRunner::CheckPlacingCanGoOn(ActionID action, std::string& problem)
{
    if (action != kVLPlaceRecordsActionID) {
        return true;
    }
    IActiveContext* context = mHost.GetSession()->GetActiveContext();
    // `problem` receives the stop reason directly, so an empty string means placing can go on; the
    // nothing-bound check runs only then and only warns.
    problem = mHost.Call([&] { return WhyPlacingRecordsStops(context); });
    if (problem.empty()) {
        const std::string nothingBound =
            mHost.Call([&] { return WhyPlacingBindsNothing(context); });
        if (!nothingBound.empty()) {
            mOut << "warning: " << nothingBound << "\n";
        }
    }
    return problem.empty();
}

}  // namespace vlhost
