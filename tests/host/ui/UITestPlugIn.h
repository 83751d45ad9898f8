#pragma once

#include "host/core/objectmodel/FactoryRecord.h"

class PlugIn;

// A plug-in linked into the host tests with the views of tests/host/ui/UITestViews.h, their
// English strings and an owner-drawn test view.
extern FactoryList gUITestFactoryList;

const PlugIn* GetUITestPlugIn();
