#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/WidgetState.h"
#include "host/ui/drawing/DrawingOperation.h"
#include "host/ui/widgets/IControlView.h"

#include <string>
#include <vector>

namespace host {

class TestHost;

// The test face's user at a widget tree (a panel, a dialog, a list row): it finds widgets by ID
// in the tree (the root itself, then pre-order), acts on them as a user does, each action one
// call into the host (observers hear it inside, deferred deliveries come as it returns), and
// reads back what the host shows. It holds the root; destroy it before the host stops.
//
// An action the user could not do (a widget missing, hidden or disabled, a kind that takes no
// such input, an entry that does not exist) fails the running test with the reason and
// answers false, changing nothing.
class WidgetRobot {
public:
    WidgetRobot(TestHost& host, IControlView* root);

    // Makes a view resource's widget tree in the running host (InstantiateView); fails the test
    // and answers null when it cannot.
    static InterfacePtr<IControlView> MakeView(TestHost& host, PluginID plugIn, RsrcID view);

    IControlView* GetRoot() const { return mRoot.get(); }
    // Borrowed; null (and a test failure) when no widget has the ID.
    IControlView* Find(WidgetID widgetID) const;
    template <class T>
    InterfacePtr<T> Query(WidgetID widgetID) const
    {
        return InterfacePtr<T>(Find(widgetID), UseDefaultIID());
    }

    // See host::ClickWidget, TypeIntoWidget and ChooseListEntry.
    bool Click(WidgetID widgetID);
    bool Type(WidgetID widgetID, const std::string& text);
    // Typing that the widget may refuse (a number box out of its range): kFailure with
    // `refusal` the reason, without failing the test.
    ErrorCode TryType(WidgetID widgetID, const std::string& text, std::string& refusal);
    bool Choose(WidgetID widgetID, int32 index);
    // The entry shown with this text (translated).
    bool Choose(WidgetID widgetID, const std::string& shownEntry);

    WidgetState Read(WidgetID widgetID) const;
    // The whole tree (DumpWidgetTree), for failure messages.
    std::string Dump() const;

    // Draws the widget and what it holds into a new recording port, the widget's top-left at
    // the origin (DrawWidgetTree), and answers what was drawn.
    std::vector<DrawingOperation> Draw(WidgetID widgetID) const;
    // The same for the whole tree, rendered to a PNG file of the root's size; false (and a test
    // failure) when the file cannot be written.
    bool DrawToPNG(const std::string& path) const;

private:
    bool Act(const char* action, WidgetID widgetID, ErrorCode result, const std::string& why);

    TestHost& mHost;
    InterfacePtr<IControlView> mRoot;
};

}  // namespace host
