#include "dataengine/xf/DataObject.h"

#include "dataengine/xf/ObjectArena.h"
#include "dataengine/xf/TextContents.h"
#include "dataengine/xf/UnknownObject.h"

#include <gtest/gtest.h>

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
