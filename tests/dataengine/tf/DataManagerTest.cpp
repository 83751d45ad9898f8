#include "dataengine/tf/DataManager.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/SaveProcessor.h"

#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using editiontest::TextLoadProc;
using editiontest::TraceCapture;

namespace {

using Names = std::vector<std::string>;

// A tree that keeps count of the trees alive, so a test sees what the manager deleted.
class CountedRoot : public TF::DocumentRoot {
public:
    explicit CountedRoot(int* live) : mLive(live) { ++*mLive; }
    ~CountedRoot() override { --*mLive; }

private:
    int* mLive;
};

// Builds a counted tree per load (its edition id tells the loads apart: "tree 1", "tree 2"...),
// or fails with a given code; an "ok" code without building a tree is possible too.
class CountedLoadProc : public TF::LoadProcessor {
public:
    CountedLoadProc(int* live, std::int32_t code = TF::kProcessOk, bool build = true,
                    int* liveAtLoad = nullptr)
        : mLive(live), mCode(code), mBuild(build), mLiveAtLoad(liveAtLoad)
    {}

    std::int32_t load(std::unique_ptr<TF::DocumentRoot>* root, const std::string& /*option*/,
                      const char* filePath) override
    {
        if (mLiveAtLoad != nullptr) {
            *mLiveAtLoad = *mLive;
        }
        if (mBuild) {
            auto tree = std::make_unique<CountedRoot>(mLive);
            std::unique_ptr<XF::DataObject> entry = std::make_unique<TF::DataEntry>();
            (void)entry->setAttribute("edition-id", "tree " + std::to_string(++mLoads));
            (void)tree->addChild(entry);
            tree->setDataFilePath(filePath);
            *root = std::move(tree);
        }
        return mCode;
    }

private:
    int* mLive;
    std::int32_t mCode;
    bool mBuild;
    int* mLiveAtLoad;  // where to note how many trees live when a load starts; may be null
    int mLoads = 0;
};

// Writes "save(<edition id>)" for each call into a shared log and answers a fixed code.
class RecordingSaveProc : public TF::SaveProcessor {
public:
    RecordingSaveProc(std::string* log, std::int32_t code) : mLog(log), mCode(code) {}

    std::int32_t save(TF::DocumentRoot* root, const char* filePath) override
    {
        *mLog += "save(" + editionId(root) + (filePath == nullptr ? "" : ", path") + ") ";
        return mCode;
    }

    static std::string editionId(const TF::DocumentRoot* root)
    {
        if (root == nullptr || root->getDataEntry() == nullptr) {
            return "none";
        }
        return root->getDataEntry()->getEditionId();
    }

private:
    std::string* mLog;
    std::int32_t mCode;
};

std::string currentId(const TF::DataManager& manager)
{
    return RecordingSaveProc::editionId(manager.getCurrentData());
}

// A manager whose load chain builds counted trees.
struct CountedManager {
    int live = 0;
    // The trees alive when the last load started.
    int liveAtLoad = 0;
    TF::DataManager manager;

    CountedManager()
    {
        manager.addLoadProcessor(
            std::make_unique<CountedLoadProc>(&live, TF::kProcessOk, true, &liveAtLoad));
    }
};

// A record with a field set holding one field, for the loads that carry ignore marks.
const char* const kSaleEdition = R"(
<edition>
  <sale-items name="S">
    <sale-item item-id="R1">
      <property-set name="specs"><property name="size" value="L"/></property-set>
    </sale-item>
  </sale-items>
</edition>)";

// A manager that reads the edition above from "data.xml".
struct SaleManager {
    std::map<std::string, std::string> files = {{"data.xml", kSaleEdition}};
    TF::DataManager manager;

    SaleManager()
    {
        manager.addLoadProcessor(std::make_unique<TextLoadProc>(&files));
        EXPECT_TRUE(manager.execLoadProc("doc", "data.xml", "0", false));
    }
};
}  // namespace

TEST(DataManager, LoadStoresTheTreeUnderTheNameAsCurrentData)
{
    CountedManager counted;
    TF::DataManager& manager = counted.manager;
    EXPECT_EQ(manager.getCurrentData(), nullptr);
    ASSERT_TRUE(manager.execLoadProc("doc A", "/data/a.xml", "opt", false));
    EXPECT_EQ(manager.getEntryNames(), Names{"doc A"});
    EXPECT_EQ(manager.getCurrentData(), manager.findEntry("doc A"));
    EXPECT_EQ(manager.getDataName(), "/data/a.xml");
    EXPECT_EQ(manager.getDataPath(), "opt");
    EXPECT_EQ(currentId(manager), "tree 1");
}

TEST(DataManager, LoadUnderAnEmptyNameDiscardsEveryTreeAndStoresUnderBlank)
{
    CountedManager counted;
    TF::DataManager& manager = counted.manager;
    ASSERT_TRUE(manager.execLoadProc("doc A", "a.xml", "0", false));
    manager.selectData("doc B");
    ASSERT_EQ(counted.live, 2);
    ASSERT_TRUE(manager.execLoadProc("", "c.xml", "0", false));
    EXPECT_EQ(manager.getEntryNames(), Names{"BLANK"});
    EXPECT_EQ(counted.live, 1);
    EXPECT_EQ(currentId(manager), "tree 3");
}

TEST(DataManager, SecondLoadUnderOneNameLeavesOneEntryWithTheNewerTree)
{
    CountedManager counted;
    TF::DataManager& manager = counted.manager;
    ASSERT_TRUE(manager.execLoadProc("doc", "a.xml", "0", false));
    ASSERT_TRUE(manager.execLoadProc("doc", "a.xml", "0", true));
    EXPECT_EQ(manager.getEntryNames(), Names{"doc"});
    EXPECT_EQ(currentId(manager), "tree 2");
    EXPECT_EQ(counted.live, 1);
}

// The current tree is deleted by a load under another name: the entry that named it goes with
// it, so selecting that name later reads the file again instead of using a deleted tree.
TEST(DataManager, LoadUnderAnotherNameDropsTheEntryOfTheDeletedCurrentTree)
{
    CountedManager counted;
    TF::DataManager& manager = counted.manager;
    ASSERT_TRUE(manager.execLoadProc("doc A", "a.xml", "0", false));
    ASSERT_TRUE(manager.execLoadProc("doc B", "b.xml", "0", false));
    EXPECT_EQ(manager.getEntryNames(), Names{"doc B"});
    EXPECT_EQ(manager.findEntry("doc A"), nullptr);
    EXPECT_EQ(counted.live, 1);

    manager.selectData("doc A");
    EXPECT_EQ(manager.getEntryNames(), (Names{"doc A", "doc B"}));
    EXPECT_EQ(currentId(manager), "tree 3");
    EXPECT_EQ(manager.getDataName(), "b.xml");
    EXPECT_EQ(counted.live, 2);
}

// Selecting another name without keeping the current tree (its document is gone) deletes that
// tree before the file is read again, so that the reading never holds two trees; keeping it
// leaves it under its own name.
TEST(DataManager, SelectingWithoutKeepingTheCurrentTreeDeletesItBeforeTheReading)
{
    struct Row {
        const char* name;
        bool keepCurrent;
        Names entries;
        int liveAtLoad;
        int live;
    };
    const Row rows[] = {
        {"kept", true, {"doc A", "doc B"}, 1, 2},
        {"not kept", false, {"doc B"}, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CountedManager counted;
        TF::DataManager& manager = counted.manager;
        ASSERT_TRUE(manager.execLoadProc("doc A", "a.xml", "0", false));
        manager.selectData("doc B", row.keepCurrent);
        EXPECT_EQ(manager.getEntryNames(), row.entries);
        EXPECT_EQ(counted.liveAtLoad, row.liveAtLoad);
        EXPECT_EQ(counted.live, row.live);
        EXPECT_EQ(currentId(manager), "tree 2");
        EXPECT_EQ(manager.getDataName(), "a.xml");
        EXPECT_EQ(manager.getCurrentEntryName(), "doc B");
    }
}

// Dropping the entries of gone documents deletes their trees but never the current one.
TEST(DataManager, DropEntriesExceptKeepsTheNamedTreesAndTheCurrentOne)
{
    CountedManager counted;
    TF::DataManager& manager = counted.manager;
    ASSERT_TRUE(manager.execLoadProc("doc A", "a.xml", "0", false));
    manager.selectData("doc B");
    manager.selectData("doc C");
    ASSERT_EQ(counted.live, 3);
    manager.dropEntriesExcept({"doc A"});
    EXPECT_EQ(manager.getEntryNames(), (Names{"doc A", "doc C"}));
    EXPECT_EQ(currentId(manager), "tree 3");
    EXPECT_EQ(counted.live, 2);
}

// A load under a name whose tree is not current replaces that tree: it is deleted, not leaked.
TEST(DataManager, LoadDeletesTheTreeItReplacesUnderItsName)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keeping overrides" : "without overrides");
        CountedManager counted;
        TF::DataManager& manager = counted.manager;
        ASSERT_TRUE(manager.execLoadProc("doc A", "a.xml", "0", false));
        manager.selectData("doc B");  // tree 2 current under doc B, tree 1 stays under doc A
        ASSERT_EQ(counted.live, 2);
        ASSERT_TRUE(manager.execLoadProc("doc A", "a.xml", "0", keep));
        EXPECT_EQ(manager.getEntryNames(), Names{"doc A"});
        EXPECT_EQ(currentId(manager), "tree 3");
        EXPECT_EQ(counted.live, 1);
    }
}

TEST(DataManager, FailedLoadKeepsEntriesAndCurrentDataAndLogsTheCode)
{
    CountedManager counted;
    TF::DataManager& manager = counted.manager;
    ASSERT_TRUE(manager.execLoadProc("doc", "a.xml", "0", false));
    manager.addLoadProcessor(std::make_unique<CountedLoadProc>(&counted.live, 7));
    manager.addLoadProcessor(nullptr);  // ignored
    TraceCapture trace;
    EXPECT_FALSE(manager.execLoadProc("other", "b.xml", "0", false));
    EXPECT_EQ(trace.text(), "[ERROR] execLoadProc: error = 7\n[INFO] execLoadProc error.\n");
    EXPECT_EQ(manager.getEntryNames(), Names{"doc"});
    EXPECT_EQ(currentId(manager), "tree 1");
    EXPECT_EQ(counted.live, 1);  // the trees built by the failed load are gone
}

TEST(DataManager, LoadChainThatBuildsNoTreeFailsAndKeepsTheCurrentData)
{
    int live = 0;
    TF::DataManager manager;
    EXPECT_FALSE(manager.execLoadProc("doc", "a.xml", "0", false));  // no processor at all
    manager.addLoadProcessor(std::make_unique<CountedLoadProc>(&live));
    ASSERT_TRUE(manager.execLoadProc("doc", "a.xml", "0", false));

    TF::DataManager idle;
    idle.addLoadProcessor(
        std::make_unique<CountedLoadProc>(&live, TF::kProcessOk, /*build=*/false));
    TraceCapture trace;
    EXPECT_FALSE(idle.execLoadProc("doc", "a.xml", "0", false));
    EXPECT_EQ(idle.getCurrentData(), nullptr);
    EXPECT_EQ(trace.text(), "[ERROR] execLoadProc: error = -1\n[INFO] execLoadProc error.\n");
}

// A load whose tree comes from elsewhere leaves out the steps that read the data file and runs
// the others on that tree with the path given; a source without tree fails as a step does.
TEST(DataManager, LoadOfATreeFromElsewhereLeavesOutTheFileReaders)
{
    // The counted reader reads the data file; the step after it writes down what it got.
    class Reader : public CountedLoadProc {
    public:
        using CountedLoadProc::CountedLoadProc;
        bool readsDataFile() const override { return true; }
    };
    class Recorder : public TF::LoadProcessor {
    public:
        explicit Recorder(std::string* log) : mLog(log) {}
        std::int32_t load(std::unique_ptr<TF::DocumentRoot>* root, const std::string& option,
                          const char* filePath) override
        {
            *mLog += RecordingSaveProc::editionId(root->get()) + " " + option + " " + filePath;
            return TF::kProcessOk;
        }

    private:
        std::string* mLog;
    };
    int live = 0;
    // The tree from elsewhere counts here; declared before the manager, which deletes that tree.
    int sourceLive = 0;
    std::string log;
    TF::DataManager manager;
    manager.addLoadProcessor(std::make_unique<Reader>(&live));
    manager.addLoadProcessor(std::make_unique<Recorder>(&log));
    ASSERT_TRUE(manager.execLoadProc("doc", "a.xml", "0", false));
    EXPECT_EQ(log, "tree 1 0 a.xml");

    log.clear();
    CountedLoadProc made(&sourceLive);  // builds "tree 1" of its own count
    const TF::TreeSource source = [&made](XF::ParseProblem& /*problem*/) {
        std::unique_ptr<TF::DocumentRoot> tree;
        (void)made.load(&tree, "", "rows.csv");
        return tree;
    };
    ASSERT_TRUE(manager.execLoadTree("rows", "rows.csv", "1", false, source));
    EXPECT_EQ(log, "tree 1 1 rows.csv");
    EXPECT_EQ(live, 0);  // the reader made no tree, and the one it made before went
    EXPECT_EQ(sourceLive, 1);
    EXPECT_EQ(manager.getEntryNames(), Names{"rows"});
    EXPECT_EQ(manager.getDataName(), "rows.csv");

    log.clear();
    const TF::TreeSource refusing = [](XF::ParseProblem& problem) {
        problem.kind = XF::ParseProblemKind::kRefusedChild;
        problem.line = 12;
        problem.reason = "refused";
        return std::unique_ptr<TF::DocumentRoot>();
    };
    TraceCapture trace;
    EXPECT_FALSE(manager.execLoadTree("other", "bad.csv", "0", false, refusing));
    EXPECT_EQ(trace.text(), "[ERROR] execLoadProc: error = -1\n[INFO] execLoadProc error.\n");
    EXPECT_EQ(manager.getLoadProblem().describe(), "line 12: refused");
    EXPECT_EQ(log, "");
    EXPECT_EQ(manager.getEntryNames(), Names{"rows"});
    EXPECT_EQ(sourceLive, 1);
}

TEST(DataManager, LoadKeepingOverridesCarriesTheIgnoreMarksIntoTheNewTree)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keeping overrides" : "without overrides");
        SaleManager text;
        TF::DataManager& manager = text.manager;
        manager.setRecordSetFlag(TF::TXPATH("//S/R1/specs[1]"), true);
        ASSERT_TRUE(manager.execLoadProc("doc", "data.xml", "0", keep));
        const TF::FieldBase* size = manager.findField(TF::TXPATH("//S/R1/specs/size"));
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(size->isIgnore(), keep);
        EXPECT_EQ(manager.getCurrentData()->ignoreOverrides().size(), keep ? 1u : 0u);
    }
}

TEST(DataManager, SelectDataMakesAStoredTreeCurrent)
{
    CountedManager counted;
    TF::DataManager& manager = counted.manager;
    ASSERT_TRUE(manager.execLoadProc("doc A", "a.xml", "0", false));
    manager.selectData("doc B");
    manager.selectData("doc A");
    EXPECT_EQ(currentId(manager), "tree 1");
    manager.selectData("doc B");
    EXPECT_EQ(currentId(manager), "tree 2");
    EXPECT_EQ(counted.live, 2);
}

TEST(DataManager, SelectDataReadsTheCurrentFileAgainUnderANewName)
{
    CountedManager counted;
    TF::DataManager& manager = counted.manager;
    ASSERT_TRUE(manager.execLoadProc("doc A", "a.xml", "the option", false));
    manager.getCurrentData()->setFileReference(TF::FileReference{"/Volumes/data/a.xml"});
    manager.setRecordSetFlag(TF::TXPATH("//S/R1"), true);
    manager.selectData("doc B");
    EXPECT_EQ(manager.getEntryNames(), (Names{"doc A", "doc B"}));
    EXPECT_EQ(manager.getCurrentData(), manager.findEntry("doc B"));
    EXPECT_EQ(currentId(manager), "tree 2");
    EXPECT_EQ(manager.getDataPath(), "the option");
    EXPECT_EQ(manager.getCurrentData()->fileReference(), TF::FileReference{"/Volumes/data/a.xml"});
    EXPECT_TRUE(manager.getCurrentData()->ignoreOverrides().empty());
    EXPECT_EQ(manager.findEntry("doc A")->ignoreOverrides().size(), 1u);
}

TEST(DataManager, SelectDataLeavesNoCurrentTreeWhenTheReadFails)
{
    TF::DataManager manager;
    manager.selectData("anything");  // without current data nothing happens
    EXPECT_TRUE(manager.getEntryNames().empty());

    std::map<std::string, std::string> files = {{"data.xml", kSaleEdition}};
    manager.addLoadProcessor(std::make_unique<TextLoadProc>(&files));
    ASSERT_TRUE(manager.execLoadProc("doc A", "data.xml", "0", false));
    const TF::DocumentRoot* first = manager.getCurrentData();
    files.clear();  // the file is gone
    TraceCapture trace;
    manager.selectData("doc B");
    EXPECT_EQ(manager.getCurrentData(), nullptr);
    EXPECT_EQ(manager.getEntryNames(), Names{"doc A"});
    EXPECT_EQ(manager.findEntry("doc A"), first);
    EXPECT_EQ(trace.lines().size(), 2u);
}

TEST(DataManager, RunsTheSaveChainBeforeLoadsAndClearsUntilAProcessorFails)
{
    std::string log;
    {
        CountedManager counted;
        TF::DataManager& manager = counted.manager;
        manager.addSaveProcessor(std::make_unique<RecordingSaveProc>(&log, TF::kProcessOk));
        manager.addSaveProcessor(std::make_unique<RecordingSaveProc>(&log, 5));
        manager.addSaveProcessor(std::make_unique<RecordingSaveProc>(&log, TF::kProcessOk));
        ASSERT_TRUE(manager.execLoadProc("doc", "a.xml", "0", false));
        log += "| ";
        ASSERT_TRUE(manager.execLoadProc("doc", "a.xml", "0", false));
        log += "| ";
        manager.clear();
        log += "| ";
        EXPECT_EQ(manager.getCurrentData(), nullptr);
        EXPECT_TRUE(manager.getEntryNames().empty());
        ASSERT_TRUE(manager.execLoadProc("doc", "a.xml", "0", false));
        log += "| ";
    }
    EXPECT_EQ(log, "save(none) save(none) | save(tree 1) save(tree 1) | save(tree 2) save(tree 2) "
                   "| save(none) save(none) | save(tree 3) save(tree 3) ");
}

// execSaveProc answers true when the processor succeeded, and empties the ignore overrides
// whatever the processor answers.
TEST(DataManager, ExecSaveProcAnswersWhetherTheSaveSucceeded)
{
    struct Row {
        const char* name;
        std::int32_t code;
        bool expected;
    };
    const Row rows[] = {{"success", TF::kProcessOk, true}, {"failure", 3, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CountedManager counted;
        TF::DataManager& manager = counted.manager;
        std::string log;
        RecordingSaveProc processor(&log, row.code);
        EXPECT_FALSE(manager.execSaveProc(&processor));  // no current data
        EXPECT_EQ(log, "");
        ASSERT_TRUE(manager.execLoadProc("doc", "a.xml", "0", false));
        manager.setRecordSetFlag(TF::TXPATH("//S/R1"), true);
        EXPECT_EQ(manager.execSaveProc(&processor), row.expected);
        EXPECT_EQ(log, "save(tree 1) ");
        EXPECT_TRUE(manager.getCurrentData()->ignoreOverrides().empty());
        EXPECT_FALSE(manager.execSaveProc(nullptr));
    }
}

namespace {

// Reloads in place: notes the option and path it got and answers a fixed code; with `replace`
// it puts a new tree in the slot instead.
class ReloadProc : public TF::LoadProcessor {
public:
    ReloadProc(std::int32_t code, bool replace) : mCode(code), mReplace(replace) {}

    std::int32_t load(std::unique_ptr<TF::DocumentRoot>* root, const std::string& option,
                      const char* filePath) override
    {
        seen = option + (filePath == nullptr ? ", no path" : ", path");
        if (mReplace) {
            *root = editiontest::parseEdition("<edition edition-id=\"replaced\"/>");
        }
        return mCode;
    }

    std::string seen;

private:
    std::int32_t mCode;
    bool mReplace;
};

}  // namespace

TEST(DataManager, ExecReloadProcAnswersWhetherTheReloadSucceeded)
{
    CountedManager counted;
    TF::DataManager& manager = counted.manager;
    ReloadProc succeeding(TF::kProcessOk, false);
    EXPECT_FALSE(manager.execReloadProc(&succeeding));  // no current data
    EXPECT_EQ(succeeding.seen, "");
    ASSERT_TRUE(manager.execLoadProc("doc", "a.xml", "opt", false));
    EXPECT_TRUE(manager.execReloadProc(&succeeding));
    EXPECT_EQ(succeeding.seen, "opt, no path");
    ReloadProc failing(4, false);
    EXPECT_FALSE(manager.execReloadProc(&failing));
    EXPECT_FALSE(manager.execReloadProc(nullptr));
    EXPECT_EQ(currentId(manager), "tree 1");
}

TEST(DataManager, ExecReloadProcStoresAReplacedTreeUnderTheSameName)
{
    CountedManager counted;
    TF::DataManager& manager = counted.manager;
    ASSERT_TRUE(manager.execLoadProc("doc", "a.xml", "0", false));
    ReloadProc replacing(TF::kProcessOk, true);
    EXPECT_TRUE(manager.execReloadProc(&replacing));
    EXPECT_EQ(counted.live, 0);
    EXPECT_EQ(currentId(manager), "replaced");
    EXPECT_EQ(manager.findEntry("doc"), manager.getCurrentData());
}
