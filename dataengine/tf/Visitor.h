#pragma once

#include <cstdint>

namespace TF {

class DataManager;
class Field;
class FieldSet;
class Format;
class FormatDef;
class FormatInfo;
class FormatSet;
class Record;
class RecordSet;
class SaleHeader;

// Walk results of a visit and of an accept.
constexpr std::int32_t kStopLevel = 0;      // skip the node's children and its remaining siblings
constexpr std::int32_t kStopWalk = 1;       // stop the whole walk
constexpr std::int32_t kSkipChildren = 2;   // go on with the next sibling
constexpr std::int32_t kEnterChildren = 4;  // walk the node's children

// A walk over a data tree: one visit per kind of node, each given the node (possibly null) and
// answering a walk result. A node's accept calls the visit that fits it and, on kEnterChildren,
// hands the visitor to its children in order (see foldChildResult). Visitors borrow the nodes
// they see and keep nothing after the tree changes.
class Visitor {
public:
    using VisitResult = std::int32_t;

    virtual VisitResult visitDataManager(DataManager* manager) = 0;
    virtual VisitResult visitRecordSet(RecordSet* recordSet) = 0;
    virtual VisitResult visitRecord(Record* record) = 0;  // sale information records too
    virtual VisitResult visitFieldSet(FieldSet* fieldSet) = 0;
    virtual VisitResult visitField(Field* field) = 0;
    virtual VisitResult visitFormatDef(FormatDef* formatDef) = 0;
    virtual VisitResult visitFormatInfo(FormatInfo* formatInfo) = 0;
    virtual VisitResult visitFormatSet(FormatSet* formatSet) = 0;
    virtual VisitResult visitFormat(Format* format) = 0;
    virtual VisitResult visitSaleHeader(SaleHeader* saleHeader) = 0;
    virtual ~Visitor() = default;
};

// One step of a parent's walk over its children: takes a child's accept result and updates the
// parent's result (which starts as kSkipChildren for a parent without children). Answers true
// when the parent must stop walking its children: a child's kStopLevel ends this level (the
// parent answers kSkipChildren), a child's kStopWalk ends everything (the parent answers it).
// Otherwise the parent's result is the last child's.
inline bool foldChildResult(std::int32_t childResult, std::int32_t& parentResult)
{
    if (childResult == kStopLevel) {
        parentResult = kSkipChildren;
        return true;
    }
    parentResult = childResult;
    return childResult == kStopWalk;
}

}  // namespace TF
