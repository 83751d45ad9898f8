#pragma once

#include "host/core/base/TypedID.h"

class UIDRef;

namespace host {

// Raises a document signal (kNewDocSignalResponderService, kOpenDocSignalResponderService or
// kBeforeCloseDocSignalResponderService) for the document boss `document`: each service
// provider of the running host that serves the signal and has IResponder on its boss gets
// Respond, in the registry's order, with a signal manager (kDocumentSignalMgrBoss) that names
// the signal and the document. Responders run synchronously and may process commands and
// broadcast. Without a running host nothing happens.
void RaiseDocumentSignal(ServiceID signal, const UIDRef& document);

}  // namespace host
