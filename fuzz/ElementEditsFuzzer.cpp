// Fuzz target "element_edits": a random edit script on a small document (two graphic frames and
// a text frame, the session's data the spring catalogue) played through the plug-in's data-field
// commands, the host's element edits and the test face: elements tagged over frames and text,
// untagged, bound to other fields, retagged, added without content, moved within and across
// parents, parents removed, frames moved and deleted, text typed and cut, field maps set on
// frames, undo, redo, and command sequences aborted or failing. Any edit may be refused; after
// each step asked for (and at the end) the element index of the front document must answer as a
// fresh walk of it (DataFieldElementIndex::FindDifferenceFromWalk), else the target fails naming
// the difference. A step is one byte, its low seven bits picking the edit, then the bytes the
// edit reads (its element, field or place).
#include "fuzz/FuzzSupport.h"

#include "binding/elements/DataFieldElementIndex.h"
#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "binding/interfaces/IvlFieldMapData.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/text/TextRange.h"
#include "host/document/xml/XMLStructureEdits.h"
#include "host/testkit/FailureSink.h"
#include "host/testkit/LayoutActions.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"
#include "host/testkit/XMLActions.h"

#include <cstdlib>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The fields an edit binds to: two records with two fields each and a record of another class.
const char* const kFieldPaths[] = {"//Lamps/L-100/price", "//Lamps/L-100/title",
                                   "//Lamps/L-200/price", "//Lamps/L-200/title",
                                   "//Tables/T-1/title"};
const char* const kTexts[] = {"4980 ", "x", "Lamp L-100 ", "\n"};

// The script's bytes, read one at a time; zero once they are used up.
class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : mData(data), mSize(size) {}
    bool AtEnd() const { return mNext >= mSize; }
    std::uint8_t Next() { return mNext < mSize ? mData[mNext++] : 0; }
    // A number below `count` (count > 0).
    std::size_t Pick(std::size_t count) { return Next() % count; }

private:
    const std::uint8_t* mData;
    std::size_t mSize;
    std::size_t mNext = 0;
};

class EditRun {
public:
    explicit EditRun(host::TestHost& testHost) : mHost(testHost) {}

    // A new document, the front one: two graphic frames and a text frame with three numbers.
    bool SetUp()
    {
        mLayout = std::make_unique<host::LayoutBuilder>(mHost);
        mFrames.push_back(mLayout->AddGraphicFrame(PMRect(100, 100, 300, 400)));
        mFrames.push_back(mLayout->AddGraphicFrame(PMRect(100, 450, 300, 600)));
        mTextFrame = mLayout->AddTextFrame(PMRect(400, 100, 600, 300));
        mFrames.push_back(mTextFrame);
        mLayout->Finish();
        mStory = host::TextActions::StoryOf(mTextFrame);
        return host::TextActions::Type(mHost, mStory, 0, "Price: 4980 4980 4990") == kSuccess;
    }

    // Closes the document: the next script starts from a fresh one.
    void TearDown()
    {
        if (!mHost.CloseDocument(mLayout->GetDocument())) {
            vlfuzz::Fail("the document could not be closed");
        }
        mLayout.reset();
    }

    // Whether the script has steps left to play.
    bool HasStepsLeft(const Script& script) const { return mStepsLeft != 0 && !script.AtEnd(); }

    // Plays one step of the script. A step whose byte has the high bit set leaves the index
    // unasked: it runs in one call into the host with the steps after it, up to one without,
    // so that the index (which a checking build brings up to date when a host call ends) applies
    // all their changes at once.
    void Step(Script& script)
    {
        if (mStepsLeft == 0) {
            return;
        }
        --mStepsLeft;
        const std::uint8_t op = script.Next();
        if ((op & 0x80) != 0) {
            mHost.Call([&] {
                Apply(op, script);
                if (!script.AtEnd()) {
                    Step(script);
                }
            });
            return;
        }
        Apply(op, script);
        ExpectIndexAsWalk();
    }

    void ExpectIndexAsWalk()
    {
        const std::string difference = mHost.Call(
            [] { return VL::DataFieldElementIndex::OfFrontDocument().FindDifferenceFromWalk(); });
        if (!difference.empty()) {
            vlfuzz::Fail("the element index differs from a fresh walk: " + difference);
        }
    }

private:
    IDataBase* db() const { return mLayout->GetDataBase(); }

    void Apply(std::uint8_t op, Script& script)
    {
        using Edit = void (EditRun::*)(Script&);
        static const Edit kEdits[] = {
            &EditRun::TagFrame,     &EditRun::TagText,    &EditRun::Untag,
            &EditRun::Bind,         &EditRun::Retag,      &EditRun::MoveElement,
            &EditRun::RemoveParent, &EditRun::MoveFrame,  &EditRun::DeleteFrame,
            &EditRun::Type,         &EditRun::UndoOrRedo, &EditRun::SetFrameFieldMap,
            &EditRun::Aborted,      &EditRun::Failing,    &EditRun::AddElement,
        };
        (this->*kEdits[(op & 0x7F) % std::size(kEdits)])(script);
    }

    void UndoOrRedo(Script& script)
    {
        (void)(script.Next() % 2 == 0 ? mHost.Undo(db()) : mHost.Redo(db()));
    }

    // A new element without content, the last child of any element.
    void AddElement(Script& script)
    {
        const std::vector<XMLReference> all = Elements();
        XMLReference added;
        (void)host::XMLActions::AddElement(mHost, all.at(script.Pick(all.size())), "group", added);
    }

    TF::Field* PickField(Script& script)
    {
        const char* path = kFieldPaths[script.Pick(std::size(kFieldPaths))];
        return dynamic_cast<TF::Field*>(FindFieldByPathText(WideString(PMString(path))));
    }

    // Every element of the document, the root first.
    std::vector<XMLReference> Elements()
    {
        std::vector<XMLReference> all;
        mHost.Call([&] { CollectDocumentElements(all, nullptr); });
        return all;
    }

    // An element other than the root; nil when there is none.
    XMLReference PickElement(Script& script)
    {
        const std::vector<XMLReference> all = Elements();
        return all.size() > 1 ? all[1 + script.Pick(all.size() - 1)] : XMLReference();
    }

    template <class Operation>
    ErrorCode WithCmds(Operation&& operation)
    {
        return mHost.Call([&] {
            InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
            return cmds ? operation(*cmds) : kFailure;
        });
    }

    ErrorCode TagFrameNow(Script& script)
    {
        const UIDRef frame = mFrames[script.Pick(mFrames.size())];
        TF::Field* field = PickField(script);
        InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
        XMLReference made;
        return cmds ? cmds->CreateItemElement(frame, WideString(), GetFormatOfField(field), field,
                                              &made)
                    : kFailure;
    }

    void TagFrame(Script& script)
    {
        (void)mHost.Call([&] { return TagFrameNow(script); });
    }

    ErrorCode TagTextNow(Script& script)
    {
        const int32 start = static_cast<int32>(script.Pick(24));
        const int32 length = 1 + static_cast<int32>(script.Pick(6));
        TF::Field* field = PickField(script);
        InterfacePtr<IVLDataFieldCommands> cmds(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
        XMLReference made;
        return cmds ? cmds->CreateTextElement(InDesign::TextRange(mStory, start, length),
                                              WideString(), GetFormatOfField(field), field, &made)
                    : kFailure;
    }

    void TagText(Script& script)
    {
        (void)mHost.Call([&] { return TagTextNow(script); });
    }

    void Untag(Script& script)
    {
        const XMLReference element = PickElement(script);
        (void)WithCmds([&](IVLDataFieldCommands& cmds) { return cmds.RemoveElement(element); });
    }

    void Bind(Script& script)
    {
        const XMLReference element = PickElement(script);
        TF::Field* field = PickField(script);
        const bool clear = script.Next() % 4 == 0;
        (void)WithCmds([&](IVLDataFieldCommands& cmds) {
            return clear ? cmds.ClearFieldMap(element) : cmds.SetFieldMap(element, field);
        });
    }

    void Retag(Script& script)
    {
        const XMLReference element = PickElement(script);
        TF::Field* field = PickField(script);
        (void)WithCmds([&](IVLDataFieldCommands& cmds) {
            return cmds.RetagElement(element, WideString(PMString("vl-field-title")),
                                     GetFormatOfField(field), field);
        });
    }

    // An element moved, with its children, under any element (its own parent: a move within
    // the child list) at a place picked from the script.
    ErrorCode MoveElementNow(Script& script)
    {
        const std::vector<XMLReference> all = Elements();
        if (all.size() < 2) {
            return kFailure;
        }
        const XMLReference element = all[1 + script.Pick(all.size() - 1)];
        const XMLReference parent = all[script.Pick(all.size())];
        const int32 index = static_cast<int32>(script.Pick(5)) - 1;
        CmdUtils::SequenceContext sequence(PMString("Edit Structure"));
        return host::MoveElement(element, parent, index);
    }

    void MoveElement(Script& script)
    {
        (void)mHost.Call([&] { return MoveElementNow(script); });
    }

    // An element with its children removed, or the children moved up into its place.
    void RemoveParent(Script& script)
    {
        const XMLReference element = PickElement(script);
        const std::uint8_t how = script.Next();
        (void)mHost.Call([&] {
            CmdUtils::SequenceContext sequence(PMString("Edit Structure"));
            return host::RemoveElement(element, (how & 1) != 0, (how & 2) != 0);
        });
    }

    void MoveFrame(Script& script)
    {
        const UIDRef frame = mFrames[script.Pick(mFrames.size())];
        const PMReal dx = static_cast<int32>(script.Pick(41)) - 20;
        (void)host::LayoutActions::MoveBy(mHost, UIDList(frame), dx, 5);
    }

    void DeleteFrame(Script& script)
    {
        const UIDRef frame = mFrames[script.Pick(mFrames.size())];
        (void)host::LayoutActions::Delete(mHost, UIDList(frame));
    }

    void Type(Script& script)
    {
        const int32 at = static_cast<int32>(script.Pick(26));
        if (script.Next() % 3 == 0) {
            (void)host::TextActions::Replace(mHost, mStory, at,
                                             1 + static_cast<int32>(script.Pick(6)), "");
            return;
        }
        (void)host::TextActions::Type(mHost, mStory, at, kTexts[script.Pick(std::size(kTexts))]);
    }

    // The frame's own field map, which elements over its content read through to.
    void SetFrameFieldMap(Script& script)
    {
        const UIDRef frame = mFrames[script.Pick(mFrames.size())];
        const char* key = script.Next() % 2 == 0 ? "T-1" : "L-200";
        mHost.Call([&] {
            CmdUtils::SequenceContext sequence(PMString("Edit Structure"));
            InterfacePtr<IvlFieldMapData> map(frame, UseDefaultIID());
            if (map) {
                const WideString none;
                map->SetFieldMap(WideString(PMString(key)), none, none, none,
                                 WideString(PMString("//Tables/T-1/title[1]")), none, none, 0,
                                 none);
            }
        });
    }

    // One or two edits in a sequence that is then aborted: nothing of them stays.
    void Aborted(Script& script)
    {
        const std::uint8_t edits = script.Next();
        mHost.Call([&] {
            IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
            (void)((edits & 1) != 0 ? TagFrameNow(script) : TagTextNow(script));
            if ((edits & 2) != 0) {
                (void)MoveElementNow(script);
            }
            CmdUtils::AbortCommandSequence(sequence);
        });
    }

    // An edit in a sequence that ends with the error code set: the host reverts it whole.
    void Failing(Script& script)
    {
        mHost.Call([&] {
            CmdUtils::SequenceContext sequence(PMString("Edit Structure"));
            (void)TagFrameNow(script);
            sequence.State() = kFailure;
        });
        mHost.Call([] { ErrorUtils::PMSetGlobalErrorCode(kSuccess); });
    }

    host::TestHost& mHost;
    // Scripts longer than this add little but time.
    std::size_t mStepsLeft = 64;
    std::unique_ptr<host::LayoutBuilder> mLayout;
    std::vector<UIDRef> mFrames;
    UIDRef mTextFrame;
    UIDRef mStory;
};

// The host, started once per process with the session's data loaded: starting the host and the
// plug-in for every script would cost most of the run. Stopped when the process ends, where
// every boss still referenced is a finding.
host::TestHost& SharedHost()
{
    static std::ostringstream reported;
    static host::StreamFailureSink failures(reported);
    static host::TestHost* const testHost = [] {
        auto* started =
            new host::TestHost(host::TestHostOptions().LinkPlugIn(GetPlugIn()).ReportTo(failures));
        if (!started->Start()) {
            vlfuzz::Fail("the host did not start: " + reported.str());
        }
        InterfacePtr<IWorkspace> workspace = started->QueryWorkspace();
        InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
        const std::string catalogue =
            std::string(VL_FUZZ_SOURCE_DIR) + "/tests/fixtures/dataengine/spring-catalogue.xml";
        if (data) {
            started->Call([&] { data->SetDataFile(PMString(catalogue)); });
        }
        if (!data || !data->IsLoaded()) {
            vlfuzz::Fail("the session's data could not be loaded: " + catalogue);
        }
        std::atexit([] {
            testHost->Stop();
            delete testHost;
            if (failures.GetFailureCount() != 0) {
                vlfuzz::Fail("the host reported: " + reported.str());
            }
        });
        return started;
    }();
    return *testHost;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EditRun run(SharedHost());
    if (!run.SetUp()) {
        vlfuzz::Fail("the document could not be made");
    }
    Script script(data, size);
    while (run.HasStepsLeft(script)) {
        run.Step(script);
    }
    run.ExpectIndexAsWalk();
    run.TearDown();
    return 0;
}
