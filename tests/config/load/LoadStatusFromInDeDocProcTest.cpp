/*
 * Tests the load step that marks a parsed goods tree with ignore and ignore-paste flags taken from
 * status text stored on the front document, rather than from a status file. The fixture starts a
 * test host with the plug-in linked, writes the goods data and a decoy .ign file, and parses the
 * data into a DocumentRoot held outside any data manager. storeText puts status text on a document
 * through the set-ignore command, runStep runs the step inside the host, and marks reads the flags
 * back.
 */
#include "config/load/LoadStatusFromInDeDocProc.h"

#include "config/ISetIgnoreCmdData.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/IDocument.h"
#include "tests/config/LoadTestSupport.h"
#include "tests/config/SessionCommandTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Two items, each with a title property, give the four nodes that marks() inspects.
const char* const kLoadStatusFromInDeDocProcGoods = R"(<edition>
  <sale-items name="Goods">
    <sale-item item-id="G-1" item-name="Lamp"><property name="title" value="Lamp"/></sale-item>
    <sale-item item-id="G-2" item-name="Chair"><property name="title" value="Chair"/></sale-item>
  </sale-items>
</edition>
)";

// A host running the plug-in and a tree of the goods data, not in any data manager.
class LoadStatusFromInDeDocProcTest : public ::testing::Test {
protected:
    LoadStatusFromInDeDocProcTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())) {}

    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        WriteTestFile(mHost.PathOf("goods.xml"), kLoadStatusFromInDeDocProcGoods);
        // A status file beside the data that the document-side step must not read.
        WriteTestFile(mHost.PathOf("goods.ign"), "##IGNORE/2.0\n//Goods/G-1\n");
        // The tree is parsed directly, so only the step under test can set its flags.
        mRoot = TF::LoadFileXMLProc().parseFile(mHost.PathOf("goods.xml"));
        ASSERT_NE(mRoot, nullptr);
    }

    void storeText(IDocument* document, const std::string& text)
    {
        ASSERT_EQ(
            ProcessCommandOn(mHost, kVLSetIgnoreDataCmdBoss, nullptr,
                             [&](ICommand& command) {
                                 // The command's data carries the target document and the status
                                 // text, converted from UTF-8 to a wide string.
                                 InterfacePtr<ISetIgnoreCmdData> data(&command, UseDefaultIID());
                                 data->Set(document, StringUtils::ConvertUTF8ToWideString(text));
                             }),
            kSuccess);
    }

    // "<path> I" / "<path> P" per marked node of the goods tree, joined by "; ".
    std::string marks() const
    {
        std::string text;
        for (const char* path :
             {"//Goods/G-1", "//Goods/G-1/title", "//Goods/G-2", "//Goods/G-2/title"}) {
            // A node that cannot be found is reported, and the loop goes on to the remaining
            // paths.
            const TF::FieldBase* node = mRoot->findNode(TF::TXPATH(path));
            EXPECT_NE(node, nullptr) << path;
            if (node != nullptr && node->isIgnore()) {
                text += std::string(text.empty() ? "" : "; ") + path + " I";
            }
            if (node != nullptr && node->isIgnorePaste()) {
                text += std::string(text.empty() ? "" : "; ") + path + " P";
            }
        }
        return text;
    }

    std::int32_t runStep()
    {
        TF::LoadStatusFromInDeDocProc step;
        const std::string statusFile = mHost.PathOf("goods.ign");
        // The step gets the address of the root pointer, and the call runs through the host.
        return mHost.Call([&] { return step.load(&mRoot, "0", statusFile.c_str()); });
    }

    host::TestHost mHost;
    std::unique_ptr<TF::DocumentRoot> mRoot;
};

}  // namespace

// Only the front document's text counts: G-2 is not ignored although the other document names it,
// and G-1 is not marked although the file names it. The unknown path G-9 is passed over without
// failing, and the IGNOREPASTE section marks G-2.
TEST_F(LoadStatusFromInDeDocProcTest, MarksTheTreeFromTheFrontDocumentsTextInsteadOfAFile)
{
    IDocument* other = mHost.NewDocument();
    storeText(other, "##IGNORE/2.0\n//Goods/G-2\n");
    IDocument* front = mHost.NewDocument();
    storeText(front, "##IGNORE/2.0\n//Goods/G-1/title\n//Goods/G-9\n"
                     "##IGNOREPASTE/2.0\n//Goods/G-2\n");
    // The document created last must be the front one for the test to mean anything.
    ASSERT_EQ(mHost.GetFrontDocument(), front);

    EXPECT_EQ(runStep(), TF::kProcessOk);
    EXPECT_EQ(marks(), "//Goods/G-1/title I; //Goods/G-2 P");
    // The root records its status as read even though no file was read.
    EXPECT_TRUE(mRoot->statusFileRead());
}

// With no document open, the step still succeeds and records the status as read. readStatus with
// null arguments answers false, and an empty root still yields kProcessOk.
TEST_F(LoadStatusFromInDeDocProcTest, WithoutAFrontDocumentMarksNothingAndNeverStopsTheLoad)
{
    EXPECT_EQ(runStep(), TF::kProcessOk);
    EXPECT_EQ(marks(), "");
    EXPECT_TRUE(mRoot->statusFileRead());

    TF::LoadStatusFromInDeDocProc step;
    EXPECT_FALSE(step.readStatus(nullptr, nullptr));
    std::unique_ptr<TF::DocumentRoot> none;
    EXPECT_EQ(step.load(&none, "0", nullptr), TF::kProcessOk);
}
