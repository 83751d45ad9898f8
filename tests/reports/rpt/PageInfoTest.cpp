/*
 * Tests the page bookkeeping of a report: PageInfo holds an ordered list of PageDef pages, each
 * with its bounds and its ItemRef entries keyed by record key. addItem places a rectangle on the
 * first page in list order whose bounds hold it, within a tiny tolerance, and joins repeated
 * placements of one record on that page into one ItemRef. That ItemRef keeps every rectangle, a
 * union per field name and an overall union. toXMLText and writeXMLText write the same text, whole
 * or in pieces; findItemRect looks a record up, and translate moves a page with its items.
 */
#include "reports/rpt/PageInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace {

// NRealRect takes left, top, width, height, so every page is 100 wide and 200 high; the rows below
// rely on those sizes.
std::unique_ptr<rpt::PageDef> Page(std::int32_t index, double left, double top)
{
    return std::make_unique<rpt::PageDef>(index, NRealRect(left, top, 100, 200));
}

// Pages 0 and 1 side by side; page 2 overlaps page 1's right half.
class PageInfoTest : public ::testing::Test {
protected:
    // The pages span x 0 to 100, 100 to 200 and 150 to 250, so x 150 to 200 lies on both page 1
    // and page 2.
    void SetUp() override
    {
        mInfo.pages.push_back(Page(0, 0, 0));
        mInfo.pages.push_back(Page(1, 100, 0));
        mInfo.pages.push_back(Page(2, 150, 0));
    }

    // The page indexes holding the record, as "0 2".
    std::string PagesOf(const std::string& key) const
    {
        // An empty result means no page took the record.
        std::string text;
        for (const auto& page : mInfo.pages) {
            if (page->items.count(key) != 0) {
                text += (text.empty() ? "" : " ") + std::to_string(page->index);
            }
        }
        return text;
    }

    rpt::PageInfo mInfo;
};

// Worked rows: -1e-9 falls inside the tolerance but -0.01 does not; 190 + 10.5 = 200.5 passes page
// 0's bottom at 200; 90 + 20 = 110 crosses the edge at 100, so neither page holds it; 160 to 180
// lies on pages 1 and 2, and page 1 comes first.
TEST_F(PageInfoTest, APlacementGoesToTheFirstPageHoldingIt)
{
    const struct {
        const char* name;
        NRealRect rect;
        std::string pages;
    } rows[] = {
        {"inside page 0", NRealRect(10, 10, 20, 20), "0"},
        {"left edge just outside, within the tolerance", NRealRect(-1e-9, 10, 20, 20), "0"},
        {"left edge outside", NRealRect(-0.01, 10, 20, 20), ""},
        // Page 0 runs from 0 to 100; the item from 80 to 100.
        {"flush with the right edge", NRealRect(80, 10, 20, 20), "0"},
        {"bottom edge outside", NRealRect(10, 190, 20, 10.5), ""},
        {"across pages 0 and 1", NRealRect(90, 10, 20, 20), ""},
        // Pages 1 and 2 both hold it: the first one takes it.
        {"in the overlap", NRealRect(160, 10, 20, 20), "1"},
        {"only on page 2", NRealRect(230, 10, 10, 10), "2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row's name is its key, so no row joins the placement of an earlier row.
        const std::string key = row.name;
        mInfo.addItem(key, "price", row.rect);
        EXPECT_EQ(PagesOf(key), row.pages);
    }
}

TEST_F(PageInfoTest, PlacementsOfOneRecordJoinPerFieldName)
{
    // Unions: price covers x 10 to 30 and 40 to 50, y 10 to 20 and 30 to 40, which gives 10, 10,
    // 40, 30. Adding size[2] (y 50 to 55) stretches item-size to height 45. The text writes
    // item-size first, then the fields in name order.
    mInfo.addItem("A-1", "price", NRealRect(10, 10, 20, 10));
    mInfo.addItem("A-1", "size[2]", NRealRect(10, 50, 5, 5));
    mInfo.addItem("A-1", "price", NRealRect(40, 30, 10, 10));
    const rpt::PageDef& page = *mInfo.pages[0];
    ASSERT_EQ(page.items.size(), 1u);
    EXPECT_EQ(page.items.at("A-1")->rects.size(), 3u);
    EXPECT_EQ(page.toXMLText(),
              "<page-def index=\"0\" >"
              "<bounding-box name=\"page-size\" left=\"0px\" top=\"0px\" width=\"100px\" "
              "height=\"200px\" unit=\"pixcel\" />"
              "<item-ref idref=\"A-1\" >"
              "<bounding-box name=\"item-size\" left=\"10px\" top=\"10px\" width=\"40px\" "
              "height=\"45px\" unit=\"pixcel\" />"
              "<bounding-box name=\"price\" left=\"10px\" top=\"10px\" width=\"40px\" "
              "height=\"30px\" unit=\"pixcel\" />"
              "<bounding-box name=\"size[2]\" left=\"10px\" top=\"50px\" width=\"5px\" "
              "height=\"5px\" unit=\"pixcel\" />"
              "</item-ref></page-def>");
}

TEST_F(PageInfoTest, RecordKeysAreEscapedAndAPageWithoutItemsWritesItsSizeOnly)
{
    mInfo.addItem("A&B", "price", NRealRect(10, 10, 20, 10));
    // Only the first 30 characters are compared, enough to show the ampersand written as an
    // entity.
    EXPECT_EQ(mInfo.pages[0]->items.at("A&B")->toXMLText().substr(0, 30),
              "<item-ref idref=\"A&amp;B\" ><bo");
    EXPECT_EQ(mInfo.pages[1]->toXMLText(),
              "<page-def index=\"1\" ><bounding-box name=\"page-size\" left=\"100px\" top=\"0px\" "
              "width=\"100px\" height=\"200px\" unit=\"pixcel\" /></page-def>");
    // A PageInfo with no pages still writes its empty element.
    EXPECT_EQ(rpt::PageInfo().toXMLText(), "<page-info ></page-info>");
}

TEST_F(PageInfoTest, FindsARecordOnTheFirstPageThatHasIt)
{
    mInfo.addItem("on 2", "price", NRealRect(230, 10, 10, 10));
    mInfo.addItem("on 0 and 2", "price", NRealRect(10, 10, 5, 5));
    mInfo.addItem("on 0 and 2", "price", NRealRect(230, 20, 10, 10));
    EXPECT_EQ(mInfo.findItemRect("on 2"), NRealRect(230, 10, 10, 10));
    // The second placement of "on 0 and 2" lands on page 2, but the lookup stops at page 0, the
    // first page that has the record.
    EXPECT_EQ(mInfo.findItemRect("on 0 and 2"), NRealRect(10, 10, 5, 5));
    EXPECT_EQ(mInfo.findItemRect("nowhere"), NRealRect());
}

TEST_F(PageInfoTest, TranslateMovesPagesAndItemsButNotSizes)
{
    mInfo.addItem("A-1", "price", NRealRect(110, 10, 20, 10));
    rpt::PageDef& page = *mInfo.pages[1];
    // Moving by zero, including negative zero, must leave everything as it was before the real
    // move.
    page.translate(0, -0.0);
    page.translate(-100, 0);
    EXPECT_EQ(page.bounds, NRealRect(0, 0, 100, 200));
    const rpt::ItemRef& item = *page.items.at("A-1");
    // The item moves from x 110 to 10 with the page; its overall bounds, each kept rectangle and
    // each field's union all move, and the sizes stay 20 by 10.
    EXPECT_EQ(item.bounds, NRealRect(10, 10, 20, 10));
    EXPECT_EQ(item.rects.at(0), NRealRect(10, 10, 20, 10));
    EXPECT_EQ(item.fieldRects.at("price"), NRealRect(10, 10, 20, 10));
}

}  // namespace

// The callback is handed each piece as it is written. Joined, the pieces must equal toXMLText. No
// piece may pass one record's text by more than 200 bytes, which leaves room for the page tags and
// for longer keys such as "R-199". There must be at least one piece per record.
TEST_F(PageInfoTest, TheLineIsWrittenAnItemAtATimeAsTheWholeTextReads)
{
    // Pieces of the line of a page of many records: each no longer than one item's text, and
    // together the text made whole.
    constexpr int kRecords = 200;
    for (int i = 0; i < kRecords; ++i) {
        mInfo.addItem("R-" + std::to_string(i), "price", NRealRect(1, 1, 1, 1));
    }
    mInfo.addItem("on 1", "title", NRealRect(110, 10, 20, 10));
    std::string written;
    std::size_t longest = 0;
    int pieces = 0;
    mInfo.writeXMLText([&](const std::string& piece) {
        written += piece;
        longest = std::max(longest, piece.size());
        ++pieces;
    });
    EXPECT_EQ(written, mInfo.toXMLText());
    EXPECT_LE(longest, mInfo.pages[0]->items.at("R-0")->toXMLText().size() + 200);
    EXPECT_GE(pieces, kRecords + 1);
}
