#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/xf/KeptText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TF {

class DataDomain;
class Description;
class FormatBase;
class RecordSet;

// One product, the element "sale-item": a field set whose step name is its key (its "item-id")
// and never has an index, with descriptive texts and its number in its record set (0 while it
// is in none). A "description" child gives the record its description (the last one wins) and
// leaves no child; fields and field sets are adopted as in any field set.
class Record : public FieldSet {
public:
    explicit Record(const std::string& tagName = kTagRecord);
    ~Record() override;

    // Empties the texts, the record number, the source line and the step's index; the children, the step name and
    // the sort key stay.
    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;
    std::int32_t accept(Visitor& visitor) override;

    virtual std::string getFormatRef() const;
    virtual const std::string& getItemName() const;
    // The update date, or the create date when the update date is empty.
    virtual std::string getLastDate() const;
    virtual std::string getLayoutIndex() const;
    virtual std::string getSortIndex() const;
    virtual std::uint32_t getRecordNumber() const;
    // The line of its file the record's element starts on; 0 for a record not read from a file.
    std::uint32_t getSourceLine() const { return mSourceLine; }
    // The parent when it is a record container, else null.
    virtual DataDomain* getDataDomain() const;
    // The nodes the format entry describes: its path without root, looked up in the record.
    virtual std::vector<FieldBase*> getFieldsByFormat(const FormatBase* format) const;
    virtual std::vector<FieldBase*> findFieldsByPath(const TXPATH& path) const;

    // The text of the description followed while its element is read, then the one it left.
    const std::string& getDescription() const;
    const std::string& getCreateDate() const { return mCreateDate.get(); }
    const std::string& getUpdateDate() const { return mUpdateDate.get(); }
    // Written by the record sort: items as in a CSV line, each possibly ending in "[DESC]".
    const std::string& getSortKey() const { return mSortKey.get(); }
    void setSortKey(const std::string& sortKey) { setOwnText(mSortKey, sortKey); }
    void setFormatRef(const std::string& formatRef) { setSharedText(mFormatRef, formatRef); }
    void setItemName(const std::string& itemName) { setOwnText(mItemName, itemName); }
    void setSortIndex(const std::string& sortIndex) { setOwnText(mSortIndex, sortIndex); }

    // Orderings of records ("less than"; each a strict weak ordering, ties broken by item id).
    // By the integers of the sort indexes, item by item; a proper prefix comes first.
    static bool lessBySortIndex(const Record* a, const Record* b);
    // By the items of the sort keys, byte-wise, an item ending in "[DESC]" reversing its order;
    // a proper prefix comes first; a null record comes before every other.
    static bool lessBySortKey(const Record* a, const Record* b);
    // By layout index; an index that is not a positive number sorts after all others.
    static bool lessByLayoutIndex(const Record* a, const Record* b);
    // By step: item id, byte-wise.
    static bool lessByNode(const Record* a, const Record* b);
    static bool endsWith(const std::string& text, const std::string& suffix);

protected:
    AttributeMember findAttributeMember(const std::string& name) const override;

private:
    friend class Description;
    friend class RecordSet;

    void followDescription(Description* description);
    // The description followed is going: the record keeps its text.
    void forgetDescription(const Description* description);
    // Sets a text member: one that repeats across records (a form, a date) shared in the tree's
    // storage, one of the record's own copied there; kept by the record when it has no tree.
    void setSharedText(XF::KeptText& member, const std::string& value);
    void setOwnText(XF::KeptText& member, const std::string& value);
    void setRecordNumber(std::uint32_t number) { mRecordNumber = number; }
    void setSourceLine(std::uint32_t line) { mSourceLine = line; }

    // The texts are kept in the tree's storage, as the texts of a tree last.
    XF::KeptText mItemName;
    XF::KeptText mFormatRef;
    XF::KeptText mDescription;
    XF::KeptText mCreateDate;
    XF::KeptText mUpdateDate;
    XF::KeptText mLayoutIndex;
    XF::KeptText mSortIndex;
    XF::KeptText mSortKey;
    std::uint32_t mRecordNumber = 0;
    std::uint32_t mSourceLine = 0;  // the line of its file it was read from; 0 when not read
    Description* mDescriptionSource = nullptr;  // the description whose text is followed
};

}  // namespace TF
