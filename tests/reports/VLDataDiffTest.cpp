/*
 * Tests the difference model reached through IVLDataDiff, which loads a source file into its own
 * DataManager and answers a state word for each node of the session data or the source. The first
 * test checks the defaults, which setter calls broadcast, and that the model keeps one DataManager
 * object before and after loading. DataDiffTest loads "catalogue.xml" as the session data and
 * points the model at a source file in the same folder: source mode first, then the folder, then
 * the target name. stateAt looks a path up in the session first and then in the source, and prints
 * the node's state in hex. The last test works out the expected states from path texts alone and
 * checks every node of both sides against them.
 */
#include "reports/VLDataDiff.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/TestHost.h"
#include "tests/config/LoadTestSupport.h"
#include "tests/config/SessionDataTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

TEST(VLDataDiff, BroadcastsChangesAndLoadsTheSourceWhenAsked)
{
    // The plug-in must be linked into the host, and the host must start, before the workspace can
    // be asked for IVLDataDiff.
    host::TestHost testHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()));
    ASSERT_TRUE(testHost.Start());
    {
        InterfacePtr<IWorkspace> workspace = testHost.QueryWorkspace();
        InterfacePtr<IVLDataDiff> diff(workspace, UseDefaultIID());
        ASSERT_NE(diff, nullptr);
        InterfacePtr<ISubject> subject(workspace, UseDefaultIID());
        // The recorder is attached before any setter runs, so it sees every IID_IVLDATADIFF
        // broadcast made during the Call block below.
        host::BroadcastRecorder recorder(subject.get(), IID_IVLDATADIFF);
        EXPECT_EQ(diff->GetSourceMode(), 0);
        EXPECT_EQ(diff->GetDiffOptions(), IVLDataDiff::DiffOptions(0, 0));
        // A null node gets the same state as a node found only in the session.
        EXPECT_EQ(diff->GetDifferenceState(nullptr), kVLDiffDestinationOnly);
        TF::DataManager* empty = diff->GetDataManager();
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->getRecordSets(false).empty());

        const std::string folder = testHost.PathOf("");
        WriteTestFile(folder + "/source.xml",
                      "<edition><sale-items name=\"S\"><sale-item item-id=\"A\"/></sale-items>"
                      "</edition>");
        testHost.Call([&] {
            diff->SetSourceMode(1);
            diff->SetSourceMode(1);
            diff->SetDiffOptions({2, 3});
            diff->SetDiffOptions({2, 3});
            diff->SetDataFile(IDFile::FromPOSIXPath(folder));
            diff->SetTargetName(PMString("source.xml"));
            diff->SetTargetName(PMString("source.xml"));
        });

        std::string messages;
        // Each broadcast becomes one word, so the order and the count of the messages compare as a
        // single string.
        for (const host::Broadcast& broadcast : recorder.GetBroadcasts()) {
            messages += broadcast.mMessage == kVLDiffTargetChangedMessage     ? "target "
                        : broadcast.mMessage == kVLDiffSettingsChangedMessage ? "settings "
                                                                              : "other ";
        }
        EXPECT_EQ(messages, "settings settings target target ");
        EXPECT_EQ(diff->GetDataManager(), empty);
        // The source's one record set, "S", now sits in the manager that was empty.
        ASSERT_EQ(empty->getRecordSets(false).size(), 1U);
        EXPECT_EQ(empty->getRecordSets(false).front()->getName(), "S");
    }
    testHost.Stop();
}

namespace {

// The session's data: four records, one of them with a field inside a property set.
const char* const kSessionEdition = R"(<edition>
  <sale-items name="Furniture">
    <sale-item item-id="F-1" item-name="Table">
      <property-set name="finish"><property name="colour" value="oak"/></property-set>
      <property name="price" value="120"/>
    </sale-item>
    <sale-item item-id="F-2" item-name="Stool"><property name="colour" value="pine"/>
    </sale-item>
    <sale-item item-id="F-3" item-name="Shelf"><property name="depth" value="30"/></sale-item>
    <sale-item item-id="F-4" item-name="Desk"><property name="depth" value="60"/></sale-item>
  </sale-items>
</edition>)";

// The session's file with F-1's colour changed, F-4 removed, F-9 added and a size added to F-2.
const char* const kSourceEdition = R"(<edition>
  <sale-items name="Furniture">
    <sale-item item-id="F-1" item-name="Table">
      <property-set name="finish"><property name="colour" value="teak"/></property-set>
      <property name="price" value="120"/>
    </sale-item>
    <sale-item item-id="F-2" item-name="Stool"><property name="colour" value="pine"/>
      <property name="size" value="S"/>
    </sale-item>
    <sale-item item-id="F-3" item-name="Shelf"><property name="depth" value="30"/></sale-item>
    <sale-item item-id="F-9" item-name="Bench"><property name="size" value="L"/></sale-item>
  </sale-items>
</edition>)";

// A host with the session data loaded from "catalogue.xml" and the difference model pointed at
// "source.xml" of the same folder.
class DataDiffTest : public SessionDataTest {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because it provides mWorkspace, mHost and mData.
        SessionDataTest::SetUp();
        mDiff = InterfacePtr<IVLDataDiff>(mWorkspace, UseDefaultIID());
        ASSERT_NE(mDiff, nullptr);
        // Both files are written before SetDataFile, so the session loads the finished catalogue.
        put("catalogue.xml", kSessionEdition);
        put("source.xml", kSourceEdition);
        mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/catalogue.xml")); });
    }

    void TearDown() override
    {
        // The model's pointer is released before the base class's TearDown runs.
        mDiff.reset();
        SessionDataTest::TearDown();
    }

    // Mode, folder, then name: in the tests below the states can be read right after this call,
    // with no BuildDifference.
    void compareWith(const std::string& fileName)
    {
        mHost.Call([&] {
            mDiff->SetSourceMode(1);
            mDiff->SetDataFile(IDFile::FromPOSIXPath(folder()));
            mDiff->SetTargetName(PMString(fileName));
        });
    }

    // The state of the node at the path, in the session data or, when it has none, the source.
    std::string stateAt(const std::string& pathText)
    {
        // The session is searched first, so a node present on both sides answers through the
        // session's node; only nodes found in the source alone are looked up there.
        const TF::TXPATH path(pathText);
        const TF::FieldBase* node = mData->GetDataManager()->findField(path);
        if (node == nullptr) {
            node = mDiff->GetDataManager()->findField(path);
        }
        if (node == nullptr) {
            return "no node";
        }
        // "0x" plus at most eight hex digits and the terminator take 11 bytes at most, so 16 is
        // enough; for example 0x10007 prints as "0x10007".
        char text[16];
        std::snprintf(text, sizeof text, "0x%x", mDiff->GetDifferenceState(node));
        return text;
    }

    InterfacePtr<IVLDataDiff> mDiff;
};

}  // namespace

TEST_F(DataDiffTest, StatesOfTheSessionDataAgainstAnEditedCopy)
{
    compareWith("source.xml");
    mHost.Call([&] { mDiff->BuildDifference(); });
    struct Row {
        const char* path;
        const char* expected;
    };
    // F-2's 0x10006 is the OR of the record's own 0x10004 and its added size field's 0x10002; F-1
    // keeps 0x10007 because 0x10007 | 0x10004 is still 0x10007.
    const Row rows[] = {
        {"//Furniture/F-3", "0x10004"},
        {"//Furniture/F-3/depth[1]", "0x10004"},
        // The changed value, its field set and its record.
        {"//Furniture/F-1/finish[1]/colour[1]", "0x10007"},
        {"//Furniture/F-1/finish[1]", "0x10007"},
        {"//Furniture/F-1", "0x10007"},
        {"//Furniture/F-1/price[1]", "0x10004"},
        // Added to the source: the record and its subtree.
        {"//Furniture/F-9", "0x10002"},
        {"//Furniture/F-9/size[1]", "0x10002"},
        // A field added to a shared record.
        {"//Furniture/F-2/size[1]", "0x10002"},
        {"//Furniture/F-2/colour[1]", "0x10004"},
        {"//Furniture/F-2", "0x10006"},
        // Removed from the source.
        {"//Furniture/F-4", "0x10001"},
        {"//Furniture/F-4/depth[1]", "0x10001"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(stateAt(row.path), row.expected);
    }
    // After a build, a null node still answers kVLDiffDestinationOnly.
    EXPECT_EQ(mDiff->GetDifferenceState(nullptr), kVLDiffDestinationOnly);

    // With the mode off a rebuild keeps no state.
    mHost.Call([&] {
        // With the mode off, even F-1, which is on both sides, reads 0x10001, the same as a node
        // found only in the session.
        mDiff->SetSourceMode(0);
        mDiff->BuildDifference();
    });
    EXPECT_EQ(stateAt("//Furniture/F-1"), "0x10001");
}

TEST_F(DataDiffTest, AnUnreadableSourceReadsAsAnEmptyOneUntilTheNameIsSetAgain)
{
    // The elements are never closed, so the source cannot be parsed.
    put("broken.xml", "<edition><sale-items name=\"Furniture\"><sale-item item-id=\"F-1\">");
    compareWith("broken.xml");
    // The failed load leaves the source empty, so every session node reads as found only in the
    // session.
    EXPECT_TRUE(mDiff->GetDataManager()->getRecordSets(false).empty());
    EXPECT_EQ(stateAt("//Furniture/F-1"), "0x10001");
    EXPECT_EQ(stateAt("//Furniture/F-3/depth[1]"), "0x10001");

    // The same name again reloads: the file has been mended meanwhile.
    put("broken.xml", kSourceEdition);
    // Setting an unchanged name again reads the file again; no BuildDifference is needed before
    // the states change.
    mHost.Call([&] { mDiff->SetTargetName(PMString("broken.xml")); });
    EXPECT_EQ(stateAt("//Furniture/F-1"), "0x10007");
    EXPECT_EQ(stateAt("//Furniture/F-3"), "0x10004");
}

TEST_F(DataDiffTest, TheSessionLoadRebuildsTheStatesWhileTheModeIsOn)
{
    // Once the target name is set with the mode on, F-1 already reads as changed without a
    // BuildDifference call.
    compareWith("source.xml");
    EXPECT_EQ(stateAt("//Furniture/F-1"), "0x10007");
    // The session now reads the source's own copy: every shared node agrees.
    put("copy.xml", kSourceEdition);
    // Loading a new session file rebuilds the states: F-9 is now on both sides, and F-4 is on
    // neither, so stateAt finds no node.
    mHost.Call([&] { mData->SetDataFileName(PMString("copy.xml")); });
    EXPECT_EQ(stateAt("//Furniture/F-1"), "0x10004");
    EXPECT_EQ(stateAt("//Furniture/F-9"), "0x10004");
    EXPECT_EQ(stateAt("//Furniture/F-4"), "no node");
}

namespace {

// The states as the comparison has always defined them, by path text: each source record and
// node stored under its path unless the path has a state already, its counterpart the session's
// node at that path, every field set above it (the record included) ORed with its state.
std::map<std::string, uint32> statesByPathText(const std::vector<TF::RecordSet*>& sets,
                                               TF::DataManager& session, TF::DataManager& source)
{
    // Paths that are only in the session never enter this map; the caller reads their absence as
    // kVLDiffDestinationOnly.
    std::map<std::string, uint32> states;
    for (const TF::RecordSet* set : sets) {
        for (TF::Record* record :
             source.getRecords(set->getName(), false, kRecordsInDataOrder, std::string())) {
            const bool shared = session.findRecord(set->getName(), record->getName(), false);
            // emplace keeps the first value stored for a path, so a later duplicate path text does
            // not overwrite it.
            states.emplace(record->getPathString(), shared ? kVLDiffBoth : kVLDiffSourceOnly);
            for (TF::FieldBase* node : record->getDescendants()) {
                uint32 state = kVLDiffSourceOnly;
                // The counterpart is matched by the source node's path alone, so a node counts as
                // on both sides whenever the session has any node at that path.
                if (const TF::FieldBase* counterpart = session.findField(node->getPath())) {
                    const auto* a = dynamic_cast<const TF::Field*>(node);
                    const auto* b = dynamic_cast<const TF::Field*>(counterpart);
                    // A state differs only when both nodes are Fields with unequal values; a field
                    // facing a field set, or two field sets, counts as both.
                    state = a != nullptr && b != nullptr && a->getValue() != b->getValue()
                                ? kVLDiffValueDiffers
                                : kVLDiffBoth;
                }
                states.emplace(node->getPathString(), state);
                // The walk ORs the state into each FieldSet ancestor up to the first parent that
                // is not a FieldSet. operator[] starts a missing entry at 0. Example: F-2 starts
                // at 0x10004, and its size field ORs in 0x10002, giving 0x10006.
                for (TF::FieldBase* above = node->getParentField();
                     dynamic_cast<TF::FieldSet*>(above) != nullptr;
                     above = above->getParentField()) {
                    states[above->getPathString()] |= state;
                }
            }
        }
    }
    return states;
}

// Every record of the set and every node below them.
std::vector<const TF::FieldBase*> nodesOf(TF::DataManager& manager, const std::string& setName)
{
    // Each record comes first, followed by all its descendants, in the data order of the records.
    std::vector<const TF::FieldBase*> nodes;
    for (TF::Record* record :
         manager.getRecords(setName, false, kRecordsInDataOrder, std::string())) {
        nodes.push_back(record);
        for (const TF::FieldBase* node : record->getDescendants()) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

}  // namespace

// Added, removed and changed records, fields and field sets, fields and field sets of one name
// and index, index texts that read as one number, a field where the other side has a field set:
// every node of both sides answers the state its path text has always had.
TEST_F(DataDiffTest, EveryNodeOfBothSidesAnswersTheStateOfItsPath)
{
    struct Row {
        const char* name;
        const char* session;  // the records of set "Furniture"
        const char* source;
    };
    const Row rows[] = {
        {"records added, removed and kept",
         R"(<sale-item item-id="A"><property name="p" value="1"/></sale-item>
            <sale-item item-id="B"><property name="p" value="2"/></sale-item>)",
         R"(<sale-item item-id="B"><property name="p" value="2"/></sale-item>
            <sale-item item-id="C"><property name="q" value="3"/></sale-item>)"},
        {"fields added, removed and changed",
         R"(<sale-item item-id="A"><property name="p" value="1"/><property name="r" value="x"/>
            </sale-item>)",
         R"(<sale-item item-id="A"><property name="p" value="2"/><property name="s" value="y"/>
            </sale-item>)"},
        {"field sets added, removed and changed inside",
         R"(<sale-item item-id="A"><property-set name="f"><property name="c" value="oak"/>
            <property-set name="g"><property name="d" value="1"/></property-set></property-set>
            <property-set name="gone"><property name="e" value="1"/></property-set></sale-item>)",
         R"(<sale-item item-id="A"><property-set name="f"><property name="c" value="teak"/>
            <property-set name="g"><property name="d" value="1"/><property name="n" value="2"/>
            </property-set></property-set><property-set name="new">
            <property name="e" value="1"/></property-set></sale-item>)"},
        {"one name and index twice",
         R"(<sale-item item-id="A"><property name="a" value="1"/><property name="a" value="2"/>
            </sale-item>)",
         R"(<sale-item item-id="A"><property name="a" value="2"/><property name="a" value="1"/>
            <property-set name="s"><property name="b" value="1"/></property-set>
            <property-set name="s"><property name="b" value="2"/><property name="c" value="3"/>
            </property-set><property-set name="s"><property name="c" value="4"/>
            <property-set name="t"><property name="d" value="5"/></property-set></property-set>
            </sale-item>)"},
        {"index texts and numbers",
         R"(<sale-item item-id="A"><property name="p" index="2" value="1"/>
            <property name="q" value="1"/><property name="q" index="1" value="2"/></sale-item>)",
         R"(<sale-item item-id="A"><property name="p" index="02" value="1"/>
            <property name="p" index="2" value="9"/><property name="q" index="1" value="1"/>
            <property name="q" value="3"/></sale-item>)"},
        {"a field where the other side has a field set",
         R"(<sale-item item-id="A"><property name="x" value="1"/>
            <property-set name="y"><property name="z" value="1"/></property-set></sale-item>)",
         R"(<sale-item item-id="A"><property-set name="x"><property name="x" value="1"/>
            <property name="w" value="2"/></property-set><property name="y" value="1"/>
            </sale-item>)"},
    };
    // The lambda wraps a row's records in an edition with the single set "Furniture".
    const auto edition = [](const char* records) {
        return std::string("<edition><sale-items name=\"Furniture\">") + records +
               "</sale-items></edition>";
    };
    int number = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Files of new names, so that both sides load again.
        const std::string suffix = std::to_string(++number) + ".xml";
        put("catalogue-" + suffix, edition(row.session));
        put("source-" + suffix, edition(row.source));
        mHost.Call([&] { mData->SetDataFile(PMString(folder() + "/catalogue-" + suffix)); });
        compareWith("source-" + suffix);
        mHost.Call([&] { mDiff->BuildDifference(); });
        TF::DataManager& session = *mData->GetDataManager();
        TF::DataManager& source = *mDiff->GetDataManager();
        const std::map<std::string, uint32> expected =
            statesByPathText(mData->GetFormats(), session, source);
        std::size_t checked = 0;
        // A path present on both sides is checked twice, once through each side's node, and both
        // must answer the same state.
        for (TF::DataManager* side : {&session, &source}) {
            for (const TF::FieldBase* node : nodesOf(*side, "Furniture")) {
                const std::string path = node->getPathString();
                const auto found = expected.find(path);
                const uint32 wanted =
                    found == expected.end() ? kVLDiffDestinationOnly : found->second;
                EXPECT_EQ(mDiff->GetDifferenceState(node), wanted) << path;
                ++checked;
            }
        }
        // This guards against a row passing because nothing was loaded and nothing was checked.
        EXPECT_GT(checked, 3U);
        // This confirms the session really switched to this row's file.
        EXPECT_EQ(session.getDataName(), folder() + "/catalogue-" + suffix);
    }
}
