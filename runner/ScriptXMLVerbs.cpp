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
bool ScriptRunner::RunTagVerb(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    UIDRef item;
    if (!FindItem(words[0], item, problem)) {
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

// tag ... | retag ITEM TAG | attribute ITEM NAME [VALUE...] | untag ITEM | print-structure
bool ScriptRunner::RunXMLVerb(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    if (line.mVerb == "print-structure") {
        mOut << host::DescribeStructure(document, [this](UID uid) { return NameOf(uid); });
        return true;
    }
    const std::size_t wanted = line.mVerb == "untag" ? 1 : 2;
    const bool open = line.mVerb == "tag" || line.mVerb == "attribute";
    if (words.size() < wanted || (!open && words.size() > wanted)) {
        problem = line.mVerb == "untag"   ? "name the item"
                  : line.mVerb == "retag" ? "name the item and the new tag"
                                          : "name the item and the tag or name";
        return false;
    }
    if (line.mVerb == "tag") {
        return RunTagVerb(line, problem);
    }
    XMLReference element;
    if (!FindElement(words[0], element, problem)) {
        return false;
    }
    ErrorCode result = kFailure;
    if (line.mVerb == "retag") {
        result = XMLActions::Retag(mHost, element, words[1]);
    } else if (line.mVerb == "untag") {
        result = XMLActions::Untag(mHost, element);
    } else {
        // The value is the rest of the line, its words joined by single spaces.
        std::string value;
        for (std::size_t i = 2; i < words.size(); ++i) {
            value += (i > 2 ? " " : "") + words[i];
        }
        result = XMLActions::SetAttribute(mHost, element, words[1], value);
    }
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

}  // namespace vlhost
