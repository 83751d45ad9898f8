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
#include "reports/rpt/ReportLines.h"
#include "reports/rpt/XMLElement.h"

namespace rpt {

// The records of a set in the data engine's plain order (mode 1, no sort keys).
constexpr std::int32_t kPlainRecordOrder = 1;

// Walks the children with the visitor until one answers anything but kSkipChildren.
template <class Children>
static void acceptEach(const Children& children, TF::Visitor& visitor)
{
    for (auto* child : children) {
        if (child->accept(visitor) != TF::kSkipChildren) {
            return;
        }
    }
}

TF::TXPATH ManagedTraceVisitor::counterpartPath(const TF::FieldBase& node)
{
    TF::TXPATH path = node.getPath();
    if (path.getRoot().find(TF::kManagedRecordSetPrefix) == std::string::npos) {
        path.setRoot(TF::kManagedRecordSetPrefix + path.getRoot());
    }
    return path;
}

TF::TXPATH ManagedTraceVisitor::fieldCounterpartPath(const TF::FieldBase& field)
{
    // A node's path is its parent's part and its own step: the part is kept for the next field
    // of the same parent.
    const TF::FieldBase* parent = field.getParentField();
    if (parent == nullptr || parent != mPathParent) {
        TF::TXPATH path = counterpartPath(field);
        mPathParent = parent;
        mParentPath = path.getParentPath();
        return path;
    }
    TF::TXPATH path = mParentPath;
    path.addNode(field.getNode());
    return path;
}

TF::FieldBase* ManagedTraceVisitor::findCounterpart(const TF::FieldBase& node) const
{
    return mDataManager->findField(counterpartPath(node));
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitDataManager(TF::DataManager* manager)
{
    writeLine(kDeclarationLine);
    writeLine(editionStartLine());
    mDataManager = manager;
    if (manager) {
        if (TF::FormatDef* formatDef = manager->getFormatDef()) {
            formatDef->accept(*this);
        }
        if (TF::SaleHeader* saleHeader = manager->getSaleHeader()) {
            saleHeader->accept(*this);
        }
    }
    if (writesPages()) {
        // Its one line holds every placed record: written an item at a time.
        mPageInfo->writeXMLText([this](const std::string& piece) { writeText(piece); });
        writeLine("");
    }
    if (manager) {
        for (TF::RecordSet* recordSet : manager->getRecordSets(/*includeCustom=*/true)) {
            if (recordSet->accept(*this) < TF::kSkipChildren) {
                break;
            }
        }
    }
    writeLine("</edition>");
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitRecordSet(TF::RecordSet* recordSet)
{
    mRecordSet = recordSet;
    if (!recordSet || recordSet->isCustom()) {
        return TF::kSkipChildren;
    }
    writeLine(saleItemsStartLine(*recordSet));
    const std::vector<TF::Record*> records =
        mDataManager ? mDataManager->getRecords(recordSet->getName(), /*withManaged=*/true,
                                                kPlainRecordOrder, "")
                     : recordSet->getRecords();
    ExportEngineContena* contena = getWriter().getContena();
    const auto count = static_cast<std::int32_t>(records.size());
    for (std::int32_t i = 0; i < count; ++i) {
        if (contena && contena->checkCancel(i, count)) {
            return TF::kStopWalk;
        }
        if (records[static_cast<std::size_t>(i)]->accept(*this) != TF::kSkipChildren) {
            break;
        }
    }
    writeLine("</sale-items>");
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitRecord(TF::Record* record)
{
    mRecord = record;
    if (!record) {
        return TF::kSkipChildren;
    }
    if (looksForCounterparts() &&
        !mDataManager->findRecord(TF::kManagedRecordSetPrefix + mRecordSet->getName(),
                                  record->getName(), /*withManaged=*/false)) {
        return TF::kSkipChildren;
    }
    writeLine(saleItemStartLine(*record));
    if (writesPages()) {
        writeLine(boundingBoxText(mPageInfo->findItemRect(record->getName()), "item-size"));
    }
    acceptEach(record->getChildrenInOrder(), *this);
    writeLine("</sale-item>");
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitFieldSet(TF::FieldSet* fieldSet)
{
    mFieldSet = fieldSet;
    if (!fieldSet) {
        return TF::kSkipChildren;
    }
    if (looksForCounterparts() && !mSwitches.allData && !findCounterpart(*fieldSet)) {
        return TF::kSkipChildren;
    }
    writeLine(propertySetStartLine(*fieldSet));
    acceptEach(fieldSet->getChildrenInOrder(), *this);
    writeLine("</property-set>");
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
        TF::TXPATH path = fieldCounterpartPath(*field);
        counterpart = dynamic_cast<const TF::Field*>(mDataManager->findField(path));
        if (!counterpart && !mSwitches.allData) {
            return TF::kSkipChildren;
        }
        flags = mDataManager->getState(path, TF::kManagedRecordSetPrefix);
    } else if (mDataManager) {
        flags = mDataManager->getObjectState(field, TF::kManagedRecordSetPrefix);
    }
    const std::string& documentText = counterpart ? counterpart->getValue() : field->getValue();
    writeLine(propertyLine(*field, documentText, static_cast<std::uint32_t>(flags),
                           mSwitches.differenceStates));
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitFormatDef(TF::FormatDef* formatDef)
{
    writeLine("<format-def>");
    if (formatDef) {
        acceptEach(formatDef->getFormatInfos(), *this);
    }
    writeLine("</format-def>");
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitFormatInfo(TF::FormatInfo* formatInfo)
{
    if (!formatInfo) {
        return TF::kSkipChildren;
    }
    writeLine(formStartLine(*formatInfo));
    acceptEach(formatInfo->getFormats(), *this);
    writeLine("</form>");
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitFormatSet(TF::FormatSet* formatSet)
{
    if (!formatSet) {
        return TF::kSkipChildren;
    }
    writeLine(formatSetStartLine(*formatSet));
    acceptEach(formatSet->getFormats(), *this);
    writeLine("</field-set>");
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitFormat(TF::Format* format)
{
    if (format) {
        writeLine(formatLine(*format));
    }
    return TF::kSkipChildren;
}

TF::Visitor::VisitResult ManagedTraceVisitor::visitSaleHeader(TF::SaleHeader* saleHeader)
{
    mRecordSet = nullptr;
    writeLine("<sale-header>");
    if (saleHeader) {
        acceptEach(saleHeader->getSaleInfos(), *this);
    }
    writeLine("</sale-header>");
    return TF::kSkipChildren;
}

}  // namespace rpt
