/*
 * Reads and edits a story for tests. DescribeStory writes a story's characters, element markers
 * and table characters as one string. Replace, Type and Mark change the story through its text
 * commands and the element commands, each inside one host.Call. Fill parses the marked form that
 * DescribeStory writes and replays it as Type and Mark calls in order, tracking the story index it
 * writes at as markers are added.
 */
#include "host/testkit/TextActions.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/table/ITableModel.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/ITextModelCmds.h"
#include "host/document/text/StoryEdits.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLElementCommands.h"
#include "host/testkit/TestHost.h"

#include <memory>

namespace host {
namespace TextActions {

UIDRef StoryOf(const UIDRef& frame)
{
    InterfacePtr<ITextModel> story = QueryStoryOfFrame(frame);
    return story ? ::GetUIDRef(story.get()) : UIDRef::gNull;
}

// How DescribeStory shows a table's characters.
static std::u32string TableCharacterShown(UTF32TextChar character)
{
    // Anything in a table that is not its anchor, a cell end or a row end shows as the table's
    // end, "}".
    switch (character) {
    case ITableModel::kTableAnchor:
        return U"{";
    case ITableModel::kCellEnd:
        return U"\u00A6";
    case ITableModel::kRowEnd:
        return U"\u2016";
    default:
        return U"}";
    }
}

std::string DescribeStory(const UIDRef& story)
{
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    std::u32string shown;
    // Stopping before TotalLength() - 1 leaves out the end-of-story character; a missing model
    // gives an empty string.
    for (int32 i = 0; model && i + 1 < model->TotalLength(); ++i) {
        const UID owner = model->GetMarkerElement(i);
        // The table check comes before the marker check, so a table character never shows as a
        // marker.
        if (model->GetTableAt(i).IsValid()) {
            shown += TableCharacterShown(model->GetChar(i));
            continue;
        }
        if (!owner.IsValid()) {
            shown.push_back(model->GetChar(i));
            continue;
        }
        // An element's markers both report it as owner; the one FindMarker finds with kTrue is
        // written as "]", any other as "[tag|".
        if (model->FindMarker(owner, kTrue) == i) {
            shown.push_back(U']');
            continue;
        }
        InterfacePtr<IIDXMLElement> element(story.GetDataBase(), owner, UseDefaultIID());
        shown.push_back(U'[');
        shown += element ? element->GetTagString().GetCodePoints() : U"?";
        shown.push_back(U'|');
    }
    return StringUtils::ConvertWideStringToUTF8(WideString(shown));
}

ErrorCode Replace(TestHost& host, const UIDRef& story, int32 start, int32 length,
                  const std::string& text)
{
    // The command is built and processed inside host.Call; a story without text commands, or a
    // null command, answers kFailure and changes nothing.
    return host.Call([&] {
        InterfacePtr<ITextModelCmds> commands(story, UseDefaultIID());
        InterfacePtr<ICommand> command(
            commands ? commands->ReplaceCmd(
                           start, length,
                           std::make_shared<WideString>(StringUtils::ConvertUTF8ToWideString(text)))
                     : nullptr);
        return command ? CmdUtils::ProcessCommand(command) : kFailure;
    });
}

ErrorCode Type(TestHost& host, const UIDRef& story, int32 index, const std::string& text)
{
    return Replace(host, story, index, 0, text);
}

ErrorCode Mark(TestHost& host, const UIDRef& story, int32 start, int32 end, const std::string& tag,
               XMLReference& created)
{
    return host.Call([&] {
        InterfacePtr<IXMLElementCommands> commands(UtilsBoss::QueryUtils<IXMLElementCommands>());
        return commands
                   ? commands->CreateTextElement(StringUtils::ConvertUTF8ToWideString(tag), story,
                                                 start, end, XMLReference(), &created, kTrue)
                   : kFailure;
    });
}

ErrorCode Fill(TestHost& host, const UIDRef& story, const std::string& marked,
               std::vector<XMLReference>* elements)
{
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    if (!model) {
        return kFailure;
    }
    const std::u32string text = StringUtils::ConvertUTF8ToWideString(marked).GetCodePoints();
    struct Open {
        std::string tag;
        int32 start;
        std::size_t slot;
    };
    std::vector<Open> open;
    std::vector<XMLReference> made;
    std::u32string pending;
    // Typing starts before the end-of-story character: index 0 in an empty story of length 1.
    int32 position = model->TotalLength() - 1;
    // Buffered plain text goes in as one Type call, then position advances by its number of code
    // points.
    auto flush = [&] {
        if (pending.empty()) {
            return kSuccess;
        }
        const ErrorCode result =
            Type(host, story, position, StringUtils::ConvertWideStringToUTF8(WideString(pending)));
        position += static_cast<int32>(pending.size());
        pending.clear();
        return result;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // A backslash takes the next character literally; a backslash at the very end stays plain
        // text.
        if (c == U'\\' && i + 1 < text.size()) {
            pending.push_back(text[++i]);
        } else if (c == U'[') {
            const std::size_t bar = text.find(U'|', i);
            if (bar == std::u32string::npos || flush() != kSuccess) {
                return kFailure;
            }
            const std::u32string tag = text.substr(i + 1, bar - i - 1);
            // The element's slot in made is reserved at its opening bracket, so elements come out
            // in start-marker order even though inner elements are marked before outer ones close.
            open.push_back(
                {StringUtils::ConvertWideStringToUTF8(WideString(tag)), position, made.size()});
            made.emplace_back();
            i = bar;
        } else if (c == U']') {
            if (open.empty() || flush() != kSuccess ||
                Mark(host, story, open.back().start, position, open.back().tag,
                     made[open.back().slot]) != kSuccess) {
                return kFailure;
            }
            open.pop_back();
            // Marking inserts a start and an end marker, two story indices, so later text goes
            // after the end marker. On an empty story, "a[t|bc]d" types "a" at 0 and "bc" at 1,
            // calls Mark(1, 3), moves to 5 and types "d" at 5.
            position += 2;
        } else {
            pending.push_back(c);
        }
    }
    // An element still open fails the call, but text already typed and elements already marked
    // stay in the story.
    if (!open.empty() || flush() != kSuccess) {
        return kFailure;
    }
    if (elements) {
        *elements = made;
    }
    return kSuccess;
}

}  // namespace TextActions
}  // namespace host
