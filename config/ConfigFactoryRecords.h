#pragma once

// Refers to the factory record of every class registered in config/ (the configuration and session data) behind a flag that
// is never set, so that a static link keeps them; calling it has no effect. The plug-in's keep
// function (shell/VLKeepFactoryRecords.cpp) calls it.
void VLKeepConfigFactoryRecords();
