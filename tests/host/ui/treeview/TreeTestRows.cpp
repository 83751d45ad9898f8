// The test trees' rows: the widget manager, the row observer, the row's own event handler
// (wrapping the ordinary one) and the event handler of the row's icon check box.
#include "host/core/notification/CObserver.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/ui/events/CEventHandler.h"
#include "host/ui/events/DVHostedWidgetEH.h"
#include "host/ui/treeview/CTreeViewWidgetMgr.h"
#include "host/ui/treeview/ITreeNodeIDData.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IBooleanControlData.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IWidgetParent.h"
#include "tests/host/ui/treeview/TreeTestModel.h"
#include "tests/host/ui/treeview/TreeTestPlugIn.h"

// Rows of style 2 (kTreeRowView) and 3 (kTreeTallRowView). A row is named by its node's path
// and its check box follows the model's checked paths, set with notification (so an observer
// attached too early would hear it).
class TestTreeWidgetMgr final : public CTreeViewWidgetMgr {
public:
    // kRowsFillTreeWidth stretches each row to the tree's width: a 150-wide row view becomes a
    // 200-wide row in the 200-wide tree.
    explicit TestTreeWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, kRowsFillTreeWidth) {}

    // Registration order does not pick the default: the lowest registered style, 2, is used until
    // SetStyle chooses another.
    void RegisterStyles() override
    {
        RegisterStyleWidget(3, kTreeTallRowView, kTreeTestPlugInID);
        RegisterStyleWidget(2, kTreeRowView, kTreeTestPlugInID);
    }

    // Acts only on kRowMadeMessage with a model and a test node; anything else returns kFalse. The
    // "apply" entry is what the log orders against the observer's "attach".
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets,
                             int32 message) override
    {
        InterfacePtr<ITestTreeModel> model(this, UseDefaultIID());
        TreeNodePtr<TestTreeNode> test(node);
        if (!model || !test || message != kRowMadeMessage) {
            return kFalse;
        }
        TestTreeData& data = model->Data();
        data.Log("apply " + test->GetPath());
        InterfacePtr<ITreeViewMgr> manager(this, UseDefaultIID());
        // While the row is being filled, these requests are expected to be ignored, so the rows
        // stay as the current rebuild makes them.
        if (data.mRebuildWhileFilling) {
            manager->ChangeRoot();
            manager->ClearTree();
            manager->ExpandNode(TestTreeNode::Create("a"));
        }
        // Marked untranslatable so the path is shown exactly as written.
        PMString name(test->GetPath());
        name.SetTranslatable(false);
        SetNodeName(rowWidgets, name);
        // Only style 2 rows have the box. In style 3 the interface is null and this part is
        // skipped.
        IControlView* box = rowWidgets->FindWidget(kTreeRowBoxWidgetID);
        InterfacePtr<IBooleanControlData> boolean(box, UseDefaultIID());
        if (boolean) {
            const bool checked = data.mChecked.count(test->GetPath()) > 0;
            // Select and Deselect notify. The picture is set here as well, because the row's
            // observer has not attached yet and would not update it.
            if (checked) {
                boolean->Select();
            } else {
                boolean->Deselect();
            }
            box->SetRsrcID(checked ? kTreeBoxOnPicture : kTreeBoxOffPicture);
        }
        return kTrue;
    }

    // A per-path height overrides the row view's own. With mHeights["b"] = 30, b's row spans 20 to
    // 50 and the rows below shift by 10.
    PMReal GetNodeWidgetHeight(const NodeID& node) const override
    {
        InterfacePtr<ITestTreeModel> model(this, UseDefaultIID());
        TreeNodePtr<TestTreeNode> test(node);
        if (model && test) {
            const auto height = model->Data().mHeights.find(test->GetPath());
            if (height != model->Data().mHeights.end()) {
                return height->second;
            }
        }
        return CTreeViewWidgetMgr::GetNodeWidgetHeight(node);
    }
};

VL_REGISTER_IMPLEMENTATION(gTreeTestFactoryList, TestTreeWidgetMgr, kTestTreeWidgetMgrImpl);

// The row observer: follows the row's check box while the row is attached.
class TestRowObserver final : public CObserver {
public:
    explicit TestRowObserver(IPMUnknown* boss) : CObserver(boss) {}

    // Listens to the box's boolean changes. A row without a box, in style 3, only logs.
    void AutoAttach() override
    {
        Log("attach");
        InterfacePtr<ISubject> box(FindBox(), UseDefaultIID());
        if (box) {
            box->AttachObserver(this, IID_IBOOLEANCONTROLDATA);
        }
    }
    void AutoDetach() override
    {
        Log("detach");
        InterfacePtr<ISubject> box(FindBox(), UseDefaultIID());
        if (box) {
            box->DetachObserver(this, IID_IBOOLEANCONTROLDATA);
        }
    }
    // Mirrors the box into mChecked under the row's path. Any message other than kTurnedOnMessage
    // counts as off and erases the path.
    void Update(ClassID message, ISubject*, PMIID, ChangedBy) override
    {
        TestTreeData* data = FindTestTreeData(this);
        const std::string path = GetRowPath(this);
        const bool on = message == kTurnedOnMessage;
        Log(on ? "heard on" : "heard off");
        if (data && on) {
            data->mChecked.insert(path);
        } else if (data) {
            data->mChecked.erase(path);
        }
        if (IControlView* box = FindBox()) {
            box->SetRsrcID(on ? kTreeBoxOnPicture : kTreeBoxOffPicture);
        }
    }

private:
    // The search covers only this row's own widgets, so it returns null for tall rows.
    IControlView* FindBox() const
    {
        InterfacePtr<IPanelControlData> widgets(this, UseDefaultIID());
        return widgets ? widgets->FindWidget(kTreeRowBoxWidgetID) : nullptr;
    }
    // Logs only inside a test tree, giving entries such as "attach a/1".
    void Log(const std::string& what) const
    {
        if (TestTreeData* data = FindTestTreeData(this)) {
            data->Log(what + " " + GetRowPath(this));
        }
    }
};

VL_REGISTER_IMPLEMENTATION(gTreeTestFactoryList, TestRowObserver, kTestRowObserverImpl);

// The row's own event handler: it forwards presses to the ordinary handler kept under
// IID_ITESTORDINARYHANDLER and adds a log entry before and after a forwarded double click.
class TestRowEventHandler final : public CEventHandler {
public:
    explicit TestRowEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}

    bool16 LButtonDn(IEvent* e) override { return Ordinary()->LButtonDn(e); }
    bool16 LButtonUp(IEvent* e) override { return Ordinary()->LButtonUp(e); }
    // The entries before and after record the node's expanded state on both sides of the ordinary
    // handler.
    bool16 ButtonDblClk(IEvent* e) override
    {
        Log("double click");
        const bool16 handled = Ordinary()->ButtonDblClk(e);
        Log("after the ordinary handler");
        return handled;
    }

private:
    InterfacePtr<IEventHandler> Ordinary() const
    {
        return InterfacePtr<IEventHandler>(this, IID_ITESTORDINARYHANDLER);
    }
    // The log entry is skipped unless the tree data, the tree manager and the row's node are all
    // found.
    void Log(const std::string& what) const
    {
        TestTreeData* data = FindTestTreeData(this);
        InterfacePtr<IWidgetParent> parent(this, UseDefaultIID());
        InterfacePtr<ITreeViewMgr> tree(
            static_cast<ITreeViewMgr*>(parent->QueryParentFor(IID_ITREEVIEWMGR)));
        InterfacePtr<ITreeNodeIDData> node(this, UseDefaultIID());
        if (data && tree && node) {
            data->Log(what + " " + GetRowPath(this) +
                      (tree->IsExpanded(node->Get()) ? " (expanded)" : " (collapsed)"));
        }
    }
};

VL_REGISTER_IMPLEMENTATION(gTreeTestFactoryList, TestRowEventHandler, kTestRowEventHandlerImpl);

// The row check box's handler: the host's hosted-widget handling, then a toggle, as the
// plug-in's icon check boxes do.
class TestIconBoxEventHandler final : public DVHostedWidgetEH {
public:
    explicit TestIconBoxEventHandler(IPMUnknown* boss) : DVHostedWidgetEH(boss) {}

    // The base handling runs first, then the selection flips. The result is always kTrue. The flip
    // notifies the row observer, which updates mChecked and the picture.
    bool16 LButtonUp(IEvent* e) override
    {
        DVHostedWidgetEH::LButtonUp(e);
        InterfacePtr<IBooleanControlData> boolean(this, UseDefaultIID());
        if (boolean && boolean->IsSelected()) {
            boolean->Deselect();
        } else if (boolean) {
            boolean->Select();
        }
        return kTrue;
    }
};

VL_REGISTER_IMPLEMENTATION(gTreeTestFactoryList, TestIconBoxEventHandler,
                           kTestIconBoxEventHandlerImpl);
