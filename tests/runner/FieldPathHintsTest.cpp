// The "did you mean" of a data path the session's data does not have: every path suggested is
// accepted as given, which is checked by running each suggestion back through the runner.

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Two record sets; field names in upper and lower case, a field of two indices and a field set.
const char* const kGardenXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<edition version="2.1">
  <sale-items name="Roses">
    <sale-item item-id="ro-111" item-name="Rose" format-ref="rose">
      <property name="PRICE" value="4.50"/>
      <property name="colour" value="red"/>
      <property name="colour" index="2" value="white"/>
      <property-set name="size">
        <property name="height" value="60 cm"/>
      </property-set>
    </sale-item>
    <sale-item item-id="ro-112" item-name="Climbing rose" format-ref="rose">
      <property name="PRICE" value="7.90"/>
      <property name="colour" value="pink"/>
    </sale-item>
  </sale-items>
  <sale-items name="Tulips">
    <sale-item item-id="tu-1" item-name="Tulip" format-ref="rose">
      <property name="PRICE" value="0.80"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="rose" name="Rose">
      <field id="PRICE" seq="1" name="Price"/>
      <field id="colour" seq="2" name="Colour"/>
      <field-set id="size" seq="3" name="Size">
        <field id="height" seq="1" name="Height"/>
      </field-set>
    </form>
  </format-def>
</edition>
)";

class FieldPathHintsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runnertest::WriteFile(Path("garden.xml"), kGardenXml);
        fs::create_directories(Path("home"));
    }

    std::string Path(const std::string& relative) const { return mRoot.Path() + "/" + relative; }

    // Runs the lines after a new document with the garden's data and a text frame "t"; the
    // status, with what the runner wrote in `output`.
    int Run(const std::string& lines, std::string& output)
    {
        runnertest::WriteFile(Path("script.vls"), "new\nsession-data " + Path("garden.xml") +
                                                      "\ntext-frame t 0 0 100 20\n" + lines);
        runnertest::Runner runner(Path("home"), Path("output.txt"),
                                  {"run", Path("script.vls"), "--profile", Path("profile")});
        const int status = runner.Wait();
        output = runnertest::ReadFile(Path("output.txt"));
        return status;
    }

    host::TemporaryFolder mRoot;
};

// The paths of the "did you mean A or B?" at the end of the line that starts with `refusal`
// (" (or another)" dropped); none without a question.
std::vector<std::string> suggestedPaths(const std::string& output, const std::string& refusal)
{
    const std::size_t start = output.find(refusal);
    const std::size_t asked =
        start == std::string::npos ? std::string::npos : output.find("did you mean ", start);
    if (asked == std::string::npos || asked > output.find('\n', start)) {
        return {};
    }
    std::string text = output.substr(asked + 13, output.find("?\n", asked) - asked - 13);
    const std::string more = " (or another)";
    if (text.size() > more.size() &&
        text.compare(text.size() - more.size(), more.size(), more) == 0) {
        text.erase(text.size() - more.size());
    }
    std::vector<std::string> paths;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find(" or ", at), text.size());
        paths.push_back(text.substr(at, end - at));
        at = end + 4;
    }
    return paths;
}

TEST_F(FieldPathHintsTest, EverySuggestedPathIsAcceptedAsGiven)
{
    struct Case {
        const char* mMistake;
        std::string mPath;
        std::string mFirstSuggested;
    };
    const Case cases[] = {
        {"record set and field in another case", "//roses/ro-111/price", "//Roses/ro-111/PRICE"},
        {"field in another case", "//Roses/ro-111/price", "//Roses/ro-111/PRICE"},
        {"record in another case", "//Roses/RO-111/PRICE", "//Roses/ro-111/PRICE"},
        {"every step in another case", "//ROSES/RO-111/price", "//Roses/ro-111/PRICE"},
        {"record set a letter off, field in another case", "//Rose/ro-111/price",
         "//Roses/ro-111/PRICE"},
        {"record a letter off", "//Roses/ro-11/PRICE", "//Roses/ro-111/PRICE"},
        {"record set a letter off, record in another case, field a letter off", "//Tulip/TU-1/PRIC",
         "//Tulips/tu-1/PRICE"},
        {"an index the field does not have", "//Roses/ro-111/colour[3]", "//Roses/ro-111/colour"},
        {"a field a letter off with its index", "//Roses/ro-111/color[2]",
         "//Roses/ro-111/colour[2]"},
        {"a field set where a value is wanted", "//Roses/ro-111/size", "//Roses/ro-111/size"},
        {"a field of a field set a letter off", "//Roses/ro-111/size/hieght",
         "//Roses/ro-111/size"},
        {"the record's name", "//Roses/ro-112/Climbing rose", "//Roses/ro-112/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mMistake);
        std::string output;
        ASSERT_EQ(Run("bind t \"" + c.mPath + "\"\n", output), 1) << output;
        const std::vector<std::string> suggested =
            suggestedPaths(output, "bind: no field \"" + c.mPath + "\"");
        ASSERT_FALSE(suggested.empty()) << output;
        EXPECT_EQ(suggested.front().rfind(c.mFirstSuggested, 0), 0u) << output;
        std::string lines;
        // Each to a frame of its own: bind takes an untagged frame.
        for (std::size_t i = 0; i < suggested.size(); ++i) {
            const std::string frame = "s" + std::to_string(i);
            const std::size_t top = 30 * (i + 1);
            lines += "text-frame " + frame + " 0 " + std::to_string(top) + " 100 " +
                     std::to_string(top + 20) + "\nbind " + frame + " \"" + suggested[i] + "\"\n";
        }
        EXPECT_EQ(Run(lines, output), 0) << lines << output;
    }
}

}  // namespace
