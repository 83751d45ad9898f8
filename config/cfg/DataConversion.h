#pragma once

#include "config/cfg/ConversionText.h"
#include "dataengine/xf/DataObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cfg {

// A named "data-conversion": its "conversion-text" entries in document order, each also entered
// under every name of its target list, where the first entry listing a name keeps it. It takes
// no other child.
class DataConversion : public XF::DataObject {
public:
    explicit DataConversion(const std::string& tagName);

    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    const std::string& getName() const { return mName; }
    const std::vector<std::unique_ptr<ConversionText>>& getConversionTexts() const
    {
        return mConversionTexts;
    }
    // The first entry whose target list holds the name, or null.
    const ConversionText* findConversionText(const std::string& target) const;

private:
    std::string mName;
    std::vector<std::unique_ptr<ConversionText>> mConversionTexts;
    std::map<std::string, const ConversionText*> mTextsByTarget;
};

}  // namespace cfg
