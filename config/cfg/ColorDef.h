#pragma once

#include "config/cfg/Color.h"
#include "config/cfg/StateColor.h"
#include "dataengine/xf/DataObject.h"

#include <map>
#include <memory>
#include <string>

namespace cfg {

// The "color-def" part: named colours and named state colours, each name once (a second
// "color" or "state-color" of a name already held is refused). It knows no attribute and
// takes no other child.
class ColorDef : public XF::DataObject {
public:
    explicit ColorDef(const std::string& tagName);

    void clear() override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    // The entry of that name, or null.
    const Color* findColor(const std::string& name) const;
    const StateColor* findStateColor(const std::string& name) const;

    const std::map<std::string, std::unique_ptr<Color>>& getColors() const { return mColors; }
    const std::map<std::string, std::unique_ptr<StateColor>>& getStateColors() const
    {
        return mStateColors;
    }

private:
    std::map<std::string, std::unique_ptr<Color>> mColors;
    std::map<std::string, std::unique_ptr<StateColor>> mStateColors;
};

}  // namespace cfg
