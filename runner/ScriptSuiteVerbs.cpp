/*
 * Runs script verbs on the front document's selection through the plug-in's two selection suites.
 * Each verb builds a SelectionSuites from the active selection manager. It refuses the line when
 * there is no front document or either suite is missing, then checks its words. Where the suite
 * has a Can... query, the verb asks it before acting, so the problem can name the selection
 * instead of a bare code. Suite calls run inside mHost.Call. Each action's ErrorCode becomes the
 * problem through DescribeRefusal, and the verb succeeds only on kSuccess.
 */
#include "runner/ScriptRunner.h"

#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/IvlSuite.h"
#include "binding/interfaces/IvlTmplFmtDefSuite.h"
#include "dataengine/tf/FieldBase.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"
#include "host/selection/ISelectionManager.h"
#include "host/testkit/TestHost.h"
#include "runner/ScriptRefusals.h"
#include "runner/ScriptWords.h"

#include <cstdio>
#include <ostream>

namespace vlhost {

// The plug-in's selection suites on the front document's selection: the verbs below ask the
// selection's suites as the panels do; each refuses a line when there is no document or no
// suites.
struct SelectionSuites {
    // Both suites are queried from the active selection manager when a SelectionSuites is built,
    // and either pointer may end up null.
    InterfacePtr<IvlSuite> mSuite{host::GetActiveSelectionManager(), UseDefaultIID()};
    InterfacePtr<IvlTmplFmtDefSuite> mDefinition{host::GetActiveSelectionManager(),
                                                 UseDefaultIID()};

    // Returns true only when both suites were found. It never touches problem on success, so
    // callers can chain it after FrontDocument.
    bool There(std::string& problem) const
    {
        if (!mSuite || !mDefinition) {
            problem = "the plug-in's selection suites are not there";
            return false;
        }
        return true;
    }
};

// apply-fields DATA-PATH...: the fields applied to the selection.
bool ScriptRunner::RunApplyFields(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    const SelectionSuites suites;
    // FrontDocument fills problem itself when there is no document, and There is only reached when
    // there is one, so neither message overwrites the other.
    if (FrontDocument(problem) == nullptr || !suites.There(problem)) {
        return false;
    }
    IvlSuite* const suite = suites.mSuite.get();
    ErrorCode result = kFailure;
    // The suites are checked before the words, so a line with no paths in a session without the
    // suites reports the missing suites.
    if (words.empty()) {
        problem = "give the data paths";
        return false;
    }
    // Every path must resolve to a field, and the first unknown one ends the line. A non-empty
    // hint is appended after ": ", as in `no field "x" in the session's data: <hint>`.
    std::vector<TF::FieldBase*> fields;
    for (const std::string& path : words) {
        fields.push_back(FindFieldByPathText(WideString(PMString(path))));
        if (fields.back() == nullptr) {
            const std::string hint = HintForFieldPath(path);
            problem = "no field \"" + path + "\" in the session's data" +
                      (hint.empty() ? "" : ": ") + hint;
            return false;
        }
    }
    // If the selection takes none of the fields, the problem names the selection.
    // DescribeSelection's "nothing" picks the wording for an empty selection. Both wordings end
    // with the advice on what to select.
    if (!mHost.Call([&] { return suite->CanApplyDataFields(&fields) != kFalse; })) {
        const std::string selected = DescribeSelection();
        problem = (selected == "nothing"
                       ? std::string("nothing is selected in the document")
                       : "the selection (" + selected + ") takes none of these fields") +
                  ": select the frames holding data fields of their codes, or a range of "
                  "text";
        return false;
    }
    result = mHost.Call([&] { return suite->ApplyDataFields(&fields, kTrue); });
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// print-selected-fields: the data-field elements of the selection.
bool ScriptRunner::RunPrintSelectedFields(const Line&, std::string& problem)
{
    const SelectionSuites suites;
    if (FrontDocument(problem) == nullptr || !suites.There(problem)) {
        return false;
    }
    IvlSuite* const suite = suites.mSuite.get();
    // The elements are gathered and turned into text inside one host call. An element whose
    // reference equals a default XMLReference prints as "nil".
    const std::vector<std::string> described = mHost.Call([&] {
        std::vector<VL::DataFieldElement> elements;
        suite->GetSelectedDataFieldElements(elements);
        std::vector<std::string> lines;
        for (const VL::DataFieldElement& element : elements) {
            lines.push_back(element.GetXMLReference() == XMLReference()
                                ? std::string("nil")
                                : DescribeDataField(element.GetXMLReference()));
        }
        return lines;
    });
    mOut << "selected fields: " << described.size() << "\n";
    for (const std::string& text : described) {
        mOut << "  " << text << "\n";
    }
    return true;
}

// delete-links record|mapping: the record or mapping links of the selected frames deleted.
bool ScriptRunner::RunDeleteLinks(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    const SelectionSuites suites;
    if (FrontDocument(problem) == nullptr || !suites.There(problem)) {
        return false;
    }
    IvlSuite* const suite = suites.mSuite.get();
    ErrorCode result = kFailure;
    // Any word count other than one leaves kind empty, which fails the record-or-mapping check
    // below.
    const std::string kind = words.size() == 1 ? words[0] : "";
    if (kind != "record" && kind != "mapping") {
        problem = "give record or mapping";
        return false;
    }
    // CanDeleteLinks gates the delete, so a selection without bound frames is refused with its own
    // description rather than an ErrorCode.
    if (!mHost.Call([&] { return suite->CanDeleteLinks() != kFalse; })) {
        problem = "nothing selected (" + DescribeSelection() +
                  ") holds data fields: select the bound frames first";
        return false;
    }
    result = mHost.Call([&] {
        return kind == "record" ? suite->DeleteRecordLinks() : suite->DeleteMappingLinks();
    });
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// selection-resize-option WORD: the resize option of the selection's definition set and read
// back.
bool ScriptRunner::RunSelectionResizeOption(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    const SelectionSuites suites;
    if (FrontDocument(problem) == nullptr || !suites.There(problem)) {
        return false;
    }
    IvlTmplFmtDefSuite* const definition = suites.mDefinition.get();
    ErrorCode result = kFailure;
    uint32 word = 0;
    // The word is read as an unsigned ID and handed to the suite cast to int32.
    if (words.size() != 1 || !ReadID(words[0], word)) {
        problem = "give the resize word";
        return false;
    }
    int32 readBack = 0;
    // The set and the read-back happen in one host call. The set's ErrorCode is the result, and
    // readBack is printed even when the set failed.
    result = mHost.Call([&] {
        const ErrorCode set = definition->SetFrameResizeOption(static_cast<int32>(word));
        definition->GetFrameResizeOption(readBack);
        return set;
    });
    // The 16 bytes hold "0x", at most eight hex digits of a 32-bit value and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(readBack));
    mOut << "selection-resize-option: " << DescribeResult(result) << " " << text << "\n";
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

}  // namespace vlhost
