/*
 * Script verbs for the plug-in's frame definitions and frame operations: reading an element's
 * frame definition, adding an overset option, setting the resize word, and running
 * resolve-overset, fit-frame and delete-blank on a named frame. The frame verbs check their word
 * count through FindFrameOfLine before any word is used as an item. Numbers come from the runner's
 * word readers, and host work runs inside mHost.Call. Changes go through the IvlTmplFmtDefCmds
 * utility, and DescribeRefusal turns their error codes into problem text. The three frame
 * operations print the operation's result rather than failing on it.
 */
#include "runner/ScriptRunner.h"

#include "binding/frames/FrameFitting.h"
#include "binding/frames/FrameResizeHelpers.h"
#include "binding/frames/TextAttributeHelpers.h"
#include "binding/interfaces/IvlTmplFmtDefCmds.h"
#include "binding/interfaces/IvlTmplFmtDefData.h"
#include "binding/interfaces/VLOversetOptionItem.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/testkit/TestHost.h"
#include "host/ui/widgets/NumberRange.h"
#include "resources/VLOversetViews.h"
#include "runner/ScriptRefusals.h"
#include "runner/ScriptWords.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace vlhost {

// A resize word, decimal or "0x" hexadecimal.
static bool ReadResizeWord(const std::string& word, int32& value, std::string& problem)
{
    // end records where strtoul stopped; errno is reset first so an ERANGE can only come from this
    // call.
    char* end = nullptr;
    errno = 0;
    // Base 0 lets strtoul read decimal or a 0x prefix.
    const unsigned long number = std::strtoul(word.c_str(), &end, 0);
    // An empty word is tested on its own because strtoul leaves end at the terminator and returns
    // 0, which would pass the end test; a trailing character, as in 12px, is refused.
    if (word.empty() || *end != '\0' || errno != 0 || number > 0xFFFFFFFFul) {
        problem = "\"" + word + "\" is no resize word";
        return false;
    }
    // The value keeps its 32-bit pattern in an int32: 0x1000 stays 4096, while 0xFFFFFFFF becomes
    // -1 on two's-complement targets.
    value = static_cast<int32>(static_cast<uint32>(number));
    return true;
}

// The story's text attributes at its start, in the runner's units.
static std::string DescribeStoryAttributes(const UIDRef& frame)
{
    // Leading is read once, because a negative value is printed as auto instead of as a number.
    const PMReal leading = VL::GetStoryRealAttribute(kTextAttrLeadingBoss, frame);
    std::ostringstream out;
    // Scales are multiplied by 100 and tracking by 1000, so a horizontal scale of 1.0 prints as
    // 100 and a tracking of 0.05 as 50.
    out << "point-size " << VL::GetStoryRealAttribute(kTextAttrPointSizeBoss, frame)
        << ", horizontal-scale "
        << VL::GetStoryRealAttribute(kTextAttrHorizontalScaleBoss, frame) * 100
        << ", vertical-scale " << VL::GetStoryRealAttribute(kTextAttrVerticalScaleBoss, frame) * 100
        << ", tracking " << VL::GetStoryRealAttribute(kTextAttrTrackingBoss, frame) * 1000
        << ", leading ";
    if (leading < 0) {
        out << "auto";
    } else {
        out << leading;
    }
    return out.str();
}

// One frame definition as print-frame-definition prints it: "delete-blank-item yes,
// append-line-feed no, delete-blank-line no, place-index 4, scale-type 1, resize 0x1000".
static std::string DescribeFrameDefinition(const IvlTmplFmtDefData& data)
{
    // Sixteen bytes hold 0x, up to eight hex digits of a 32-bit value and the terminator.
    char word[16];
    std::snprintf(word, sizeof word, "0x%x", static_cast<unsigned>(data.GetFrameResizeOption()));
    std::ostringstream out;
    out << "delete-blank-item " << (data.GetDeleteBlankItemFlag() ? "yes" : "no")
        << ", append-line-feed " << (data.GetAutoAppendLF() ? "yes" : "no")
        << ", delete-blank-line " << (data.GetDeleteBlankLineFlag() ? "yes" : "no")
        << ", place-index " << data.GetImgPlaceIndex() << ", scale-type " << data.GetImgScaleType()
        << ", resize " << word;
    return out.str();
}

// print-frame-definition ITEM...: each item's element's frame definition (read through to the
// frame that holds the element), one line an item.
bool ScriptRunner::PrintFrameDefinitions(const Line& line, std::string& problem)
{
    if (line.mWords.empty()) {
        problem = "give the items";
        return false;
    }
    // Items are handled in order, and the verb stops at the first one that fails, after the lines
    // of those before it have been printed.
    for (const std::string& name : line.mWords) {
        XMLReference element;
        if (!FindElement(name, element, problem)) {
            return false;
        }
        const std::string text = mHost.Call([&] {
            InterfacePtr<IIDXMLElement> instance(element.Instantiate());
            InterfacePtr<IvlTmplFmtDefData> data(instance, UseDefaultIID());
            // An element without the frame-definition interface yields an empty string, which the
            // check below turns into a problem.
            return data ? DescribeFrameDefinition(*data) : std::string();
        });
        if (text.empty()) {
            problem = "the element of " + name + " has no frame definition";
            return false;
        }
        mOut << name << ": " << text << "\n";
    }
    return true;
}

// The frame a frame verb's first word names, when the line has `fits` words.
bool ScriptRunner::FindFrameOfLine(const Line& line, bool fits, UIDRef& frame,
                                   std::string& problem) const
{
    // fits is the caller's word-count test, checked before words[0] is read, so a line with no
    // words never indexes an empty vector.
    if (!fits) {
        problem = "wrong number of words (see the runner's verbs)";
        return false;
    }
    return FindItem(line.mWords[0], frame, problem);
}

// overset-option ITEM KIND LIMIT STEP [rollback]: an overset option added to the frame's
// definition.
bool ScriptRunner::RunOversetOption(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    UIDRef frame;
    if (!FindFrameOfLine(line, words.size() == 4 || words.size() == 5, frame, problem)) {
        return false;
    }
    int32 kind = 0;
    PMReal limit = 0.0;
    PMReal step = 0.0;
    // kind is read as a count, limit and step as numbers; the first word that fails leaves its own
    // problem text.
    if (!ReadCount(words[1], kind, problem) || !ReadNumber(words[2], limit, problem) ||
        !ReadNumber(words[3], step, problem)) {
        return false;
    }
    // The step keeps to the dialog's step boxes: a finer one would keep the resolution busy for
    // minutes.
    const host::NumberRange stepRange = OversetStepRange("STEP");
    if (!host::IsInRange(stepRange, step)) {
        problem = "\"" + words[3] + "\" is no step an overset option takes (" +
                  host::DescribeRange(stepRange) + ")";
        return false;
    }
    // Only the exact word rollback is taken as the fifth word, and its presence sets the item's
    // rollback flag to kTrue.
    if (words.size() == 5 && words[4] != "rollback") {
        problem = "\"" + words[4] + "\": expected rollback";
        return false;
    }
    const VLOversetOptionItem item(kind, limit, step, words.size() == 5 ? kTrue : kFalse,
                                   WideString(PMString(line.RestOf(1))));
    // A missing command utility counts as kFailure, so it gets refusal text like any refused
    // command.
    const ErrorCode result = mHost.Call([&] {
        InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
        return cmds ? cmds->AddOversetOptionItem(frame, item) : kFailure;
    });
    // problem is written whatever the result; only the returned bool says whether it applies.
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// resize-option ITEM WORD: the resize option of the item's element.
bool ScriptRunner::RunResizeOption(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    UIDRef frame;
    XMLReference element;
    int32 word = 0;
    // The first word is looked up both as a frame, which also enforces exactly two words, and as
    // an element, whose resize option the command sets.
    if (!FindFrameOfLine(line, words.size() == 2, frame, problem) ||
        !FindElement(words[0], element, problem) || !ReadResizeWord(words[1], word, problem)) {
        return false;
    }
    const ErrorCode result = mHost.Call([&] {
        InterfacePtr<IvlTmplFmtDefCmds> cmds(UtilsBoss::QueryUtils<IvlTmplFmtDefCmds>());
        return cmds ? cmds->SetFrameResizeOption(element, word) : kFailure;
    });
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// resolve-overset ITEM | fit-frame ITEM | delete-blank ITEM: the operation's own answer is
// printed, not judged (1 often means "nothing to do").
bool ScriptRunner::RunResolveOverset(const Line& line, std::string& problem)
{
    UIDRef frame;
    if (!FindFrameOfLine(line, line.mWords.size() == 1, frame, problem)) {
        return false;
    }
    // The result and the story attributes are printed inside the same host call, so the attributes
    // are read right after the resolution.
    mHost.Call([&] {
        const ErrorCode resolved = VL::ResolveOverset(frame);
        mOut << line.mWords[0] << ": resolve-overset " << DescribeResult(resolved) << " ("
             << DescribeStoryAttributes(frame) << ")\n";
    });
    return true;
}

// fit-frame ITEM applies the frame's resize flags, then prints the result and the frame's
// pasteboard bounds; the verb returns true whatever the operation answers.
bool ScriptRunner::RunFitFrame(const Line& line, std::string& problem)
{
    UIDRef frame;
    if (!FindFrameOfLine(line, line.mWords.size() == 1, frame, problem)) {
        return false;
    }
    mHost.Call([&] {
        const ErrorCode fitted = VL::ApplyFrameResizeFlags(frame);
        mOut << line.mWords[0] << ": fit-frame " << DescribeResult(fitted) << " "
             << VL::GetFramePasteboardBounds(frame) << "\n";
    });
    return true;
}

// delete-blank ITEM prints deleted only for kSuccess and kept for any other code, and returns true
// either way.
bool ScriptRunner::RunDeleteBlank(const Line& line, std::string& problem)
{
    UIDRef frame;
    if (!FindFrameOfLine(line, line.mWords.size() == 1, frame, problem)) {
        return false;
    }
    const ErrorCode deleted = mHost.Call([&] { return VL::DeleteBlankTextFrame(frame); });
    mOut << line.mWords[0] << ": delete-blank " << (deleted == kSuccess ? "deleted" : "kept")
         << "\n";
    return true;
}

}  // namespace vlhost
