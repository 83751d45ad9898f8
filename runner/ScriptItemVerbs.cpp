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

// graphic-frame | text-frame | rectangle NAME L T R B [columns N] [on LAYER] [spread N]: the item
// `kind` (columns for a text frame only) made and given the name.
bool ScriptRunner::AddItem(const Line& line, ItemKind kind, std::string& problem)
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
        } else if (words[i] == "columns" && kind == ItemKind::kTextFrame) {
            if (!ReadCount(value, columns, problem) || columns == 0) {
                problem = "a text frame has at least one column: \"" + value + "\"";
                return false;
            }
        } else {
            problem = "\"" + words[i] + "\" is not understood here";
            return false;
        }
    }
    UIDRef item;
    switch (kind) {
    case ItemKind::kGraphicFrame:
        item = layout.AddGraphicFrame(bounds);
        break;
    case ItemKind::kTextFrame:
        item = layout.AddTextFrame(bounds, columns);
        break;
    case ItemKind::kRectangle:
        item = layout.AddRectangle(bounds);
        break;
    }
    if (!item.GetUID().IsValid()) {
        problem = "the host made no item";
        return false;
    }
    Name(words[0], item.GetUID());
    return true;
}

bool ScriptRunner::RunGraphicFrame(const Line& line, std::string& problem)
{
    return AddItem(line, ItemKind::kGraphicFrame, problem);
}

bool ScriptRunner::RunTextFrame(const Line& line, std::string& problem)
{
    return AddItem(line, ItemKind::kTextFrame, problem);
}

bool ScriptRunner::RunRectangle(const Line& line, std::string& problem)
{
    return AddItem(line, ItemKind::kRectangle, problem);
}

bool ScriptRunner::FindItems(const std::vector<std::string>& words, std::size_t first,
                             std::size_t last, UIDList& list, std::string& problem) const
{
    for (std::size_t i = first; i < last && i < words.size(); ++i) {
        UIDRef item;
        if (!FindItem(words[i], item, problem)) {
            return false;
        }
        list.Insert(item.GetUID());
    }
    return !list.IsEmpty();
}

// The refusal of an edit of the items in `list`.
static bool EditDone(const UIDList& list, ErrorCode result, std::string& problem)
{
    if (result != kSuccess) {
        problem = DescribeItemsRefusal(list, result);
        return false;
    }
    return true;
}

// The items an edit names from word `first` on, in the front document.
bool ScriptRunner::FindItemsToEdit(const Line& line, std::size_t first, UIDList& list,
                                   std::string& problem) const
{
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    list = UIDList(::GetDataBase(document));
    if (!FindItems(line.mWords, first, line.mWords.size(), list, problem)) {
        problem = problem.empty() ? "name the items" : problem;
        return false;
    }
    return true;
}

// group NAME ITEM...: the items grouped, the group given the name.
bool ScriptRunner::RunGroup(const Line& line, std::string& problem)
{
    UIDList list;
    if (!FindItemsToEdit(line, 1, list, problem)) {
        return false;
    }
    UIDRef group;
    const ErrorCode result = LayoutActions::Group(mHost, list, group);
    if (result == kSuccess) {
        Name(line.mWords[0], group.GetUID());
    }
    return EditDone(list, result, problem);
}

// delete ITEM...: the items deleted.
bool ScriptRunner::RunDelete(const Line& line, std::string& problem)
{
    UIDList list;
    if (!FindItemsToEdit(line, 0, list, problem)) {
        return false;
    }
    return EditDone(list, LayoutActions::Delete(mHost, list), problem);
}

// duplicate ITEM NAME [DX DY]: a copy of the item, moved by the offset, given the name.
bool ScriptRunner::RunDuplicate(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    if (words.size() != 2 && words.size() != 4) {
        problem = "give the item, the copy's name and, if any, the offset DX DY";
        return false;
    }
    UIDList list(::GetDataBase(document));
    PMReal dx = 0.0;
    PMReal dy = 0.0;
    const bool offsetGiven = words.size() == 4;
    if (!FindItems(words, 0, 1, list, problem) ||
        (offsetGiven &&
         (!ReadNumber(words[2], dx, problem) || !ReadNumber(words[3], dy, problem)))) {
        return false;
    }
    UIDRef copy;
    const ErrorCode result = LayoutActions::Duplicate(mHost, list.GetRef(0), PMPoint(dx, dy), copy);
    if (result == kSuccess) {
        Name(words[1], copy.GetUID());
    }
    return EditDone(list, result, problem);
}

// ITEM A B, and with `pointAllowed` a fourth word, the point of the rectangle that stays.
bool ScriptRunner::ReadItemAndTwoNumbers(const Line& line, bool pointAllowed, UIDList& list,
                                         PMReal& a, PMReal& b, PMRect::PointIndex& point,
                                         std::string& problem) const
{
    const std::vector<std::string>& words = line.mWords;
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    list = UIDList(::GetDataBase(document));
    point = PMRect::kTopLeft;
    const bool pointGiven = pointAllowed && words.size() == 4;
    if ((words.size() != 3 && !pointGiven) || !FindItems(words, 0, 1, list, problem) ||
        !ReadNumber(words[1], a, problem) || !ReadNumber(words[2], b, problem)) {
        problem = problem.empty() ? "give the item and two numbers" : problem;
        return false;
    }
    if (pointGiven && !LayoutActions::FindPointIndex(words[3], point)) {
        problem = "\"" + words[3] + "\" is no point of a rectangle";
        return false;
    }
    return true;
}

// move ITEM DX DY: the item moved by the offset.
bool ScriptRunner::RunMove(const Line& line, std::string& problem)
{
    UIDList list;
    PMReal dx = 0.0;
    PMReal dy = 0.0;
    PMRect::PointIndex point;
    return ReadItemAndTwoNumbers(line, false, list, dx, dy, point, problem) &&
           EditDone(list, LayoutActions::MoveBy(mHost, list, dx, dy), problem);
}

// move-to ITEM X Y: the item's top left moved to the point.
bool ScriptRunner::RunMoveTo(const Line& line, std::string& problem)
{
    UIDList list;
    PMReal x = 0.0;
    PMReal y = 0.0;
    PMRect::PointIndex point;
    return ReadItemAndTwoNumbers(line, false, list, x, y, point, problem) &&
           EditDone(list, LayoutActions::MoveTopLeftTo(mHost, list, PMPoint(x, y)), problem);
}

// scale ITEM SX SY: the item scaled about its top left.
bool ScriptRunner::RunScale(const Line& line, std::string& problem)
{
    UIDList list;
    PMReal sx = 0.0;
    PMReal sy = 0.0;
    PMRect::PointIndex point;
    return ReadItemAndTwoNumbers(line, false, list, sx, sy, point, problem) &&
           EditDone(list, LayoutActions::ScaleAboutTopLeft(mHost, list, sx, sy), problem);
}

// resize ITEM W H [POINT]: the item resized to W x H, the point (top left by default) staying.
bool ScriptRunner::RunResize(const Line& line, std::string& problem)
{
    UIDList list;
    PMReal width = 0.0;
    PMReal height = 0.0;
    PMRect::PointIndex point;
    return ReadItemAndTwoNumbers(line, true, list, width, height, point, problem) &&
           EditDone(list, LayoutActions::Resize(mHost, list, width, height, point), problem);
}

}  // namespace vlhost
