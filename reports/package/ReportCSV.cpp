#include "reports/package/ReportCSV.h"

#include "dataengine/util/TraceLog.h"
#include "host/core/files/WholeFile.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using Tree = boost::property_tree::ptree;
using Row = std::vector<std::string>;

constexpr const char* kItemFormId = "item";
constexpr const char* kNameHeader = "\xE5\x90\x8D\xE7\xA7\xB0";  // 名称

std::string attributeOf(const Tree& node, const char* name)
{
    return node.get<std::string>(std::string("<xmlattr>.") + name, "");
}

bool hasAttribute(const Tree& node, const char* name)
{
    return node.get_child_optional(std::string("<xmlattr>.") + name).has_value();
}

void addHeader(const Tree& edition, std::vector<std::string>& columnIds, std::vector<Row>& rows)
{
    const auto formatDef = edition.get_child_optional("format-def");
    if (!formatDef) {
        return;
    }
    for (const auto& [tag, form] : *formatDef) {
        if (tag == "<xmlattr>" || attributeOf(form, "id") != kItemFormId) {
            continue;
        }
        Row header = {"ID", kNameHeader};
        for (const auto& [childTag, child] : form) {
            if (childTag != "<xmlattr>" && hasAttribute(child, "name")) {
                columnIds.push_back(attributeOf(child, "id"));
                header.push_back(attributeOf(child, "name"));
            }
        }
        rows.push_back(std::move(header));
    }
}

void addRecords(const Tree& edition, const std::vector<std::string>& columnIds,
                std::vector<Row>& rows)
{
    const auto saleItems = edition.get_child_optional("sale-items");
    if (!saleItems) {
        return;
    }
    for (const auto& [tag, record] : *saleItems) {
        if (tag == "<xmlattr>" || record.count("property") == 0) {
            continue;
        }
        Row row = {attributeOf(record, "item-id"), attributeOf(record, "item-name")};
        for (const std::string& id : columnIds) {
            std::string cell;
            for (const auto& [childTag, child] : record) {
                if ((childTag == "property" || childTag == "sale-item") &&
                    hasAttribute(child, "name") && attributeOf(child, "name") == id) {
                    cell = attributeOf(child, "value");
                }
            }
            row.push_back(std::move(cell));
        }
        rows.push_back(std::move(row));
    }
}

std::string csvLine(const Row& row)
{
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        std::string cell = row[i];
        cell.erase(
            std::remove_if(cell.begin(), cell.end(), [](char c) { return c == '\n' || c == '\r'; }),
            cell.end());
        std::replace(cell.begin(), cell.end(), '"', '\'');
        line += (i == 0 ? "\"" : ",\"") + cell + "\"";
    }
    return line + "\n";
}

// The trace log and the host's problems say why: the package has no alert of its own.
std::int32_t fail(const std::string& problem)
{
    (void)TraceLog::instance().write(kTraceLevelError, "CSV: %s", problem.c_str());
    host::ReportFileProblem("the CSV file is not written: " + problem);
    return 1;
}

}  // namespace

std::int32_t ConvertReportToCSV(const std::string& reportPath, const std::string& csvPath)
{
    Tree report;
    try {
        boost::property_tree::read_xml(reportPath, report);
    } catch (const boost::property_tree::ptree_error& error) {
        return fail("cannot read the report \"" + reportPath + "\": " + error.what());
    }
    std::vector<std::string> columnIds;
    std::vector<Row> rows;
    if (const auto edition = report.get_child_optional("edition")) {
        addHeader(*edition, columnIds, rows);
        addRecords(*edition, columnIds, rows);
    }
    std::string text;
    for (const Row& row : rows) {
        text += csvLine(row);
    }
    std::string error;
    if (host::WriteWholeFile(csvPath, text, error) != kSuccess) {
        return fail(error);
    }
    std::remove(reportPath.c_str());
    return 0;
}
