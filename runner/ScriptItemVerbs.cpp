#include "runner/ScriptRunner.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/document/IDocument.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "runner/ScriptRefusals.h"
#include "runner/ScriptWords.h"

namespace vlhost {

namespace LayoutActions = host::LayoutActions;

// graphic-frame | text-frame | rectangle NAME L T R B [columns N] [on LAYER] [spread N]
bool ScriptRunner::RunItemVerb(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    IDocument* document = FrontDocument(problem);
    PMRect bounds;
    if (!document || words.empty() || !ReadRect(words, 1, bounds, problem)) {
        problem = problem.empty() ? "give the item's name and bounds" : problem;
        return false;
    }
    host::LayoutBuilder layout(mHost, document);
    int32 columns = 1;
    for (std::size_t i = 5; i < words.size(); i += 2) {
        if (i + 1 >= words.size()) {
            problem = "\"" + words[i] + "\" needs a value";
            return false;
        }
        const std::string& value = words[i + 1];
        int32 number = 0;
        if (words[i] == "on") {
            layout.OnLayer(value);
        } else if (words[i] == "spread") {
            if (!ReadCount(value, number, problem) || number == 0) {
                problem = "spreads count from 1: \"" + value + "\"";
                return false;
            }
            layout.OnSpread(number - 1);
        } else if (words[i] == "columns" && line.mVerb == "text-frame") {
            if (!ReadCount(value, columns, problem) || columns == 0) {
                problem = "a text frame has at least one column: \"" + value + "\"";
                return false;
            }
        } else {
            problem = "\"" + words[i] + "\" is not understood here";
            return false;
        }
    }
    const UIDRef item = line.mVerb == "graphic-frame" ? layout.AddGraphicFrame(bounds)
                        : line.mVerb == "text-frame"  ? layout.AddTextFrame(bounds, columns)
                                                      : layout.AddRectangle(bounds);
    if (!item.GetUID().IsValid()) {
        problem = "the host made no item";
        return false;
    }
    Name(words[0], item.GetUID());
    return true;
}

bool ScriptRunner::RunEditVerb(const Line& line, std::string& problem)
{
    const std::vector<std::string>& verbWords = line.mWords;
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    IDataBase* db = ::GetDataBase(document);
    // The items named from `first` to `last` (exclusive).
    const auto items = [&](std::size_t first, std::size_t last, UIDList& list) {
        for (std::size_t i = first; i < last && i < verbWords.size(); ++i) {
            UIDRef item;
            if (!FindItem(verbWords[i], item, problem)) {
                return false;
            }
            list.Insert(item.GetUID());
        }
        return !list.IsEmpty();
    };
    UIDList list(db);
    PMReal a = 0.0;
    PMReal b = 0.0;
    ErrorCode result = kFailure;
    if (line.mVerb == "group" || line.mVerb == "delete") {
        const std::size_t first = line.mVerb == "group" ? 1 : 0;
        if (!items(first, verbWords.size(), list)) {
            problem = problem.empty() ? "name the items" : problem;
            return false;
        }
        UIDRef group;
        result = line.mVerb == "delete" ? LayoutActions::Delete(mHost, list)
                                        : LayoutActions::Group(mHost, list, group);
        if (result == kSuccess && line.mVerb == "group") {
            Name(verbWords[0], group.GetUID());
        }
    } else if (line.mVerb == "duplicate") {
        if (verbWords.size() != 2 && verbWords.size() != 4) {
            problem = "give the item, the copy's name and, if any, the offset DX DY";
            return false;
        }
        const bool offsetGiven = verbWords.size() == 4;
        if (!items(0, 1, list) || (offsetGiven && (!ReadNumber(verbWords[2], a, problem) ||
                                                   !ReadNumber(verbWords[3], b, problem)))) {
            return false;
        }
        UIDRef copy;
        result = LayoutActions::Duplicate(mHost, list.GetRef(0), PMPoint(a, b), copy);
        if (result == kSuccess) {
            Name(verbWords[1], copy.GetUID());
        }
    } else {
        // move, move-to, scale, resize: ITEM A B [POINT]
        PMRect::PointIndex point = PMRect::kTopLeft;
        const bool pointGiven = line.mVerb == "resize" && verbWords.size() == 4;
        if ((verbWords.size() != 3 && !pointGiven) || !items(0, 1, list) ||
            !ReadNumber(verbWords[1], a, problem) || !ReadNumber(verbWords[2], b, problem)) {
            problem = problem.empty() ? "give the item and two numbers" : problem;
            return false;
        }
        if (pointGiven && !LayoutActions::FindPointIndex(verbWords[3], point)) {
            problem = "\"" + verbWords[3] + "\" is no point of a rectangle";
            return false;
        }
        if (line.mVerb == "move") {
            result = LayoutActions::MoveBy(mHost, list, a, b);
        } else if (line.mVerb == "move-to") {
            result = LayoutActions::MoveTopLeftTo(mHost, list, PMPoint(a, b));
        } else if (line.mVerb == "scale") {
            result = LayoutActions::ScaleAboutTopLeft(mHost, list, a, b);
        } else {
            result = LayoutActions::Resize(mHost, list, a, b, point);
        }
    }
    if (result != kSuccess) {
        problem = DescribeItemsRefusal(list, result);
        return false;
    }
    return true;
}

}  // namespace vlhost
