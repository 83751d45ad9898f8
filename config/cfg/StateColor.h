#pragma once

#include "dataengine/xf/DataObject.h"

#include <string>

namespace cfg {

class Color;

// The colours of one difference state ("state-color"): a text colour and a background colour,
// each written "@" followed by the name of a "color" of the same "color-def". The raw texts are
// kept; the colours are looked up in the "color-def" that adopted this entry. It takes no
// children.
class StateColor : public XF::DataObject {
public:
    explicit StateColor(const std::string& tagName);

    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    const std::string& getName() const { return mName; }
    const std::string& getTextColorName() const { return mTextColor; }
    const std::string& getBackgroundColorName() const { return mBackgroundColor; }

    // The colour named by the attribute; null when the text does not begin with "@", names no
    // colour of the "color-def", or this entry has no "color-def" parent.
    const Color* getTextColor() const;
    const Color* getBackgroundColor() const;

private:
    const Color* findReferencedColor(const std::string& reference) const;

    std::string mName;
    std::string mTextColor;
    std::string mBackgroundColor;
};

}  // namespace cfg
