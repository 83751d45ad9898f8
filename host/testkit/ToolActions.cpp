/*
 * Drives the session's tool registry and a document's layout view the way a user would, with each
 * change inside one host.Call. Tools are found through IToolRegistry on the session, by class or
 * by name. Mouse actions go through sendMouse, which finds the view's event handler and converts
 * the pasteboard point to global coordinates. It then moves the mouse there and calls the handler
 * for the press, drag, release or move. Test tools expose IToolReports on the tool object, which
 * is read and cleared here.
 */
#include "host/testkit/ToolActions.h"

#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ILayoutViewList.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TestTools.h"
#include "host/ui/events/IEventHandler.h"
#include "host/ui/events/InputEvent.h"
#include "host/ui/events/MouseInput.h"
#include "host/ui/tools/ICursorMgr.h"
#include "host/ui/tools/ILayoutUIUtils.h"
#include "host/ui/tools/ITool.h"
#include "host/ui/tools/IToolRegistry.h"
#include "host/ui/widgets/IControlView.h"

namespace host {
namespace ToolActions {

static InterfacePtr<IToolRegistry> queryRegistry(TestHost& host)
{
    return InterfacePtr<IToolRegistry>(host.GetSession(), UseDefaultIID());
}

static InterfacePtr<ITool> queryTool(TestHost& host, ClassID tool)
{
    InterfacePtr<IToolRegistry> registry = queryRegistry(host);
    // A missing registry or an unknown class gives a null tool, which the callers check.
    return InterfacePtr<ITool>(registry ? registry->QueryTool(tool) : nullptr);
}

std::vector<ClassID> GetTools(TestHost& host)
{
    std::vector<ClassID> tools;
    InterfacePtr<IToolRegistry> registry = queryRegistry(host);
    for (int32 i = 0; registry && i < registry->GetToolCount(); ++i) {
        InterfacePtr<ITool> tool(registry->QueryNthTool(i));
        // A tool whose interface belongs to no Boss is left out of the list.
        const Boss* boss = Boss::FromInterface(tool.get());
        if (boss) {
            tools.push_back(boss->GetClass());
        }
    }
    return tools;
}

std::string GetToolName(TestHost& host, ClassID tool)
{
    InterfacePtr<ITool> found = queryTool(host, tool);
    return found ? found->GetName().GetUTF8String() : std::string();
}

ClassID FindTool(TestHost& host, const std::string& name)
{
    for (ClassID tool : GetTools(host)) {
        InterfacePtr<ITool> found = queryTool(host, tool);
        // The first tool in registry order whose name, as given or translated, equals `name` wins.
        if (found && (found->GetName().GetUTF8String() == name ||
                      found->GetName().GetTranslatedString().GetUTF8String() == name)) {
            return tool;
        }
    }
    return kInvalidClass;
}

bool ChooseTool(TestHost& host, ClassID tool)
{
    InterfacePtr<IToolRegistry> registry = queryRegistry(host);
    // Without a registry the answer is false and the host is not called.
    return registry && host.Call([&] { return registry->SetActiveTool(tool) != kFalse; });
}

ClassID GetActiveTool(TestHost& host)
{
    InterfacePtr<IToolRegistry> registry = queryRegistry(host);
    return registry ? registry->GetActiveToolClass() : kInvalidClass;
}

ErrorCode ShowToolOptions(TestHost& host, ClassID tool)
{
    InterfacePtr<ITool> found = queryTool(host, tool);
    // The tool's own DisplayOptions answer is returned as is.
    return found ? host.Call([&] { return found->DisplayOptions(); }) : kFailure;
}

static IControlView* viewOf(IDocument* document)
{
    ILayoutView* view = GetLayoutView(document);
    return InterfacePtr<IControlView>(view, UseDefaultIID()).get();
}

PMPoint ToGlobal(IDocument* document, const PMPoint& pasteboard)
{
    InterfacePtr<ILayoutUIUtils> utils(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    IControlView* view = viewOf(document);
    // Without the utils or a layout view the point comes back unchanged, so a document with no
    // view maps points to themselves.
    return utils && view ? utils->PasteboardToGlobal(view, pasteboard) : pasteboard;
}

PMPoint ToPasteboard(IDocument* document, const PMPoint& global)
{
    InterfacePtr<ILayoutUIUtils> utils(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    IControlView* view = viewOf(document);
    return utils && view ? utils->GlobalToPasteboard(view, global) : global;
}

enum class MouseKind { kDown, kDrag, kUp, kMove };

static bool sendMouse(TestHost& host, IDocument* document, const PMPoint& pasteboard,
                      MouseKind kind, bool shift)
{
    return host.Call([&] {
        // A document without a layout view, or a view without an event handler, answers false
        // before the mouse is moved.
        InterfacePtr<IEventHandler> handler(viewOf(document), UseDefaultIID());
        if (!handler) {
            return false;
        }
        const PMPoint global = ToGlobal(document, pasteboard);
        // The mouse moves to the point before the event is handed over, so the session's mouse
        // position agrees with the event's.
        MoveMouseTo(global);
        switch (kind) {
        case MouseKind::kDown: {
            InputEvent down(IEvent::kLButtonDn, global, 1);
            return handler->LButtonDn(&down.WithShift(shift)) != kFalse;
        }
        case MouseKind::kDrag: {
            InputEvent drag(IEvent::kMouseMove, global);
            return handler->MouseDrag(&drag.WithShift(shift)) != kFalse;
        }
        case MouseKind::kUp: {
            InputEvent up(IEvent::kLButtonUp, global);
            return handler->LButtonUp(&up.WithShift(shift)) != kFalse;
        }
        case MouseKind::kMove: {
            InputEvent move(IEvent::kMouseMove, global);
            // A move ignores shift.
            return handler->MouseMove(&move) != kFalse;
        }
        }
        return false;
    });
}

bool MouseDown(TestHost& host, IDocument* document, const PMPoint& pasteboard, bool shift)
{
    return sendMouse(host, document, pasteboard, MouseKind::kDown, shift);
}

bool MouseDrag(TestHost& host, IDocument* document, const PMPoint& pasteboard, bool shift)
{
    return sendMouse(host, document, pasteboard, MouseKind::kDrag, shift);
}

bool MouseUp(TestHost& host, IDocument* document, const PMPoint& pasteboard, bool shift)
{
    return sendMouse(host, document, pasteboard, MouseKind::kUp, shift);
}

bool MouseMove(TestHost& host, IDocument* document, const PMPoint& pasteboard)
{
    // The handler's answer is dropped, so a move answers only whether the document has a layout
    // view.
    sendMouse(host, document, pasteboard, MouseKind::kMove, false);
    return viewOf(document) != nullptr;
}

bool Drag(TestHost& host, IDocument* document, const PMPoint& from, const PMPoint& to, bool shift)
{
    if (!MouseDown(host, document, from, shift)) {
        return false;
    }
    // The drag's answer is ignored. A failed press stops before any drag or release, and otherwise
    // the result is the release's answer.
    MouseDrag(host, document, to, shift);
    return MouseUp(host, document, to, shift);
}

CursorChoice GetCurrentCursor(TestHost& host)
{
    InterfacePtr<ICursorMgr> cursors(host.GetSession(), UseDefaultIID());
    // Without a cursor manager a default CursorChoice comes back.
    return cursors ? cursors->GetCurrentCursor() : CursorChoice();
}

void SetHostCursor(TestHost& host, const CursorChoice& cursor)
{
    InterfacePtr<ICursorMgr> cursors(host.GetSession(), UseDefaultIID());
    if (cursors) {
        cursors->SetHostCursor(cursor);
    }
}

std::vector<std::string> GetToolReports(TestHost& host, ClassID tool)
{
    // An unknown class, or a tool without IToolReports, gives an empty list.
    InterfacePtr<IToolReports> reports(queryTool(host, tool), UseDefaultIID());
    return reports ? reports->GetReports() : std::vector<std::string>();
}

void ClearToolReports(TestHost& host, ClassID tool)
{
    InterfacePtr<IToolReports> reports(queryTool(host, tool), UseDefaultIID());
    if (reports) {
        reports->Clear();
    }
}

}  // namespace ToolActions
}  // namespace host
