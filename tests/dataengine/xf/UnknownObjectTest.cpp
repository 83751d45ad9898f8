/*
 * Checks that an element of an unknown kind traces each attribute and child it is given, refusing
 * every child while still keeping the attribute's value.
 */
#include "dataengine/xf/UnknownObject.h"

#include "dataengine/xf/TextContents.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(UnknownObject, TracesEveryAttributeAndRefusesEveryChild)
{
    XF::UnknownObject unknown("gadget");
    // Refused and traced, yet the value stays readable, as the last check shows.
    EXPECT_FALSE(unknown.setAttribute("name", "g1"));
    std::unique_ptr<XF::DataObject> element = std::make_unique<XF::UnknownObject>("part");
    std::unique_ptr<XF::DataObject> text = std::make_unique<XF::TextContents>("t");
    EXPECT_EQ(unknown.addChild(element), XF::kChildRefused);
    // A text child is refused like any element and is traced under its tag name "[NodeTypeText]".
    EXPECT_EQ(unknown.addChild(text), XF::kChildRefused);

    const std::vector<XF::TracerMessage> expected{
        {"gadget", XF::kTraceInvalidAttribute, "Invalid attribute:name=g1"},
        {"gadget", XF::kTraceInvalidChildNode, "Invalid child node:part"},
        {"gadget", XF::kTraceInvalidChildNode, "Invalid child node:[NodeTypeText]"},
    };
    EXPECT_EQ(unknown.getTracer().getMessages(), expected);
    EXPECT_EQ(unknown.getAttribute("name"), "g1");
}
