#include "runner/ScriptRunner.h"

#include "host/core/database/IDataBase.h"
#include "host/document/IDocument.h"
#include "host/services/preflight/PreflightRules.h"
#include "host/services/scripting/ScriptRequests.h"
#include "host/testkit/TestHost.h"
#include "host/ui/ModalInteractions.h"
#include "runner/ScriptWords.h"

#include <ostream>

namespace vlhost {

// A scripting ID written as its four characters ("eSpk"); false for any other word.
static bool readScriptID(const std::string& word, ScriptID& id)
{
    if (word.size() != 4) {
        return false;
    }
    uint32 value = 0;
    for (char c : word) {
        value = (value << 8) | static_cast<unsigned char>(c);
    }
    id = ScriptID(value);
    return true;
}

// The answer's code, then each appended value (its text, or "(no text)"), one a line.
static void printScriptAnswer(std::ostream& out, ScriptID id, const host::ScriptAnswer& answer)
{
    out << "script " << id << ": " << DescribeResult(answer.mError) << "\n";
    for (const auto& [property, data] : answer.mAnswers) {
        PMString text;
        if (data.GetPMString(text) == kSuccess) {
            out << "  " << property << " \"" << text.GetUTF8String() << "\"\n";
        } else {
            out << "  " << property << " (no text)\n";
        }
    }
}

// preflight-rules: every rule of the host's rule services, with its category; with a front
// document, the rule object each makes there (its description and rule set, as shown).
// script-method ID [PARAMETER TEXT...] | script-property ID: a script's call on the application
// object, answered by the script providers: the code, the values appended and the alerts shown.
bool ScriptRunner::RunPreflightRules(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    if (!words.empty()) {
        problem = "takes no words";
        return false;
    }
    IDocument* document = mHost.GetFrontDocument();
    const std::vector<host::PreflightRule> rules = host::CollectPreflightRules();
    mOut << "preflight rules: " << rules.size() << "\n";
    for (const host::PreflightRule& rule : rules) {
        mOut << "  \"" << PMString(rule.mRuleID).GetUTF8String() << "\" ("
             << rule.mService->GetCategory().GetTranslatedString().GetUTF8String() << ")";
        if (document != nullptr) {
            InterfacePtr<IPreflightRuleData> made = mHost.Call(
                [&] { return host::CreatePreflightRule(rule.mRuleID, ::GetDataBase(document)); });
            if (made) {
                mOut << ": \"" << made->GetRuleDescription().GetTranslatedString().GetUTF8String()
                     << "\" in \"" << made->GetRuleSetName().GetUTF8String() << "\"";
            } else {
                mOut << ": no rule object";
            }
        }
        mOut << "\n";
    }
    return true;
}

bool ScriptRunner::RunScriptProperty(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    ScriptID id;
    if (words.empty() || !readScriptID(words[0], id)) {
        problem = "give the four characters of the method or property";
        return false;
    }
    host::ScriptAnswer answer;
    if (words.size() != 1) {
        problem = "give only the property";
        return false;
    }
    answer = mHost.Call([&] { return host::GetScriptProperty(id); });
    printScriptAnswer(mOut, id, answer);
    return true;
}

bool ScriptRunner::RunScriptMethod(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    ScriptID id;
    if (words.empty() || !readScriptID(words[0], id)) {
        problem = "give the four characters of the method or property";
        return false;
    }
    host::ScriptAnswer answer;
    host::ScriptParameters parameters;
    if (words.size() > 1) {
        ScriptID parameter;
        if (!readScriptID(words[1], parameter)) {
            problem = "give the four characters of the parameter";
            return false;
        }
        ScriptData text;
        text.SetPMString(PMString(line.RestOf(2)));
        parameters.emplace_back(parameter, text);
    }
    answer = mHost.Call([&] { return host::CallScriptMethod(id, parameters); });
    printScriptAnswer(mOut, id, answer);
    return true;
}

}  // namespace vlhost
