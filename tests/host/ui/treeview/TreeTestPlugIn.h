#pragma once

#include "host/core/objectmodel/FactoryRecord.h"

class PlugIn;

// A plug-in linked into the host tests with test trees: a panel with two tree views over a
// test model (ITestTreeModel), rows of two styles with an observer, an event handler wrapping
// the ordinary one, a drag source and an icon check box with its own handler, and a drop
// target on the trees.
extern FactoryList gTreeTestFactoryList;

const PlugIn* GetTreeTestPlugIn();
