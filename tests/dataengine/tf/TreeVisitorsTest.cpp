/*
 * Loads one small edition into a DataManager from in-memory text, then checks the order and walk
 * results of the manager's visitor walk. It also checks the visitors that find a format entry,
 * collect data nodes by format entries, collect nest fields by path and collect a node's direct
 * children. LookUpNestFields is checked to give the nest-field walk's nodes without walking. Most
 * tests put their cases in row tables run under SCOPED_TRACE.
 */
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FindFieldsByFormatVisitor.h"
#include "dataengine/tf/FindNestFieldsVisitor.h"
#include "dataengine/tf/GetChildFieldsVisitor.h"
#include "dataengine/tf/NestFieldLookup.h"
#include "dataengine/tf/visitor/FindFormatVisitor.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/SaleHeader.h"

#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// R2 names a form that does not exist, R1's "loose" has no field entry, R3's price shares its node
// text with R1's, and set T is empty. Form g comes before f and specs before price in the text;
// the logged walk shows f before g and price (seq 1) before specs (seq 2), and the records as R1,
// R2, R3.
const char* const kTreeVisitorsEdition = R"(
<edition>
  <sale-items name="S">
    <sale-item item-id="R2" format-ref="none">
      <property name="price" value="20"/>
    </sale-item>
    <sale-item item-id="R1" format-ref="f">
      <property name="price" value="10"/>
      <property-set name="specs">
        <property name="size" value="L"/>
        <property-set name="inner"><property name="x" value="1"/></property-set>
      </property-set>
      <property name="loose" value="no entry"/>
    </sale-item>
    <sale-item item-id="R3" format-ref="f">
      <property name="price" value="30"/>
    </sale-item>
  </sale-items>
  <sale-items name="T"/>
  <format-def>
    <form id="g"><field id="gx"/></form>
    <form id="f">
      <field-set id="specs" seq="2">
        <field id="size"/><field-set id="inner"><field id="x"/></field-set>
      </field-set>
      <field id="price" seq="1"/>
    </form>
  </format-def>
  <sale-header><sale-info pattern-id="P1"/></sale-header>
</edition>)";

// The processor keeps a pointer to `files`; declaring it before `manager` makes it outlive the
// manager, since members are destroyed in reverse order.
struct TreeVisitorsLoaded {
    std::map<std::string, std::string> files = {{"data.xml", kTreeVisitorsEdition}};
    TF::DataManager manager;

    TreeVisitorsLoaded()
    {
        manager.addLoadProcessor(std::make_unique<editiontest::TextLoadProc>(&files));
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(manager.execLoadProc("doc", "data.xml", "0", false));
    }

    TF::Record* record(const std::string& key) const { return manager.findRecord("S", key, false); }
};

// Writes down every visit ("kind name") and answers what `answer` says for it (enter by default).
class RecordingVisitor : public TF::Visitor {
public:
    using Answer = std::function<VisitResult(const std::string& visit)>;

    // With no answer every visit enters its children.
    explicit RecordingVisitor(Answer answer = nullptr) : mAnswer(std::move(answer)) {}

    VisitResult visitDataManager(TF::DataManager*) override { return note("manager"); }
    VisitResult visitRecordSet(TF::RecordSet* set) override
    {
        return note("set " + set->getName());
    }
    VisitResult visitRecord(TF::Record* record) override
    {
        return note("record " + record->getName());
    }
    VisitResult visitFieldSet(TF::FieldSet* set) override
    {
        return note("fieldset " + set->getNode().getText());
    }
    VisitResult visitField(TF::Field* field) override
    {
        return note("field " + field->getNode().getText());
    }
    VisitResult visitFormatDef(TF::FormatDef*) override { return note("formatdef"); }
    VisitResult visitFormatInfo(TF::FormatInfo* form) override
    {
        return note("form " + form->getId());
    }
    VisitResult visitFormatSet(TF::FormatSet* set) override
    {
        return note("formatset " + set->getId());
    }
    VisitResult visitFormat(TF::Format* format) override
    {
        return note("format " + format->getId());
    }
    VisitResult visitSaleHeader(TF::SaleHeader*) override { return note("saleheader"); }

    std::string log;

private:
    // Each visit is logged before the answer is asked for, so a visit that stops the walk still
    // appears in the log.
    VisitResult note(const std::string& visit)
    {
        log += (log.empty() ? "" : "; ") + visit;
        return mAnswer ? mAnswer(visit) : TF::kEnterChildren;
    }

    Answer mAnswer;
};

// Compares collected nodes by their path strings, which show the set, record key and indexed
// steps.
Texts pathsOf(const std::vector<TF::FieldBase*>& nodes)
{
    Texts paths;
    for (const TF::FieldBase* node : nodes) {
        paths.push_back(node->getPathString());
    }
    return paths;
}

}  // namespace

TEST(DataManagerWalk, VisitsTheFormatDefinitionThenEveryRecordSetButNotTheSaleHeader)
{
    TreeVisitorsLoaded loaded;
    RecordingVisitor visitor;
    EXPECT_EQ(loaded.manager.accept(visitor), TF::kSkipChildren);  // the last set has no records
    // The sale header is never visited, and every data step prints with its index ("[1]") although
    // the text gave none.
    EXPECT_EQ(visitor.log,
              "manager; formatdef; form f; format price; formatset specs; format size; "
              "formatset inner; format x; form g; format gx; set S; record R1; field price[1]; "
              "fieldset specs[1]; field size[1]; fieldset inner[1]; field x[1]; field loose[1]; "
              "record R2; field price[1]; record R3; field price[1]; set T");
}

TEST(DataManagerWalk, FollowsTheWalkResultsOfTheVisits)
{
    struct Row {
        const char* name;
        const char* answering;  // the visit that gets `result`; all others enter
        std::int32_t result;
        std::int32_t walkResult;
        const char* log;
    };
    // kStopLevel at size[1] drops its later sibling inner but goes on with loose; at R1 it drops
    // R2 and R3 yet still visits set T. Only kStopWalk changes the whole walk's result; the other
    // rows end with kSkipChildren.
    const Row rows[] = {
        {"manager not entered", "manager", TF::kSkipChildren, TF::kSkipChildren, "manager"},
        {"stop the level at a field", "field size[1]", TF::kStopLevel, TF::kSkipChildren,
         "manager; formatdef; set S; record R1; field price[1]; fieldset specs[1]; field size[1]; "
         "field loose[1]; record R2; field price[1]; record R3; field price[1]; set T"},
        {"skip a field set's children", "fieldset specs[1]", TF::kSkipChildren, TF::kSkipChildren,
         "manager; formatdef; set S; record R1; field price[1]; fieldset specs[1]; field loose[1]; "
         "record R2; field price[1]; record R3; field price[1]; set T"},
        {"stop the walk at a field", "field size[1]", TF::kStopWalk, TF::kStopWalk,
         "manager; formatdef; set S; record R1; field price[1]; fieldset specs[1]; field size[1]"},
        {"stop the level at a record", "record R1", TF::kStopLevel, TF::kSkipChildren,
         "manager; formatdef; set S; record R1; set T"},
        // The format definition's answer is not looked at.
        {"format definition stops", "formatdef", TF::kStopWalk, TF::kSkipChildren,
         "manager; formatdef; set S; record R1; field price[1]; fieldset specs[1]; "
         "field size[1]; fieldset inner[1]; field x[1]; field loose[1]; record R2; "
         "field price[1]; record R3; field price[1]; set T"},
    };
    TreeVisitorsLoaded loaded;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string answering = row.answering;
        // The lambda captures the row and its copied text by reference, which is sound because the
        // visitor lives only within one loop turn.
        RecordingVisitor visitor([&](const std::string& visit) {
            if (visit == answering) {
                return row.result;
            }
            // Keep the logs short: formats are not entered unless the row is about them.
            return visit == "formatdef" ? TF::kSkipChildren : TF::kEnterChildren;
        });
        EXPECT_EQ(loaded.manager.accept(visitor), row.walkResult);
        EXPECT_EQ(visitor.log, row.log);
    }
}

TEST(FindFormatVisitor, FindsTheFieldEntryOfAPathInTheFormatDefinition)
{
    struct Row {
        const char* path;
        bool found;
    };
    // An entry is found only by its full nested path within the named form, and a group entry
    // ("//f/specs") is not found.
    const Row rows[] = {
        {"//f/specs/inner/x", true}, {"//f/price", true},  {"//g/gx", true},
        {"//g/price", false},        {"//f/specs", false}, {"//f/x", false},
    };
    TreeVisitorsLoaded loaded;
    TF::FormatDef* formatDef = loaded.manager.getFormatDef();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        TF::visitor::FindFormatVisitor visitor{TF::TXPATH(row.path)};
        // A find stops the walk; a miss ends with kSkipChildren.
        EXPECT_EQ(formatDef->accept(visitor), row.found ? TF::kStopWalk : TF::kSkipChildren);
        ASSERT_EQ(visitor.getFormat() != nullptr, row.found);
        if (row.found) {
            EXPECT_EQ(visitor.getFormat()->getPathString(), row.path);
        }
    }
}

TEST(FindFormatVisitor, FindsNothingWhenRunOnTheDataManager)
{
    TreeVisitorsLoaded loaded;
    TF::visitor::FindFormatVisitor visitor{TF::TXPATH("//f/price")};
    // Run on the manager rather than the format definition, the visitor ends with kStopLevel and
    // finds nothing.
    EXPECT_EQ(loaded.manager.accept(visitor), TF::kStopLevel);
    EXPECT_EQ(visitor.getFormat(), nullptr);
}

// Widens each of the form's formats to FormatBase*, the type the collecting visitor takes.
static std::vector<TF::FormatBase*> formatsOf(const TF::FormatInfo* form)
{
    std::vector<TF::FormatBase*> formats;
    for (TF::Format* format : form->getAllFormats()) {
        formats.push_back(format);
    }
    return formats;
}

TEST(FindFieldsByFormatVisitor, CollectsNodesNamedByFieldEntriesAndEntersEverySet)
{
    TreeVisitorsLoaded loaded;
    const TF::FormatInfo* form = loaded.manager.getFormatInfo("f");
    std::vector<TF::FormatBase*> formats = formatsOf(form);
    formats.push_back(form->findFormat("specs", false));  // a group entry contributes nothing
    TF::FindFieldsByFormatVisitor visitor(formats);
    EXPECT_EQ(loaded.record("R1")->accept(visitor), TF::kSkipChildren);
    EXPECT_EQ(pathsOf(visitor.getFields()), (Texts{"//S/R1/price[1]", "//S/R1/specs[1]/size[1]",
                                                   "//S/R1/specs[1]/inner[1]/x[1]"}));
}

TEST(FindFieldsByFormatVisitor, CollectsAMatchingFieldSetAndWhatItHolds)
{
    TreeVisitorsLoaded loaded;
    TF::DataFactory factory;
    // Field entries made by the factory, outside any form, still match by id: "inner" names a
    // field set, which is listed together with the x it holds.
    std::unique_ptr<XF::DataObject> inner = factory.create("field");
    (void)inner->setAttribute("id", "inner");
    std::unique_ptr<XF::DataObject> x = factory.create("field");
    (void)x->setAttribute("id", "x");
    TF::FindFieldsByFormatVisitor visitor(
        {static_cast<TF::FormatBase*>(inner.get()), static_cast<TF::FormatBase*>(x.get())});
    (void)loaded.record("R1")->accept(visitor);
    EXPECT_EQ(pathsOf(visitor.getFields()),
              (Texts{"//S/R1/specs[1]/inner[1]", "//S/R1/specs[1]/inner[1]/x[1]"}));
}

// Run on the manager: a node text is listed once (the first record in walk order holding it),
// and the nodes of a record whose form is missing, or that no entry describes, are left out.
TEST(FindFieldsByFormatVisitor, OverTheManagerListsEachNodeTextOnceAndOnlyDescribedNodes)
{
    // R2 is left out because its form is missing; R3's price is not listed again after R1's.
    TreeVisitorsLoaded loaded;
    TF::FindFieldsByFormatVisitor visitor(formatsOf(loaded.manager.getFormatInfo("f")));
    (void)loaded.manager.accept(visitor);
    EXPECT_EQ(pathsOf(visitor.getFields()), (Texts{"//S/R1/price[1]", "//S/R1/specs[1]/size[1]",
                                                   "//S/R1/specs[1]/inner[1]/x[1]"}));
}

TEST(FindNestFieldsVisitor, CollectsTheNodesOfTheGivenPathsThatAFormatDescribes)
{
    TreeVisitorsLoaded loaded;
    // Only paths that a format entry describes are kept, listed in walk order rather than in the
    // order asked.
    TF::FindNestFieldsVisitor visitor({"//S/R3/price[1]", "//S/R2/price[1]", "//S/R1/loose[1]",
                                       "//S/R1/specs[1]", "//S/R1/specs[1]/inner[1]/x[1]"});
    (void)loaded.manager.accept(visitor);
    // price[1] of R3 shares its node text with price[1] of R1, which is not asked for.
    EXPECT_EQ(pathsOf(visitor.getFields()),
              (Texts{"//S/R1/specs[1]", "//S/R1/specs[1]/inner[1]/x[1]", "//S/R3/price[1]"}));
}

// A data manager that counts the walks over its data.
class WalkCountingManager : public TF::DataManager {
public:
    // Counts calls so the look-up test can prove that no walk took place.
    std::int32_t accept(TF::Visitor& visitor) override
    {
        ++walks;
        return TF::DataManager::accept(visitor);
    }
    int walks = 0;
};

TEST(LookUpNestFields, FindsWhatTheWalkCollectsWithoutWalking)
{
    struct Row {
        const char* name;
        Texts paths;
        Texts found;
    };
    // Each row's expected nodes are then also checked against a real walk of FindNestFieldsVisitor
    // over the same paths.
    const Row rows[] = {
        {"as the visitor's own case",
         {"//S/R3/price[1]", "//S/R2/price[1]", "//S/R1/loose[1]", "//S/R1/specs[1]",
          "//S/R1/specs[1]/inner[1]/x[1]"},
         {"//S/R1/specs[1]", "//S/R1/specs[1]/inner[1]/x[1]", "//S/R3/price[1]"}},
        {"walk order, not the paths' order",
         {"//S/R1/specs[1]/inner[1]/x[1]", "//S/R1/specs[1]/inner[1]", "//S/R1/price[1]"},
         {"//S/R1/price[1]", "//S/R1/specs[1]/inner[1]", "//S/R1/specs[1]/inner[1]/x[1]"}},
        {"children in the data's order",
         {"//S/R1/specs[1]/inner[1]", "//S/R1/specs[1]/size[1]"},
         {"//S/R1/specs[1]/size[1]", "//S/R1/specs[1]/inner[1]"}},
        {"records in key order, a node text once",
         {"//S/R3/price[1]", "//S/R1/price[1]"},
         {"//S/R1/price[1]"}},
        {"a path twice", {"//S/R3/price[1]", "//S/R3/price[1]"}, {"//S/R3/price[1]"}},
        {"no format entry", {"//S/R2/price[1]", "//S/R1/loose[1]"}, {}},
        {"a record is never collected", {"//S/R1", "//S/R3/price[1]"}, {"//S/R3/price[1]"}},
        {"no paths", {}, {}},
    };
    std::map<std::string, std::string> files = {{"data.xml", kTreeVisitorsEdition}};
    // Set up here rather than with the fixture so the manager is the counting subclass; `files` is
    // declared first so it outlives the manager.
    WalkCountingManager manager;
    manager.addLoadProcessor(std::make_unique<editiontest::TextLoadProc>(&files));
    ASSERT_TRUE(manager.execLoadProc("doc", "data.xml", "0", false));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Reset for each row, because the comparison walk below adds to the count.
        manager.walks = 0;
        const std::optional<std::vector<TF::FieldBase*>> found =
            TF::LookUpNestFields(manager, row.paths);
        EXPECT_EQ(manager.walks, 0);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(pathsOf(*found), row.found);
        // The same nodes as the walk's.
        TF::FindNestFieldsVisitor visitor(row.paths);
        (void)manager.accept(visitor);
        // The look-up must give the very same node pointers in the same order as the walk.
        EXPECT_EQ(*found, visitor.getFields());
    }
}

TEST(LookUpNestFields, LeavesToTheWalkAPathItCannotFollow)
{
    TreeVisitorsLoaded loaded;
    // An unknown record key, a step without an index, an unknown set and a missing index each give
    // no result, leaving the caller to walk.
    for (const Texts& paths : {Texts{"//S/R1/price[1]", "//S/R9/price[1]"}, Texts{"//S/R1/price"},
                               Texts{"//X/R1/price[1]"}, Texts{"//S/R1/price[2]"}}) {
        SCOPED_TRACE(paths.back());
        EXPECT_FALSE(TF::LookUpNestFields(loaded.manager, paths).has_value());
    }
}

TEST(GetChildFieldsVisitor, CollectsTheDirectChildrenOfTheTarget)
{
    struct Row {
        const char* target;
        Texts children;
    };
    // Only direct children that a format entry describes are listed, in the data's order; targets
    // are given without indexes and resolved through findField.
    const Row rows[] = {
        {"//S/R1/specs", {"//S/R1/specs[1]/size[1]", "//S/R1/specs[1]/inner[1]"}},
        {"//S/R1", {"//S/R1/price[1]", "//S/R1/specs[1]"}},  // loose[1] has no entry
        {"//S/R1/specs/inner", {"//S/R1/specs[1]/inner[1]/x[1]"}},
        {"//S/R3", {"//S/R3/price[1]"}},
    };
    TreeVisitorsLoaded loaded;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        TF::GetChildFieldsVisitor visitor(loaded.manager.findField(TF::TXPATH(row.target)));
        (void)loaded.manager.accept(visitor);
        EXPECT_EQ(pathsOf(visitor.getFields()), row.children);
    }
}
