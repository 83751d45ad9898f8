#pragma once

#include "host/core/base/TypedID.h"

#include <string>

class IControlView;
struct ViewDefinition;

namespace host {

// Makes the widget tree of a view resource (see ViewDefinition) in the running host: for each
// row, in order, a boss of the row's class (or its kind's host class), whose control view gets
// the row (SetDefinition) and then Init (ID, frame, picture, and the row's visible flag), is
// added to its container; then each widget gets its initial value (text, state, entries and
// selection) without invalidating or notifying; then the rows' enabled flags apply in row order
// (disabling a container disables what it holds); last, the radio buttons of each cluster learn
// each other. Nothing counts as a redraw request.
//
// Answers the root widget's control view with a reference for the caller, or null with
// `problem` (when given) saying why: no host runs, the plug-in defines no such view, or a
// widget cannot be made. The registry has checked every view when the host started, so a view
// that is found is well formed.
IControlView* InstantiateView(PluginID plugIn, RsrcID resourceID, std::string* problem = nullptr);
IControlView* InstantiateView(const ViewDefinition& view, std::string* problem = nullptr);

}  // namespace host
