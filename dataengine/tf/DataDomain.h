#pragma once

#include "dataengine/tf/FieldBase.h"

#include <string>
#include <vector>

namespace TF {

class Record;

// A named container of records. A domain made on demand by name (not read from a file) is
// marked custom; the other mark is never set by the system and stays false.
class DataDomain : public FieldBase {
public:
    explicit DataDomain(const std::string& tagName) : FieldBase(tagName) {}

    virtual bool isMarked() const { return mMarked; }
    virtual bool isCustom() const { return mCustom; }
    virtual std::vector<Record*> getRecords() const = 0;
    // The record with that item id, or null.
    virtual Record* findRecord(const std::string& key) const = 0;
    virtual const std::string& getExtraText() const = 0;

    void setCustom(bool custom) { mCustom = custom; }

private:
    bool mMarked = false;
    bool mCustom = false;
};

}  // namespace TF
