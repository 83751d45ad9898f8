#pragma once

#include "dataengine/tf/Record.h"
#include "host/core/base/Types.h"
#include "panels/records/IDataRecordListViewDataModel.h"

#include <cstdint>
#include <string>

// What the nodes of the record list's rows are made of (DataRecordNodeIDClass, through the
// hierarchy adapter): the model's format name and, row by row, the record's key and item name,
// or that the row has no record. Two equal descriptions give equal nodes in the same order, so a
// list whose records changed but whose description did not keeps its nodes and only makes its
// rows' widgets anew. The description is a copy: it outlives the records it was taken from.
class RecordRowNodes {
public:
    RecordRowNodes() = default;

    static RecordRowNodes Of(const IDataRecordListViewDataModel& model)
    {
        RecordRowNodes nodes;
        nodes.mRows = model.GetRecordCount();
        nodes.Append(model.GetFormatName().GetUTF8Ref());
        for (int32 i = 0; i < nodes.mRows; ++i) {
            const TF::Record* record = model.GetRecordAt(i);
            if (record == nullptr) {
                nodes.mText.push_back('\0');
                continue;
            }
            nodes.mText.push_back('\1');
            nodes.Append(record->getName());
            nodes.Append(record->getItemName());
        }
        return nodes;
    }

    int32 GetRowCount() const { return mRows; }
    bool operator==(const RecordRowNodes& other) const
    {
        return mRows == other.mRows && mText == other.mText;
    }
    bool operator!=(const RecordRowNodes& other) const { return !(*this == other); }

private:
    // Each text after its length, so that no text can run into the next.
    void Append(const std::string& text)
    {
        const auto length = static_cast<std::uint32_t>(text.size());
        mText.append(reinterpret_cast<const char*>(&length), sizeof length);
        mText.append(text);
    }

    int32 mRows = 0;
    std::string mText;
};
