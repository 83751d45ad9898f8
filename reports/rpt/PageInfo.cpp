/*
 * Spreads placements over the pages and finds a record's bounds across them; the XML text goes
 * through a callback, so the whole model need not be held as one string.
 */
#include "reports/rpt/PageInfo.h"

namespace rpt {

void PageInfo::addItem(const std::string& recordKey, const std::string& fieldName,
                       const NRealRect& rect)
{
    for (const auto& page : pages) {
        // Pages are tried in order, so a rectangle inside two overlapping pages goes to the first
        // one only.
        if (rect.isInside(page->bounds)) {
            page->addItem(recordKey, fieldName, rect);
            return;
        }
    }
}

NRealRect PageInfo::findItemRect(const std::string& recordKey) const
{
    for (const auto& page : pages) {
        const NRealRect rect = page->findItemRect(recordKey);
        // Written so that a value that is not a number counts as not zero.
        if (!(rect.width() == 0.0) || !(rect.height() == 0.0)) {
            return rect;
        }
    }
    return NRealRect();
}

std::string PageInfo::toXMLText() const
{
    std::string text;
    writeXMLText([&text](const std::string& piece) { text += piece; });
    return text;
}

void PageInfo::writeXMLText(const std::function<void(const std::string&)>& write) const
{
    write("<page-info >");
    for (const auto& page : pages) {
        page->writeXMLText(write);
    }
    write("</page-info>");
}

}  // namespace rpt
