#pragma once

#include "host/core/base/TypedID.h"

// IDs of the session: the session itself, the application, workspaces, the utils boss and the
// active context. Numbers of the stand-in's own are 0x3F40 to 0x3F5F.

// The active context's interface; it is also the protocol on which the context's subject
// broadcasts its changes (changedBy names what changed, IID_IDOCUMENT for the front document).
constexpr PMIID IID_IACTIVECONTEXT{0x122};
// The workspace interface, on the session's workspace and on every document's workspace.
constexpr PMIID IID_IWORKSPACE{0x2201};
constexpr PMIID IID_ISESSION{0x3F40};
constexpr PMIID IID_IAPPLICATION{0x3F41};

// The session workspace's boss; the plug-in adds its session-wide interfaces to it. It is
// persistent: the root of the workspace database.
constexpr ClassID kSessionWorkspaceBoss{0x3F40};
constexpr ClassID kSessionBoss{0x3F41};
constexpr ClassID kApplicationBoss{0x3F42};
constexpr ClassID kUtilsBoss{0x3F43};
constexpr ClassID kActiveContextBoss{0x3F44};

// Message of the active context's subject when the front document changes.
constexpr ClassID kFrontDocumentChangedMessage{0x3F50};

constexpr ImplementationID kSessionImpl{0x3F40};
constexpr ImplementationID kApplicationImpl{0x3F41};
constexpr ImplementationID kWorkspaceImpl{0x3F42};
constexpr ImplementationID kActiveContextImpl{0x3F43};
