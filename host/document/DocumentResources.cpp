/*
 * Declares what the documents area adds to the object model: two classes, the document and its
 * workspace, and the document list added onto the application class. The document and the
 * workspace each pair their own interface with the shared subject implementation. The tables are
 * combined into one resource set and registered under the Documents area.
 */
#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// The documents area: the document list on the application, documents and their workspaces.
static constexpr InterfaceEntry kApplicationDocumentInterfaces[] = {
    {IID_IDOCUMENTLIST, kDocumentListImpl},
};
static constexpr InterfaceEntry kDocInterfaces[] = {
    {IID_IDOCUMENT, kDocumentImpl},
    {IID_ISUBJECT, kSubjectImpl},
};
static constexpr InterfaceEntry kDocWorkspaceInterfaces[] = {
    {IID_IWORKSPACE, kWorkspaceImpl},
    {IID_ISUBJECT, kSubjectImpl},
};

static constexpr ClassDefinition kDocumentClasses[] = {
    {kDocBoss, kInvalidClass, kDocInterfaces},
    {kDocWorkspaceBoss, kInvalidClass, kDocWorkspaceInterfaces},
};
// An add-in puts its interfaces onto an existing class instead of defining a new one, so the
// application boss gains IDocumentList.
static constexpr AddInDefinition kDocumentAddIns[] = {
    {kApplicationBoss, kApplicationDocumentInterfaces},
};

// The chained calls attach both tables to one constant value at compile time, and the registration
// macro takes that value.
static constexpr PluginResources kDocumentResources =
    PluginResources().Classes(kDocumentClasses).AddIns(kDocumentAddIns);

HOST_REGISTER_AREA_RESOURCES(Documents, kDocumentResources);

}  // namespace host
