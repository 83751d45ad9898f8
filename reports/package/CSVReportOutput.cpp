#include "reports/package/CSVReportOutput.h"

#include "dataengine/tf/Field.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatSet.h"
#include "dataengine/tf/Record.h"
#include "reports/rpt/ReportLines.h"
#include "reports/rpt/XMLElement.h"

#include <array>
#include <utility>

namespace {

// Of an element's attributes, those the rows are made of (every one the element has among
// "id", "name", "item-id", "item-name" and "value"), answered as read back from the report.
class WalkedAttributes : public ReportAttributes {
public:
    using Attribute = std::pair<const char*, const std::string*>;

    WalkedAttributes() = default;
    WalkedAttributes(Attribute first, Attribute second) : mAttributes{first, second}, mCount(2) {}

    bool find(std::string_view name, std::string& value) const override
    {
        for (std::size_t i = 0; i < mCount; ++i) {
            if (name == mAttributes[i].first) {
                value = rpt::attributeValueAsRead(*mAttributes[i].second);
                return true;
            }
        }
        return false;
    }

private:
    std::array<Attribute, 2> mAttributes{};
    std::size_t mCount = 0;
};

// An element's id and name, as a form, field set and field have them.
WalkedAttributes idAndName(const TF::FormatBase& format)
{
    return WalkedAttributes({"id", &format.getId()}, {"name", &format.getName()});
}

}  // namespace

void CSVReportOutput::start(const char* tag)
{
    (void)mBuilder.start(tag, WalkedAttributes());
}

void CSVReportOutput::end()
{
    (void)mBuilder.end();
}

void CSVReportOutput::startEdition()
{
    start("edition");
}

void CSVReportOutput::endEdition()
{
    end();
}

void CSVReportOutput::startFormatDef()
{
    start("format-def");
}

void CSVReportOutput::endFormatDef()
{
    end();
}

void CSVReportOutput::startForm(const TF::FormatBase& form)
{
    (void)mBuilder.start("form", idAndName(form));
}

void CSVReportOutput::endForm()
{
    end();
}

void CSVReportOutput::startFormatSet(const TF::FormatSet& set)
{
    (void)mBuilder.start("field-set", idAndName(set));
}

void CSVReportOutput::endFormatSet()
{
    end();
}

void CSVReportOutput::format(const TF::Format& format)
{
    (void)mBuilder.start("field", idAndName(format));
    end();
}

void CSVReportOutput::startSaleHeader()
{
    start("sale-header");
}

void CSVReportOutput::endSaleHeader()
{
    end();
}

// The page model is a whole element of its own below the root: it holds no row.
void CSVReportOutput::pages(const rpt::PageInfo& /*pageInfo*/)
{
    start("page-info");
    end();
}

void CSVReportOutput::startRecordSet(const TF::RecordSet& /*recordSet*/)
{
    start("sale-items");
}

void CSVReportOutput::endRecordSet()
{
    end();
}

void CSVReportOutput::startRecord(const TF::Record& record)
{
    (void)mBuilder.start("sale-item", WalkedAttributes({"item-id", &record.getName()},
                                                       {"item-name", &record.getItemName()}));
}

void CSVReportOutput::endRecord()
{
    end();
}

void CSVReportOutput::itemSize(const NRealRect& /*bounds*/)
{
    start("bounding-box");
    end();
}

void CSVReportOutput::startFieldSet(const TF::FieldSet& /*fieldSet*/)
{
    start("property-set");
}

void CSVReportOutput::endFieldSet()
{
    end();
}

void CSVReportOutput::field(const TF::Field& field, const std::string& documentText,
                            std::uint32_t flags)
{
    (void)mBuilder.start(
        "property", WalkedAttributes({"name", &field.getName()},
                                     {"value", &rpt::propertyValue(field, documentText, flags)}));
    end();
}
