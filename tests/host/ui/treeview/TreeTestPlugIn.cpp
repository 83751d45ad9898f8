/*
 * Assembles the tree test plug-in. It holds a factory list that each test implementation registers
 * into, view definitions for the panel and the two row styles, and class definitions. Those
 * classes put the test implementations on bosses derived from the host's tree view, tree node and
 * icon check box bosses. The PlugIn object ties together the ID, the factory list, the resources
 * and a keep function, and GetTreeTestPlugIn hands that object to the test host for linking.
 */
#include "tests/host/ui/treeview/TreeTestPlugIn.h"

#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/ui/views/ViewDefinition.h"
#include "tests/host/ui/treeview/TreeTestIDs.h"

FactoryList gTreeTestFactoryList;

// One declaration per implementation registered into gTreeTestFactoryList, so KeepTreeTestRecords
// below can name each record.
VL_DECLARE_FACTORY_RECORD(TestTreeModel);
VL_DECLARE_FACTORY_RECORD(TestTreeAdapter);
VL_DECLARE_FACTORY_RECORD(TestTreeWidgetMgr);
VL_DECLARE_FACTORY_RECORD(TestRowObserver);
VL_DECLARE_FACTORY_RECORD(TestRowEventHandler);
VL_DECLARE_FACTORY_RECORD(TestIconBoxEventHandler);
VL_DECLARE_FACTORY_RECORD(TestDragSource);
VL_DECLARE_FACTORY_RECORD(TestDropTarget);

// Style 1 shows kTreeRowView. These styles belong to the plain tree, whose class adds no widget
// manager of its own.
static constexpr RowStyleDefinition kPlainRowStyles[] = {{1, kTreeRowView}};

// The panel: the test tree at (20, 30), so that window and tree coordinates differ, a tree that
// shows its root and one with the host's widget manager.
static constexpr WidgetDefinition kPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kTreePanelWidgetID, {0, 0, 600, 300}),
    Widget(1, WidgetKind::kTreeView, kTestTreeWidgetID, {20, 30, 220, 290}).Class(kTestTreeBoss),
    Widget(1, WidgetKind::kTreeView, kShownRootTreeWidgetID, {230, 30, 390, 290})
        .Class(kTestTreeBoss)
        .ShowRoot(),
    Widget(1, WidgetKind::kTreeView, kPlainTreeWidgetID, {400, 30, 590, 290})
        .Class(kTestPlainTreeBoss)
        .RowStyles(kPlainRowStyles),
};
// Style 2: a check box and the name.
static constexpr WidgetDefinition kRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, kTreeRowWidgetID, {0, 0, 150, 20}).Class(kTestRowBoss),
    Widget(1, WidgetKind::kIconCheckBox, kTreeRowBoxWidgetID, {2, 2, 18, 18})
        .Class(kTestIconBoxBoss)
        .Picture(kTreeBoxOffPicture),
    Widget(1, WidgetKind::kStaticText, kTreeNodeNameWidgetID, {20, 0, 150, 20}),
};
// Style 3: the name in a taller row.
static constexpr WidgetDefinition kTallRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, kTreeRowWidgetID, {0, 0, 150, 40}).Class(kTestRowBoss),
    Widget(1, WidgetKind::kStaticText, kTreeNodeNameWidgetID, {20, 0, 150, 40}),
};
// Each view ID is paired with its widget list. The test widget manager registers kTreeRowView as
// style 2 and kTreeTallRowView as style 3.
static constexpr ViewDefinition kTreeTestPlugInViews[] = {
    {kTreePanelView, kPanelWidgets, {}},
    {kTreeRowView, kRowWidgets, {}},
    {kTreeTallRowView, kTallRowWidgets, {}},
};

// The test tree and the shown-root tree both use this class. They get the model, the adapter, the
// test widget manager and the drop target.
static constexpr InterfaceEntry kTreeInterfaces[] = {
    {IID_ITESTTREEMODEL, kTestTreeModelImpl},
    {IID_ITREEVIEWHIERARCHYADAPTER, kTestTreeAdapterImpl},
    {IID_ITREEVIEWWIDGETMGR, kTestTreeWidgetMgrImpl},
    {IID_IDRAGDROPTARGET, kTestDropTargetImpl},
};
// The plain tree adds only the model and the adapter, so its widget manager comes from
// kTreeViewWidgetBoss.
static constexpr InterfaceEntry kPlainTreeInterfaces[] = {
    {IID_ITESTTREEMODEL, kTestTreeModelImpl},
    {IID_ITREEVIEWHIERARCHYADAPTER, kTestTreeAdapterImpl},
};
// The test handler takes IID_IEVENTHANDLER, while the ordinary tree node handler stays reachable
// under IID_ITESTORDINARYHANDLER, where TestRowEventHandler forwards to it.
static constexpr InterfaceEntry kRowInterfaces[] = {
    {IID_IEVENTHANDLER, kTestRowEventHandlerImpl},
    {IID_ITESTORDINARYHANDLER, kTreeNodeEventHandlerImpl},
    {IID_IOBSERVER, kTestRowObserverImpl},
    {IID_IDRAGDROPSOURCE, kTestDragSourceImpl},
};
static constexpr InterfaceEntry kIconBoxInterfaces[] = {
    {IID_IEVENTHANDLER, kTestIconBoxEventHandlerImpl},
};
// Each entry gives the new boss, the boss it derives from, and the interfaces it adds.
static constexpr ClassDefinition kTreeTestPlugInClasses[] = {
    {kTestTreeBoss, kTreeViewWidgetBoss, kTreeInterfaces},
    {kTestPlainTreeBoss, kTreeViewWidgetBoss, kPlainTreeInterfaces},
    {kTestRowBoss, kTreeNodeWidgetBoss, kRowInterfaces},
    {kTestIconBoxBoss, kIconCheckBoxWidgetBoss, kIconBoxInterfaces},
};
static constexpr PluginResources kTreeTestPlugInResources =
    PluginResources().Classes(kTreeTestPlugInClasses).Views(kTreeTestPlugInViews);

// Never set: the keep function refers to every record without doing anything.
static volatile int16 sTreeTestPlugInKeepFlag = 0;

// The flag is never nonzero, so none of these calls runs. The volatile read stops the compiler
// from proving the branch dead, so every record stays referenced.
static void KeepTreeTestRecords()
{
    if (sTreeTestPlugInKeepFlag != 0) {
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestTreeModel));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestTreeAdapter));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestTreeWidgetMgr));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestRowObserver));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestRowEventHandler));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestIconBoxEventHandler));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestDragSource));
        host::KeepFactoryRecord(VL_FACTORY_RECORD_NAME(TestDropTarget));
    }
}

// The keep function is passed by address, so it is referenced even though its body does nothing.
static PlugIn sTreeTestPlugInPlugIn(kTreeTestPlugInID, gTreeTestFactoryList,
                                    kTreeTestPlugInResources, &KeepTreeTestRecords);

const PlugIn* GetTreeTestPlugIn()
{
    return &sTreeTestPlugInPlugIn;
}
