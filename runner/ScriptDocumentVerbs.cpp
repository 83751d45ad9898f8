#include "binding/document/LayerAndSwatchHelpers.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IBoolData.h"
#include "host/core/database/IDataBase.h"
#include "host/core/files/FileStamp.h"
#include "host/core/files/IDFile.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/strings/PMString.h"
#include "host/document/DocumentFile.h"
#include "host/document/IDocument.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TestHost.h"
#include "runner/ScriptRunner.h"
#include "runner/ScriptWords.h"

#include <filesystem>
#include <ostream>
#include <system_error>

namespace vlhost {

// A step's name as the undo menu shows it (translated), followed by the name as stored when
// that is a localisation key: "Paste Without Record Links" (0x3b7c00kVLPaste...Key).
static std::string DescribeStepName(const std::string& name)
{
    const std::string shown = PMString(name).GetTranslatedString().GetUTF8String();
    return "\"" + shown + "\"" + (shown == name ? "" : " (" + name + ")");
}

std::string DescribeUndoHistory(const host::UndoHistory& history)
{
    std::string text = "undo: " + std::to_string(history.GetUndoCount()) + " step(s)\n";
    for (int32 i = 0; i < history.GetUndoCount(); ++i) {
        text += "  " + DescribeStepName(history.GetUndoName(i)) + "\n";
    }
    text += "redo: " + std::to_string(history.GetRedoCount()) + " step(s)\n";
    for (int32 i = 0; i < history.GetRedoCount(); ++i) {
        text += "  " + DescribeStepName(history.GetRedoName(i)) + "\n";
    }
    return text;
}

// A path word as the host saves a document under it: with the document extension added when
// its file name has none (see host::WithDocumentExtension).
static std::string WithDocumentExtension(const std::string& word)
{
    return host::WithDocumentExtension(IDFile::FromPOSIXPath(word)).GetPOSIXPath();
}

static bool IsFile(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string ScriptRunner::DocumentPathOf(const std::string& word) const
{
    const std::string path = PathOf(word);
    if (IsFile(path)) {
        return path;
    }
    // The word a document was saved under opens it again, its extension added as the save did.
    const std::string saved = PathOf(WithDocumentExtension(word));
    return IsFile(saved) ? saved : path;
}

bool ScriptRunner::SaveFrontDocument(IDocument* document, const std::string& word)
{
    if (!word.empty()) {
        // The file the host writes, noted as the one the script writes, and told when it is not
        // the word as typed.
        const std::string withExtension = WithDocumentExtension(word);
        const std::string path = WritePathOf(withExtension);
        if (withExtension != word) {
            mOut << "saved as \"" << path << "\"\n";
        }
        return mHost.SaveDocumentAs(document, path);
    }
    const std::string file = document->GetSysFile().GetPOSIXPath();
    // A document the script opened by a relative word is saved where the script writes that
    // word: with an output folder, into it, leaving the file beside the script as it was.
    const auto opened = mOpenedAs.find(file);
    if (opened != mOpenedAs.end()) {
        const std::string path = WritePathOf(opened->second);
        if (path != file) {
            return mHost.SaveDocumentAs(document, path);
        }
    }
    if (!file.empty()) {
        mPaths.NoteWritten(file, host::FileStamp::Of(file));
    }
    return mHost.SaveDocument(document);
}

// new: a new document in front.
bool ScriptRunner::RunNew(const Line&, std::string&)
{
    return mHost.NewDocument() != nullptr;
}

// open PATH...: the document opened (see DocumentPathOf), its items' names taken from it.
bool ScriptRunner::RunOpen(const Line& line, std::string& problem)
{
    if (line.mWords.empty()) {
        problem = "give the document's path";
        return false;
    }
    const std::string word = line.RestOf(0);
    IDocument* opened = mHost.OpenDocument(DocumentPathOf(word));
    if (opened) {
        AdoptItemNames(opened);
        const std::string file = opened->GetSysFile().GetPOSIXPath();
        if (!word.empty() && word.front() != '/' && file == DocumentPathOf(word)) {
            mOpenedAs[file] = file == PathOf(word) ? word : WithDocumentExtension(word);
        }
    }
    return opened != nullptr;
}

// save [PATH...]: the front document saved (see SaveFrontDocument).
bool ScriptRunner::RunSave(const Line& line, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    // The folder of a new path is made first, as a save dialog would let the user do.
    const bool saved = SaveFrontDocument(document, line.mWords.empty() ? "" : line.RestOf(0));
    mDocumentsSaved += saved ? 1 : 0;
    return saved;
}

// close: the front document closed.
bool ScriptRunner::RunClose(const Line&, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    return document && mHost.CloseDocument(document);
}

// undo | redo: the front document's last step undone, or the last undone redone.
bool ScriptRunner::RunUndo(const Line&, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    const bool done = mHost.Undo(::GetDataBase(document));
    problem = "nothing to undo";
    return done;
}

bool ScriptRunner::RunRedo(const Line&, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    const bool done = mHost.Redo(::GetDataBase(document));
    problem = "nothing to redo";
    return done;
}

// undo-history: the front document's undo and redo steps.
bool ScriptRunner::RunUndoHistory(const Line& line, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    if (!line.mWords.empty()) {
        problem = "takes no words";
        return false;
    }
    mOut << DescribeUndoHistory(::GetDataBase(document)->GetUndoHistory());
    return true;
}

// print: the front document's spreads, layers and items.
bool ScriptRunner::RunPrint(const Line&, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    mOut << host::DescribeLayout(document, [this](UID uid) { return NameOf(uid); });
    return true;
}

// spread [PAGES]: a new spread of PAGES pages (1 by default).
bool ScriptRunner::RunSpread(const Line& line, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    int32 pages = 1;
    if (!line.mWords.empty() && !ReadCount(line.mWords[0], pages, problem)) {
        return false;
    }
    problem = "the host made no spread";
    return host::LayoutBuilder(mHost, document).AddSpread(pages).GetUID().IsValid();
}

// layer NAME [locked]: a new layer.
bool ScriptRunner::RunLayer(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    if (words.empty() || (words.size() == 2 && words[1] != "locked") || words.size() > 2) {
        problem = "give the layer's name, and \"locked\" for a locked layer";
        return false;
    }
    const host::LayerLock lock =
        words.size() == 2 ? host::LayerLock::kLocked : host::LayerLock::kUnlocked;
    problem = "the host made no layer";
    return host::LayoutBuilder(mHost, document).AddLayer(words[0], lock).GetUID().IsValid();
}

bool ScriptRunner::RunHideLayer(const Line& line, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    return document && ShowLayer(document, line, false, problem);
}

bool ScriptRunner::RunShowLayer(const Line& line, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    return document && ShowLayer(document, line, true, problem);
}

// hide-layer NAME | show-layer NAME: the layer hidden or shown through the host's Show/Hide
// Layer command, as its layers panel does it (one undo step); what a hidden layer holds is not
// drawn, in the PDF, the JPEG and the snapshots alike.
bool ScriptRunner::ShowLayer(IDocument* document, const Line& line, bool shown,
                             std::string& problem)
{
    const std::string name = line.RestOf(0);
    if (name.empty()) {
        problem = "give the layer's name";
        return false;
    }
    const UIDRef layer = mHost.Call(
        [&] { return FindLayerByName(document, PMString(name, PMString::kTranslateDuringCall)); });
    if (layer == UIDRef::gNull) {
        problem = "no layer \"" + name + "\" in the document";
        return false;
    }
    const ErrorCode done = mHost.Call([&] {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kShowLayerCmdBoss));
        InterfacePtr<IBoolData> visible(command, UseDefaultIID());
        if (!visible) {
            return kFailure;
        }
        visible->Set(shown ? kTrue : kFalse);
        command->SetItemList(UIDList(layer));
        return CmdUtils::ProcessCommand(command);
    });
    problem = "the host did not " + std::string(shown ? "show" : "hide") + " the layer";
    return done == kSuccess;
}

IDocument* ScriptRunner::FrontDocument(std::string& problem) const
{
    IDocument* document = mHost.GetFrontDocument();
    if (!document) {
        problem = "no document is open";
    }
    return document;
}

}  // namespace vlhost
