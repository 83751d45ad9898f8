#include "host/document/table/ITableModel.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/IPMStream.h"
#include "host/document/table/TableEdits.h"
#include "host/document/text/ITextModel.h"

namespace host {

// The host's ITableModel (kTableModelImpl). Persistent: the story's UID and the counts; where
// the cells lie is read from the story's text at each call, so it follows every edit.
class TableModel final : public CPMUnknown<ITableModel> {
public:
    explicit TableModel(IPMUnknown* boss) : CPMUnknown<ITableModel>(boss) {}

    int32 GetRowCount() const override { return mRows; }
    int32 GetColumnCount() const override { return mColumns; }
    UIDRef GetStory() const override { return UIDRef(::GetDataBase(this), mStory); }
    int32 GetAnchorIndex() const override
    {
        const std::vector<int32> places = Places();
        return places.empty() ? -1 : places.front();
    }
    RangeData GetCellRange(int32 row, int32 column) const override
    {
        const std::vector<int32> places = Places();
        if (places.empty() || row < 0 || column < 0 || row >= mRows || column >= mColumns) {
            return RangeData(0, 0);
        }
        const auto cell = static_cast<std::size_t>(row * mColumns + column);
        return RangeData(places[cell] + 1, places[cell + 1]);
    }
    bool16 FindCell(int32 index, int32& row, int32& column) const override
    {
        const std::vector<int32> places = Places();
        for (std::size_t cell = 1; cell < places.size(); ++cell) {
            if (places[cell - 1] < index && index <= places[cell]) {
                row = static_cast<int32>(cell - 1) / mColumns;
                column = static_cast<int32>(cell - 1) % mColumns;
                return kTrue;
            }
        }
        return kFalse;
    }

    void Set(UID story, int32 rows, int32 columns) override
    {
        PreDirty();
        mStory = story;
        mRows = rows;
        mColumns = columns;
    }

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        stream.XferID(mStory);
        stream.XferInt32(mRows);
        stream.XferInt32(mColumns);
        if (stream.IsReading() && (mRows < 1 || mColumns < 1 || mRows > kMaximumTableCells ||
                                   mColumns > kMaximumTableCells / mRows)) {
            stream.SetBad();
            mRows = 1;
            mColumns = 1;
        }
    }

private:
    // The anchor's index, then each cell's end character's; empty when the story does not hold
    // the whole block (the counts then say nothing about the text).
    std::vector<int32> Places() const
    {
        InterfacePtr<ITextModel> model(GetStory(), UseDefaultIID());
        std::vector<int32> places =
            model ? TableCharacterIndices(model, ::GetUID(this)) : std::vector<int32>();
        if (places.size() != static_cast<std::size_t>(mRows * mColumns + 1)) {
            places.clear();
        }
        return places;
    }

    UID mStory;
    int32 mRows = 1;
    int32 mColumns = 1;
};

HOST_REGISTER_PERSISTENT_IMPLEMENTATION(TableModel, kTableModelImpl);

}  // namespace host
