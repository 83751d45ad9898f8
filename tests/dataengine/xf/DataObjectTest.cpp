#include "dataengine/xf/DataObject.h"

#include "dataengine/xf/ObjectArena.h"
#include "dataengine/xf/TextContents.h"
#include "dataengine/xf/UnknownObject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Knows the attribute "name", records every hook call, and answers children by their tag:
// "keep" is adopted, "take" merged, anything else refused.
class Probe : public XF::DataObject {
public:
    explicit Probe(const std::string& tag) : DataObject(tag) {}

    bool onSetAttribute(const std::string& name, const std::string& value) override
    {
        seen.push_back(name + "=" + value);
        return name == "name";
    }

    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override
    {
        if (child->getTagName() == "keep") {
            kept.push_back(XF::takeAs<XF::DataObject>(child));
            return XF::kChildAdopted;
        }
        return child->getTagName() == "take" ? XF::kChildMerged : XF::kChildRefused;
    }

    std::vector<std::string> seen;
    std::vector<std::unique_ptr<XF::DataObject>> kept;
};

// Knows every attribute and keeps none in a member, so every first value is stored in the list;
// can drop a stored attribute.
class Keeper : public XF::DataObject {
public:
    explicit Keeper(const std::string& tag) : DataObject(tag) {}
    bool onSetAttribute(const std::string&, const std::string&) override { return true; }
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>&) override { return XF::kChildRefused; }
    using DataObject::eraseStoredAttribute;
};

// The names "a0" ... of `count` attributes in an order of their own (a step prime to the count).
std::vector<std::string> shuffledNames(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back("a" + std::to_string((static_cast<long long>(i) * 7919) % count));
    }
    return names;
}

}  // namespace

TEST(DataObject, SetAttributeKeepsFirstValueWhileHookSeesEveryValue)
{
    Probe probe("item");
    EXPECT_TRUE(probe.setAttribute("name", "first"));
    EXPECT_TRUE(probe.setAttribute("name", "second"));
    EXPECT_EQ(probe.getAttribute("name"), "first");
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"name=first", "name=second"}));
    EXPECT_TRUE(probe.getTracer().getMessages().empty());
}

TEST(DataObject, UnknownAttributeIsStoredAndTraced)
{
    Probe probe("item");
    EXPECT_FALSE(probe.setAttribute("colour", "red & blue"));
    EXPECT_EQ(probe.getAttribute("colour"), "red & blue");
    EXPECT_EQ(probe.getAttribute("missing"), "");
    const std::vector<XF::TracerMessage> expected{
        {"item", XF::kTraceInvalidAttribute, "Invalid attribute:colour=red & blue"}};
    EXPECT_EQ(probe.getTracer().getMessages(), expected);
}

TEST(DataObject, AddChildAdoptsMergesOrRefusesAsTheHookAnswers)
{
    struct Row {
        const char* childTag;
        std::int32_t result;
        bool parentSet;
        bool stillHeld;
        size_t messages;
    };
    const Row rows[] = {
        {"keep", XF::kChildAdopted, true, false, 0},
        {"take", XF::kChildMerged, false, true, 0},
        {"other", XF::kChildRefused, false, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.childTag);
        Probe parent("set");
        std::unique_ptr<XF::DataObject> child = std::make_unique<Probe>(row.childTag);
        XF::DataObject* const raw = child.get();
        EXPECT_EQ(parent.addChild(child), row.result);
        EXPECT_EQ(child != nullptr, row.stillHeld);
        EXPECT_EQ(raw->getParent(), row.parentSet ? &parent : nullptr);
        EXPECT_EQ(raw->hasParent(), row.parentSet);
        EXPECT_EQ(parent.getTracer().getMessages().size(), row.messages);
    }
}

TEST(DataObject, RefusedChildIsTracedInParentWithItsTag)
{
    Probe parent("set");
    std::unique_ptr<XF::DataObject> child = std::make_unique<XF::TextContents>("x");
    EXPECT_EQ(parent.addChild(child), XF::kChildRefused);
    const std::vector<XF::TracerMessage> expected{
        {"set", XF::kTraceInvalidChildNode, "Invalid child node:[NodeTypeText]"}};
    EXPECT_EQ(parent.getTracer().getMessages(), expected);
}

TEST(DataObject, ClearEmptiesTagAttributesAndTracerButKeepsParent)
{
    Probe parent("set");
    std::unique_ptr<XF::DataObject> child = std::make_unique<Probe>("keep");
    XF::DataObject* const raw = child.get();
    ASSERT_EQ(parent.addChild(child), XF::kChildAdopted);
    EXPECT_FALSE(raw->setAttribute("odd", "1"));

    raw->clear();
    EXPECT_EQ(raw->getTagName(), "");
    EXPECT_TRUE(raw->getAttributes().empty());
    EXPECT_TRUE(raw->getTracer().getMessages().empty());
    EXPECT_EQ(raw->getParent(), &parent);
}

TEST(DataObject, TakeAsLeavesAChildOfAnotherKindWithItsHolder)
{
    std::unique_ptr<XF::DataObject> child = std::make_unique<Probe>("p");
    EXPECT_EQ(XF::takeAs<XF::TextContents>(child), nullptr);
    ASSERT_NE(child, nullptr);
    std::unique_ptr<Probe> probe = XF::takeAs<Probe>(child);
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(probe->getTagName(), "p");
}

// An object made in an arena and deleted before anything else was made there (a child merged
// into its parent, as a text is, or refused) leaves its memory to the next object; one deleted
// after another object was made leaves its memory where it is, so that the later object is never
// overwritten.
TEST(DataObject, DeletedObjectInAnArenaLeavesItsMemoryOnlyWhenItWasTheLastMade)
{
    XF::ObjectArena arena;
    const XF::ArenaScope scope(&arena);
    auto parent = std::make_unique<Probe>("parent");

    (void)arena.internText("take");  // a tag name seen before, as in a parse
    std::unique_ptr<XF::DataObject> merged = std::make_unique<XF::UnknownObject>("take");
    const void* const mergedPlace = merged.get();
    ASSERT_EQ(XF::kChildMerged, parent->addChild(merged));
    merged.reset();
    std::unique_ptr<XF::DataObject> kept = std::make_unique<XF::UnknownObject>("keep");
    EXPECT_EQ(mergedPlace, kept.get()) << "the merged text's memory, taken again";
    ASSERT_EQ(XF::kChildAdopted, parent->addChild(kept));

    auto earlier = std::make_unique<XF::UnknownObject>("earlier");
    auto later = std::make_unique<XF::UnknownObject>("later");
    const void* const earlierPlace = earlier.get();
    earlier.reset();
    auto next = std::make_unique<XF::UnknownObject>("next");
    EXPECT_NE(earlierPlace, next.get());
    EXPECT_EQ("later", later->getTagName()) << "the later object untouched";
    EXPECT_EQ("keep", parent->kept.at(0)->getTagName());
}

TEST(DataObject, ManyAttributesKeepTheirFirstValuesAndAnswerLookupsAfterErasing)
{
    const struct {
        const char* name;
        int count;
    } rows[] = {
        {"short list, searched one by one", 5}, {"one below the length that gets an index", 15},
        {"the length that gets an index", 16},  {"one above it", 17},
        {"many, out of order", 5000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Keeper keeper("item");
        std::map<std::string, std::string> expected;
        for (const std::string& name : shuffledNames(row.count)) {
            ASSERT_TRUE(keeper.setAttribute(name, "v" + name));
            expected[name] = "v" + name;
        }
        // A repeated name keeps its first value, wherever it is in the list.
        for (const std::string& name : shuffledNames(row.count)) {
            ASSERT_TRUE(keeper.setAttribute(name, "again"));
        }
        EXPECT_EQ(keeper.getAttributes(), expected);
        // Every third erased: the first, the last and the middle of the list all go.
        for (int i = 0; i < row.count; i += 3) {
            const std::string name = "a" + std::to_string(i);
            keeper.eraseStoredAttribute(name);
            expected.erase(name);
        }
        keeper.eraseStoredAttribute("missing");
        for (int i = 0; i < row.count; ++i) {
            const std::string name = "a" + std::to_string(i);
            const auto kept = expected.find(name);
            ASSERT_EQ(keeper.getAttribute(name), kept != expected.end() ? kept->second : "")
                << name;
        }
        EXPECT_EQ(keeper.getAttributes(), expected);
        // An erased name is stored afresh, once.
        ASSERT_TRUE(keeper.setAttribute("a0", "new"));
        ASSERT_TRUE(keeper.setAttribute("a0", "newer"));
        EXPECT_EQ(keeper.getAttribute("a0"), "new");
        EXPECT_EQ(keeper.getAttributes().size(), expected.size() + 1);
    }
}
