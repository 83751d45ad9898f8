#include "runner/ScriptRunner.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/document/IDocument.h"
#include "host/document/text/ITextModel.h"
#include "host/testkit/SelectionActions.h"
#include "host/testkit/TestHost.h"
#include "runner/ScriptRefusals.h"
#include "runner/ScriptWords.h"

namespace vlhost {

namespace SelectionActions = host::SelectionActions;

// The front document's selection in script names: "photo caption", "text of caption [3, 7)"
// (named by the story's first frame) or "nothing".
std::string ScriptRunner::DescribeSelection() const
{
    const host::SelectionState selection = SelectionActions::GetSelection();
    switch (selection.mKind) {
    case host::SelectionState::Kind::kNothing:
        return "nothing";
    case host::SelectionState::Kind::kLayout: {
        std::string names;
        for (UID item : selection.mItems) {
            names += (names.empty() ? "" : " ") + NameOf(item);
        }
        return names;
    }
    case host::SelectionState::Kind::kText: {
        IDocument* document = mHost.GetFrontDocument();
        InterfacePtr<ITextModel> story(::GetDataBase(document), selection.mStory, UseDefaultIID());
        const std::vector<UID> frames = story ? story->GetFrames() : std::vector<UID>();
        return "text of " + (frames.empty() ? "a story" : NameOf(frames.front())) + " [" +
               std::to_string(selection.mStart) + ", " + std::to_string(selection.mEnd) + ")";
    }
    }
    return "nothing";
}

// The items a selection verb names, in the front document; false with `problem` when a word
// names no item or there are none.
bool ScriptRunner::FindItemsToSelect(const Line& line, UIDList& items, std::string& problem) const
{
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    items = UIDList(::GetDataBase(document));
    if (!FindItems(line.mWords, 0, line.mWords.size(), items, problem)) {
        problem = problem.empty() ? "name the items" : problem;
        return false;
    }
    return true;
}

// select ITEM...: the items selected, in the place of what was.
bool ScriptRunner::RunSelect(const Line& line, std::string& problem)
{
    UIDList items;
    if (!FindItemsToSelect(line, items, problem)) {
        return false;
    }
    SelectionActions::Select(mHost, items, Selection::kReplace);
    return true;
}

// select-add ITEM...: the items added to the selection.
bool ScriptRunner::RunSelectAdd(const Line& line, std::string& problem)
{
    UIDList items;
    if (!FindItemsToSelect(line, items, problem)) {
        return false;
    }
    SelectionActions::Select(mHost, items, Selection::kAddTo);
    return true;
}

// deselect ITEM...: the items taken out of the selection.
bool ScriptRunner::RunDeselect(const Line& line, std::string& problem)
{
    UIDList items;
    if (!FindItemsToSelect(line, items, problem)) {
        return false;
    }
    SelectionActions::Deselect(mHost, items);
    return true;
}

// select-text ITEM START END: the range of the frame's story selected.
bool ScriptRunner::RunSelectText(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    if (!FrontDocument(problem)) {
        return false;
    }
    if (words.size() != 3) {
        problem = "expected ITEM START END";
        return false;
    }
    UIDRef frame;
    UIDRef story;
    int32 start = 0;
    int32 end = 0;
    if (!FindTextFrame(words[0], frame, story, problem) || !ReadCount(words[1], start, problem) ||
        !ReadCount(words[2], end, problem)) {
        return false;
    }
    problem = "the host refused the range";
    return SelectionActions::SelectText(mHost, story, start, end);
}

// select-none: nothing selected.
bool ScriptRunner::RunSelectNone(const Line&, std::string& problem)
{
    if (!FrontDocument(problem)) {
        return false;
    }
    SelectionActions::DeselectAll(mHost);
    return true;
}

// select-all: every item of the front spread selected.
bool ScriptRunner::RunSelectAll(const Line&, std::string& problem)
{
    if (!FrontDocument(problem)) {
        return false;
    }
    SelectionActions::SelectAll(mHost);
    return true;
}

// print-selection: the selection in script names (DescribeSelection).
bool ScriptRunner::RunPrintSelection(const Line&, std::string& problem)
{
    if (!FrontDocument(problem)) {
        return false;
    }
    mOut << "selection: " << DescribeSelection() << "\n";
    return true;
}

// name-selected NAME...: what a paste left selected (an action's paste too) gets the names, in
// order.
bool ScriptRunner::RunNameSelected(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    if (!FrontDocument(problem)) {
        return false;
    }
    const std::vector<UID> selected = SelectionActions::GetSelection().mItems;
    if (words.empty() || words.size() > selected.size()) {
        problem = "give a name to each of at most " + std::to_string(selected.size()) +
                  " selected item(s)";
        return false;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        Name(words[i], selected[i]);
    }
    return true;
}

// The outcome of a command on the selection.
static bool SelectionCommandDone(ErrorCode result, std::string& problem)
{
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// copy | cut | send-to-back: the command on the selection.
bool ScriptRunner::RunCopy(const Line&, std::string& problem)
{
    return FrontDocument(problem) && SelectionCommandDone(SelectionActions::Copy(mHost), problem);
}

bool ScriptRunner::RunCut(const Line&, std::string& problem)
{
    return FrontDocument(problem) && SelectionCommandDone(SelectionActions::Cut(mHost), problem);
}

bool ScriptRunner::RunSendToBack(const Line&, std::string& problem)
{
    return FrontDocument(problem) &&
           SelectionCommandDone(SelectionActions::SendToBack(mHost), problem);
}

// paste [NAME...]: the clipboard pasted; the pasted items, selected, take the names in order.
bool ScriptRunner::RunPaste(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    if (!FrontDocument(problem) || !SelectionCommandDone(SelectionActions::Paste(mHost), problem)) {
        return false;
    }
    const UIDList pasted = SelectionActions::GetSelectedItems();
    for (std::size_t i = 0; i < words.size() && i < pasted.GetUIDs().size(); ++i) {
        Name(words[i], pasted.GetUIDs()[i]);
    }
    return true;
}

}  // namespace vlhost
