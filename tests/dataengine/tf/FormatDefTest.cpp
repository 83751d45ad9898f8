/*
 * Tests a FormatDef, which holds only FormatInfo children and keeps the first one of each id. Any
 * other child, or a second form with an id already held, is refused with a null result and a
 * traced message. Forms are listed and walked in id order, each form's own entries following it,
 * and the visitor's answer can end the walk early.
 */
#include "dataengine/tf/FormatDef.h"

#include "tests/dataengine/tf/TreeBuilder.h"

#include <gtest/gtest.h>

#include <string>

using treetest::adopt;
using treetest::make;

TEST(FormatDef, KeepsTheFirstFormOfEachIdInIdOrder)
{
    TF::FormatDef def;
    TF::FormatInfo* b = adopt(def, make<TF::FormatInfo>({{"id", "B"}, {"name", "first"}}));
    EXPECT_NE(nullptr, b);
    // A second form with id B is refused and traced as an invalid child, and the first form stays
    // the one found under B.
    EXPECT_EQ(nullptr, adopt(def, make<TF::FormatInfo>({{"id", "B"}, {"name", "second"}})));
    EXPECT_NE(nullptr, adopt(def, make<TF::FormatInfo>({{"id", "A"}})));
    EXPECT_EQ(nullptr, adopt(def, make<TF::FormatSet>({{"id", "C"}})));
    EXPECT_EQ(nullptr, adopt(def, make<TF::Format>({{"id", "D"}})));

    EXPECT_EQ(b, def.getFormatInfo("B"));
    EXPECT_EQ("first", def.getFormatInfo("B")->getName());
    EXPECT_EQ(nullptr, def.getFormatInfo("C"));
    const auto forms = def.getFormatInfos();
    ASSERT_EQ(2u, forms.size());
    EXPECT_EQ("A", forms[0]->getId());
    // There are three refusals (the duplicate B, group C and field D), and the first traced is the
    // duplicate.
    ASSERT_EQ(3u, def.getTracer().getMessages().size());
    EXPECT_EQ("Invalid child node:form", def.getTracer().getMessages()[0].text);
    EXPECT_FALSE(def.setAttribute("id", "x"));
}

TEST(FormatDef, AcceptWalksTheFormsInIdOrder)
{
    TF::FormatDef def;
    TF::FormatInfo* b = adopt(def, make<TF::FormatInfo>({{"id", "B"}}));
    adopt(*b, make<TF::Format>({{"id", "f"}}));
    adopt(def, make<TF::FormatInfo>({{"id", "A"}}));

    treetest::RecordingVisitor visitor;
    EXPECT_EQ(TF::kEnterChildren, def.accept(visitor));
    EXPECT_EQ("formatdef; form A; form B; format f", visitor.log);

    treetest::RecordingVisitor stopping;
    // Answering kStopWalk at form A ends the whole walk, so form B and its format f are never
    // visited.
    stopping.answers = {{"A", TF::kStopWalk}};
    EXPECT_EQ(TF::kStopWalk, def.accept(stopping));
    EXPECT_EQ("formatdef; form A", stopping.log);

    def.clear();
    EXPECT_TRUE(def.getFormatInfos().empty());
}
