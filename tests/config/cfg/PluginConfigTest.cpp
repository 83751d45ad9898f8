/*
 * Checks the plug-in configuration tree that parseConfig builds from XML text, most of it wrapped
 * by inPluginConfig. Each test reads two results of one parse: the traced refusal and warning
 * messages, joined by "; ", and the cfg::PluginConfig reached through config() or root. The cases
 * cover refused children, elements skipped silently with their contents, unknown attributes that
 * are kept but warned about, the first-entry rule for named children against whole replacement of
 * single parts, state colours resolved through "@" references, and moving a not-difference part
 * from one tree into another.
 */
#include "config/cfg/PluginConfig.h"

#include "tests/config/cfg/ParseConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One case of the refusal table: the label that SCOPED_TRACE shows, the whole document handed to
// parseConfig, and the exact message text expected from it.
struct RefusalRow {
    const char* name;
    std::string xml;
    std::string expected;  // the traced messages; empty when nothing is refused
};

}  // namespace

// Each row is parsed on its own, so a refused child yields exactly one message of the form
// "<parent>: Invalid child node:<child>". A text child shows as [NodeTypeText], and a document
// element other than plugin-config is refused under the parent name "_ROOT".
TEST(PluginConfig, RefusesWhatTheFormatDoesNotAllowAndTracesIt)
{
    // Property keys are the locale and the name joined: "a"+"b" and "ab"+"" both give "ab", so the
    // second is refused, while "ja"+"b" and "en"+"b" give "jab" and "enb", and the last row
    // expects no message.
    const RefusalRow rows[] = {
        {"text directly in a data domain",
         inPluginConfig("<data-domain name=\"d\">abc</data-domain>"),
         "data-domain: Invalid child node:[NodeTypeText]"},
        {"text directly in the document element", inPluginConfig("stray"),
         "plugin-config: Invalid child node:[NodeTypeText]"},
        {"a format outside a format config", inPluginConfig("<format name=\"f\"/>"),
         "plugin-config: Invalid child node:format"},
        {"a nested plugin-config",
         inPluginConfig("<data-domain name=\"d\"><plugin-config/></data-domain>"),
         "data-domain: Invalid child node:plugin-config"},
        {"an element named _ROOT", inPluginConfig("<_ROOT/>"),
         "plugin-config: Invalid child node:_ROOT"},
        {"a child of a leaf element",
         inPluginConfig("<data-domain name=\"d\"><property name=\"p\"><format/></property>"
                        "</data-domain>"),
         "property: Invalid child node:format"},
        {"a colour in the not-difference part",
         inPluginConfig("<not-difference><color name=\"red\"/></not-difference>"),
         "not-difference: Invalid child node:color"},
        {"a second colour of one name",
         inPluginConfig("<color-def><color name=\"red\" value=\"#FF0000\"/>"
                        "<color name=\"red\" value=\"#EE0000\"/></color-def>"),
         "color-def: Invalid child node:color"},
        {"a second state colour of one name",
         inPluginConfig("<color-def><state-color name=\"equal\"/><state-color name=\"equal\"/>"
                        "</color-def>"),
         "color-def: Invalid child node:state-color"},
        {"a second format of one name in a format config",
         inPluginConfig("<format-config name=\"c\"><format name=\"f\"/><format name=\"f\"/>"
                        "</format-config>"),
         "format-config: Invalid child node:format"},
        // The property key is the locale followed by the name, with nothing between them.
        {"a second property of one locale-and-name key",
         inPluginConfig("<data-domain name=\"d\"><property locale=\"a\" name=\"b\"/>"
                        "<property locale=\"ab\" name=\"\"/></data-domain>"),
         "data-domain: Invalid child node:property"},
        {"a document element that is not plugin-config", "<data-domain name=\"d\"/>",
         "_ROOT: Invalid child node:data-domain"},
        {"two properties of different locales",
         inPluginConfig("<data-domain name=\"d\"><property locale=\"ja\" name=\"b\"/>"
                        "<property locale=\"en\" name=\"b\"/></data-domain>"),
         ""},
    };
    // SCOPED_TRACE tags any failure in this pass with the row's name, since one loop body checks
    // every row.
    for (const RefusalRow& row : rows) {
        SCOPED_TRACE(row.name);
        const ParsedConfig parsed = parseConfig(row.xml);
        EXPECT_EQ(parsed.messages, row.expected);
    }
}

// Unknown elements (property-set, ignore-field, palette) and image-set are dropped with their
// whole subtree, including stray text that would be refused elsewhere, and nothing is traced.
TEST(PluginConfig, SkipsUnknownAndImageElementsWithTheirContentsSilently)
{
    const ParsedConfig parsed = parseConfig(inPluginConfig(
        "<property-set><data-domain name=\"hidden\"/>text</property-set>"
        "<ignore-field name=\"x\"/>"
        "<format-config name=\"c\"><format name=\"f\" image=\"yes\" image-no=\"2\">"
        "<image-set><image-no>1</image-no><image-name>a.jpg</image-name></image-set>"
        "</format></format-config>"
        "<color-def><palette><color name=\"hidden\" value=\"#010101\"/>stray</palette>"
        "<color name=\"red\" value=\"#FF0000\"/></color-def>"));
    EXPECT_EQ(parsed.messages, "");
    const cfg::PluginConfig& config = parsed.config();
    // The data domain inside the skipped property-set is never registered, so a lookup by its name
    // finds nothing.
    EXPECT_EQ(config.findDataDomain("hidden"), nullptr);
    ASSERT_NE(config.findFormatConfig("c"), nullptr);
    const cfg::Format* format = config.findFormatConfig("c")->findFormat("f");
    ASSERT_NE(format, nullptr);
    // The format's own image attributes are kept even though its image-set child is skipped.
    EXPECT_EQ(format->getImage(), "yes");
    EXPECT_EQ(format->getImageNo(), "2");
    ASSERT_NE(config.getColorDef(), nullptr);
    // Only the colour placed directly in color-def counts; the one inside palette went with the
    // palette.
    EXPECT_EQ(config.getColorDef()->getColors().size(), 1u);
    EXPECT_NE(config.getColorDef()->findColor("red"), nullptr);
}

// An unknown attribute is warned about as "<element>: Invalid attribute:<name>=<value>", yet it is
// stored on the node and does not stop the known attributes from being read.
TEST(PluginConfig, StoresUnknownAttributesAndWarnsAboutThem)
{
    const ParsedConfig parsed = parseConfig(inPluginConfig(
        "<not-difference mode=\"x\"/>"
        "<color-def><color name=\"red\" value=\"#FF0000\" foo=\"bar\"/></color-def>"));
    EXPECT_EQ(parsed.messages,
              "not-difference: Invalid attribute:mode=x; color: Invalid attribute:foo=bar");
    const cfg::Color* red = parsed.config().getColorDef()->findColor("red");
    ASSERT_NE(red, nullptr);
    // The unknown attribute can still be read back by its name.
    EXPECT_EQ(red->getAttribute("foo"), "bar");
    // "#FF0000" is read as red 255, green 0, blue 0.
    EXPECT_EQ(red->getRGB(), (cfg::RGB{255, 0, 0}));
}

// For data-domain, format-config and data-conversion, a second entry of a name is ignored without
// a message and the first one answers lookups. For not-difference and color-def, a later element
// replaces the earlier one whole.
TEST(PluginConfig, KeepsTheFirstEntryOfANameAndReplacesSingleParts)
{
    const ParsedConfig parsed = parseConfig(inPluginConfig(
        "<data-domain name=\"price\" label=\"Price\"/>"
        "<data-domain name=\"price\" label=\"Second price\"/>"
        "<format-config name=\"c\"><format name=\"first\"/></format-config>"
        "<format-config name=\"c\"><format name=\"second\"/></format-config>"
        "<data-conversion name=\"v\"><conversion-text from=\"1\" to=\"one\"/></data-conversion>"
        "<data-conversion name=\"v\"/>"
        "<not-difference><notdiff-char value1=\"a\" target=\"F\"/></not-difference>"
        "<not-difference><notdiff-char value1=\"b\" target=\"G\"/></not-difference>"
        "<color-def><color name=\"red\" value=\"#FF0000\"/></color-def>"
        "<color-def><color name=\"blue\" value=\"#0000FF\"/></color-def>"));
    EXPECT_EQ(parsed.messages, "");
    const cfg::PluginConfig& config = parsed.config();
    EXPECT_EQ(config.getVersion(), "1.0");
    // Both data domains named "price" stay in the list, yet the lookup by name answers the first
    // one.
    EXPECT_EQ(config.getDataDomains().size(), 2u);
    ASSERT_NE(config.findDataDomain("price"), nullptr);
    EXPECT_EQ(config.findDataDomain("price")->getLabel(), "Price");
    // Lookups go by name and match case exactly; "Price" is only a label.
    EXPECT_EQ(config.findDataDomain("Price"), nullptr);
    ASSERT_NE(config.findFormatConfig("c"), nullptr);
    // The first format-config "c" is the one kept, so it holds "first".
    EXPECT_NE(config.findFormatConfig("c")->findFormat("first"), nullptr);
    ASSERT_NE(config.findDataConversion("v"), nullptr);
    // The first data-conversion "v", which has one conversion-text, is kept in place of the later
    // empty one.
    EXPECT_EQ(config.findDataConversion("v")->getConversionTexts().size(), 1u);
    ASSERT_NE(config.getNotDifference(), nullptr);
    // The second not-difference replaced the first, so the rule for target F is gone and only the
    // one for G remains.
    EXPECT_TRUE(config.getNotDifference()->getNotDiffChars("F").empty());
    EXPECT_EQ(config.getNotDifference()->getNotDiffChars("G").size(), 1u);
    ASSERT_NE(config.getColorDef(), nullptr);
    // The second color-def replaced the first: red is gone and only blue remains.
    EXPECT_EQ(config.getColorDef()->findColor("red"), nullptr);
    EXPECT_NE(config.getColorDef()->findColor("blue"), nullptr);
}

// A text-color or background-color value that starts with "@" names a colour of color-def and
// resolves to its RGB. A value without "@", a name that no colour has, an unset attribute, an
// unknown state, or a tree with no color-def all give the fallback.
TEST(PluginConfig, AnswersStateColoursThroughAtReferencesOrTheFallback)
{
    const ParsedConfig parsed = parseConfig(inPluginConfig(
        "<color-def>"
        "<color name=\"red\" value=\"#FF0000\"/><color name=\"white\" value=\"#ffffff\"/>"
        "<color name=\"plain\" value=\"red\"/>"
        "<state-color name=\"diff\" text-color=\"@red\" background-color=\"@white\"/>"
        "<state-color name=\"bare\" text-color=\"red\" background-color=\"@nosuch\"/>"
        "<state-color name=\"unset\" text-color=\"@plain\"/>"
        "</color-def>"));
    ASSERT_EQ(parsed.messages, "");
    // The fallback differs from every colour in the document, so a fallback answer cannot pass for
    // a resolved one.
    const cfg::RGB fallback{1, 2, 3};
    struct Row {
        const char* state;
        cfg::RGB text;
        cfg::RGB background;
    };
    const Row rows[] = {
        {"diff", {255, 0, 0}, {255, 255, 255}},
        {"bare", fallback, fallback},    // no "@", and a name no colour has
        {"unset", {0, 0, 0}, fallback},  // a colour whose value has no "#" keeps 0, 0, 0
        {"missing", fallback, fallback},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        EXPECT_EQ(parsed.config().getStateTextColor(row.state, fallback), row.text);
        EXPECT_EQ(parsed.config().getStateBackgroundColor(row.state, fallback), row.background);
    }
    // A configuration without any color-def answers the fallback for every state.
    const ParsedConfig noColors = parseConfig(inPluginConfig(""));
    EXPECT_EQ(noColors.config().getStateTextColor("diff", fallback), fallback);
}

// releaseNotDifference takes the part out of one tree and replaceNotDifference installs it in
// another, replacing that tree's own part whole rather than merging the two.
TEST(PluginConfig, MovesANotDifferencePartIntoAnotherTree)
{
    ParsedConfig from = parseConfig(inPluginConfig(
        "<color-def><color name=\"red\" value=\"#FF0000\"/></color-def>"
        "<not-difference><notdiff-char value1=\"-\" target=\"_ALL\"/></not-difference>"));
    ParsedConfig to = parseConfig(inPluginConfig(
        "<not-difference><notdiff-char value1=\"x\" target=\"F\"/></not-difference>"));
    cfg::PluginConfig& target = *to.root->getPluginConfig();

    target.replaceNotDifference(from.root->getPluginConfig()->releaseNotDifference());
    // Destroying the source tree before the checks shows that the moved part no longer depends on
    // it.
    from.root.reset();

    // Only the not-difference part moved; the source's color-def did not come along with it.
    EXPECT_EQ(target.getColorDef(), nullptr);
    ASSERT_NE(target.getNotDifference(), nullptr);
    // The moved part's parent now points at the tree that received it.
    EXPECT_EQ(target.getNotDifference()->getParent(), &target);
    EXPECT_TRUE(target.getNotDifference()->getNotDiffChars("F").empty());
    const auto rules = target.getNotDifference()->getNotDiffChars("_ALL");
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]->getValue1Text(), u"-");

    // Passing nullptr removes the part altogether.
    target.replaceNotDifference(nullptr);
    EXPECT_EQ(target.getNotDifference(), nullptr);
}
