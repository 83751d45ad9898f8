#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/geometry/PMPoint.h"
#include "host/ui/tools/CursorChoice.h"

#include <string>
#include <vector>

class IDocument;

namespace host {

class TestHost;

// What a user does with tools, each as one call into the host: choose a tool of the session's
// tool registry, ask for its options, and press, drag, release and move the mouse at pasteboard
// points in a document's layout view. A mouse action moves the session's mouse to the point's
// global position (ILayoutUIUtils) and hands the event to the view's event handler, which
// drives the active tool's tracker. Each answers false, doing nothing, when the document has
// no layout view; otherwise a press, drag or release answers what the view's handler answered
// (true when a tracker took it), a move true.
namespace ToolActions {

// The tools' classes in the registry's order, and the tool with a name (as the tool gave it,
// or translated); kInvalidClass when there is none.
std::vector<ClassID> GetTools(TestHost& host);
ClassID FindTool(TestHost& host, const std::string& name);
std::string GetToolName(TestHost& host, ClassID tool);
// Makes the tool active (kInvalidClass: no tool); false when it is no tool.
bool ChooseTool(TestHost& host, ClassID tool);
ClassID GetActiveTool(TestHost& host);
// The tool's options as the tool box asks for them; the tool's answer (1 when it is no tool).
ErrorCode ShowToolOptions(TestHost& host, ClassID tool);

bool MouseDown(TestHost& host, IDocument* document, const PMPoint& pasteboard, bool shift = false);
bool MouseDrag(TestHost& host, IDocument* document, const PMPoint& pasteboard, bool shift = false);
bool MouseUp(TestHost& host, IDocument* document, const PMPoint& pasteboard, bool shift = false);
bool MouseMove(TestHost& host, IDocument* document, const PMPoint& pasteboard);
// A press at `from`, one drag to `to`, the release at `to`.
bool Drag(TestHost& host, IDocument* document, const PMPoint& from, const PMPoint& to,
          bool shift = false);

// The document's layout view's coordinates (ILayoutUIUtils); the point unchanged without one.
PMPoint ToGlobal(IDocument* document, const PMPoint& pasteboard);
PMPoint ToPasteboard(IDocument* document, const PMPoint& global);

// The cursor the host shows (ICursorMgr), and the one it supplies to tools that ask.
CursorChoice GetCurrentCursor(TestHost& host);
void SetHostCursor(TestHost& host, const CursorChoice& cursor);

// What a test tool (kTestLayoutToolBoss, kTestPathToolBoss) heard from its trackers, in order;
// nothing for other tools. Clearing keeps the trackers' numbering.
std::vector<std::string> GetToolReports(TestHost& host, ClassID tool);
void ClearToolReports(TestHost& host, ClassID tool);

}  // namespace ToolActions
}  // namespace host
