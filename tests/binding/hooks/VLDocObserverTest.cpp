/*
 * Tests the document observer that removes bound XML elements when their page items are deleted or
 * their content is cleared or fitted. The fixture keeps the document's subject, binds items to
 * tags, raises document signals and places a small PNG. It checks whether an element still
 * instantiates. The tests follow the observer's attachment across open, new and close signals, and
 * watch a delete of several frames and a delete that fails on a locked layer. They also run
 * content commands on linked and unlinked frames and make direct Update calls with the states and
 * protocols it ignores.
 */
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/ids/XMLIDs.h"
#include "host/core/notification/IObserver.h"
#include "host/core/notification/ISubject.h"
#include "host/core/services/DocumentSignals.h"
#include "host/core/strings/PMString.h"
#include "host/document/text/ITextFrameStory.h"
#include "host/testkit/BroadcastRecorder.h"
#include "host/testkit/GraphicsActions.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/TestImages.h"
#include "tests/binding/DataFieldTestSupport.h"

#include <vector>

class VLDocObserverTest : public DataFieldTest {
protected:
    void SetUp() override
    {
        DataFieldTest::SetUp();
        InterfacePtr<ISubject> subject(mLayout->GetDocument(), UseDefaultIID());
        // Kept as a raw pointer for counting attachments and for recording the document's
        // broadcasts.
        mSubject = subject.get();
    }

    XMLReference Bind(const UIDRef& item, const std::string& tag)
    {
        XMLReference element;
        // Tags the item as a new element with no parent element; a failed tag fails the test here.
        EXPECT_EQ(host::XMLActions::Tag(mHost, item, tag, XMLReference(), -1, element), kSuccess);
        return element;
    }

    bool IsAttached(IDocument* document) const
    {
        InterfacePtr<ISubject> subject(document, UseDefaultIID());
        InterfacePtr<IObserver> observer(document, IID_IVLDOCOBSERVER);
        // Attached means attached on the document-command protocol under the observer's own IID. A
        // document lacking either interface counts as not attached.
        return subject && observer &&
               subject->IsAttached(ISubject::kRegularAttachment, observer.get(),
                                   IID_IDOCUMENTCOMMANDPROTOCOL, IID_IVLDOCOBSERVER);
    }

    void Signal(ServiceID signal)
    {
        mHost.Call([&] { host::RaiseDocumentSignal(signal, mLayout->GetDocumentRef()); });
    }

    static bool Exists(const XMLReference& element)
    {
        // An element that no longer resolves to an instance has been removed.
        InterfacePtr<IIDXMLElement> instance(element.Instantiate());
        return instance != nullptr;
    }

    void PlaceImage(const UIDRef& frame)
    {
        const std::string path = mHost.PathOf("photo.png");
        // A 10 x 10 PNG at a path from the host gives the frame real content to clear or fit.
        ASSERT_TRUE(host::WriteTestImage(path, host::TestImageFormat::kPNG, 10, 10));
        ASSERT_EQ(host::GraphicsActions::PlaceFile(mHost, frame, path), kSuccess);
    }

    ISubject* mSubject = nullptr;
};

TEST_F(VLDocObserverTest, OpeningAttachesOnceAndTheCloseSignalDetaches)
{
    EXPECT_TRUE(IsAttached(mLayout->GetDocument()));
    const int32 attachments = mSubject->CountAttachments(IID_IDOCUMENTCOMMANDPROTOCOL);
    Signal(kOpenDocSignalResponderService);
    Signal(kNewDocSignalResponderService);
    // Open and new signals on a document that is already watched add no second attachment.
    EXPECT_EQ(mSubject->CountAttachments(IID_IDOCUMENTCOMMANDPROTOCOL), attachments);

    // After the close signal the observer hears nothing: clearing a bound frame keeps its
    // element.
    PlaceImage(mFrame);
    const XMLReference element = Bind(mFrame, "photo");
    Signal(kBeforeCloseDocSignalResponderService);
    EXPECT_FALSE(IsAttached(mLayout->GetDocument()));
    // The close signal removes exactly one attachment.
    EXPECT_EQ(mSubject->CountAttachments(IID_IDOCUMENTCOMMANDPROTOCOL), attachments - 1);
    ASSERT_EQ(host::LayoutActions::Process(mHost, kClearFrameContentCmdBoss, UIDList(mFrame)),
              kSuccess);
    // With the observer detached, clearing the bound frame leaves its element in place.
    EXPECT_TRUE(Exists(element));

    // A saved document opened again is watched once more.
    const std::string path = mHost.PathOf("bound.indd");
    ASSERT_TRUE(mHost.SaveDocumentAs(mLayout->GetDocument(), path));
    ASSERT_TRUE(mHost.CloseDocument(mLayout->GetDocument()));
    // The fixture's layout refers to the closed document, so it is dropped before the file is
    // opened again.
    mLayout.reset();
    IDocument* reopened = mHost.OpenDocument(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(IsAttached(reopened));
    ASSERT_TRUE(mHost.CloseDocument(reopened));
}

TEST_F(VLDocObserverTest, DeletingBoundFramesRemovesTheirElementsFromTheLastItemToTheFirst)
{
    const UIDRef second = mLayout->AddGraphicFrame(PMRect(0, 0, 50, 50));
    const UIDRef unbound = mLayout->AddGraphicFrame(PMRect(60, 0, 90, 50));
    const XMLReference first = Bind(mFrame, "first");
    const XMLReference last = Bind(second, "second");
    std::vector<UID> removed;
    host::BroadcastRecorder heard(mSubject, IID_IDOCUMENTCOMMANDPROTOCOL);
    // Notes the item of each element-removal command heard while it is not yet done, which gives
    // the order in which the removals start.
    heard.SetOnBroadcast([&](const host::Broadcast& broadcast) {
        InterfacePtr<ICommand> command(const_cast<IPMUnknown*>(broadcast.mSender), IID_ICOMMAND);
        if (broadcast.mSenderClass == kRemoveElementCmdBoss && command &&
            command->GetCommandState() == ICommand::kNotDone) {
            removed.push_back(command->GetItemList()->At(0));
        }
    });
    UIDList items(db());
    // The items go first frame, unbound frame, second frame. The removals come back second then
    // first and skip the unbound frame.
    for (const UIDRef& item : {mFrame, unbound, second}) {
        items.Insert(item.GetUID());
    }
    ASSERT_EQ(host::LayoutActions::Delete(mHost, items, true), kSuccess);
    EXPECT_EQ(removed, (std::vector<UID>{last.GetUID(), first.GetUID()}));
    EXPECT_FALSE(Exists(first));
    EXPECT_FALSE(Exists(last));
    // One step: undo brings the frames and their elements back.
    ASSERT_TRUE(mHost.Undo(db()));
    EXPECT_TRUE(Exists(first));
    EXPECT_TRUE(Exists(last));
}

TEST_F(VLDocObserverTest, AFailingDeleteTakesTheRemovalsBackWithIt)
{
    mLayout->AddLayer("Locked", host::LayerLock::kLocked);
    const UIDRef locked = mLayout->OnLayer("Locked").AddGraphicFrame(PMRect(0, 0, 50, 50));
    mLayout->Finish();
    const XMLReference element = Bind(locked, "locked");
    const int32 steps = UndoCount();
    // Deleting from a locked layer fails, and no removal survives it: the element exists, still
    // tags the frame, and the undo count is unchanged.
    EXPECT_NE(host::LayoutActions::Delete(mHost, UIDList(locked), true), kSuccess);
    EXPECT_TRUE(Exists(element));
    EXPECT_EQ(host::XMLActions::ElementOf(locked), element);
    EXPECT_EQ(UndoCount(), steps);
}

TEST_F(VLDocObserverTest, ContentCommandsRemoveTheElementsOfFramesButNotOfUnlinkedTextFrames)
{
    // A text frame whose story link names no story.
    const UIDRef unlinked = mLayout->AddTextFrame(PMRect(0, 500, 100, 600));
    mLayout->Finish();
    mHost.Call([&] {
        CmdUtils::SequenceContext sequence{PMString("Unlink Story")};
        InterfacePtr<ITextFrameStory>(unlinked, UseDefaultIID())->SetTextContentUID(kInvalidUID);
    });
    struct Case {
        const char* name;
        UIDRef item;
        ClassID command;
        bool removed;
    } const cases[] = {
        {"graphic frame, clear", mFrame, kClearFrameContentCmdBoss, true},
        {"graphic frame, fit", mFrame, kFitContentToFrameCmdBoss, true},
        {"text frame, fit", mTextFrame, kFitContentToFrameCmdBoss, true},
        {"unlinked text frame, clear", unlinked, kClearFrameContentCmdBoss, false},
        {"unlinked text frame, fit", unlinked, kFitContentToFrameCmdBoss, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing or fitting a graphic frame needs content, so an image is placed again each time
        // that frame comes up.
        if (c.item == mFrame) {
            PlaceImage(mFrame);
        }
        const XMLReference element = Bind(c.item, "bound");
        ASSERT_EQ(host::LayoutActions::Process(mHost, c.command, UIDList(c.item)), kSuccess);
        EXPECT_EQ(Exists(element), !c.removed);
        // Elements that were kept are untagged so the next case can bind the item afresh.
        if (Exists(element)) {
            ASSERT_EQ(host::XMLActions::Untag(mHost, element), kSuccess);
        }
    }
}

TEST_F(VLDocObserverTest, OtherStatesAndProtocolsOfAWatchedCommandRemoveNothing)
{
    const XMLReference element = Bind(mFrame, "bound");
    InterfacePtr<IObserver> observer(mLayout->GetDocument(), IID_IVLDOCOBSERVER);
    ASSERT_NE(observer, nullptr);
    struct Case {
        const char* name;
        ClassID command;
        ICommand::CommandState state;
        PMIID protocol;
    } const cases[] = {
        {"done", kClearFrameContentCmdBoss, ICommand::kDone, IID_IDOCUMENTCOMMANDPROTOCOL},
        {"another class", kDeleteCmdBoss, ICommand::kNotDone, IID_IDOCUMENTCOMMANDPROTOCOL},
        {"another protocol", kDeleteUIItemsCmdBoss, ICommand::kNotDone, IID_IDOCUMENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mHost.Call([&] {
            InterfacePtr<ICommand> command(CmdUtils::CreateCommand(c.command));
            ASSERT_NE(command, nullptr);
            if (c.state == ICommand::kDone) {
                // A command is done once processed: here on an item it leaves alone.
                command->SetItemList(UIDList(mTextFrame));
                ASSERT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
            }
            command->SetItemList(UIDList(mFrame));
            ASSERT_EQ(command->GetCommandState(), c.state);
            // Update is called directly rather than through the subject, so each case tests only
            // how the observer filters by class, state and protocol.
            observer->Update(c.command, mSubject, c.protocol, command.get());
        });
        EXPECT_TRUE(Exists(element));
    }
    // The same call as the host makes it removes the element.
    mHost.Call([&] {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDeleteUIItemsCmdBoss));
        command->SetItemList(UIDList(mFrame));
        observer->Update(kDeleteUIItemsCmdBoss, mSubject, IID_IDOCUMENTCOMMANDPROTOCOL,
                         command.get());
    });
    EXPECT_FALSE(Exists(element));
}
