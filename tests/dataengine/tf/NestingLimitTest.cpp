// The nesting limit of the data: the loader refuses an edition whose field sets nest deeper than
// the limit, naming line and column, and a tree at the limit goes through the walks that follow
// it by recursion.
#include "dataengine/tf/NestingLimit.h"
#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/TXPATH.h"
#include "dataengine/tf/Visitor.h"

#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An edition of one record whose field sets nest `levels` deep, each element on a line of its
// own from line 1 ("edition"), the field in the innermost set: the k-th set is on line 3 + k.
std::string nestedEdition(std::size_t levels)
{
    std::string text = "<edition>\n<sale-items name=\"S\">\n<sale-item item-id=\"A\">\n";
    text.reserve(text.size() + levels * 48);
    for (std::size_t i = 0; i < levels; ++i) {
        text += "<property-set name=\"s\">\n";
    }
    text += "<property name=\"deep\" value=\"bottom\"/>\n";
    for (std::size_t i = 0; i < levels; ++i) {
        text += "</property-set>\n";
    }
    return text + "</sale-item>\n</sale-items>\n</edition>\n";
}

// "//S/A/s[0]/s[0]/.../deep[0]" through `levels` sets.
std::string deepFieldPath(std::size_t levels)
{
    std::string path = "//S/A";
    for (std::size_t i = 0; i < levels; ++i) {
        path += "/s";
    }
    return path + "/deep";
}

// Counts the field sets and fields of a walk that enters everything.
class CountingVisitor : public TF::Visitor {
public:
    VisitResult visitDataManager(TF::DataManager*) override { return TF::kEnterChildren; }
    VisitResult visitRecordSet(TF::RecordSet*) override { return TF::kEnterChildren; }
    VisitResult visitRecord(TF::Record*) override { return TF::kEnterChildren; }
    VisitResult visitFieldSet(TF::FieldSet*) override
    {
        ++fieldSets;
        return TF::kEnterChildren;
    }
    VisitResult visitField(TF::Field*) override
    {
        ++fields;
        return TF::kEnterChildren;
    }
    VisitResult visitFormatDef(TF::FormatDef*) override { return TF::kSkipChildren; }
    VisitResult visitFormatInfo(TF::FormatInfo*) override { return TF::kSkipChildren; }
    VisitResult visitFormatSet(TF::FormatSet*) override { return TF::kSkipChildren; }
    VisitResult visitFormat(TF::Format*) override { return TF::kSkipChildren; }
    VisitResult visitSaleHeader(TF::SaleHeader*) override { return TF::kSkipChildren; }

    std::size_t fieldSets = 0;
    std::size_t fields = 0;
};

}  // namespace

TEST(NestingLimit, TheLoaderRefusesFieldSetsNestedDeeperThanTheLimitWithLineAndColumn)
{
    struct Row {
        std::size_t levels;
        bool loads;
        unsigned long line;  // of the first element too deep
    };
    // 257 sets put the field one level too deep, 258 the 258th set: both on line 261.
    const Row rows[] = {
        {200, true, 0},
        {TF::kMaxFieldSetLevels, true, 0},
        {TF::kMaxFieldSetLevels + 1, false, 3 + TF::kMaxFieldSetLevels + 2},
        {100000, false, 3 + TF::kMaxFieldSetLevels + 2},
    };
    editiontest::TempFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.levels);
        const std::string path = folder.write("nested.xml", nestedEdition(row.levels));
        editiontest::TraceCapture trace;
        TF::DataManager manager;
        manager.addLoadProcessor(std::make_unique<TF::LoadFileXMLProc>());
        EXPECT_EQ(manager.execLoadProc("E", path, "0", false), row.loads);
        if (row.loads) {
            continue;
        }
        const XF::ParseProblem& problem = manager.getLoadProblem();
        EXPECT_EQ(problem.kind, XF::ParseProblemKind::kMalformed);
        EXPECT_EQ(problem.line, row.line);
        EXPECT_EQ(problem.column, 1u);
        EXPECT_EQ(problem.reason,
                  "elements nested deeper than 260 levels (at most 256 levels of field sets)");
        const std::string lines = trace.text();
        EXPECT_NE(lines.find("[ERROR] XMLParser:\"" + path + "\": line " +
                             std::to_string(row.line) + ", column 1: elements nested deeper"),
                  std::string::npos)
            << lines;
    }
}

TEST(NestingLimit, ATreeAtTheLimitGoesThroughTheWalksThatFollowIt)
{
    editiontest::TempFolder folder;
    const std::string path = folder.write("nested.xml", nestedEdition(TF::kMaxFieldSetLevels));
    TF::DataManager manager;
    manager.addLoadProcessor(std::make_unique<TF::LoadFileXMLProc>());
    ASSERT_TRUE(manager.execLoadProc("E", path, "0", false));

    TF::FieldBase* deep = manager.findField(TF::TXPATH(deepFieldPath(TF::kMaxFieldSetLevels)));
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(dynamic_cast<TF::Field*>(deep)->getValue(), "bottom");
    EXPECT_EQ(TF::TXPATH(deep->getPathString()).getNodes().size(), TF::kMaxFieldSetLevels + 2);

    TF::Record* record = manager.findRecord("S", "A", false);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getDescendants().size(), TF::kMaxFieldSetLevels + 1);
    EXPECT_FALSE(record->hasIgnoredDescendant());
    deep->setIgnore(true);
    EXPECT_TRUE(record->hasIgnoredDescendant());

    // A visitor walks the whole tree, every set and field.
    CountingVisitor visitor;
    (void)manager.accept(visitor);
    EXPECT_EQ(visitor.fieldSets, TF::kMaxFieldSetLevels);
    EXPECT_EQ(visitor.fields, 1u);
}
