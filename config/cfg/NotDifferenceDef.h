#pragma once

#include "config/cfg/CharDef.h"
#include "config/cfg/NotDiffChar.h"
#include "dataengine/xf/DataObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cfg {

class INotDiffChar;

// The "not-difference" part: "char" entries and "notdiff-char" rules, both in document order.
// Each rule is also entered under every name of its target list, where the first rule listing
// a name keeps it. It knows no attribute and takes no other child.
class NotDifferenceDef : public XF::DataObject {
public:
    explicit NotDifferenceDef(const std::string& tagName);

    void clear() override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    // The rule entered for that target name: an empty list, or the first rule whose target list
    // holds the name. The rules stay owned by this part.
    std::vector<const INotDiffChar*> getNotDiffChars(const std::string& name) const;

    const std::vector<std::unique_ptr<CharDef>>& getChars() const { return mChars; }
    const std::vector<std::unique_ptr<NotDiffChar>>& getRules() const { return mRules; }

private:
    std::vector<std::unique_ptr<CharDef>> mChars;
    std::map<std::string, const NotDiffChar*> mRulesByTarget;
    std::vector<std::unique_ptr<NotDiffChar>> mRules;
};

}  // namespace cfg
