#include "runner/ScriptRunner.h"

#include "host/testkit/TestHost.h"
#include "host/testkit/ToolActions.h"
#include "runner/ScriptWords.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include <ostream>

namespace vlhost {

namespace ToolActions = host::ToolActions;

// tools: every tool of the session, "(active)" after the active one. tool NAME|none: makes the
// tool named NAME (the rest of the line) active, or none. tool-options: the active tool's
// options, as the tool box asks for them, and the tool's answer. mouse-down|mouse-drag|mouse-up X Y
// [shift]: the mouse at the pasteboard point (X, Y) of the front document's layout view; what
// the active tool's trackers reported since the last line, one report a line.
bool ScriptRunner::RunTools(const Line&, std::string&)
{
    const std::vector<ClassID> tools = ToolActions::GetTools(mHost);
    mOut << "tools: " << tools.size() << "\n";
    for (ClassID tool : tools) {
        mOut << "  " << ShownName(ToolActions::GetToolName(mHost, tool))
             << (tool == ToolActions::GetActiveTool(mHost) ? " (active)" : "") << "\n";
    }
    return true;
}

bool ScriptRunner::RunTool(const Line& line, std::string& problem)
{
    const std::string name = line.RestOf(0);
    const ClassID tool = name == "none" ? kInvalidClass : ToolActions::FindTool(mHost, name);
    if (name.empty() || (name != "none" && !tool.IsValid())) {
        problem = "no tool \"" + name + "\"";
        return false;
    }
    return ToolActions::ChooseTool(mHost, tool);
}

bool ScriptRunner::RunToolOptions(const Line&, std::string& problem)
{
    const ClassID tool = ToolActions::GetActiveTool(mHost);
    if (!tool.IsValid()) {
        problem = "no tool is active";
        return false;
    }
    const ErrorCode result = ToolActions::ShowToolOptions(mHost, tool);
    mOut << "tool options of " << ShownName(ToolActions::GetToolName(mHost, tool)) << ": "
         << DescribeResult(result) << "\n";
    return true;
}

bool ScriptRunner::MoveMouse(const Line& line, MouseStep step, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    PMReal x = 0.0;
    PMReal y = 0.0;
    const bool shift = words.size() == 3 && words[2] == "shift";
    if ((words.size() != 2 && !shift) || !ReadNumber(words[0], x, problem) ||
        !ReadNumber(words[1], y, problem)) {
        problem = problem.empty() ? "expected X Y [shift]" : problem;
        return false;
    }
    const PMPoint point(x, y);
    switch (step) {
    case MouseStep::kDown:
        ToolActions::MouseDown(mHost, document, point, shift);
        break;
    case MouseStep::kDrag:
        ToolActions::MouseDrag(mHost, document, point, shift);
        break;
    case MouseStep::kUp:
        ToolActions::MouseUp(mHost, document, point, shift);
        break;
    }
    // The reports since the last line: each tool's are printed once.
    const ClassID tool = ToolActions::GetActiveTool(mHost);
    const std::vector<std::string> reports = ToolActions::GetToolReports(mHost, tool);
    std::size_t& printed = mPrintedReports[tool.Get()];
    for (std::size_t i = printed; i < reports.size(); ++i) {
        mOut << "  " << reports[i] << "\n";
    }
    printed = reports.size();
    return true;
}

bool ScriptRunner::RunMouseDown(const Line& line, std::string& problem)
{
    return MoveMouse(line, MouseStep::kDown, problem);
}

bool ScriptRunner::RunMouseDrag(const Line& line, std::string& problem)
{
    return MoveMouse(line, MouseStep::kDrag, problem);
}

bool ScriptRunner::RunMouseUp(const Line& line, std::string& problem)
{
    return MoveMouse(line, MouseStep::kUp, problem);
}

}  // namespace vlhost
