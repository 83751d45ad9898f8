#pragma once

#include "host/core/base/TypedID.h"

// A palette panel of a plug-in's (or the host's) resources: the view resource it is made from,
// defined by the same plug-in, whose root widget is the panel (a class derived from
// kPalettePanelBoss, with the panel's widget ID), and its name (a localisation key or a plain
// text) as the host lists it.
struct PanelDefinition {
    RsrcID mView;
    const char* mNameKey = "";
};
