#pragma once

#include "config/cfg/ConfigRoot.h"

#include <memory>
#include <string>

namespace cfg {

// Reads one configuration file into a cfg tree and decides whether the tree may be used. The
// file's bytes are parsed as they are. Every message that the tree's objects recorded is
// written to the trace logger ("XMLParser:Element <node> / <text>": WARN for an attribute an
// element does not know, ERROR for a refused child); one refused child anywhere rejects the
// whole file. Made on the stack for each file; it keeps nothing between loads.
class PluginConfigLoader {
public:
    PluginConfigLoader() = default;
    PluginConfigLoader(const PluginConfigLoader&) = delete;
    PluginConfigLoader& operator=(const PluginConfigLoader&) = delete;
    virtual ~PluginConfigLoader() = default;

    // The tree of the file at `path` (UTF-8), or null: for a file that cannot be opened (nothing
    // logged), one that does not parse (logged at ERROR as "XMLParser:", the quoted path and the
    // parser's error) and one with a refused child (see XF::parseTree).
    std::unique_ptr<ConfigRoot> load(const std::string& path);
    // The same; `problem` says why a file that is there gave no tree, naming the file (what
    // the trace log says of it), and is empty for a tree or a missing file.
    std::unique_ptr<ConfigRoot> load(const std::string& path, std::string& problem);
};

}  // namespace cfg
