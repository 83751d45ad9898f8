/*
 * Checks that merging one tracer into another appends its messages after the existing ones, in
 * their order, and leaves the merged tracer empty.
 */
#include "dataengine/xf/Tracer.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Tracer, MergeAppendsOtherMessagesInOrderAndEmptiesOther)
{
    XF::Tracer parent;
    XF::Tracer child;
    parent.addMessage(XF::kTraceInvalidChildNode, "set", "Invalid child node:x");
    child.addMessage(XF::kTraceInvalidAttribute, "item", "Invalid attribute:a=1");
    child.addMessage(XF::kTraceInvalidAttribute, "item", "Invalid attribute:b=2");

    // Afterwards the parent holds its own message first, then the child's two in the order they
    // were added.
    parent.merge(child);
    const std::vector<XF::TracerMessage> expected{
        {"set", XF::kTraceInvalidChildNode, "Invalid child node:x"},
        {"item", XF::kTraceInvalidAttribute, "Invalid attribute:a=1"},
        {"item", XF::kTraceInvalidAttribute, "Invalid attribute:b=2"},
    };
    EXPECT_EQ(parent.getMessages(), expected);
    EXPECT_TRUE(child.getMessages().empty());

    XF::Tracer empty;
    // Merging into an empty tracer moves every message across, emptying the tracer that had them.
    empty.merge(parent);
    EXPECT_EQ(empty.getMessages(), expected);
    EXPECT_TRUE(parent.getMessages().empty());
}
