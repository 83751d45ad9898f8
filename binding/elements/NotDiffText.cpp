/*
 * Normalises texts by the configured not-difference rules, so that two texts compare equal where
 * the rules map them alike. NormalizeNotDiffText fetches the rules for a field, and
 * ApplyNotDiffRules runs them in order through applyRule, which edits one text in place.
 */
#include "binding/elements/NotDiffText.h"

#include "common/VLDocumentHelpers.h"
#include "config/IConfigData.h"
#include "config/cfg/INotDiffChar.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/StringUtils.h"

static void applyRule(WideString& text, const cfg::INotDiffChar& rule)
{
    const WideString value1 = StringUtils::ConvertUTF16ToWideString(rule.getValue1Text());
    if (value1.IsEmpty()) {
        return;
    }
    const WideString value2 = StringUtils::ConvertUTF16ToWideString(rule.getValue2Text());
    WideString key = StringUtils::ConvertUTF8ToWideString(rule.getKey());
    if (key.IsEmpty()) {
        key = value1;
    }
    // Example with key "x", value1 "a" and value2 "b": "xaxa" becomes "xbxb". The key at 0 finds
    // "a" at 1, and the search resumes at 2, where the next key finds "a" at 3.
    int32 from = 0;
    for (;;) {
        const int32 keyAt = text.IndexOf(key, from);
        if (keyAt < 0) {
            return;
        }
        const int32 valueAt = text.IndexOf(value1, keyAt);
        if (valueAt < 0) {
            from = keyAt + key.Length();
            continue;
        }
        text.Remove(valueAt, value1.Length());
        text.Insert(value2, valueAt);
        from = valueAt + value2.Length();
    }
}

WideString ApplyNotDiffRules(const WideString& text,
                             const std::vector<const cfg::INotDiffChar*>& rules)
{
    WideString result = text;
    for (const cfg::INotDiffChar* rule : rules) {
        if (rule != nullptr) {
            applyRule(result, *rule);
        }
    }
    return result;
}

WideString NormalizeNotDiffText(const WideString& text, const std::string& fieldName)
{
    const InterfacePtr<IConfigData> config(QuerySessionWorkspace(), UseDefaultIID());
    if (config == nullptr) {
        return text;
    }
    return ApplyNotDiffRules(text, config->GetNotDiffCharRules(fieldName));
}

int32 CompareNotDiffText(const WideString& a, const WideString& b, const std::string& fieldName)
{
    // Each text is normalised on its own, so the config is fetched twice for each comparison.
    return NormalizeNotDiffText(a, fieldName).compare(NormalizeNotDiffText(b, fieldName));
}
