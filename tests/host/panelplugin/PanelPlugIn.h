#pragma once

class PlugIn;

// The panel plug-in, for tests that link it statically.
const PlugIn* GetPanelPlugIn();
