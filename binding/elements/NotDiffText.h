#pragma once

#include "host/core/strings/WideString.h"

#include <string>
#include <vector>

namespace cfg {
class INotDiffChar;
}

// The not-difference rules applied to a text, in list order, each on the result of the one
// before (null entries are skipped). A rule with an empty value1 is skipped: it would match
// everywhere without moving on. A rule with an empty key stands for key = value1, so it
// replaces every value1 by value2. Otherwise, at each occurrence of the key, the first value1
// at or after the start of that key becomes value2 and the search for the next key goes on
// after the inserted value2; when no value1 follows a key, the search goes on after that key.
// Because the search never returns into an inserted value2, a value2 that holds the key or
// value1 is not replaced again by the same rule. Values are used whole, whatever their length.
WideString ApplyNotDiffRules(const WideString& text,
                             const std::vector<const cfg::INotDiffChar*>& rules);

// The text after the not-difference rules of a field (UTF-8 name): the rules listed for it and
// then those listed for "_ALL", from the session workspace's IConfigData, fetched anew on every
// call. Without a session, a workspace or IConfigData, the text comes back unchanged.
WideString NormalizeNotDiffText(const WideString& text, const std::string& fieldName);

// WideString::compare of the two texts, each normalised with the field's rules: 0 when they
// differ only where a rule maps them alike.
int32 CompareNotDiffText(const WideString& a, const WideString& b, const std::string& fieldName);
