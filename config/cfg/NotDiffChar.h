#pragma once

#include "config/cfg/INotDiffChar.h"
#include "dataengine/xf/DataObject.h"

#include <string>
#include <vector>

namespace cfg {

// A "notdiff-char" rule: key, value1 and value2 as written, and the raw "target" list of the
// field names it applies to. The values are resolved when read (resolveValue). It takes no
// children.
class NotDiffChar : public XF::DataObject, public virtual INotDiffChar {
public:
    explicit NotDiffChar(const std::string& tagName);

    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    std::string getKey() const override { return mKey; }
    std::int32_t getValue1(char16_t* buffer, std::int32_t capacity) const override;
    std::int32_t getValue2(char16_t* buffer, std::int32_t capacity) const override;

    const std::string& getRawValue1() const { return mValue1; }
    const std::string& getRawValue2() const { return mValue2; }
    const std::string& getTarget() const { return mTarget; }
    // The target list split as one CSV line (double quotes protect commas); empty for no target.
    std::vector<std::string> getTargets() const;

    // A stored UTF-8 value as UTF-16 with its escapes resolved: each "\u" and the (at most four)
    // characters after it, read as a hexadecimal number the way strtol reads base 16, become
    // the number's low 16 bits as one code unit (nothing for 0). The search starts again at the
    // front after each escape, so an escape that produces "\u" is resolved too.
    static std::u16string resolveValue(const std::string& utf8);

    // Copies `text` into the buffer as INotDiffChar::getValue1 describes; answers its length.
    static std::int32_t copyToBuffer(const std::u16string& text, char16_t* buffer,
                                     std::int32_t capacity);

private:
    std::string mKey;
    std::string mValue1;
    std::string mValue2;
    std::string mTarget;
};

}  // namespace cfg
