// The headers that most objects include, compiled once per target (or group of alike targets)
// by vl_precompile_host_headers (cmake/VLPrecompiledHeaders.cmake) and read by every object
// before its own includes: the host's core types and the standard headers used most. Being a
// file of its own, a change to the list rebuilds the precompiled headers.
#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
