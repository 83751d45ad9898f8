#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/TableIDs.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// The tables area: tables with their XML reference data, the command that inserts a table and
// the element command that tags one.

static constexpr InterfaceEntry kTableInterfaces[] = {
    {IID_ITABLEMODEL, kTableModelImpl},
    {IID_IXMLREFERENCEDATA, kXMLReferenceDataImpl},
};
static constexpr InterfaceEntry kInsertTableCmdInterfaces[] = {
    {IID_ICOMMAND, kInsertTableCmdImpl},
    {IID_ITABLECMDDATA, kTableCmdDataImpl},
};
static constexpr InterfaceEntry kTagTableCmdInterfaces[] = {
    {IID_ICOMMAND, kTagTableCmdImpl},
    {IID_IXMLELEMENTCMDDATA, kXMLElementCmdDataImpl},
};

static constexpr ClassDefinition kTableClasses[] = {
    {kTableBoss, kInvalidClass, kTableInterfaces},
    {kInsertTableCmdBoss, kInvalidClass, kInsertTableCmdInterfaces},
    {kTagTableCmdBoss, kInvalidClass, kTagTableCmdInterfaces},
};

static constexpr PluginResources kTableResources = PluginResources().Classes(kTableClasses);

HOST_REGISTER_AREA_RESOURCES(Table, kTableResources);

}  // namespace host
