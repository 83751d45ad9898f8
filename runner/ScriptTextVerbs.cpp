#include "runner/ScriptRunner.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"
#include "runner/ScriptRefusals.h"
#include "runner/ScriptWords.h"

namespace vlhost {

namespace TextActions = host::TextActions;

// The text frame a text verb's first word names and its story, after its words are counted.
bool ScriptRunner::FindCountedTextFrame(const Line& line, std::size_t wanted, bool more,
                                        UIDRef& frame, UIDRef& story, std::string& problem) const
{
    return CheckWordCount(line.mWords, wanted, more, problem) &&
           FindTextFrame(line.mWords[0], frame, story, problem);
}

// print-story ITEM: the story of the text frame.
bool ScriptRunner::RunPrintStory(const Line& line, std::string& problem)
{
    UIDRef frame;
    UIDRef story;
    if (!FindCountedTextFrame(line, 1, true, frame, story, problem)) {
        return false;
    }
    mOut << TextActions::DescribeStory(story) << "\n";
    return true;
}

// fill ITEM MARKED...: the marked text filled in.
bool ScriptRunner::RunFill(const Line& line, std::string& problem)
{
    UIDRef frame;
    UIDRef story;
    if (!FindCountedTextFrame(line, 2, true, frame, story, problem)) {
        return false;
    }
    const ErrorCode result = TextActions::Fill(mHost, story, line.RestOf(1));
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// type ITEM INDEX TEXT...: the text typed at the index.
bool ScriptRunner::RunType(const Line& line, std::string& problem)
{
    UIDRef frame;
    UIDRef story;
    int32 index = 0;
    if (!FindCountedTextFrame(line, 3, true, frame, story, problem) ||
        !ReadCount(line.mWords[1], index, problem) ||
        !CheckStoryIndices(story, index, index, problem)) {
        return false;
    }
    const ErrorCode result = TextActions::Type(mHost, story, index, line.RestOf(2));
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// replace ITEM START LENGTH [TEXT...]: the range replaced by the text.
bool ScriptRunner::RunReplace(const Line& line, std::string& problem)
{
    UIDRef frame;
    UIDRef story;
    int32 start = 0;
    int32 length = 0;
    if (!FindCountedTextFrame(line, 3, true, frame, story, problem) ||
        !ReadCount(line.mWords[1], start, problem) || !ReadCount(line.mWords[2], length, problem) ||
        !CheckStoryIndices(story, start, start + length, problem)) {
        return false;
    }
    const ErrorCode result = TextActions::Replace(mHost, story, start, length, line.RestOf(3));
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// mark ITEM START END TAG: the range marked with the tag.
bool ScriptRunner::RunMark(const Line& line, std::string& problem)
{
    UIDRef frame;
    UIDRef story;
    int32 start = 0;
    int32 end = 0;
    if (!FindCountedTextFrame(line, 4, false, frame, story, problem) ||
        !ReadCount(line.mWords[1], start, problem) || !ReadCount(line.mWords[2], end, problem) ||
        !CheckStoryIndices(story, start, end, problem)) {
        return false;
    }
    XMLReference created;
    const ErrorCode result = TextActions::Mark(mHost, story, start, end, line.mWords[3], created);
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

}  // namespace vlhost
