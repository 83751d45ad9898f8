#include "runner/ScriptRunner.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"
#include "runner/ScriptRefusals.h"
#include "runner/ScriptWords.h"

namespace vlhost {

namespace TextActions = host::TextActions;

// type ITEM INDEX TEXT... | replace ITEM START LENGTH [TEXT...] | mark ITEM START END TAG |
// fill ITEM MARKED... | print-story ITEM
bool ScriptRunner::RunTextVerb(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    const std::size_t wanted = line.mVerb == "print-story" ? 1
                               : line.mVerb == "fill"      ? 2
                               : line.mVerb == "mark"      ? 4
                                                           : 3;
    if (words.size() < wanted || (line.mVerb == "mark" && words.size() > wanted)) {
        problem = "expected " + std::to_string(wanted) + " words (see the runner's verbs)";
        return false;
    }
    UIDRef frame;
    UIDRef story;
    if (!FindTextFrame(words[0], frame, story, problem)) {
        return false;
    }
    if (line.mVerb == "print-story") {
        mOut << TextActions::DescribeStory(story) << "\n";
        return true;
    }
    ErrorCode result = kFailure;
    int32 first = 0;
    int32 second = 0;
    if (line.mVerb == "fill") {
        result = TextActions::Fill(mHost, story, line.RestOf(1));
    } else if (!ReadCount(words[1], first, problem)) {
        return false;
    } else if (line.mVerb == "type") {
        if (!CheckStoryIndices(story, first, first, problem)) {
            return false;
        }
        result = TextActions::Type(mHost, story, first, line.RestOf(2));
    } else if (!ReadCount(words[2], second, problem)) {
        return false;
    } else if (line.mVerb == "replace") {
        if (!CheckStoryIndices(story, first, first + second, problem)) {
            return false;
        }
        result = TextActions::Replace(mHost, story, first, second, line.RestOf(3));
    } else {
        if (!CheckStoryIndices(story, first, second, problem)) {
            return false;
        }
        XMLReference created;
        result = TextActions::Mark(mHost, story, first, second, words[3], created);
    }
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

}  // namespace vlhost
