/*
 * Passes a record's writes and clean-ups to its code groups, choosing the group by field name or
 * visiting all groups in code order.
 */
#include "binding/groups/vlDataFieldsRC.h"

#include "dataengine/tf/Field.h"

// Writing a record's fields into its code groups, and what is done afterwards.

ErrorCode vlDataFieldsRC::WriteField(const TF::Field* field)
{
    if (field == nullptr) {
        return kFailure;
    }
    auto found = mGroups.find(field->getName());
    // A field whose name has no group writes nothing and still counts as success.
    return found != mGroups.end() ? found->second->WriteField(field) : kSuccess;
}

ErrorCode vlDataFieldsRC::ClearUnusedElements()
{
    for (const auto& entry : mGroups) {
        const ErrorCode result = entry.second->ClearUnusedElements();
        // Groups earlier in code order keep the changes they made before the failure.
        if (result != kSuccess) {
            return result;
        }
    }
    return kSuccess;
}

ErrorCode vlDataFieldsRC::DeleteBlankItems()
{
    for (const auto& entry : mGroups) {
        const ErrorCode result = entry.second->DeleteBlankItems();
        if (result != kSuccess) {
            return result;
        }
    }
    return kSuccess;
}
