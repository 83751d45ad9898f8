#include "dataengine/tf/LoadStatusFileProc.h"

#include "tests/dataengine/ScratchFolder.h"
#include "tests/dataengine/tf/DescribeMarks.h"
#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

// Two record sets: S holds A1, with field title and field set specs of w and h, and B2, whose
// price field is declared with index 2 so its path ends in price[2]. SHTINFCATEGORY holds C, the
// set that paths without a leading "//" are looked up in.
static const char* const kLoadStatusFileProcCatalogue = R"(<edition>
    <sale-items name="S">
        <sale-item item-id="A1">
            <property name="title" value="t"/>
            <property-set name="specs"><property name="w"/><property name="h"/></property-set>
        </sale-item>
        <sale-item item-id="B2"><property name="price" index="2"/></sale-item>
    </sale-items>
    <sale-items name="SHTINFCATEGORY"><sale-item item-id="C"><property name="x"/></sale-item>
    </sale-items>
</edition>)";

// Each call parses anew, so marks set in one table row never reach the next row.
static std::unique_ptr<TF::DocumentRoot> parseCatalogue()
{
    auto root = editiontest::parseEdition(kLoadStatusFileProcCatalogue);
    EXPECT_NE(root, nullptr);
    return root;
}

// parseStatusText is expected to return true for every row here, including unknown paths, unknown
// sections and empty text, so only the marks tell the rows apart.
static std::string marksAfterParsing(const std::string& text)
{
    auto root = parseCatalogue();
    std::istringstream in(text);
    TF::LoadStatusFileProc reader;
    EXPECT_TRUE(reader.parseStatusText(in, root.get()));
    return describeMarks(*root);
}

TEST(LoadStatusFileProc, SetsMarksOnlyUnderTheTwoCurrentSections)
{
    struct Row {
        const char* name;
        const char* text;
        const char* expected;
    };
    const Row rows[] = {
        {"both sections", "##IGNORE/2.0\n//S/A1\n//S/B2/price[2]\n##IGNOREPASTE/2.0\n//S/B2\n",
         "//S/A1 I; //S/B2 P; //S/B2/price[2] I"},
        {"the older section is skipped", "##IGNORE/1.0\n//S/A1\n//S/B2\n", ""},
        {"lines before the first header are skipped", "//S/A1\n##IGNORE/2.0\n//S/B2\n", "//S/B2 I"},
        {"an unknown section ends the current one", "##IGNORE/2.0\n//S/A1\n#comment\n//S/B2\n",
         "//S/A1 I"},
        {"a header with a trailing blank is another section", "##IGNORE/2.0 \n//S/A1\n", ""},
        {"a '#' after the first character is no header", "##IGNORE/2.0\n #x\n//S/A1\n", "//S/A1 I"},
        {"a field set's path marks the set alone", "##IGNOREPASTE/2.0\n//S/A1/specs[1]\n",
         "//S/A1/specs[1] P"},
        {"a path without root looks in SHTINFCATEGORY", "##IGNORE/2.0\nC/x[1]\nA1\n",
         "//SHTINFCATEGORY/C/x[1] I"},
        {"unknown paths and empty lines are skipped",
         "##IGNORE/2.0\n//S/NONE\n\n//Q/A1\n//S/A1/title[1]\n", "//S/A1/title[1] I"},
        {"an item under both headers gets both marks",
         "##IGNOREPASTE/2.0\n//S/A1\n##IGNORE/2.0\n//S/A1\n", "//S/A1 IP"},
        {"lines ended by a carriage return read like the others",
         "##IGNORE/2.0\r\n//S/A1\r\n##IGNOREPASTE/2.0\r\n//S/B2\r\n", "//S/A1 I; //S/B2 P"},
        {"a last line without line end counts", "##IGNORE/2.0\n//S/A1", "//S/A1 I"},
        {"an empty text sets nothing", "", ""},
    };
    // SCOPED_TRACE names the row in any failure, because all rows share one loop.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(marksAfterParsing(row.text), row.expected);
    }
}

// B2's P is set before reading, and the text only names specs. Both marks survive, so reading
// never clears an existing mark.
TEST(LoadStatusFileProc, ReadingNeverClearsAMarkOrPassesItOn)
{
    auto root = parseCatalogue();
    root->findNode(TF::TXPATH("//S/B2"))->setIgnorePaste(true);
    std::istringstream in("##IGNORE/2.0\n//S/A1/specs[1]\n");
    TF::LoadStatusFileProc reader;
    EXPECT_TRUE(reader.parseStatusText(in, root.get()));

    EXPECT_EQ(describeMarks(*root), "//S/A1/specs[1] I; //S/B2 P");
    // Marking the set leaves its field w with no mark of its own, which is why describeMarks lists
    // only specs. isIgnoreInherited is what reports the mark w gets from above.
    const TF::FieldBase* w = root->findNode(TF::TXPATH("//S/A1/specs[1]/w[1]"));
    EXPECT_FALSE(w->isIgnore());
    EXPECT_TRUE(w->isIgnoreInherited());
}

// Reads status files for a tree whose data file is "<folder>/v1.2/catalog.xml".
class LoadStatusFileProcFiles : public ::testing::Test {
protected:
    // The data file catalog.xml is never written. Only its folder must exist, because the status
    // file looked up next to it is written there.
    void SetUp() override
    {
        std::filesystem::create_directory(mFolder.file("v1.2"));
        mRoot = parseCatalogue();
        mRoot->setDataFilePath(mFolder.file("v1.2/catalog.xml"));
    }

    // Writes a single IGNORE/2.0 section holding one path and returns the file's full name, for
    // use as a given or own path.
    std::string write(const std::string& name, const std::string& path)
    {
        const std::string file = mFolder.file(name);
        ScratchFolder::write(file, std::string("##IGNORE/2.0\n") + path + "\n");
        return file;
    }

    ScratchFolder mFolder;
    editiontest::TraceCapture mTrace;
    std::unique_ptr<TF::DocumentRoot> mRoot;
};

// marks.ign shares the chosen file's base name, so marking only A1 shows that an explicit path is
// read as given, with no extension swapped.
TEST_F(LoadStatusFileProcFiles, ReadsExactlyTheFileItIsGiven)
{
    // The chosen file and the status file of the same base name both exist.
    const std::string chosen = write("v1.2/marks.txt", "//S/A1");
    write("v1.2/marks.ign", "//S/B2");

    TF::LoadStatusFileProc reader;
    EXPECT_TRUE(reader.readStatus(mRoot.get(), chosen.c_str()));

    EXPECT_EQ(describeMarks(*mRoot), "//S/A1 I");
    EXPECT_TRUE(mRoot->statusFileRead());
    // A successful read logs one INFO line holding the full path and sets statusFileRead on the
    // root.
    EXPECT_EQ(mTrace.text(), "[INFO] STATUS_LOAD:" + chosen + "\n");
}

// Precedence: a non-empty path argument, then the path set through setFilePath, then the data
// file's path with its extension replaced, here v1.2/catalog.xml to v1.2/catalog.ign.
TEST_F(LoadStatusFileProcFiles, ChoosesTheGivenPathThenItsOwnPathThenTheDataFile)
{
    const std::string given = write("given.txt", "//S/A1");
    const std::string own = write("own.txt", "//S/B2");
    write("v1.2/catalog.ign", "//S/A1/title[1]");
    struct Row {
        const char* name;
        const char* path;
        std::string ownPath;
        const char* expected;
    };
    const Row rows[] = {
        {"given path over own path", given.c_str(), own, "//S/A1 I"},
        {"own path without a given one", nullptr, own, "//S/B2 I"},
        {"an empty given path counts as none", "", own, "//S/B2 I"},
        {"the data file's status file otherwise", nullptr, "", "//S/A1/title[1] I"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto root = parseCatalogue();
        root->setDataFilePath(mFolder.file("v1.2/catalog.xml"));
        TF::LoadStatusFileProc reader;
        // An empty own path counts as none, as the last row shows by falling through to
        // catalog.ign.
        reader.setFilePath(row.ownPath);
        EXPECT_TRUE(reader.readStatus(root.get(), row.path));
        EXPECT_EQ(describeMarks(*root), row.expected);
    }
}

// With no path argument and no own path, readStatus looks for v1.2/catalog.ign. When that is
// missing or is a folder, it returns false, sets no mark and leaves statusFileRead false.
TEST_F(LoadStatusFileProcFiles, MissingFileIsLoggedAndChangesNothing)
{
    const std::string missing = mFolder.file("v1.2/catalog.ign");
    struct Row {
        const char* name;
        bool folderInItsPlace;
        std::string log;
    };
    const Row rows[] = {
        {"no file at all", false, "[INFO] STATUS_LOAD:File not found. = " + missing + "\n"},
        // A folder opens as a stream on some systems; it is still no status file, and the log
        // says what stands in its place.
        {"a folder where the file would be", true,
         "[ERROR] STATUS_LOAD:\"" + missing + "\": it is a folder, not a file\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto root = parseCatalogue();
        root->setDataFilePath(mFolder.file("v1.2/catalog.xml"));
        // remove_all clears the folder that the previous row may have left in the file's place.
        std::filesystem::remove_all(missing);
        if (row.folderInItsPlace) {
            std::filesystem::create_directory(missing);
        }
        // mTrace collects across all rows, so only the text added after this point is compared.
        const std::size_t traceBefore = mTrace.text().size();
        TF::LoadStatusFileProc reader;
        EXPECT_FALSE(reader.readStatus(root.get(), nullptr));

        EXPECT_EQ(describeMarks(*root), "");
        EXPECT_FALSE(root->statusFileRead());
        EXPECT_EQ(mTrace.text().substr(traceBefore), row.log);
    }
}

// With no data file path there is nothing to choose: readStatus returns true, reads nothing and
// logs nothing. A null root makes it return false.
TEST_F(LoadStatusFileProcFiles, NothingToChooseReadsNothing)
{
    mRoot->setDataFilePath("");
    TF::LoadStatusFileProc reader;
    EXPECT_TRUE(reader.readStatus(mRoot.get(), nullptr));
    EXPECT_FALSE(reader.readStatus(nullptr, nullptr));

    EXPECT_FALSE(mRoot->statusFileRead());
    EXPECT_EQ(mTrace.text(), "");
}

// load takes the address of the tree's owner and keeps the same tree in place. It returns
// kProcessOk both when no status file exists and when one is read.
TEST_F(LoadStatusFileProcFiles, LoadKeepsTheTreeAndSucceedsEvenWithoutFile)
{
    TF::DocumentRoot* const tree = mRoot.get();
    TF::LoadStatusFileProc reader;
    EXPECT_EQ(reader.load(&mRoot, "0", nullptr), TF::kProcessOk);
    EXPECT_EQ(mRoot.get(), tree);

    const std::string file = write("v1.2/catalog.ign", "//S/B2");
    EXPECT_EQ(reader.load(&mRoot, "0", nullptr), TF::kProcessOk);
    EXPECT_EQ(mRoot.get(), tree);
    EXPECT_EQ(describeMarks(*mRoot), "//S/B2 I");

    // Even with a null owner and an existing file, load still returns kProcessOk.
    EXPECT_EQ(reader.load(nullptr, "0", file.c_str()), TF::kProcessOk);
}
