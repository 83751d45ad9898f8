/*
 * Adopts char entries and notdiff-char rules into two owned lists and indexes each rule under its
 * targets on adoption; getNotDiffChars answers from that index.
 */
#include "config/cfg/NotDifferenceDef.h"

namespace cfg {

NotDifferenceDef::NotDifferenceDef(const std::string& tagName) : DataObject(tagName) {}

void NotDifferenceDef::clear()
{
    // The index is cleared before the rules it points into.
    mRulesByTarget.clear();
    mRules.clear();
    mChars.clear();
}

std::int32_t NotDifferenceDef::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    if (auto charDef = XF::takeAs<CharDef>(child)) {
        mChars.push_back(std::move(charDef));
        return XF::kChildAdopted;
    }
    if (auto rule = XF::takeAs<NotDiffChar>(child)) {
        for (const std::string& target : rule->getTargets()) {
            mRulesByTarget.emplace(target, rule.get());
        }
        mRules.push_back(std::move(rule));
        return XF::kChildAdopted;
    }
    return XF::kChildRefused;
}

std::vector<const INotDiffChar*> NotDifferenceDef::getNotDiffChars(const std::string& name) const
{
    const auto found = mRulesByTarget.find(name);
    if (found == mRulesByTarget.end()) {
        return {};
    }
    // Only the one rule stored for the name is returned, even when later rules list it too.
    return {found->second};
}

}  // namespace cfg
