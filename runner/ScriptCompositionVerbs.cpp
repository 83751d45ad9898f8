#include "runner/ScriptRunner.h"

#include "host/core/ids/CompositionIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/CompositionActions.h"
#include "host/testkit/TestHost.h"
#include "runner/ScriptRefusals.h"
#include "runner/ScriptWords.h"

namespace vlhost {

namespace CompositionActions = host::CompositionActions;

// A text attribute as the runner names it, and the factor from the user's unit to the
// attribute's stored unit (percent and thousandths of an em become fractions and ems).
struct AttributeName {
    const char* mName;
    ClassID mClass;
    PMReal mFactor;
};
static constexpr AttributeName kAttributeNames[] = {
    {"point-size", kTextAttrPointSizeBoss, 1.0},
    {"horizontal-scale", kTextAttrHorizontalScaleBoss, 0.01},
    {"vertical-scale", kTextAttrVerticalScaleBoss, 0.01},
    {"tracking", kTextAttrTrackingBoss, 0.001},
    {"leading", kTextAttrLeadingBoss, 1.0},
    {"auto-leading", kTextAttrAutoLeadingBoss, 0.01},
};

// The attribute and its stored value from a NAME and a VALUE word ("auto" for leading).
static bool ReadAttribute(const std::string& name, const std::string& word, ClassID& attribute,
                          PMReal& value, std::string& problem)
{
    for (const AttributeName& known : kAttributeNames) {
        if (name != known.mName) {
            continue;
        }
        attribute = known.mClass;
        if (attribute == kTextAttrLeadingBoss && word == "auto") {
            value = -1.0;
            return true;
        }
        if (!ReadNumber(word, value, problem)) {
            return false;
        }
        value *= known.mFactor;
        return true;
    }
    problem = "no text attribute \"" + name +
              "\" (point-size, horizontal-scale, "
              "vertical-scale, tracking, leading, auto-leading)";
    return false;
}

// print-columns ITEM: the frame's columns and what fits in them.
bool ScriptRunner::RunPrintColumns(const Line& line, std::string& problem)
{
    UIDRef frame;
    UIDRef story;
    if (!FindCountedTextFrame(line, 1, false, frame, story, problem)) {
        return false;
    }
    mOut << line.mWords[0] << ": " << CompositionActions::DescribeColumns(frame) << "\n";
    return true;
}

// link ITEM NEXT: the frame's story threaded on into the frame NEXT.
bool ScriptRunner::RunLink(const Line& line, std::string& problem)
{
    UIDRef frame;
    UIDRef story;
    UIDRef next;
    if (!FindCountedTextFrame(line, 2, false, frame, story, problem) ||
        !FindItem(line.mWords[1], next, problem)) {
        return false;
    }
    const ErrorCode result = CompositionActions::Link(mHost, frame, next);
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// columns ITEM COUNT: the frame's number of columns.
bool ScriptRunner::RunColumns(const Line& line, std::string& problem)
{
    UIDRef frame;
    UIDRef story;
    int32 count = 0;
    if (!FindCountedTextFrame(line, 2, false, frame, story, problem) ||
        !ReadCount(line.mWords[1], count, problem)) {
        return false;
    }
    const ErrorCode result = CompositionActions::SetColumns(mHost, frame, count);
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// text-attribute ITEM START LENGTH NAME VALUE: the attribute applied to the story's range.
bool ScriptRunner::RunTextAttribute(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    UIDRef frame;
    UIDRef story;
    int32 start = 0;
    int32 length = 0;
    ClassID attribute;
    PMReal value = 0.0;
    if (!FindCountedTextFrame(line, 5, false, frame, story, problem) ||
        !ReadCount(words[1], start, problem) || !ReadCount(words[2], length, problem) ||
        !ReadAttribute(words[3], words[4], attribute, value, problem)) {
        return false;
    }
    const ErrorCode result =
        CompositionActions::ApplyAttribute(mHost, story, start, length, attribute, value);
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

}  // namespace vlhost
