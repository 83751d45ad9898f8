#pragma once

#include "config/cfg/ConfigDataFactory.h"
#include "config/cfg/ConfigRoot.h"
#include "dataengine/xf/MXMLParser.h"
#include "dataengine/xf/TracerMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A configuration text parsed with the configuration's factory, kept whatever its tracer holds.
struct ParsedConfig {
    std::unique_ptr<cfg::ConfigRoot> root;
    // "<node>: <text>" of every traced message, joined by "; ".
    std::string messages;

    const cfg::PluginConfig& config() const { return *root->getPluginConfig(); }
};

inline ParsedConfig parseConfig(const std::string& xml)
{
    cfg::ConfigDataFactory factory;
    XF::MXMLParser parser(xml, &factory);
    ParsedConfig parsed;
    if (!parser.parse()) {
        ADD_FAILURE() << "does not parse: " << parser.getErrorText();
        return parsed;
    }
    std::unique_ptr<XF::DataObject> document = parser.getDocument();
    parsed.root = XF::takeAs<cfg::ConfigRoot>(document);
    if (parsed.root == nullptr) {
        ADD_FAILURE() << "the document object is no cfg::ConfigRoot";
        return parsed;
    }
    for (const XF::TracerMessage& message : parsed.root->getTracer().getMessages()) {
        if (!parsed.messages.empty()) {
            parsed.messages += "; ";
        }
        parsed.messages += message.nodeName + ": " + message.text;
    }
    return parsed;
}

// The text wrapped in a "plugin-config" document element.
inline std::string inPluginConfig(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plugin-config version=\"1.0\">\n" + body +
           "\n</plugin-config>\n";
}
