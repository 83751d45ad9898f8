/*
 * Decides which field values of the difference report are left out of the comparison, using
 * objects found on the session workspace. A record's colour index is fetched lazily and cached, so
 * it is looked up only for empty fields that reach that test.
 */
#include "reports/excel/DiffReportExclusionRules.h"

#include "common/VLDocumentHelpers.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "host/core/session/IWorkspace.h"
#include "reports/DiffColorIndex.h"

std::int32_t DiffReportRecordColor::Get()
{
    // Cached after the first call. A colour built from a known index is already set and never
    // queries the session data.
    if (!mKnown) {
        mKnown = GetDiffColorIndex(mSessionData->GetRecordDiffFlags(mRecord));
    }
    return *mKnown;
}

DiffReportExclusionRules::DiffReportExclusionRules()
{
    const InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    mSessionData = InterfacePtr<IvlDataRecordSetContena>(workspace, UseDefaultIID());
    mNotDiffMap = InterfacePtr<IVLIgnoreFieldMapData>(workspace, UseDefaultIID());
    if (mSessionData != nullptr) {
        mDataManager = mSessionData->GetDataManager();
    }
}

bool DiffReportExclusionRules::IsNameExcluded(const std::string& name) const
{
    if (mSessionData == nullptr) {
        return false;
    }
    if (mNotDiffMap != nullptr && mNotDiffMap->GetNotDiffFlag(name)) {
        return true;
    }
    return mDataManager != nullptr && mDataManager->getRecordSetFlag(name);
}

bool DiffReportExclusionRules::IsExcluded(const TF::FieldBase* object, bool nameExcluded,
                                          DiffReportRecordColor& recordColor) const
{
    // Without session data nothing is excluded, not even names the caller marked, because this
    // check runs before `nameExcluded`.
    if (object == nullptr || object->getKindTag() != TF::kKindTagField || mSessionData == nullptr) {
        return false;
    }
    if (nameExcluded) {
        return true;
    }
    const auto& field = static_cast<const TF::Field&>(*object);
    // The empty-value test comes first, so the record colour is fetched only for empty fields.
    // Such a field is excluded when its own state is data-only but its record's is not.
    if (field.getValue().empty() && recordColor.Get() != kDiffColorDataOnly &&
        GetDiffColorIndex(mSessionData->GetObjectDiffState(&field)) == kDiffColorDataOnly) {
        return true;
    }
    return field.isIgnoreInherited();
}
