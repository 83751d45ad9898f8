/*
 * Builds CSV rows from start and end events of a report's elements, tracking depth. Only content
 * under a root named "edition" is read. At depth 2 a block is chosen: the first "format-def" gives
 * the header, and each "sale-items" gives records. A row begins at depth 3 and is handed to the
 * sink when that element ends. A "sale-items" row gets its cells from depth-4 children, placed by
 * name through the column map.
 */
#include "reports/package/ReportRowBuilder.h"

#include <utility>

namespace {

constexpr const char* kHeaderFormId = "item";
constexpr const char* kHeaderNameCell = "\xE5\x90\x8D\xE7\xA7\xB0";  // 名称

}  // namespace

// A missing attribute and an empty one both give an empty value.
std::string ReportAttributes::valueOf(std::string_view name) const
{
    std::string value;
    return find(name, value) ? value : std::string();
}

ReportRowBuilder::ReportRowBuilder(ReportRowPass pass, const ReportRowSink& sink,
                                   std::vector<std::string>& columnIds)
    : mPass(pass), mSink(sink), mColumnIds(columnIds)
{
    // Ids known at construction are mapped at once, so cells can be placed without a header being
    // read here. A repeated id maps to each of its columns.
    for (std::size_t column = 0; column < columnIds.size(); ++column) {
        mColumnsOfId[columnIds[column]].push_back(column);
    }
}

ReportRowBuilder::Block ReportRowBuilder::blockOf(std::string_view name) const
{
    // Only the first "format-def" counts once `mHeaderRead` is set, and none in a records-only
    // pass.
    if (mPass != ReportRowPass::kRecords && !mHeaderRead && name == "format-def") {
        return Block::kHeader;
    }
    if (mPass != ReportRowPass::kHeader && name == "sale-items") {
        return Block::kRecords;
    }
    return Block::kNone;
}

bool ReportRowBuilder::start(std::string_view name, const ReportAttributes& attributes)
{
    // The depth is raised first, so the root element is at depth 1.
    ++mDepth;
    if (mDepth == 1) {
        mIsEdition = name == "edition";
    } else if (!mIsEdition) {
        return goesOn();
    } else if (mDepth == 2) {
        mBlock = blockOf(name);
    } else if (mBlock == Block::kHeader) {
        startInFormatDefinition(attributes);
    } else if (mBlock == Block::kRecords) {
        startInSaleItems(name, attributes);
    }
    return goesOn();
}

void ReportRowBuilder::startInFormatDefinition(const ReportAttributes& attributes)
{
    // Only the depth-3 form with id "item" makes the header; its depth-4 children with a "name"
    // add the columns.
    if (mDepth == 3 && attributes.valueOf("id") == kHeaderFormId) {
        mInRow = true;
        mRow = {"ID", kHeaderNameCell};
    } else if (mDepth == 4 && mInRow) {
        std::string name;
        if (attributes.find("name", name)) {
            std::string id = attributes.valueOf("id");
            // The new column index is the count before the push. With 2 ids known, the new id gets
            // column 2, which is cell 4 of a row.
            mColumnsOfId[id].push_back(mColumnIds.size());
            mColumnIds.push_back(std::move(id));
            mRow.push_back(std::move(name));
        }
    }
}

void ReportRowBuilder::startInSaleItems(std::string_view name, const ReportAttributes& attributes)
{
    if (mDepth == 3) {
        mInRow = true;
        mRecordHasProperty = false;
        // Two leading cells plus one per column, so every index 2 + column exists: 3 columns give
        // 5 cells.
        mRow.assign(2 + mColumnIds.size(), std::string());
        mRow[0] = attributes.valueOf("item-id");
        mRow[1] = attributes.valueOf("item-name");
        return;
    }
    const bool isProperty = name == "property";
    // Only a depth-4 "property" marks the record; a "sale-item" fills cells but never makes the
    // record count.
    mRecordHasProperty = mRecordHasProperty || (mDepth == 4 && isProperty);
    if (mDepth != 4 || !(isProperty || name == "sale-item") || mColumnsOfId.empty()) {
        return;
    }
    std::string fieldName;
    if (!attributes.find("name", fieldName)) {
        return;
    }
    const auto columns = mColumnsOfId.find(fieldName);
    if (columns == mColumnsOfId.end()) {
        return;
    }
    const std::string value = attributes.valueOf("value");
    // Later children of the same name overwrite earlier ones, so the last value wins.
    for (const std::size_t column : columns->second) {
        mRow[2 + column] = value;
    }
}

bool ReportRowBuilder::end()
{
    // The row's own element is ending, at depth 3; a record without a "property" is dropped here.
    if (mBlock != Block::kNone && mDepth == 3 && mInRow) {
        mInRow = false;
        if (mBlock == Block::kHeader || mRecordHasProperty) {
            hand(mRow);
        }
    } else if (mBlock != Block::kNone && mDepth == 2) {
        // The header is complete: a header pass ends here, the others read on.
        if (mBlock == Block::kHeader) {
            // Only the first header is taken; a header-only pass is done here.
            mHeaderRead = true;
            mDone = mPass == ReportRowPass::kHeader;
        }
        mBlock = Block::kNone;
    }
    // Lowered only after the checks, which need the depth of the ending element.
    --mDepth;
    return goesOn();
}

void ReportRowBuilder::hand(const ReportRow& row)
{
    // After the first refusal the sink is not called again, and its first reason is kept.
    if (mSinkFailed || mSink(row, mSinkReason)) {
        return;
    }
    mSinkFailed = true;
}
