/*
 * Declares the selection area's classes and the interfaces each one carries, adds selection
 * interfaces to the application, session and utilities bosses, and registers all of it as the
 * Selection area's resources. The abstract selection boss bundles the selection manager with each
 * suite and an ISubject. A suite or the manager therefore reaches the others, and the subject,
 * with an InterfacePtr on its own boss, as ScrapSuite and SelectionManager do.
 */
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/ShellIDs.h"
#include "host/core/ids/StoryEditIDs.h"
#include "host/core/ids/TableIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// The selection area: the abstract and concrete selection bosses, the layout views, the
// selection utilities, the clipboard, the commands that paste and send to back, and the host's
// paste actions.

static constexpr InterfaceEntry kAbstractSelectionInterfaces[] = {
    {IID_ISELECTIONMANAGER, kSelectionManagerImpl},
    {IID_IINTEGRATORTARGET, kIntegratorTargetImpl},
    {IID_IINTEGRATORTARGETSCRIPT, kIntegratorTargetScriptImpl},
    {IID_ILAYOUTSELECTIONSUITE, kLayoutSelectionSuiteImpl},
    {IID_ITEXTSELECTIONSUITE, kTextSelectionSuiteImpl},
    {IID_ISENDTOBACKSUITE, kSendToBackSuiteImpl},
    {IID_IACTIVESPREADSUITE, kActiveSpreadSuiteImpl},
    {IID_ISCRAPSUITE, kScrapSuiteImpl},
    {IID_ITEXTEDITSUITE, kTextEditSuiteImpl},
    {IID_ISUBJECT, kSubjectImpl},
};
// The concrete layout and text selection bosses carry only target interfaces; with kInvalidClass
// as parent they inherit none of the abstract boss's.
static constexpr InterfaceEntry kLayoutSelectionInterfaces[] = {
    {IID_ILAYOUTTARGET, kLayoutTargetImpl},
};
static constexpr InterfaceEntry kTextSelectionInterfaces[] = {
    {IID_ITEXTTARGET, kTextTargetImpl},
    {IID_ITABLETARGET, kTableTargetImpl},
};
// The layout view boss, which stores each document's selection and active spread, derives from
// kWidgetBoss in the class table below.
static constexpr InterfaceEntry kLayoutViewInterfaces[] = {
    {IID_ILAYOUTVIEW, kLayoutViewImpl},
    {IID_IOBSERVER, kLayoutViewObserverImpl},
};
static constexpr InterfaceEntry kPasteCmdInterfaces[] = {
    {IID_ICOMMAND, kPasteCmdImpl},
    {IID_IPASTECMDDATA, kPasteCmdDataImpl},
};
static constexpr InterfaceEntry kSendToBackCmdInterfaces[] = {
    {IID_ICOMMAND, kSendToBackCmdImpl},
};
// Each hook boss pairs a service provider, whose GetServiceID names the service, with the hook it
// serves, so looking up that service finds the hook on the same boss.
static constexpr InterfaceEntry kSelectionPageItemHookInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kSelectionPageItemHookProviderImpl},
    {IID_IPAGEITEMHOOK, kSelectionPageItemHookImpl},
};

static constexpr InterfaceEntry kSelectionStoryEditHookInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kSelectionStoryEditHookProviderImpl},
    {IID_ISTORYEDITHOOK, kSelectionStoryEditHookImpl},
};

// Each entry names a boss, its parent class and its interface table; kDefaultsSelectionBoss has no
// interfaces of its own.
static constexpr ClassDefinition kSelectionClasses[] = {
    {kAbstractSelectionBoss, kInvalidClass, kAbstractSelectionInterfaces},
    {kLayoutSelectionBoss, kInvalidClass, kLayoutSelectionInterfaces},
    {kTextSelectionBoss, kInvalidClass, kTextSelectionInterfaces},
    {kDefaultsSelectionBoss, kInvalidClass, {}},
    {kLayoutViewBoss, kWidgetBoss, kLayoutViewInterfaces},
    {kPasteCmdBoss, kInvalidClass, kPasteCmdInterfaces},
    {kSendToBackCmdBoss, kInvalidClass, kSendToBackCmdInterfaces},
    {kSelectionPageItemHookBoss, kInvalidClass, kSelectionPageItemHookInterfaces},
    {kSelectionStoryEditHookBoss, kInvalidClass, kSelectionStoryEditHookInterfaces},
};

static constexpr InterfaceEntry kApplicationSelectionInterfaces[] = {
    {IID_ILAYOUTVIEWLIST, kLayoutViewListImpl},
};
// The clipboard controller is added to the session boss, so each session has its own clipboard.
static constexpr InterfaceEntry kSessionSelectionInterfaces[] = {
    {IID_ICLIPBOARDCONTROLLER, kClipboardControllerImpl},
};
static constexpr InterfaceEntry kUtilsSelectionInterfaces[] = {
    {IID_ISELECTIONUTILS, kSelectionUtilsImpl},
    {IID_ISELECTIONTESTUTILS, kSelectionTestUtilsImpl},
};
static constexpr AddInDefinition kSelectionAddIns[] = {
    {kApplicationBoss, kApplicationSelectionInterfaces},
    {kSessionBoss, kSessionSelectionInterfaces},
    {kUtilsBoss, kUtilsSelectionInterfaces},
};

// Built at compile time from the class and add-in tables, then handed over under the area name
// Selection.
static constexpr PluginResources kSelectionResources =
    PluginResources().Classes(kSelectionClasses).AddIns(kSelectionAddIns);

HOST_REGISTER_AREA_RESOURCES(Selection, kSelectionResources);

}  // namespace host
