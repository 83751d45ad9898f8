/*
 * Files elements into code groups held in a map that owns them, finds groups, and passes item and
 * path queries down to them. The destructor calls Clear, which destroys every group.
 */
#include "binding/groups/vlDataFieldsRC.h"

#include "dataengine/tf/Field.h"
#include "host/core/strings/StringUtils.h"

vlDataFieldsRC::~vlDataFieldsRC()
{
    Clear();
}

void vlDataFieldsRC::AddElement(const VL::DataFieldElement& element)
{
    // The element's own wide code, converted to UTF-8, is the key that picks its group.
    AddElement(StringUtils::ConvertWideStringToUTF8(element.GetCode()), element);
}

void vlDataFieldsRC::AddElement(const std::string& code, const VL::DataFieldElement& element)
{
    auto found = mGroups.find(code);
    // A new code builds its group around this element, so no group is ever empty; a known code
    // appends to its group.
    if (found == mGroups.end()) {
        mGroups.emplace(code, std::make_unique<vlDataFieldsFS>(code, element));
    } else {
        found->second->Append(element);
    }
}

const vlDataFieldsFS* vlDataFieldsRC::FindGroup(const std::string& code) const
{
    auto found = mGroups.find(code);
    return found != mGroups.end() ? found->second.get() : nullptr;
}

void vlDataFieldsRC::GetItemUIDs(UIDList& out) const
{
    out.Clear();
    // Groups are visited in code byte order, and AddItemOnce drops an item that an earlier group
    // already listed.
    for (const auto& entry : mGroups) {
        entry.second->GetItemUIDs(out);
    }
}

bool vlDataFieldsRC::HasDuplicateDataPath(const TF::Field* field) const
{
    if (field == nullptr) {
        for (const auto& entry : mGroups) {
            if (entry.second->HasDuplicateDataPath(nullptr)) {
                return true;
            }
        }
        return false;
    }
    // The group is found by the field's name, not its path: a field named price checks only group
    // price.
    const vlDataFieldsFS* group = FindGroup(field->getName());
    return group != nullptr && group->HasDuplicateDataPath(field);
}

void vlDataFieldsRC::Clear()
{
    mGroups.clear();
}
