#include "runner/ScriptRunner.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/IDocument.h"
#include "host/document/layout/IHierarchy.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"
#include "host/testkit/XMLActions.h"
#include "host/testkit/XMLReadBack.h"
#include "runner/ScriptRefusals.h"
#include "runner/ScriptWords.h"

namespace vlhost {

namespace XMLActions = host::XMLActions;

bool ScriptRunner::FindItem(const std::string& word, UIDRef& item, std::string& problem) const
{
    IDataBase* db = ::GetDataBase(mHost.GetFrontDocument());
    // A name the script gave, else an unnamed item's UID as the runner prints it ("#14").
    const auto found = mItems.find(word);
    UID uid = found != mItems.end() ? found->second : kInvalidUID;
    uint32 number = 0;
    if (found == mItems.end() && word.size() > 1 && word[0] == '#' &&
        word.find_first_not_of("0123456789", 1) == std::string::npos &&
        ReadID(word.substr(1), number)) {
        uid = UID(number);
    }
    if (!db || !uid.IsValid() || !db->IsValidUID(uid) ||
        !InterfacePtr<IHierarchy>(UIDRef(db, uid), UseDefaultIID())) {
        problem = "no item \"" + word + "\" in the front document";
        return false;
    }
    item = UIDRef(db, uid);
    return true;
}

bool ScriptRunner::FindTextFrame(const std::string& word, UIDRef& frame, UIDRef& story,
                                 std::string& problem) const
{
    if (!FindItem(word, frame, problem)) {
        return false;
    }
    story = host::TextActions::StoryOf(frame);
    if (!story.GetUID().IsValid()) {
        problem = "\"" + word + "\" is no text frame";
        return false;
    }
    return true;
}

bool ScriptRunner::FindElement(const std::string& word, XMLReference& element,
                               std::string& problem) const
{
    UIDRef item;
    if (!FindItem(word, item, problem)) {
        return false;
    }
    element = XMLActions::ElementOf(item);
    if (!element.GetUID().IsValid()) {
        problem = "\"" + word + "\" is not tagged";
        return false;
    }
    return true;
}

// tag ITEM TAG [in ITEM] [at N]
bool ScriptRunner::RunTag(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    UIDRef item;
    if (!CheckElementWords(line, 2, false, "name the item and the tag or name", problem) ||
        !FindItem(words[0], item, problem)) {
        return false;
    }
    XMLReference parent;
    int32 index = -1;
    for (std::size_t i = 2; i < words.size(); i += 2) {
        if (i + 1 >= words.size()) {
            problem = "\"" + words[i] + "\" needs a value";
            return false;
        }
        if (words[i] == "at") {
            if (!ReadCount(words[i + 1], index, problem)) {
                return false;
            }
        } else if (words[i] != "in") {
            problem = "\"" + words[i] + "\" is not understood here";
            return false;
        } else if (!FindElement(words[i + 1], parent, problem)) {
            return false;
        }
    }
    XMLReference created;
    const ErrorCode result = XMLActions::Tag(mHost, item, words[1], parent, index, created);
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// The words of an element verb: at least `wanted`, or exactly with `exact`; false with
// `problem` (`usage`) otherwise, or when there is no front document.
bool ScriptRunner::CheckElementWords(const Line& line, std::size_t wanted, bool exact,
                                     const char* usage, std::string& problem) const
{
    if (!FrontDocument(problem)) {
        return false;
    }
    if (line.mWords.size() < wanted || (exact && line.mWords.size() > wanted)) {
        problem = usage;
        return false;
    }
    return true;
}

// The refusal of a change of the structure.
static bool StructureChanged(ErrorCode result, std::string& problem)
{
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// print-structure: the front document's structure, its elements with the items they stand for.
bool ScriptRunner::RunPrintStructure(const Line&, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    mOut << host::DescribeStructure(document, [this](UID uid) { return NameOf(uid); });
    return true;
}

// retag ITEM TAG: the item's element given the tag.
bool ScriptRunner::RunRetag(const Line& line, std::string& problem)
{
    XMLReference element;
    return CheckElementWords(line, 2, true, "name the item and the new tag", problem) &&
           FindElement(line.mWords[0], element, problem) &&
           StructureChanged(XMLActions::Retag(mHost, element, line.mWords[1]), problem);
}

// untag ITEM: the item's element removed.
bool ScriptRunner::RunUntag(const Line& line, std::string& problem)
{
    XMLReference element;
    return CheckElementWords(line, 1, true, "name the item", problem) &&
           FindElement(line.mWords[0], element, problem) &&
           StructureChanged(XMLActions::Untag(mHost, element), problem);
}

// attribute ITEM NAME [VALUE...]: the attribute of the item's element set; the value is the
// rest of the line, its words joined by single spaces.
bool ScriptRunner::RunAttribute(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    XMLReference element;
    return CheckElementWords(line, 2, false, "name the item and the tag or name", problem) &&
           FindElement(words[0], element, problem) &&
           StructureChanged(XMLActions::SetAttribute(mHost, element, words[1], RestOf(words, 2)),
                            problem);
}

}  // namespace vlhost
