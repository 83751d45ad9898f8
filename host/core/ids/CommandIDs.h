#pragma once

#include "host/core/base/TypedID.h"

// IDs of commands, their data interfaces and their notifications.

constexpr PMIID IID_ICOMMAND{0x3F00};

// Command data interfaces: string (IStringData), boolean (IBoolData), integer (IIntData).
constexpr PMIID IID_ISTRINGDATA{0x1007};
constexpr PMIID IID_IBOOLDATA{0x1003};
constexpr PMIID IID_IINTDATA{0x1002};

constexpr ImplementationID kStringDataImpl{0x1007};
constexpr ImplementationID kBoolDataImpl{0x1003};
constexpr ImplementationID kIntDataImpl{0x1002};

// Protocol on a document's subject on which the host announces the commands it processes on
// the document's items (message = the command's class, changedBy = the command).
constexpr PMIID IID_IDOCUMENTCOMMANDPROTOCOL{0x2C2A};

// Utility (on the utils boss) that broadcasts a change to the document owning some items.
constexpr PMIID IID_IDOCUMENTNOTIFYUTILS{0x2C2F};
constexpr ImplementationID kDocumentNotifyUtilsImpl{0x2C2F};

// Messages of the stand-in's own, broadcast when a step of a database's history is undone or
// redone (see host::UndoHistory).
constexpr ClassID kUndoneMessage{0x3F01};
constexpr ClassID kRedoneMessage{0x3F02};
