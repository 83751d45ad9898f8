/*
 * Starts a test host with the plug-in linked and checks the front-document helpers. With no host
 * or no document they must answer null or empty. Once a document exists they must give its name,
 * and they must give a file only after the document was saved.
 */
#include "common/VLDocumentHelpers.h"

#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/document/IDocument.h"
#include "host/testkit/TestHost.h"

#include <gtest/gtest.h>

TEST(VLDocumentHelpers, AnswerTheFrontDocumentItsNameAndItsFile)
{
    // Before any host runs there is no front document.
    EXPECT_EQ(GetFrontDocument(), nullptr);
    host::TestHost testHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()));
    ASSERT_TRUE(testHost.Start());
    EXPECT_EQ(GetFrontDocument(), nullptr);
    EXPECT_TRUE(GetFrontDocumentName().IsEmpty());
    EXPECT_EQ(GetDocumentSysFile(nullptr), nullptr);

    IDocument* document = testHost.NewDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(GetFrontDocument(), document);
    EXPECT_EQ(GetFrontDocumentName().GetUTF8String(), host::TestHost::GetDocumentName(document));
    // A document never saved has no file yet.
    EXPECT_EQ(GetDocumentSysFile(document), nullptr);

    const std::string path = testHost.PathOf("saved.indd");
    ASSERT_TRUE(testHost.SaveDocumentAs(document, path));
    const IDFile* file = GetDocumentSysFile(document);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetPOSIXPath(), path);
    // After saving, the name follows the saved file's name.
    EXPECT_EQ(GetFrontDocumentName().GetUTF8String(), "saved.indd");
    testHost.Stop();
}
