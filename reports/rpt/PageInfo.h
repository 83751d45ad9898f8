#pragma once

#include "reports/rpt/PageDef.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rpt {

// The page model of the report: every page of the document in page order, each with the
// records placed on it. Owns its pages. Made once per report by the document container, then
// only read.
class PageInfo {
public:
    PageInfo() = default;
    virtual ~PageInfo() = default;
    PageInfo(const PageInfo&) = delete;
    PageInfo& operator=(const PageInfo&) = delete;

    // The first page (in page order) that holds the whole rectangle takes the placement; a
    // rectangle on no page is dropped.
    void addItem(const std::string& recordKey, const std::string& fieldName, const NRealRect& rect);
    // The record's bounds on the first page where they have a width or a height (a value that
    // is not a number counts); all zero when no page has the record.
    NRealRect findItemRect(const std::string& recordKey) const;
    // <page-info >, every page, </page-info>; one line.
    std::string toXMLText() const;
    // The same text handed to `write` piece by piece (an item at a time), never made whole: a
    // document's every placed record is on this one line.
    void writeXMLText(const std::function<void(const std::string&)>& write) const;

    std::vector<std::unique_ptr<PageDef>> pages;
};

}  // namespace rpt
