/*
 * Collects conversion texts and indexes each under its targets when it is adopted;
 * findConversionText then answers from that index, which points into the owned list.
 */
#include "config/cfg/DataConversion.h"

namespace cfg {

DataConversion::DataConversion(const std::string& tagName) : DataObject(tagName) {}

void DataConversion::clear()
{
    mName.clear();
    // The index goes before the texts it points into.
    mTextsByTarget.clear();
    mConversionTexts.clear();
}

bool DataConversion::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name != "name") {
        return false;
    }
    mName = value;
    return true;
}

std::int32_t DataConversion::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    auto text = XF::takeAs<ConversionText>(child);
    if (text == nullptr) {
        return XF::kChildRefused;
    }
    // emplace leaves an existing key alone, so a name already entered, even twice in one list,
    // keeps its first text.
    for (const std::string& target : text->getTargets()) {
        mTextsByTarget.emplace(target, text.get());
    }
    mConversionTexts.push_back(std::move(text));
    return XF::kChildAdopted;
}

const ConversionText* DataConversion::findConversionText(const std::string& target) const
{
    const auto found = mTextsByTarget.find(target);
    return found == mTextsByTarget.end() ? nullptr : found->second;
}

}  // namespace cfg
