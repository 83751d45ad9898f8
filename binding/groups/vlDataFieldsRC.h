#pragma once

#include "binding/groups/vlDataFieldsFS.h"

#include <map>
#include <memory>
#include <string>

// The code groups of one record (or of one selection), filed by code in byte order.
class vlDataFieldsRC {
public:
    explicit vlDataFieldsRC(const std::string& key = std::string()) : mKey(key) {}
    vlDataFieldsRC(const vlDataFieldsRC&) = delete;
    vlDataFieldsRC& operator=(const vlDataFieldsRC&) = delete;
    virtual ~vlDataFieldsRC();

    const std::string& GetKey() const { return mKey; }

    // Files a copy of the element under its code (UTF-8), or under the code given; a code no
    // group has yet starts a new group. An empty code is filed like any other.
    void AddElement(const VL::DataFieldElement& element);
    void AddElement(const std::string& code, const VL::DataFieldElement& element);
    // The group of a code; null when there is none.
    const vlDataFieldsFS* FindGroup(const std::string& code) const;
    bool IsEmpty() const { return mGroups.empty(); }

    // Writes the field into the group of its name (TF::FieldBase::getName); 0 and nothing
    // changed without such a group, 1 for a null field.
    [[nodiscard]] ErrorCode WriteField(const TF::Field* field);
    // The same operation of each group in code order, up to the first failing code.
    [[nodiscard]] ErrorCode ClearUnusedElements();
    [[nodiscard]] ErrorCode DeleteBlankItems();

    // `out` is cleared, then takes the page items of every group in code order, each once.
    void GetItemUIDs(UIDList& out) const;
    // For a null field: whether any group repeats a data path. Otherwise: whether the group of
    // the field's name repeats the field's path (false without such a group).
    bool HasDuplicateDataPath(const TF::Field* field) const;
    // Deletes every group.
    void Clear();

private:
    std::string mKey;
    std::map<std::string, std::unique_ptr<vlDataFieldsFS>> mGroups;
};
