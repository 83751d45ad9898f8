/*
 * Walks the data manager's tree and writes the report through the output. visitDataManager opens
 * the edition, writes the format definition and the sale header, then the page model when pages
 * are on, then each record set. Each visit stores the node it is in, so later visits know the
 * current data manager and record set. Records, field sets and fields are matched with nodes at
 * the same path under the managed record-set prefix, and sibling fields reuse one path. WalkReport
 * builds the visitor from the container's options and starts the walk.
 */
#include "reports/rpt/ManagedTraceVisitor.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/FormatSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/SaleHeader.h"
#include "dataengine/tf/SaleInfo.h"
#include "dataengine/tf/TXPATH.h"
#include "reports/rpt/EngineContena.h"
#include "reports/rpt/PageInfo.h"
#include "reports/rpt/ReportOutput.h"

namespace rpt {

// The records of a set in the data engine's plain order (mode 1, no sort keys).
constexpr std::int32_t kPlainRecordOrder = 1;

// Walks the children with the visitor until one answers anything but kSkipChildren.
template <class Children>
static void acceptEach(const Children& children, TF::Visitor& visitor)
{
    // Stops at the first child whose answer is not kSkipChildren; the visits below record-set
    // level here all answer kSkipChildren, so every child is walked.
    for (auto* child : children) {
        if (child->accept(visitor) != TF::kSkipChildren) {
            return;
        }
    }
}

TF::TXPATH ManagedTraceVisitor::counterpartPath(const TF::FieldBase& node)
{
    TF::TXPATH path = node.getPath();
    // The prefix is added only when the root does not already contain it, so a node of the managed
    // set keeps its path instead of getting the prefix twice.
    if (path.getRoot().find(TF::kManagedRecordSetPrefix) == std::string::npos) {
        path.setRoot(TF::kManagedRecordSetPrefix + path.getRoot());
    }
    return path;
}

TF::TXPATH& ManagedTraceVisitor::fieldCounterpartPath(const TF::FieldBase& field)
{
    // A node's path is its parent's part and its own step: the next field of the same parent
    // takes the last field's path with its own last step, the parent's steps not copied.
    const TF::FieldBase* parent = field.getParentField();
    // A null parent always rebuilds the path, so the null start value of mPathParent never matches
    // and an empty path is never edited.
    if (parent == nullptr || parent != mPathParent) {
        mFieldPath = counterpartPath(field);
        mPathParent = parent;
        return mFieldPath;
    }
    // Example: after a/b was built for one field, its sibling c under the same parent only
    // replaces the last step, giving a/c; the returned reference is this member, overwritten by
    // the next call.
    mFieldPath.setLastNode(field.getNode());
    return mFieldPath;
}

TF::FieldBase* ManagedTraceVisitor::findCounterpart(const TF::FieldBase& node) const
{
    return mDataManager->findField(counterpartPath(node));
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitDataManager(TF::DataManager* manager)
{
    output().startEdition();
    mDataManager = manager;
    if (manager) {
        if (TF::FormatDef* formatDef = manager->getFormatDef()) {
            formatDef->accept(*this);
        }
        if (TF::SaleHeader* saleHeader = manager->getSaleHeader()) {
            saleHeader->accept(*this);
        }
    }
    // The page model is written after the format definition and the sale header and before any
    // record set.
    if (writesPages()) {
        output().pages(*mPageInfo);
    }
    if (manager) {
        for (TF::RecordSet* recordSet : manager->getRecordSets(/*includeCustom=*/true)) {
            // An answer below kSkipChildren stops the walk of further record sets; endEdition
            // below is still written.
            if (recordSet->accept(*this) < TF::kSkipChildren) {
                break;
            }
        }
    }
    output().endEdition();
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitRecordSet(TF::RecordSet* recordSet)
{
    mRecordSet = recordSet;
    // Custom sets come from getRecordSets(true) but are passed over here without any output.
    if (!recordSet || recordSet->isCustom()) {
        return TF::kSkipChildren;
    }
    output().startRecordSet(*recordSet);
    // With a data manager the records come in its plain order and include managed ones; otherwise
    // they come in the set's own order.
    const std::vector<TF::Record*> records =
        mDataManager ? mDataManager->getRecords(recordSet->getName(), /*withManaged=*/true,
                                                kPlainRecordOrder, "")
                     : recordSet->getRecords();
    ExportEngineContena* contena = getContena();
    const auto count = static_cast<std::int32_t>(records.size());
    for (std::int32_t i = 0; i < count; ++i) {
        // The container is asked before each record with its index and the count, e.g. (0, 5) up
        // to (4, 5); on cancel kStopWalk makes visitDataManager stop walking record sets.
        if (contena && contena->checkCancel(i, count)) {
            return TF::kStopWalk;
        }
        if (records[static_cast<std::size_t>(i)]->accept(*this) != TF::kSkipChildren) {
            break;
        }
    }
    output().endRecordSet();
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitRecord(TF::Record* record)
{
    mRecord = record;
    if (!record) {
        return TF::kSkipChildren;
    }
    // A record is written only when the managed set holds a record of the same name; the all-data
    // switch does not apply at this level.
    if (looksForCounterparts() &&
        !mDataManager->findRecord(TF::kManagedRecordSetPrefix + mRecordSet->getName(),
                                  record->getName(), /*withManaged=*/false)) {
        return TF::kSkipChildren;
    }
    output().startRecord(*record);
    if (writesPages()) {
        // The record's bounds on the first page that has it, all zero when it is placed on none.
        output().itemSize(mPageInfo->findItemRect(record->getName()));
    }
    acceptEach(record->getChildrenInOrder(), *this);
    output().endRecord();
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitFieldSet(TF::FieldSet* fieldSet)
{
    mFieldSet = fieldSet;
    if (!fieldSet) {
        return TF::kSkipChildren;
    }
    // A field set without a counterpart is written only with the all-data switch; outside a record
    // set every field set is written.
    if (looksForCounterparts() && !mSwitches.allData && !findCounterpart(*fieldSet)) {
        return TF::kSkipChildren;
    }
    output().startFieldSet(*fieldSet);
    acceptEach(fieldSet->getChildrenInOrder(), *this);
    output().endFieldSet();
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitField(TF::Field* field)
{
    if (!field) {
        return TF::kSkipChildren;
    }
    // The field's path in the managed record set, made once: the counterpart is found by it and
    // the field's state is read under it.
    const TF::Field* counterpart = nullptr;
    std::int32_t flags = TF::kNoDifferenceState;
    if (looksForCounterparts()) {
        TF::TXPATH& path = fieldCounterpartPath(*field);
        counterpart = dynamic_cast<const TF::Field*>(mDataManager->findField(path));
        if (!counterpart && !mSwitches.allData) {
            return TF::kSkipChildren;
        }
        // The state is read under the same managed path, so with all-data a field without a
        // counterpart still gets a state.
        flags = mDataManager->getState(path, TF::kManagedRecordSetPrefix);
    } else if (mDataManager) {
        // Outside a record set the state is read from the field object itself.
        flags = mDataManager->getObjectState(field, TF::kManagedRecordSetPrefix);
    }
    // The counterpart's value stands for the document's text when one was found; otherwise the
    // field's own value is used.
    const std::string& documentText = counterpart ? counterpart->getValue() : field->getValue();
    output().field(*field, documentText, static_cast<std::uint32_t>(flags));
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitFormatDef(TF::FormatDef* formatDef)
{
    output().startFormatDef();
    if (formatDef) {
        acceptEach(formatDef->getFormatInfos(), *this);
    }
    output().endFormatDef();
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitFormatInfo(TF::FormatInfo* formatInfo)
{
    if (!formatInfo) {
        return TF::kSkipChildren;
    }
    output().startForm(*formatInfo);
    acceptEach(formatInfo->getFormats(), *this);
    output().endForm();
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitFormatSet(TF::FormatSet* formatSet)
{
    if (!formatSet) {
        return TF::kSkipChildren;
    }
    output().startFormatSet(*formatSet);
    acceptEach(formatSet->getFormats(), *this);
    output().endFormatSet();
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitFormat(TF::Format* format)
{
    if (format) {
        output().format(*format);
    }
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitSaleHeader(TF::SaleHeader* saleHeader)
{
    // Clearing the record set makes looksForCounterparts false, so nothing under the sale header
    // is looked up in the managed set.
    mRecordSet = nullptr;
    output().startSaleHeader();
    if (saleHeader) {
        acceptEach(saleHeader->getSaleInfos(), *this);
    }
    output().endSaleHeader();
    return TF::kSkipChildren;
}

void WalkReport(ExportEngineContena& contena, ReportOutput& output)
{
    const ReportSwitches switches = ReportSwitches::fromOptions(contena.getOptions());
    // Without the pages switch getPageInfo is never called, so the container's page model is not
    // built.
    ManagedTraceVisitor visitor(output, &contena, switches.pages ? contena.getPageInfo() : nullptr,
                                switches);
    // Without a data manager nothing is written, not even the edition element.
    if (TF::DataManager* manager = contena.getDataManager()) {
        manager->accept(visitor);
    }
}

}  // namespace rpt
