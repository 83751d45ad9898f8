#pragma once

#include "host/session/Host.h"

// The stand-in host as the fuzz targets of its files start it: the plug-in linked in, every
// folder inside the scratch folder (see FuzzSupport.h), English, the default boot volume.
namespace vlfuzz {

host::HostOptions MakeHostOptions();

}  // namespace vlfuzz
