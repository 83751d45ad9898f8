/*
 * Decides whether an undo step's name would show a user words. A name has words when the active
 * string tables translate it to non-empty text, or when it does not look like a key. Key-shaped
 * means no whitespace and either a "Key" ending, a digit, or a lowercase letter followed by an
 * uppercase one. For example, "Move Items" and "Group" have words, while "moveItems" and "kGroup2"
 * need a translation. Checks report misuse and run only in builds with VL_CHECK_STEP_NAMES.
 */
#include "host/core/commands/StepNameWords.h"

#include "host/core/objectmodel/MisuseReport.h"
#include "host/core/strings/StringEnvironment.h"

#include <cstdio>

namespace host {

static bool isLowerAscii(char c)
{
    return c >= 'a' && c <= 'z';
}

static bool isUpperAscii(char c)
{
    return c >= 'A' && c <= 'Z';
}

static bool isShapedLikeKey(const std::string& name)
{
    // Any space, tab or newline makes it prose, not a key.
    if (name.find_first_of(" \t\n") != std::string::npos) {
        return false;
    }
    static const std::string keyEnding = "Key";
    if (name.size() >= keyEnding.size() &&
        name.compare(name.size() - keyEnding.size(), keyEnding.size(), keyEnding) == 0) {
        return true;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] >= '0' && name[i] <= '9') {
            return true;
        }
        if (i > 0 && isLowerAscii(name[i - 1]) && isUpperAscii(name[i])) {
            return true;
        }
    }
    return false;
}

static bool isTranslated(const std::string& name)
{
    const StringEnvironment* environment = StringEnvironment::FindActive();
    // Without an active environment nothing translates, so key-shaped names count as wordless.
    if (environment == nullptr) {
        return false;
    }
    const std::string* text =
        environment->GetStringTables().FindText(environment->GetLocale(), name);
    return text != nullptr && !text->empty();
}

bool StepNameHasWords(const std::string& name)
{
    if (name.empty()) {
        return false;
    }
    return isTranslated(name) || !isShapedLikeKey(name);
}

void CheckStepNameHasWords(const std::string& name, ClassID firstCommand)
{
    if (StepNameHasWords(name)) {
        return;
    }
    if (name.empty()) {
        // "0x" plus at most eight hex digits and the terminator fits in 16 bytes; class 0x1A2B
        // prints "0x1a2b".
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%x", static_cast<unsigned>(firstCommand.Get()));
        ReportMisuse(std::string("an undo step has no name: neither its sequence nor its first "
                                 "command (of class ") +
                     hex + ") names it");
        return;
    }
    ReportMisuse("the undo step named \"" + name +
                 "\" has no words: no string table of the session translates the key");
}

bool StepNamesAreChecked()
{
#ifdef VL_CHECK_STEP_NAMES
    return true;
#else
    return false;
#endif
}

}  // namespace host
