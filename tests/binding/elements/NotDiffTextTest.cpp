/*
 * Tests ApplyNotDiffRules with NotDiffChar rules built from key, value1 and value2 attributes.
 * Each rule is applied in turn to the result of the rule before it, in the list's order. normalize
 * converts UTF-8 to a WideString, applies the rules and converts the result back. The tests cover
 * chained rules, non-BMP characters, long values, rules skipped for an empty value1, and the
 * helpers' behaviour when no host is running.
 */
#include "binding/elements/NotDiffText.h"

#include "config/cfg/NotDiffChar.h"
#include "host/core/strings/StringUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One rule's three attribute texts, in the order makeRule sets them.
struct RuleText {
    std::string key;
    std::string value1;
    std::string value2;
};

// One table row: a trace name, the rules in the order applied, the input text and the expected
// result.
struct NormalizeRow {
    const char* name;
    std::vector<RuleText> rules;
    std::string text;
    std::string expected;
};

}  // namespace

static std::unique_ptr<cfg::NotDiffChar> makeRule(const RuleText& text)
{
    // Each attribute is checked for acceptance, so a rejected attribute shows up as a failure here
    // rather than as a wrong normalization result.
    auto rule = std::make_unique<cfg::NotDiffChar>("notdiff-char");
    EXPECT_TRUE(rule->setAttribute("key", text.key));
    EXPECT_TRUE(rule->setAttribute("value1", text.value1));
    EXPECT_TRUE(rule->setAttribute("value2", text.value2));
    return rule;
}

static std::string normalize(const std::vector<RuleText>& texts, const std::string& text)
{
    // The owning vector keeps every rule alive while the raw pointers in the rules list are used.
    std::vector<std::unique_ptr<cfg::NotDiffChar>> owned;
    std::vector<const cfg::INotDiffChar*> rules;
    for (const RuleText& ruleText : texts) {
        owned.push_back(makeRule(ruleText));
        rules.push_back(owned.back().get());
    }
    rules.push_back(nullptr);  // empty entries are skipped
    const WideString result = ApplyNotDiffRules(StringUtils::ConvertUTF8ToWideString(text), rules);
    return StringUtils::ConvertWideStringToUTF8(result);
}

TEST(NotDiffText, AppliesEachRuleInOrderOnTheResultOfTheOneBefore)
{
    const std::string longValue(1500, 'x');
    // For example, with key "(" and value1 " ", "a ( b ( c" loses the first space after each "("
    // and gives "a (b (c". The row "an inserted value2 is not replaced again" shows that text a
    // rule inserts is not searched again.
    const NormalizeRow rows[] = {
        {"empty key removes every value1", {{"", "-", ""}}, "12-34-5", "12345"},
        {"first value1 at or after each key", {{"(", " ", ""}}, "a ( b ( c", "a (b (c"},
        {"value1 at the key itself", {{"(", "(", "["}}, "((x(", "[[x["},
        {"no value1 after the key leaves the text", {{"(", " ", ""}}, " x(y", " x(y"},
        {"value1 beyond the next key", {{"(", " ", ""}}, "((a b ", "((ab "},
        {"an inserted value2 is not replaced again", {{"", "a", "aa"}}, "aXa", "aaXaa"},
        {"a value2 holding the key", {{"k", "v", "kv"}}, "kvkv", "kkvkkv"},
        {"rules chain", {{"", "-", " "}, {"", " ", ""}}, "1-2 3", "123"},
        {"unicode escape in value1",
         {{"", "\\u3000", " "}},
         "a\xE3\x80\x80"
         "b",
         "a b"},
        {"a character outside the BMP",
         {{"", "\xF0\x9F\x98\x80", ""}},
         "a\xF0\x9F\x98\x80"
         "b",
         "ab"},
        {"a value longer than 1023 code units", {{"", longValue, "y"}}, longValue + "z", "yz"},
        {"no rules", {}, "a - b", "a - b"},
    };
    // SCOPED_TRACE adds the row's name to any failure, so one loop covers every case.
    for (const NormalizeRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(normalize(row.rules, row.text), row.expected);
    }
}

// These rules used to search without moving on (and, with an empty key, to grow the text
// without end); they are skipped, and the rules around them still apply.
TEST(NotDiffText, SkipsRulesWhoseFirstValueIsEmpty)
{
    // Every row has an empty value1. The last row puts such a rule between two working rules, and
    // those still change "a" and "c".
    const NormalizeRow rows[] = {
        {"empty key and values", {{"", "", ""}}, "abc", "abc"},
        {"empty key and value1, some value2", {{"", "", "x"}}, "abc", "abc"},
        {"a key with an empty value1", {{"b", "", "x"}}, "abc", "abc"},
        {"between working rules", {{"", "a", "A"}, {"", "", "x"}, {"", "c", "C"}}, "abc", "AbC"},
    };
    for (const NormalizeRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(normalize(row.rules, row.text), row.expected);
    }
}

TEST(NotDiffText, LeavesTextsUnchangedWithoutARunningHost)
{
    const WideString text = StringUtils::ConvertUTF8ToWideString("AB-12\xE3\x80\x80"
                                                                 "3");
    // With no running host the helpers leave texts as they are. Texts that a rule might make equal
    // still compare unequal, and identical texts compare equal.
    EXPECT_EQ(NormalizeNotDiffText(text, "item-code"), text);
    EXPECT_NE(CompareNotDiffText(text, StringUtils::ConvertUTF8ToWideString("AB12 3"), "item-code"),
              0);
    EXPECT_EQ(CompareNotDiffText(text, text, "item-code"), 0);
}
