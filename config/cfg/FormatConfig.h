#pragma once

#include "config/cfg/Format.h"
#include "dataengine/xf/DataObject.h"

#include <map>
#include <memory>
#include <string>

namespace cfg {

// A named "format-config": its "format" entries by name, each name once (a second "format" of
// a name already held is refused). It takes no other child.
class FormatConfig : public XF::DataObject {
public:
    explicit FormatConfig(const std::string& tagName);

    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    const std::string& getName() const { return mName; }
    // The format of that name, or null.
    const Format* findFormat(const std::string& name) const;
    const std::map<std::string, std::unique_ptr<Format>>& getFormats() const { return mFormats; }

private:
    std::string mName;
    std::map<std::string, std::unique_ptr<Format>> mFormats;
};

}  // namespace cfg
