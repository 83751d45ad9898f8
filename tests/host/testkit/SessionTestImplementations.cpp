/*
 * Supplies the implementations that the session test plug-in registers in gSessionTestFactoryList.
 * There is a note that holds one string, two service providers that offer document-signal
 * services, a responder that appends a line to gSignalLog for each signal it gets, and a command
 * that copies its own IIntData into the first item's ITestPlugInData. A registration macro after
 * each class ties it to its implementation ID. SessionTestPlugIn.cpp combines them into boss
 * classes.
 */
#include "host/core/commands/Command.h"
#include "host/core/data/IIntData.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/CResponder.h"
#include "host/core/services/CServiceProvider.h"
#include "host/core/services/IDocumentSignalData.h"
#include "host/core/services/ISignalMgr.h"
#include "host/core/streams/IPMStream.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "tests/host/plugin/ITestPlugInData.h"
#include "tests/host/testkit/ITestNote.h"
#include "tests/host/testkit/SessionTestPlugIn.h"

#include <signal.h>

#include <sstream>

// The implementations of the session test plug-in.

class TestNote final : public CPMUnknown<ITestNote> {
public:
    explicit TestNote(IPMUnknown* boss) : CPMUnknown<ITestNote>(boss) {}

    // An equal text returns before PreDirty, so setting the same text again leaves the note
    // unmarked. PreDirty runs while mText still holds the old text.
    void SetText(const std::string& text) override
    {
        if (text == mText) {
            return;
        }
        PreDirty();
        mText = text;
    }
    std::string GetText() const override { return mText; }

    // Reading and writing share one path: XferString fills mText when reading and sends it when
    // writing. When the note is written and its text is kInterruptsItsWriting, the process is sent
    // SIGTERM before any of the text reaches the stream. The result of raise is ignored.
    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        if (stream.IsWriting() && mText == kInterruptsItsWriting) {
            (void)raise(SIGTERM);
        }
        stream.XferString(mText);
    }

private:
    std::string mText;
};

VL_REGISTER_PERSISTENT_IMPLEMENTATION(gSessionTestFactoryList, TestNote, kTestNoteImpl);

class AllSignalsProvider final : public CServiceProvider {
public:
    explicit AllSignalsProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    ServiceID GetServiceID() override { return kNewDocSignalResponderService; }
    // Reports kTrue because GetServiceIDs lists three IDs, and GetServiceID names only the first
    // of them.
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(std::vector<ServiceID>& serviceIDs) override
    {
        // Appends without clearing, so any IDs already in the vector stay ahead of these three.
        serviceIDs.push_back(kNewDocSignalResponderService);
        serviceIDs.push_back(kOpenDocSignalResponderService);
        serviceIDs.push_back(kBeforeCloseDocSignalResponderService);
    }
};

VL_REGISTER_IMPLEMENTATION(gSessionTestFactoryList, AllSignalsProvider, kAllSignalsProviderImpl);

class CloseSignalProvider final : public CServiceProvider {
public:
    explicit CloseSignalProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    // Unlike AllSignalsProvider, it names the before-close service alone.
    ServiceID GetServiceID() override { return kBeforeCloseDocSignalResponderService; }
};

VL_REGISTER_IMPLEMENTATION(gSessionTestFactoryList, CloseSignalProvider, kCloseSignalProviderImpl);

// Logs "<responder class> <signal> <document name>; " (the name read from the document the
// signal data names).
class LoggingResponder final : public CResponder {
public:
    explicit LoggingResponder(IPMUnknown* boss) : CResponder(boss) {}

    void Respond(ISignalMgr* signalMgr) override
    {
        // A missing IDocumentSignalData, or a document that cannot be queried, leaves name empty.
        // The line is still logged, as "<class> <service> ; " with nothing before the final
        // semicolon.
        InterfacePtr<IDocumentSignalData> data(signalMgr, UseDefaultIID());
        InterfacePtr<IDocument> document(data ? data->GetDocument() : UIDRef(), UseDefaultIID());
        PMString name;
        if (document) {
            document->GetName(name);
        }
        std::ostringstream line;
        // The class is that of the boss this responder sits on, so the one implementation logs
        // different classes on kAllSignalsResponderBoss and kCloseSignalResponderBoss.
        line << host::Boss::FromInterface(this)->GetClass() << " " << signalMgr->GetServiceID()
             << " " << name.GetUTF8String() << "; ";
        // gSignalLog only grows here; nothing in this file clears it.
        gSignalLog += line.str();
    }
};

VL_REGISTER_IMPLEMENTATION(gSessionTestFactoryList, LoggingResponder, kLoggingResponderImpl);

// Sets ITestPlugInData of its first item to its IIntData; an empty list does nothing.
class SetTestNumberCmd final : public Command {
public:
    explicit SetTestNumberCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IIntData> number(this, UseDefaultIID());
        // Only item 0 is used and any further items are ignored. With no items, or with IIntData
        // or ITestPlugInData missing, Do changes nothing.
        InterfacePtr<ITestPlugInData> data(GetItemCount() > 0 ? GetItemList()->GetRef(0) : UIDRef(),
                                           UseDefaultIID());
        if (number && data) {
            data->SetNumber(number->GetInt());
        }
    }
    // A new PMString is allocated on each call.
    PMString* CreateName() override { return new PMString("Set Test Number"); }
};

VL_REGISTER_IMPLEMENTATION(gSessionTestFactoryList, SetTestNumberCmd, kSetTestNumberCmdImpl);
