/*
 * Holds the elements of one code group and answers questions about them. The constructor files the
 * first element, and the queries walk the elements in the order they were filed. Page items are
 * gathered through AddItemOnce, and data paths are compared as UTF-8 text.
 */
#include "binding/groups/vlDataFieldsFS.h"

#include "dataengine/tf/Field.h"
#include "host/core/strings/StringUtils.h"

#include <set>

vlDataFieldsFS::vlDataFieldsFS(const std::string& code, const VL::DataFieldElement& first)
    : mCode(code), mElements{first}
{}

vlDataFieldsFS::~vlDataFieldsFS()
{
    while (!mElements.empty()) {
        mElements.pop_back();  // last first
    }
}

void AddItemOnce(const UIDRef& item, UIDList& out)
{
    if (item == kInvalidUIDRef) {
        return;
    }
    // The first valid item sets the list's database, and later items add only their UID to that
    // list.
    if (out.IsEmpty()) {
        out = UIDList(item);
    } else if (!out.Contains(item.GetUID())) {
        out.Insert(item.GetUID());
    }
}

void vlDataFieldsFS::GetItemUIDs(UIDList& out) const
{
    for (const VL::DataFieldElement& element : mElements) {
        AddItemOnce(element.GetPageItemRef(), out);
    }
}

bool vlDataFieldsFS::HasDuplicateDataPath(const TF::Field* field) const
{
    std::set<std::string> seen;
    for (const VL::DataFieldElement& element : mElements) {
        const std::string path = StringUtils::ConvertWideStringToUTF8(element.GetDataPath());
        // For paths a, b, a, the third insert fails. A null field then returns true, while a field
        // with path b does not match a, so the loop goes on.
        if (seen.insert(path).second) {
            continue;
        }
        if (field == nullptr || path == field->getPathString()) {
            return true;
        }
    }
    return false;
}
