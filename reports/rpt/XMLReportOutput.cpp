/*
 * Writes each call of the report walk as one line through the borrowed adapter. Ends and plain
 * starts are fixed lines; elements with attributes come from the ReportLines.h builders, and
 * item-size from boundingBoxText. The walk's call order alone decides the nesting: nothing here
 * checks that each start gets its end.
 */
#include "reports/rpt/XMLReportOutput.h"

#include "reports/rpt/Engine.h"
#include "reports/rpt/PageInfo.h"
#include "reports/rpt/ReportLines.h"
#include "reports/rpt/XMLElement.h"

namespace rpt {

// The adapter's result is discarded, so the walk goes on whatever it returns.
void XMLReportOutput::writeLine(const std::string& text)
{
    (void)mWriter.writeLine(text);
}

void XMLReportOutput::startEdition()
{
    // The declaration has to come before the root element, so it is written first.
    writeLine(kDeclarationLine);
    writeLine(editionStartLine());
}

void XMLReportOutput::endEdition()
{
    writeLine("</edition>");
}

void XMLReportOutput::startFormatDef()
{
    writeLine("<format-def>");
}

void XMLReportOutput::endFormatDef()
{
    writeLine("</format-def>");
}

void XMLReportOutput::startForm(const TF::FormatBase& form)
{
    writeLine(formStartLine(form));
}

void XMLReportOutput::endForm()
{
    writeLine("</form>");
}

void XMLReportOutput::startFormatSet(const TF::FormatSet& set)
{
    writeLine(formatSetStartLine(set));
}

void XMLReportOutput::endFormatSet()
{
    writeLine("</field-set>");
}

void XMLReportOutput::format(const TF::Format& format)
{
    writeLine(formatLine(format));
}

void XMLReportOutput::startSaleHeader()
{
    writeLine("<sale-header>");
}

void XMLReportOutput::endSaleHeader()
{
    writeLine("</sale-header>");
}

// Its one line holds every placed record: written an item at a time, never made whole.
void XMLReportOutput::pages(const PageInfo& pageInfo)
{
    // Each piece goes straight to the adapter as text; the empty writeLine afterwards ends the
    // line those pieces built.
    pageInfo.writeXMLText([this](const std::string& piece) { (void)mWriter.writeText(piece); });
    writeLine("");
}

void XMLReportOutput::startRecordSet(const TF::RecordSet& recordSet)
{
    writeLine(saleItemsStartLine(recordSet));
}

void XMLReportOutput::endRecordSet()
{
    writeLine("</sale-items>");
}

void XMLReportOutput::startRecord(const TF::Record& record)
{
    writeLine(saleItemStartLine(record));
}

void XMLReportOutput::endRecord()
{
    writeLine("</sale-item>");
}

void XMLReportOutput::itemSize(const NRealRect& bounds)
{
    writeLine(boundingBoxText(bounds, "item-size"));
}

void XMLReportOutput::startFieldSet(const TF::FieldSet& fieldSet)
{
    writeLine(propertySetStartLine(fieldSet));
}

void XMLReportOutput::endFieldSet()
{
    writeLine("</property-set>");
}

void XMLReportOutput::field(const TF::Field& field, const std::string& documentText,
                            std::uint32_t flags)
{
    // Clearing keeps the buffer's capacity, so after one long property the later ones are built
    // without growing it again.
    mLine.clear();
    appendPropertyLine(mLine, field, documentText, flags, mWithDifferenceStates);
    writeLine(mLine);
}

}  // namespace rpt
