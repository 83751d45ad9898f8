/*
 * Keeps a snapshot of the overset option list held by the frame behind one XML element, for the
 * list view to read. Rebuild copies every item out of the frame's IvlOversetOptionItemList.
 * GetCount, GetItem and IndexOf then answer from that copy until the next Rebuild, so later
 * changes to the frame show only after another Rebuild.
 */
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlOversetOptionItemList.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "layouttools/overset/IvlOversetOptionListViewDataModel.h"

#include <vector>

class VLOversetOptionListViewDataModel : public CPMUnknown<IvlOversetOptionListViewDataModel> {
public:
    explicit VLOversetOptionListViewDataModel(IPMUnknown* boss)
        : CPMUnknown<IvlOversetOptionListViewDataModel>(boss)
    {}

    void Rebuild(const XMLReference& element) override
    {
        // The element is stored before the early returns, so GetXMLReference reports the requested
        // element even when no rows could be read. An empty reference clears the rows.
        mElement = element;
        mRows.clear();
        if (element == XMLReference()) {
            return;
        }
        const UIDRef frame = VL::DataFieldElement::GetPageItemRefOf(element);
        InterfacePtr<IvlOversetOptionItemList> list(frame, UseDefaultIID());
        if (!list) {
            return;
        }
        for (int32 i = 0; i < list->GetItemCount(); ++i) {
            mRows.push_back(list->GetItem(i));
        }
    }

    int32 GetCount() const override { return static_cast<int32>(mRows.size()); }
    const XMLReference& GetXMLReference() const override { return mElement; }

    VLOversetOptionItem GetItem(int32 index) const override
    {
        // An index outside 0 to count-1 gives a default option instead of failing.
        if (index < 0 || index >= GetCount()) {
            return VLOversetOptionItem();
        }
        return mRows[static_cast<std::size_t>(index)];
    }

    int32 IndexOf(const VLOversetOptionItem& item) const override
    {
        // This is a linear search by equality. When options are duplicated the first index wins,
        // and an option not found gives -1.
        for (std::size_t i = 0; i < mRows.size(); ++i) {
            if (mRows[i] == item) {
                return static_cast<int32>(i);
            }
        }
        return -1;
    }

private:
    XMLReference mElement;
    std::vector<VLOversetOptionItem> mRows;
};

CREATE_PMINTERFACE(VLOversetOptionListViewDataModel, kVLOversetOptionListViewDataModelImpl);
