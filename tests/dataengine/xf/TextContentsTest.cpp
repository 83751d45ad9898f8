/*
 * Checks that a text node appends the text of a text child, refuses and traces any other child,
 * and keeps its attributes when cleared.
 */
#include "dataengine/xf/TextContents.h"

#include "dataengine/xf/UnknownObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(TextContents, MergesTextChildrenAndRefusesEverythingElse)
{
    XF::TextContents text("AT");
    std::unique_ptr<XF::DataObject> more = std::make_unique<XF::TextContents>("&T");
    // The merged child's text is appended, but the child itself stays with the caller and gets no
    // parent.
    EXPECT_EQ(text.addChild(more), XF::kChildMerged);
    EXPECT_NE(more, nullptr);
    EXPECT_FALSE(more->hasParent());
    EXPECT_EQ(text.getText(), "AT&T");

    std::unique_ptr<XF::DataObject> element = std::make_unique<XF::UnknownObject>("b");
    EXPECT_EQ(text.addChild(element), XF::kChildRefused);
    std::unique_ptr<XF::DataObject> none;
    // A null child is refused without a trace message, since only the unknown element's refusal
    // shows up below.
    EXPECT_EQ(text.onAddChild(none), XF::kChildRefused);
    const std::vector<XF::TracerMessage> expected{
        {"[NodeTypeText]", XF::kTraceInvalidChildNode, "Invalid child node:b"}};
    EXPECT_EQ(text.getTracer().getMessages(), expected);
    EXPECT_EQ(text.getText(), "AT&T");
}

TEST(TextContents, ClearEmptiesTheTextOnly)
{
    XF::TextContents text("words");
    // The attribute is refused with a trace message, yet the read further down still finds it.
    EXPECT_FALSE(text.setAttribute("lang", "en"));
    text.clear();
    EXPECT_EQ(text.getText(), "");
    EXPECT_EQ(text.getTagName(), "[NodeTypeText]");
    EXPECT_EQ(text.getAttribute("lang"), "en");
    // The one message is the refused attribute; clearing adds none.
    EXPECT_EQ(text.getTracer().getMessages().size(), 1u);
}
