/*
 * Finds widgets under a held root view and acts on them through ClickWidget, TypeIntoWidget and
 * ChooseListEntry, each inside one host.Call, reporting problems as googletest failures. Find is
 * the single lookup: it checks the root, then the root's IPanelControlData, and fails the test
 * when nothing matches. Every action starts with Find. Act turns an action's ErrorCode into a
 * bool, adding a failure with the reason and the tree's dump. Drawing goes through a fresh
 * recording view port, whose operations are returned or rendered to a PNG.
 */
#include "host/testkit/WidgetRobot.h"

#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/testkit/TestHost.h"
#include "host/ui/drawing/PNGRendering.h"
#include "host/ui/drawing/RecordingGraphicsPort.h"
#include "host/ui/drawing/WidgetDrawing.h"
#include "host/ui/views/ViewInstantiation.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "host/ui/widgets/WidgetInput.h"

#include <gtest/gtest.h>

#include "host/core/strings/PMString.h"
#include <cmath>

namespace host {

WidgetRobot::WidgetRobot(TestHost& host, IControlView* root)
    : mHost(host), mRoot(root, UseDefaultIID())
{
    // A null root fails the test but the robot is still built; Find then answers null without a
    // further failure.
    EXPECT_TRUE(mRoot) << "a widget robot without a widget tree";
}

InterfacePtr<IControlView> WidgetRobot::MakeView(TestHost& host, PluginID plugIn, RsrcID view)
{
    std::string problem;
    InterfacePtr<IControlView> root(
        host.Call([&] { return InstantiateView(plugIn, view, &problem); }));
    EXPECT_TRUE(root) << "cannot make the view: " << problem;
    return root;
}

IControlView* WidgetRobot::Find(WidgetID widgetID) const
{
    if (!mRoot) {
        return nullptr;
    }
    // A root without IPanelControlData can match only its own ID; any other ID then fails the
    // test.
    if (mRoot->GetWidgetID() == widgetID) {
        return mRoot.get();
    }
    InterfacePtr<IPanelControlData> children(mRoot, UseDefaultIID());
    IControlView* found = children ? children->FindWidget(widgetID) : nullptr;
    EXPECT_TRUE(found) << "no widget " << widgetID << " in\n" << Dump();
    return found;
}

bool WidgetRobot::Act(const char* action, WidgetID widgetID, ErrorCode result,
                      const std::string& why)
{
    if (result == kSuccess) {
        return true;
    }
    // The dump is added so that a failing test shows the whole widget tree.
    ADD_FAILURE() << "cannot " << action << " " << widgetID << ": " << why << "\n" << Dump();
    return false;
}

bool WidgetRobot::Click(WidgetID widgetID)
{
    IControlView* widget = Find(widgetID);
    if (!widget) {
        return false;
    }
    std::string why;
    const ErrorCode result = mHost.Call([&] { return ClickWidget(widget, why); });
    return Act("click", widgetID, result, why);
}

bool WidgetRobot::Type(WidgetID widgetID, const std::string& text)
{
    IControlView* widget = Find(widgetID);
    if (!widget) {
        return false;
    }
    std::string why;
    const ErrorCode result =
        mHost.Call([&] { return TypeIntoWidget(widget, PMString(text), why); });
    return Act("type into", widgetID, result, why);
}

ErrorCode WidgetRobot::TryType(WidgetID widgetID, const std::string& text, std::string& refusal)
{
    // A missing widget still fails the test through Find; `refusal` then reads "no widget" and no
    // typing is tried. A refusal from TypeIntoWidget only sets `refusal`.
    IControlView* widget = Find(widgetID);
    if (!widget) {
        refusal = "no widget";
        return kFailure;
    }
    return mHost.Call([&] { return TypeIntoWidget(widget, PMString(text), refusal); });
}

bool WidgetRobot::Choose(WidgetID widgetID, int32 index)
{
    IControlView* widget = Find(widgetID);
    if (!widget) {
        return false;
    }
    std::string why;
    const ErrorCode result = mHost.Call([&] { return ChooseListEntry(widget, index, why); });
    return Act("choose in", widgetID, result, why);
}

bool WidgetRobot::Choose(WidgetID widgetID, const std::string& shownEntry)
{
    if (!Find(widgetID)) {
        return false;
    }
    // Read calls Find again. The first shown entry that equals the text exactly gives the index,
    // so with duplicate entries the first wins.
    const WidgetState state = Read(widgetID);
    for (std::size_t i = 0; i < state.mShownEntries.size(); ++i) {
        if (state.mShownEntries[i] == shownEntry) {
            return Choose(widgetID, static_cast<int32>(i));
        }
    }
    return Act("choose in", widgetID, kFailure, "it has no entry \"" + shownEntry + "\"");
}

WidgetState WidgetRobot::Read(WidgetID widgetID) const
{
    return ReadWidgetState(Find(widgetID));
}

std::string WidgetRobot::Dump() const
{
    return DumpWidgetTree(mRoot);
}

// Draws `widget`'s tree into a new recording port, as one call into the host.
static std::vector<DrawingOperation> drawTree(TestHost& host, IControlView* widget)
{
    return host.Call([&] {
        // The port is made even for a null widget; a missing widget, or a port FromViewPort cannot
        // read, gives no operations.
        InterfacePtr<IPMUnknown> viewPort(
            CreateObject(GetObjectModelInstance(), kRecordingViewPortBoss));
        RecordingGraphicsPort* port = RecordingGraphicsPort::FromViewPort(viewPort);
        if (!widget || !port) {
            return std::vector<DrawingOperation>();
        }
        DrawWidgetTree(widget, viewPort);
        return port->GetOperations();
    });
}

std::vector<DrawingOperation> WidgetRobot::Draw(WidgetID widgetID) const
{
    return drawTree(mHost, Find(widgetID));
}

bool WidgetRobot::DrawToPNG(const std::string& path) const
{
    if (!mRoot) {
        return false;
    }
    const std::vector<DrawingOperation> drawn = drawTree(mHost, mRoot);
    const PMRect frame = mRoot->GetFrame();
    std::string error;
    // The PNG's size rounds the root's frame up to whole units: a 100.2 by 40 frame gives 101 by
    // 40.
    const ErrorCode written =
        WriteDrawingToPNG(drawn, static_cast<int32>(std::ceil(frame.Width())),
                          static_cast<int32>(std::ceil(frame.Height())), path, error);
    EXPECT_EQ(written, kSuccess) << error;
    return written == kSuccess;
}

}  // namespace host
