#include "resources/VLStepNames.h"
#include "resources/VLStrings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// The English words of a key; empty when the table has none.
std::string EnglishWordsOf(const std::string& key)
{
    for (const StringTableEntry& entry : kVLEnglishStrings) {
        if (key == entry.mKey) {
            return entry.mText;
        }
    }
    return {};
}

}  // namespace

// The undo history shows a step by its name's words: every key a step can be named by has them.
TEST(VLStepNamesTest, EveryStepNameKeyHasEnglishWords)
{
    for (const char* key : kVLStepNameKeys) {
        SCOPED_TRACE(key);
        const std::string words = EnglishWordsOf(key);
        EXPECT_FALSE(words.empty());
        EXPECT_NE(words, key);
    }
    EXPECT_EQ(EnglishWordsOf(kVLInsertFieldsStepNameKey), "Insert Fields");
    EXPECT_EQ(EnglishWordsOf(kVLUpdateFieldsStepNameKey), "Update Fields");
}

// The table is complete: every key of a command's or a sequence's name that the plug-in's source
// spells (a key ending in "CmdNameKey", "CmdKey" or "SequenceNameKey") is in it.
TEST(VLStepNamesTest, EveryStepNameKeyInTheSourceIsInTheTable)
{
    const char* sourceDir = std::getenv("VL_SOURCE_DIR");
    const std::filesystem::path sourceRoot =
        sourceDir != nullptr ? std::filesystem::path(sourceDir)
                             : std::filesystem::path(__FILE__).parent_path() / "../..";
    const std::set<std::string> table(std::begin(kVLStepNameKeys), std::end(kVLStepNameKeys));
    const std::regex stepNameKey("\"(0x3b7c00k\\w*(CmdNameKey|CmdKey|SequenceNameKey))\"");
    int found = 0;
    for (const char* folder : {"binding", "config", "layouttools", "panels", "reports"}) {
        const std::filesystem::path root = sourceRoot / folder;
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            if (file.path().extension() != ".cpp" && file.path().extension() != ".h") {
                continue;
            }
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator match(source.begin(), source.end(), stepNameKey), end;
                 match != end; ++match) {
                ++found;
                EXPECT_EQ(table.count((*match)[1].str()), 1u)
                    << (*match)[1].str() << " in " << file.path();
            }
        }
    }
    // The source names its steps by such keys: a search that finds none is broken.
    EXPECT_GT(found, 20);
}
