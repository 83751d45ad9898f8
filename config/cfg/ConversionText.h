#pragma once

#include "dataengine/xf/DataObject.h"

#include <string>
#include <vector>

namespace cfg {

// A "conversion-text" of a "data-conversion": a text to replace ("from"), its replacement
// ("to") and the raw "target" list of field names. It takes no children.
class ConversionText : public XF::DataObject {
public:
    explicit ConversionText(const std::string& tagName);

    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    const std::string& getFrom() const { return mFrom; }
    const std::string& getTo() const { return mTo; }
    const std::string& getTarget() const { return mTarget; }
    // The target list split as one CSV line (double quotes protect commas); empty for no target.
    std::vector<std::string> getTargets() const;

private:
    std::string mFrom;
    std::string mTo;
    std::string mTarget;
};

}  // namespace cfg
