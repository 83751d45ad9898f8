#include "host/core/HostResources.h"

#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/ids/SessionIDs.h"

namespace host {

// Session.
static constexpr InterfaceEntry kSessionInterfaces[] = {
    {IID_ISESSION, kSessionImpl},
};
static constexpr InterfaceEntry kApplicationInterfaces[] = {
    {IID_IAPPLICATION, kApplicationImpl},
    {IID_IDOCUMENTLIST, kDocumentListImpl},
};
static constexpr InterfaceEntry kSessionWorkspaceInterfaces[] = {
    {IID_IWORKSPACE, kWorkspaceImpl},
    {IID_ISUBJECT, kSubjectImpl},
};
static constexpr InterfaceEntry kUtilsInterfaces[] = {
    {IID_IDOCUMENTNOTIFYUTILS, kDocumentNotifyUtilsImpl},
};
static constexpr InterfaceEntry kActiveContextInterfaces[] = {
    {IID_IACTIVECONTEXT, kActiveContextImpl},
    {IID_ISUBJECT, kSubjectImpl},
};

// Documents.
static constexpr InterfaceEntry kDocInterfaces[] = {
    {IID_IDOCUMENT, kDocumentImpl},
    {IID_ISUBJECT, kSubjectImpl},
};
static constexpr InterfaceEntry kDocWorkspaceInterfaces[] = {
    {IID_IWORKSPACE, kWorkspaceImpl},
    {IID_ISUBJECT, kSubjectImpl},
};

// Services.
static constexpr InterfaceEntry kDocumentSignalMgrInterfaces[] = {
    {IID_ISIGNALMGR, kSignalMgrImpl},
    {IID_IDOCUMENTSIGNALDATA, kDocumentSignalDataImpl},
};

static constexpr ClassDefinition kHostClasses[] = {
    {kSessionBoss, kInvalidClass, kSessionInterfaces},
    {kApplicationBoss, kInvalidClass, kApplicationInterfaces},
    {kSessionWorkspaceBoss, kInvalidClass, kSessionWorkspaceInterfaces},
    {kUtilsBoss, kInvalidClass, kUtilsInterfaces},
    {kActiveContextBoss, kInvalidClass, kActiveContextInterfaces},
    {kDocBoss, kInvalidClass, kDocInterfaces},
    {kDocWorkspaceBoss, kInvalidClass, kDocWorkspaceInterfaces},
    {kDocumentSignalMgrBoss, kInvalidClass, kDocumentSignalMgrInterfaces},
};

static constexpr PluginResources kHostResources = PluginResources().Classes(kHostClasses);

const PluginResources& GetHostResources()
{
    return kHostResources;
}

} // namespace host
