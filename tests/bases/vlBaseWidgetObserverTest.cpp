/*
 * Tests that a vlBaseWidgetObserver subclass attaches to the front document's subject under three
 * protocols, moves to whichever document comes to the front, and lets go when the active context
 * has no document. DocumentFollower chains each of AutoAttach, AutoDetach and Update to
 * ActiveSelectionObserver first. It then switches its document subject when the active context's
 * document changes, and logs the document's name into gObserverHeard for each frame-definition
 * message. The fixture starts a host linking the product plug-in and a one-boss follower plug-in,
 * builds the follower through the object model and attaches it. TearDown detaches the follower
 * before releasing it and stopping the host. The test compares per-protocol attachment counts
 * against a baseline taken while a document is in the back.
 */
#include "bases/vlBaseWidgetObserver.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/ClassDefinition.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/testkit/TestHost.h"
#include "resources/VLID.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A panel observer that follows the front document as the document panels do, and logs the
// frame-definition messages it hears.
namespace {

// The follower plug-in's ID, its boss and its implementation are all derived from this prefix; the
// boss and the implementation share offset 0x01 because they are different kinds of ID.
constexpr uint32 kFollowerPrefix = 0x6C0100;
constexpr PluginID kFollowerPluginID{kFollowerPrefix};
constexpr ClassID kFollowerBoss{kFollowerPrefix + 0x01};
constexpr ImplementationID kFollowerImpl{kFollowerPrefix + 0x01};
// Update matches this message, and Broadcast sends it, so the follower logs only the broadcasts
// the test makes.
constexpr ClassID kFrameDefinitionMessage{kVLPrefix + 0x150};

// Global, so it outlives each test; SetUp clears it before every test.
std::vector<std::string> gObserverHeard;
// Filled by VL_REGISTER_IMPLEMENTATION below and handed to sFollowerPlugIn, so CreateObject can
// build DocumentFollower for kFollowerBoss.
FactoryList gFollowerFactoryList;

class DocumentFollower final : public vlBaseWidgetObserver {
public:
    explicit DocumentFollower(IPMUnknown* boss) : vlBaseWidgetObserver(boss) {}

    // Base selection observing is attached first, then the follower picks up whatever document the
    // active context holds now.
    void AutoAttach() override
    {
        ActiveSelectionObserver::AutoAttach();
        SwitchDocumentSubject(GetExecutionContextSession()->GetActiveContext());
    }
    // Reverse order of AutoAttach: the follower leaves the document subject before the base
    // detaches.
    void AutoDetach() override
    {
        DetachFromDocumentSubject();
        ActiveSelectionObserver::AutoDetach();
    }
    // Every message reaches the base first. A change of the active context's document moves the
    // follower; a frame-definition message on a document's subject logs that document's name.
    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        ActiveSelectionObserver::Update(message, subject, protocol, changedBy);
        if (protocol == IID_IACTIVECONTEXT && changedBy.GetInterfaceID() == IID_IDOCUMENT) {
            SwitchDocumentSubject(GetExecutionContextSession()->GetActiveContext());
        } else if (protocol == IID_IVLTMPLFMTDEFDATA && message == kFrameDefinitionMessage) {
            // The subject is the document's ISubject, so the IDocument is queried from the same
            // object.
            InterfacePtr<IDocument> document(subject, UseDefaultIID());
            gObserverHeard.push_back(host::TestHost::GetDocumentName(document));
        }
    }
};

}  // namespace

VL_REGISTER_IMPLEMENTATION(gFollowerFactoryList, DocumentFollower, kFollowerImpl);

// One boss whose only interface, IObserver, is implemented by DocumentFollower.
static constexpr InterfaceEntry kFollowerInterfaces[] = {{IID_IOBSERVER, kFollowerImpl}};
static constexpr ClassDefinition kFollowerClasses[] = {
    {kFollowerBoss, kInvalidClass, kFollowerInterfaces}};
static PlugIn sFollowerPlugIn(kFollowerPluginID, gFollowerFactoryList,
                              PluginResources().Classes(kFollowerClasses), nullptr);

class DocumentFollowerTest : public ::testing::Test {
protected:
    // Linking the follower plug-in next to the product plug-in is what makes kFollowerBoss known
    // to the object model inside this host.
    DocumentFollowerTest()
        : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()).LinkPlugIn(&sFollowerPlugIn))
    {}
    void SetUp() override
    {
        gObserverHeard.clear();
        ASSERT_TRUE(mHost.Start());
        // Creation has to run inside a host call. The raw IObserver it returns is wrapped so that
        // TearDown can release it.
        mFollower = InterfacePtr<IObserver>(static_cast<IObserver*>(mHost.Call(
            [] { return CreateObject(GetObjectModelInstance(), kFollowerBoss, IID_IOBSERVER); })));
        ASSERT_NE(mFollower, nullptr);
        mHost.Call([&] { mFollower->AutoAttach(); });
    }
    void TearDown() override
    {
        // Detaching inside the still-running host lets the follower leave the documents' subjects
        // before the reset and Stop.
        mHost.Call([&] { mFollower->AutoDetach(); });
        mFollower.reset();
        mHost.Stop();
    }

    // A frame-definition broadcast on the document, as its commands send one.
    void Broadcast(IDocument* document)
    {
        InterfacePtr<ISubject> subject(document, UseDefaultIID());
        mHost.Call([&] { subject->Change(kFrameDefinitionMessage, IID_IVLTMPLFMTDEFDATA); });
    }
    // The downcast through vlBaseWidgetObserver holds because mFollower is always built from
    // kFollowerBoss, whose IObserver is a DocumentFollower.
    IDocument* Observed() const
    {
        return static_cast<const DocumentFollower*>(
                   static_cast<const vlBaseWidgetObserver*>(mFollower.get()))
            ->GetObservedDocument();
    }

    host::TestHost mHost;
    InterfacePtr<IObserver> mFollower;
};

// Counts every observer on the document's subject for one protocol, including observers other than
// the follower.
int32 attachments(IDocument* document, PMIID protocol)
{
    return InterfacePtr<ISubject>(document, UseDefaultIID())->CountAttachments(protocol);
}

// The three protocols a followed document is expected to carry one follower attachment for each.
const PMIID kFollowedProtocols[] = {IID_IDOCUMENT, IID_IVLOVERSETOPTIONITEMLIST,
                                    IID_IVLTMPLFMTDEFDATA};

TEST_F(DocumentFollowerTest, FollowsTheFrontDocumentAndLetsGoOfTheOthers)
{
    IDocument* a = mHost.NewDocument();
    IDocument* b = mHost.NewDocument();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The newest document is front, so the follower is already on b.
    EXPECT_EQ(Observed(), b);
    // Baseline counts for a while it is not followed; later checks are relative to these, since
    // other observers may also be attached.
    std::vector<int32> unobserved;
    for (PMIID protocol : kFollowedProtocols) {
        unobserved.push_back(attachments(a, protocol));
    }

    // Bringing a to the front adds exactly one attachment per protocol, e.g. a baseline of 2
    // becomes 3.
    mHost.SetFrontDocument(a);
    EXPECT_EQ(Observed(), a);
    for (std::size_t i = 0; i < unobserved.size(); ++i) {
        EXPECT_EQ(attachments(a, kFollowedProtocols[i]), unobserved[i] + 1);
    }
    // Switching to the observed document changes no attachment.
    mHost.Call([&] {
        // Switching to the document already observed must not attach a second time; the counts
        // stay at baseline + 1.
        static_cast<vlBaseWidgetObserver*>(mFollower.get())
            ->SwitchDocumentSubject(GetExecutionContextSession()->GetActiveContext());
    });
    for (std::size_t i = 0; i < unobserved.size(); ++i) {
        EXPECT_EQ(attachments(a, kFollowedProtocols[i]), unobserved[i] + 1);
    }

    // Leaving a drops its counts back to the baseline.
    mHost.SetFrontDocument(b);
    for (std::size_t i = 0; i < unobserved.size(); ++i) {
        EXPECT_EQ(attachments(a, kFollowedProtocols[i]), unobserved[i]);
    }
    // Both documents broadcast, but only b, the followed one, is logged.
    Broadcast(a);
    Broadcast(b);
    EXPECT_EQ(gObserverHeard, std::vector<std::string>{host::TestHost::GetDocumentName(b)});

    // No document in front: the active context has none (as while a window of no document is
    // in front); the follower lets go of B.
    gObserverHeard.clear();
    // Clearing the context document takes the same Update path as a document change.
    mHost.Call(
        [] { GetExecutionContextSession()->GetActiveContext()->SetContextDocument(nullptr); });
    EXPECT_EQ(Observed(), nullptr);
    for (std::size_t i = 0; i < unobserved.size(); ++i) {
        // Equal counts on b and a mean the follower left b too, since a is unobserved and both
        // documents are expected to carry the same other observers.
        EXPECT_EQ(attachments(b, kFollowedProtocols[i]), attachments(a, kFollowedProtocols[i]));
    }
    Broadcast(a);
    Broadcast(b);
    // With no document followed, neither broadcast is logged.
    EXPECT_TRUE(gObserverHeard.empty());
}
