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

// select ITEM... | select-add ITEM... | deselect ITEM... | select-none | select-all |
// select-text ITEM START END | copy | cut | paste [NAME...] | send-to-back | print-selection |
// name-selected NAME...
bool ScriptRunner::RunSelectionVerb(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    if (line.mVerb == "select" || line.mVerb == "select-add" || line.mVerb == "deselect") {
        UIDList items(::GetDataBase(document));
        for (const std::string& word : words) {
            UIDRef item;
            if (!FindItem(word, item, problem)) {
                return false;
            }
            items.Insert(item.GetUID());
        }
        if (items.IsEmpty()) {
            problem = "name the items";
            return false;
        }
        if (line.mVerb == "deselect") {
            SelectionActions::Deselect(mHost, items);
        } else {
            SelectionActions::Select(
                mHost, items, line.mVerb == "select" ? Selection::kReplace : Selection::kAddTo);
        }
        return true;
    }
    if (line.mVerb == "select-text") {
        UIDRef frame;
        int32 start = 0;
        int32 end = 0;
        if (words.size() != 3) {
            problem = "expected ITEM START END";
            return false;
        }
        UIDRef story;
        if (!FindTextFrame(words[0], frame, story, problem) ||
            !ReadCount(words[1], start, problem) || !ReadCount(words[2], end, problem)) {
            return false;
        }
        problem = "the host refused the range";
        return SelectionActions::SelectText(mHost, story, start, end);
    }
    if (line.mVerb == "select-none" || line.mVerb == "select-all") {
        line.mVerb == "select-none" ? SelectionActions::DeselectAll(mHost)
                                    : SelectionActions::SelectAll(mHost);
        return true;
    }
    if (line.mVerb == "print-selection") {
        mOut << "selection: " << DescribeSelection() << "\n";
        return true;
    }
    if (line.mVerb == "name-selected") {
        // What a paste left selected (an action's paste too) gets the names, in order.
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
    const ErrorCode result = line.mVerb == "copy"    ? SelectionActions::Copy(mHost)
                             : line.mVerb == "cut"   ? SelectionActions::Cut(mHost)
                             : line.mVerb == "paste" ? SelectionActions::Paste(mHost)
                                                     : SelectionActions::SendToBack(mHost);
    problem = DescribeRefusal(result);
    if (result != kSuccess) {
        return false;
    }
    if (line.mVerb == "paste") {
        // The pasted items are selected: they take the names given, in order.
        const UIDList pasted = SelectionActions::GetSelectedItems();
        for (std::size_t i = 0; i < words.size() && i < pasted.GetUIDs().size(); ++i) {
            Name(words[i], pasted.GetUIDs()[i]);
        }
    }
    return true;
}

}  // namespace vlhost
