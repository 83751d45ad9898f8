#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/PMString.h"
#include "resources/VLID.h"

#include <vector>

namespace TF {
class Record;
}

// The records the record list shows, in list order, on the boss of the list's tree. The
// records belong to the session's data manager: the model neither owns nor frees them, and they
// are valid only until that data changes. The panel refills the model while it is shown and
// empties it when it is hidden, so the model never holds records of data that went meanwhile.
class IDataRecordListViewDataModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDATARECORDLISTVIEWDATAMODEL;

    // Replaces the list by a copy of `records` (nothing to copy when it is the model's own
    // list), then the format name.
    virtual void SetRecords(const PMString& formatName,
                            const std::vector<TF::Record*>& records) = 0;
    virtual const PMString& GetFormatName() const = 0;
    virtual int32 GetRecordCount() const = 0;
    // Null outside 0 .. count - 1.
    virtual TF::Record* GetRecordAt(int32 index) const = 0;
    // The place of the first record whose node text is the key (UTF-8, byte for byte); -1.
    virtual int32 IndexOfKey(const PMString& key) const = 0;
    // Null when no record has the key.
    virtual TF::Record* GetRecordByKey(const PMString& key) const = 0;
    // Whether no two records share a key, so that no two rows have equal nodes.
    virtual bool HasDistinctKeys() const = 0;
    virtual std::vector<TF::Record*> GetRecords() const = 0;
    // Forgets every record and the format name.
    virtual void Clear() = 0;
};
