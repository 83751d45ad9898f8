#pragma once

#include "dataengine/tf/Visitor.h"

#include <set>
#include <string>
#include <vector>

namespace TF {

class FieldBase;

// Base of the visitors that collect fields and field sets of a tree. It remembers the data
// manager, record set and record it passed through and enters them; it never enters a format
// definition or the sale header. A subclass decides in visitFieldSet and visitField which nodes
// to collect: each node text (name and index) is collected once, the first node met in walk
// order, even when several records hold a node of that text. When the walk started at a data
// manager, a node that no format entry describes is neither collected nor entered.
class AbstractFindFieldsVisitor : public Visitor {
public:
    VisitResult visitDataManager(DataManager* manager) override;
    VisitResult visitRecordSet(RecordSet* recordSet) override;
    VisitResult visitRecord(Record* record) override;
    VisitResult visitFormatDef(FormatDef* formatDef) override;
    VisitResult visitFormatInfo(FormatInfo* formatInfo) override;
    VisitResult visitFormatSet(FormatSet* formatSet) override;
    VisitResult visitFormat(Format* format) override;
    VisitResult visitSaleHeader(SaleHeader* saleHeader) override;

    // The nodes collected, in the order found.
    virtual std::vector<FieldBase*> getFields() const;

protected:
    // Whether the node passes the guard: without data manager every node does; with one, only
    // a node that the manager finds a format entry for.
    bool hasFormat(const FieldBase& node) const;
    // Appends the node unless a node of the same node text was collected before.
    void collect(FieldBase* node);

    DataManager* getDataManager() const { return mDataManager; }
    RecordSet* getRecordSet() const { return mRecordSet; }
    Record* getRecord() const { return mRecord; }

private:
    DataManager* mDataManager = nullptr;
    RecordSet* mRecordSet = nullptr;
    Record* mRecord = nullptr;
    std::vector<FieldBase*> mFields;
    std::set<std::string> mSeen;
};

}  // namespace TF
