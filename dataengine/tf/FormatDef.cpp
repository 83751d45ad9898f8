/*
 * Owns the forms of a definition in a map by id, so lookups and the visit run in byte-wise id
 * order.
 */
#include "dataengine/tf/FormatDef.h"

#include "dataengine/tf/FormatInfo.h"

namespace TF {

FormatDef::FormatDef(const std::string& tagName) : XF::DataObject(tagName) {}

FormatDef::~FormatDef() = default;

void FormatDef::clear()
{
    mForms.clear();
}

std::int32_t FormatDef::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    auto* form = dynamic_cast<FormatInfo*>(child.get());
    if (form == nullptr) {
        return XF::kChildRefused;
    }
    // The id is checked before ownership is taken, so a refused duplicate stays with the caller.
    // The key is the id at adoption: setId reindexes only a FormatSet parent.
    const auto [slot, inserted] = mForms.try_emplace(form->getId());
    if (!inserted) {
        return XF::kChildRefused;
    }
    slot->second = XF::takeAs<FormatInfo>(child);
    return XF::kChildAdopted;
}

FormatInfo* FormatDef::getFormatInfo(const std::string& id) const
{
    const auto found = mForms.find(id);
    return found == mForms.end() ? nullptr : found->second.get();
}

std::vector<FormatInfo*> FormatDef::getFormatInfos() const
{
    std::vector<FormatInfo*> forms;
    forms.reserve(mForms.size());
    for (const auto& [id, form] : mForms) {
        forms.push_back(form.get());
    }
    return forms;
}

std::int32_t FormatDef::accept(Visitor& visitor)
{
    const std::int32_t own = visitor.visitFormatDef(this);
    // Any answer but kEnterChildren, kStopWalk included, is returned without visiting a form.
    if (own != kEnterChildren) {
        return own;
    }
    std::int32_t result = kSkipChildren;
    for (const auto& [id, form] : mForms) {
        // The walk ends early when the fold reports that it should stop.
        if (foldChildResult(form->accept(visitor), result)) {
            break;
        }
    }
    return result;
}

}  // namespace TF
