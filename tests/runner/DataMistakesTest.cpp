// The mistakes people make with their own data and with placing, run as a user runs them: each
// case's files beside a script (or one file for the data verb), the exit status and the lines the
// runner prints for the mistake (where the script stops, or the warning that tells what will not
// work and what to rename or select).

#include "host/testkit/TemporaryFolder.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Two records of one form, each with a title: the data the placing cases place.
const char* const kStock = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<edition version="1.0">
  <sale-items name="Stock">
    <sale-item item-id="T-1" item-name="Anvil" format-ref="stock">
      <property name="title" value="Anvil"/>
    </sale-item>
    <sale-item item-id="T-2" item-name="Bucket" format-ref="stock">
      <property name="title" value="Bucket"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="stock" name="Stock">
      <field id="title" seq="1" name="Title"/>
    </form>
  </format-def>
</edition>
)xml";

const char* const kRepeatedId = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<edition version="1.0">
  <sale-items name="Stock">
    <sale-item item-id="T-1" item-name="Anvil" format-ref="stock"/>
    <sale-item item-id="T-2" item-name="Bucket" format-ref="stock"/>
    <sale-item item-id="T-1" item-name="Chisel" format-ref="stock"/>
  </sale-items>
</edition>
)xml";

const char* const kOutsideForms = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<edition version="1.0">
  <sale-items name="Teas">
    <sale-item item-id="T-1" item-name="Sencha" format-ref="tea">
      <property name="price" value="12"/>
    </sale-item>
    <sale-item item-id="T-2" item-name="Matcha" format-ref="tae">
      <property name="price" value="30"/>
    </sale-item>
    <sale-item item-id="T-3" item-name="Hojicha" format-ref="tea">
      <property name="price" value="9"/>
      <property name="colour" value="brown"/>
    </sale-item>
  </sale-items>
  <format-def>
    <form id="tea" name="Tea">
      <field id="price" seq="1" name="Price"/>
    </form>
  </format-def>
</edition>
)xml";

// One mistake run as its own case: the files it writes, the command it runs and what its output
// must and must not show.
struct Case {
    const char* mName;
    std::vector<std::pair<std::string, std::string>> mFiles;  // beside the script
    // The script's text; empty: "vlhost data FILE --fields" of the first file instead.
    std::string mScript;
    // The runner's exit status: 0 when the script ran to its end or the data loaded, 1 when it
    // stopped.
    int mStatus;
    std::vector<std::string> mExpected;  // in the output, in this order; "@" is the folder
    std::vector<std::string> mAbsent;    // nowhere in the output
};

// Script lines are counted from 1, so an expected "script.vls:4" names the fourth line of mScript.
// The placing cases end with "done: 8 lines run" because their scripts have eight lines.
const Case kCases[] = {
    {"one record placed into an empty text frame binds nothing and says so",
     {{"stock.xml", kStock}},
     "new\nsession-data stock.xml\ntext-frame empty 36 36 136 66\nselect empty\n"
     "show-panel Records\nselect-rows Records 0x3b7c4c 2\nclick Records 0x3b7c50\nprint\n",
     0,
     {"warning: placing binds no field: the record //Stock/T-2 has the code title, and no "
      "selected item holds a data field of any of them (the selection holds no data field); make "
      "the data fields first with insert-fields, bind or the frame definitions, or select a "
      "range of text to insert its fields into (an empty text frame whose frame definition "
      "deletes blank items is deleted)\n",
      "spread 1: 1 page (0, 0, 612, 792)\n  layer \"Layer 1\"\ndone: 8 lines run"},
     {"text frame empty"}},
    {"one record placed into a frame that holds its data field binds it without a warning",
     {{"stock.xml", kStock}},
     "new\nsession-data stock.xml\ntext-frame title 36 36 136 66\n"
     "insert-fields title 0 //Stock/T-1/title\nselect title\nshow-panel Records\n"
     "select-rows Records 0x3b7c4c 2\nclick Records 0x3b7c50\nprint-texts\n",
     0,
     {"text frame title (36, 36, 136, 66) on \"Layer 1\": \"[vl-field-title|Bucket]\"\n"},
     {"warning: placing"}},
    {"one record placed into a range of text gets its fields inserted there without a warning",
     {{"stock.xml", kStock}},
     "new\nsession-data stock.xml\ntext-frame label 36 36 236 66\ntype label 0 Item:\n"
     "select-text label 5 5\nshow-panel Records\nselect-rows Records 0x3b7c4c 2\n"
     "click Records 0x3b7c50\nprint-texts\n",
     0,
     {"text frame label (36, 36, 236, 66) on \"Layer 1\": \"Item:[vl-field-title|Bucket]"},
     {"warning: placing"}},
    {"a CSV column that makes no tag is named at load with what to rename",
     {{"items.csv", "ID,NAME,Unit price,Price(EUR)\nA-1,Lamp,3,4\n"}},
     "session-data items.csv\nnew\ntext-frame price 36 36 136 66\n"
     "insert-fields price 0 \"//SHTINFCATEGORY/A-1/Unit price[2]\"\n",
     1,
     {"warning: [WARN] CSV: \"@/items.csv\": line 1: the column \"Unit price\" names no data "
      "field's tag (\"vl-field-unit price\" is no XML name), so its fields cannot be inserted or "
      "tagged; rename the column, e.g. to \"Unit_price\"\n",
      "warning: [WARN] CSV: \"@/items.csv\": line 1: the column \"Price(EUR)\" names no data "
      "field's tag (\"vl-field-price(eur)\" is no XML name), so its fields cannot be inserted or "
      "tagged; rename the column, e.g. to \"Price_EUR\"\n",
      "script.vls:4: insert-fields: ", "the tag \"vl-field-unit price\" is no XML name"},
     {}},
    {"the data verb marks such a column and prints its paths ready to paste",
     {{"items.csv", "ID,NAME,Unit price,Price(EUR)\nA-1,Lamp,3,4\n"}},
     "",
     0,
     {"      \"//SHTINFCATEGORY/A-1/Unit price[2]\" = \"3\"  (no tag: \"vl-field-unit price\" is "
      "no XML name; rename it, e.g. to \"Unit_price\")\n",
      "      //SHTINFCATEGORY/A-1/Price(EUR)[3] = \"4\"  (no tag: \"vl-field-price(eur)\" is no "
      "XML name; rename it, e.g. to \"Price_EUR\")\n"},
     {}},
    {"a byte order mark wins over the encoding setting, which a warning names",
     {{"desserts.csv", "\xEF\xBB\xBFID,NAME\nD-1,Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                       "e\n"},
      {"vlEncodeDef.conf", "Windows-1252\n"}},
     "",
     0,
     {"[WARN] CSV: \"@/desserts.csv\": the file starts with a UTF-8 byte order mark, so it is "
      "read as UTF-8, not as \"Windows-1252\" as vlEncodeDef.conf beside it says; the setting "
      "is for the folder's files without the mark\n",
      "    D-1  \"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
      "e\"  form item"},
     {"\xC3\x83"}},
    {"a CSV file separated by semicolons is told that commas are expected",
     {{"items.csv", "ID;NAME;PRICE\nA-1;Lamp;3\n"}},
     "session-data items.csv\n",
     1,
     {"script.vls:1: session-data: cannot load \"@/items.csv\": \"@/items.csv\": line 1: the "
      "header has 1 "
      "cell(s), but needs at least two (item id and item name): the file seems to be separated "
      "by semicolons, but the cells of a CSV data file are separated by commas; export it with "
      "commas\n",
      "stopped at line 1: "},
     {}},
    {"an item id used twice in an edition names both lines beside the engine's message",
     {{"stock.xml", kRepeatedId}},
     "session-data stock.xml\n",
     1,
     {"script.vls:1: session-data: cannot load \"@/stock.xml\": \"@/stock.xml\": line 6: column 5: "
      "element "
      "\"sale-items\": Invalid child node:sale-item: the item id \"T-1\" of line 6 is already "
      "used on line 4\n"},
     {}},
    {"a record whose form is missing, or that holds a property its form lacks, loads with a "
     "warning naming it",
     {{"teas.xml", kOutsideForms}},
     "session-data teas.xml\n",
     0,
     {"warning: [WARN] data: \"@/teas.xml\": line 7: the record //Teas/T-2 (\"Matcha\") loads, "
      "but its form \"tae\" (format-ref) is not in the file's format definition\n",
      "warning: [WARN] data: \"@/teas.xml\": line 10: the record //Teas/T-3 (\"Hojicha\") loads, "
      "but its form \"tea\" does not name its property \"colour\"\n",
      "done: 1 line run"},
     {"//Teas/T-1"}},
};

// `text` with every "@" replaced by `folder`.
std::string placed(const std::string& text, const std::string& folder)
{
    // Each "@" is swapped for the case's folder, so expected messages can name the absolute paths
    // the runner prints.
    std::string result;
    for (const char c : text) {
        result += c == '@' ? folder : std::string(1, c);
    }
    return result;
}

TEST(DataMistakes, EachSaysWhatIsWrongAndWhatToDo)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mName);
        const host::TemporaryFolder root;
        // The case's files go into a subfolder of their own, while the profile and output.txt stay
        // in the root beside it.
        const std::string folder = root.Path() + "/work";
        for (const auto& [name, bytes] : c.mFiles) {
            runnertest::WriteFile(folder + "/" + name, bytes);
        }
        std::vector<std::string> words;
        // The data verb runs on the first listed file, so a case without a script needs at least
        // one file.
        if (c.mScript.empty()) {
            words = {"data", folder + "/" + c.mFiles.front().first, "--fields"};
        } else {
            runnertest::WriteFile(folder + "/script.vls", c.mScript);
            words = {"run", folder + "/script.vls"};
        }
        // Every run gets a profile inside the temporary root, so nothing is read from or left in
        // the user's own profile.
        words.insert(words.end(), {"--profile", root.Path() + "/profile"});
        runnertest::Runner runner(root.Path(), root.Path() + "/output.txt", words);
        EXPECT_EQ(runner.Wait(), c.mStatus);
        const std::string output = runnertest::ReadFile(root.Path() + "/output.txt");
        // Each expected text must start after the start of the previous match. Resuming at at + 1
        // rather than past the whole match enforces the order without needing the texts to be
        // apart.
        std::size_t from = 0;
        for (const std::string& expected : c.mExpected) {
            const std::size_t at = output.find(placed(expected, folder), from);
            EXPECT_NE(at, std::string::npos) << placed(expected, folder) << "\nin\n" << output;
            // Once one text is missing there is no place to resume from, so the later texts are
            // not searched and fail no further.
            if (at == std::string::npos) {
                break;  // the rest is looked for after it
            }
            from = at + 1;
        }
        // Absent texts are matched as written, with no "@" swapped in, and anywhere in the output.
        for (const std::string& absent : c.mAbsent) {
            EXPECT_EQ(output.find(absent), std::string::npos) << absent << "\nin\n" << output;
        }
    }
}

}  // namespace
