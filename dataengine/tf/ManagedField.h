#pragma once

#include "dataengine/tf/Field.h"
#include "dataengine/xf/KeptText.h"

#include <cstdint>
#include <string>

namespace TF {

// Tag of the managed fields.
inline constexpr const char* kTagManagedField = "MANAGED_FIELD";

// The counterpart of one document field, made in code by the difference check (see
// addManagedField): a field holding the document's value, with the two texts recorded on the
// document field when it was placed, the attributes "update-date" (the data's date then) and
// "prev-value" (the data's value then), which it knows and keeps in members. It keeps the state
// the check records for it. A check makes one per document field, so it is kept small: the
// previous value, most often the value itself, is then the value's text, otherwise a copy in the
// field's storage.
class ManagedField : public Field {
public:
    explicit ManagedField(const std::string& tagName = kTagManagedField);

    // Empties the value, label, tag and both texts; the step and the marks stay.
    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    RecordedState* findRecordedState() override { return &mRecordedState; }

    const std::string& getUpdateDate() const { return mUpdateDate.get(); }
    const std::string& getPreviousValue() const { return mPreviousValue.get(); }
    // Dates repeat across the fields: they are shared in the storage of the field's tree.
    void setUpdateDate(const std::string& date) { mUpdateDate.set(date, findOwnArena()); }
    void setPreviousValue(const std::string& value);
    // Whether the difference check gave the field its texts (or a state) in the run `run`.
    bool isPlacedIn(std::uint32_t run) const { return mRecordedState.isPlacedIn(run); }
    void markPlaced(std::uint32_t run) { mRecordedState.markPlaced(run); }

protected:
    AttributeMember findAttributeMember(const std::string& name) const override;
    void keepTextsOfValue() override;

private:
    XF::KeptText mUpdateDate;
    XF::KeptText mPreviousValue;
    RecordedState mRecordedState;
};

}  // namespace TF
