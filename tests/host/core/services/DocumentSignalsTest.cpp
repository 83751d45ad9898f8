/*
 * Tests that document lifecycle signals reach the service providers registered for them, using the
 * session test plug-in's two responders, which append to gSignalLog. Each test starts a TestHost
 * with that plug-in linked in, and SetUp clears the log first. A log entry is the responder's
 * class, the signal's service ID and the document's name, ending in "; ". The registry tests check
 * how many providers are registered, which ones answer each signal, and the defaults a provider
 * gets from its base.
 */
#include "host/core/services/DocumentSignals.h"

#include "host/core/objectmodel/Boss.h"
#include "host/core/services/IK2ServiceProvider.h"
#include "host/core/services/ServiceRegistry.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/session/Host.h"
#include "host/testkit/TestHost.h"
#include "tests/host/testkit/SessionTestIDs.h"
#include "tests/host/testkit/SessionTestPlugIn.h"

#include <gtest/gtest.h>

#include <sstream>

using host::TestHost;

class DocumentSignalsTest : public ::testing::Test {
protected:
    // The plug-in is linked at construction, before Start, so its responders are registered
    // together with the host's own services.
    DocumentSignalsTest() : mHost(host::TestHostOptions().LinkPlugIn(GetSessionTestPlugIn())) {}

    void SetUp() override
    {
        // gSignalLog is global and outlives each fixture, so it is cleared before the host starts
        // to drop entries from earlier tests.
        gSignalLog.clear();
        ASSERT_TRUE(mHost.Start());
    }

    TestHost mHost;
};

// The two responders of the session test plug-in: one for every document signal, one for the
// closing signal only.
static const std::string kAll = "ClassID(0x7d0010) ";
// The trailing space separates the class from the service ID within each expected log entry.
static const std::string kClose = "ClassID(0x7d0011) ";

TEST_F(DocumentSignalsTest, NewOpenAndCloseReachTheRespondersOfTheirSignal)
{
    // The first new document is named Untitled-1, and only the all-signals responder answers the
    // new-document signal.
    IDocument* document = mHost.NewDocument();
    EXPECT_EQ(gSignalLog, kAll + "ServiceID(0xe0c) Untitled-1; ");
    ASSERT_TRUE(mHost.SaveDocumentAs(document, mHost.PathOf("a.indd")));

    gSignalLog.clear();
    // Closing calls both responders, the all-signals one first, and the name is now the saved
    // file's name rather than Untitled-1.
    mHost.CloseDocument(document);
    EXPECT_EQ(gSignalLog,
              kAll + "ServiceID(0xe19) a.indd; " + kClose + "ServiceID(0xe19) a.indd; ");

    gSignalLog.clear();
    // Opening the closed file signals again, and only the all-signals responder answers.
    mHost.OpenDocument(mHost.PathOf("a.indd"));
    EXPECT_EQ(gSignalLog, kAll + "ServiceID(0xe0e) a.indd; ");
}

// New documents are expected to come to the front, so the order is 3, 2, 1; bringing 1 forward
// makes it 1, 3, 2, which is the close order the log shows.
TEST_F(DocumentSignalsTest, StoppingTheHostClosesEveryDocumentFrontFirst)
{
    IDocument* first = mHost.NewDocument();
    mHost.NewDocument();
    mHost.NewDocument();
    mHost.SetFrontDocument(first);
    gSignalLog.clear();
    mHost.Stop();
    EXPECT_EQ(gSignalLog,
              kAll + "ServiceID(0xe19) Untitled-1; " + kClose + "ServiceID(0xe19) Untitled-1; " +
                  kAll + "ServiceID(0xe19) Untitled-3; " + kClose +
                  "ServiceID(0xe19) Untitled-3; " + kAll + "ServiceID(0xe19) Untitled-2; " +
                  kClose + "ServiceID(0xe19) Untitled-2; ");
}

// Opening a path that is already open in the session sends no signal at all.
TEST_F(DocumentSignalsTest, AReopenedDocumentIsSignalledOnlyOnce)
{
    IDocument* document = mHost.NewDocument();
    ASSERT_TRUE(mHost.SaveDocumentAs(document, mHost.PathOf("a.indd")));
    gSignalLog.clear();
    mHost.OpenDocument(mHost.PathOf("a.indd"));
    EXPECT_EQ(gSignalLog, "");
}

TEST_F(DocumentSignalsTest, TheRegistryAsksEachProviderOnceForItsServices)
{
    host::ServiceRegistry& registry = mHost.GetHost().GetServiceRegistry();
    // The test plug-in's two and the host's own: the layout's and the XML structure's set-up
    // of new documents, and the XML structure's, the stories', the graphics' and the selection's
    // page-item hooks, and the selection's story-edit hook; the test face's tracker
    // registration and its two tools; the PDF and JPEG export providers and the failing one,
    // which offers no service of its own.
    EXPECT_EQ(registry.GetProviderCount(), 15);
    struct Row {
        ServiceID signal;
        std::string providers;
    };
    // A service nobody offers gives an empty list, not an error. For the close signal, the
    // all-signals responder is listed before the close-only one, matching the call order in the
    // logs.
    const Row rows[] = {
        {kNewDocSignalResponderService, "ClassID(0x7d0010) "},
        {kOpenDocSignalResponderService, "ClassID(0x7d0010) "},
        {kBeforeCloseDocSignalResponderService, "ClassID(0x7d0010) ClassID(0x7d0011) "},
        {ServiceID{0x1234}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.signal.Get());
        std::ostringstream providers;
        for (IK2ServiceProvider* provider : registry.FindProviders(row.signal)) {
            // Boss::FromInterface maps the provider interface back to its boss so its class can be
            // printed.
            providers << host::Boss::FromInterface(provider)->GetClass() << " ";
        }
        EXPECT_EQ(providers.str(), row.providers);
    }
}

// A provider that overrides none of these defaults must report a single service, non-default, one
// instance per session, main thread only, and an empty name.
TEST_F(DocumentSignalsTest, ServiceProviderBaseOffersOneServiceByDefault)
{
    const auto providers =
        mHost.GetHost().GetServiceRegistry().FindProviders(kBeforeCloseDocSignalResponderService);
    ASSERT_EQ(providers.size(), 2u);
    // Index 1 is the close-only responder, given the provider order the registry test above
    // checks.
    IK2ServiceProvider* closeOnly = providers[1];
    EXPECT_EQ(closeOnly->HasMultipleIDs(), kFalse);
    std::vector<ServiceID> ids;
    closeOnly->GetServiceIDs(ids);
    EXPECT_EQ(ids, std::vector<ServiceID>{kBeforeCloseDocSignalResponderService});
    EXPECT_EQ(closeOnly->IsDefaultServiceProvider(), kFalse);
    EXPECT_EQ(closeOnly->GetInstantiationPolicy(), IK2ServiceProvider::kInstancePerSession);
    EXPECT_EQ(closeOnly->GetThreadingPolicy(), IK2ServiceProvider::kMainThreadOnly);
    // Seeded with text so the test can see that GetName really overwrites it with an empty string.
    PMString name("not cleared");
    closeOnly->GetName(&name);
    EXPECT_EQ(name, PMString(""));
}
