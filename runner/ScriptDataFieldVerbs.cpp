/*
 * Implements the script verbs that work with the plug-in's data fields: loading the session's data
 * file, binding an item or a story range to a field, inserting or updating text fields, inserting
 * fields at a caret, placing a field in a frame, fitting content and printing an item's data-field
 * elements. Most verbs follow one path: FindDataFieldItem requires a front document and resolves
 * the first word to an item. The plug-in's utilities, facade or commands are then queried from
 * UtilsBoss, and FindSessionField turns each data path into a field of the session's data. The
 * change runs inside mHost.Call, and its ErrorCode becomes `problem` through DescribeRefusal.
 */
#include "runner/ScriptRunner.h"

#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IVLDataFieldCommands.h"
#include "binding/interfaces/IVLDataFieldUtils.h"
#include "binding/interfaces/IvlFacade.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/ImageFileField.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/TextRange.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TextActions.h"
#include "runner/ScriptRefusals.h"
#include "runner/ScriptWords.h"

#include <filesystem>
#include <ostream>

namespace vlhost {

namespace {

std::string Utf8(const WideString& text)
{
    // Wide text goes through PMString to reach UTF-8 for the runner's output.
    return PMString(text).GetUTF8String();
}

TF::Field* FindSessionField(const std::string& path, std::string& problem)
{
    // A path that matches something other than a TF::Field is treated the same as no match.
    TF::Field* field = dynamic_cast<TF::Field*>(FindFieldByPathText(WideString(PMString(path))));
    if (field == nullptr) {
        // The hint is joined with ": " only when there is one, so an unknown path without a hint
        // ends after "session's data".
        const std::string hint = HintForFieldPath(path);
        problem =
            "no field \"" + path + "\" in the session's data" + (hint.empty() ? "" : ": ") + hint;
    }
    return field;
}

}  // namespace

// One data-field element: its tag, format code, data path, record key and the text it shows,
// with its story range for a text element.
std::string DescribeDataField(const XMLReference& reference)
{
    const VL::DataFieldElement field(reference);
    InterfacePtr<IIDXMLElement> element(reference.Instantiate());
    // A reference that cannot be instantiated still gets a line, with "?" as its tag.
    std::string line = element ? Utf8(element->GetTagString()) : "?";
    line += " code=\"" + Utf8(field.GetCode()) + "\" data-path=\"" + Utf8(field.GetDataPath()) +
            "\" record-key=\"" + Utf8(field.GetRecordKey()) + "\" text=\"" +
            Utf8(field.GetContentText()) + "\"";
    // Only text elements have a story range, written half-open: " [3, 7)" covers characters 3 to
    // 6.
    if (field.IsTextElement()) {
        line += " [" + std::to_string(field.GetTextStart()) + ", " +
                std::to_string(field.GetTextEnd()) + ")";
    }
    return line;
}

// insert-text-field ITEM AT DATA-PATH | update-text-field ITEM N DATA-PATH: a text data field
// typed at a caret of the item's story (the format's name as placeholder until the field is
// written), or the item's N-th data field (as print-fields numbers them) given another field.
bool ScriptRunner::InsertOrUpdateTextField(const Line& line, const UIDRef& item, bool inserting,
                                           std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    int32 number = 0;
    // The second word is the caret when inserting and the 1-based field number when updating. A
    // wrong word count leaves `problem` empty and gets the usage message; a ReadCount failure
    // keeps ReadCount's own message.
    if (words.size() != 3 || !ReadCount(words[1], number, problem)) {
        problem = problem.empty()
                      ? "give the item, " +
                            std::string(inserting ? "the caret" : "the field's number") +
                            " and the data path"
                      : problem;
        return false;
    }
    TF::Field* field = FindSessionField(words[2], problem);
    if (field == nullptr) {
        return false;
    }
    InterfacePtr<IVLDataFieldUtils> utils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
    if (!utils) {
        problem = "the plug-in's text data-field utilities are not there";
        return false;
    }
    ErrorCode result = kFailure;
    if (inserting) {
        // The caret is checked as an empty range whose start and end are both `number`.
        if (!CheckStoryIndices(host::TextActions::StoryOf(item), number, number, problem)) {
            return false;
        }
        result = mHost.Call([&] {
            InDesign::TextRange caret(host::TextActions::StoryOf(item), number, 0);
            return utils->InsertTextFieldElement(caret, WideString(), GetFormatOfField(field),
                                                 field, nullptr);
        });
    } else {
        std::vector<XMLReference> elements;
        // Elements are collected the same way as in print-fields, so the N given here matches the
        // numbering that verb prints.
        mHost.Call([&] { VL::DataFieldElement::CollectItemElements(item, elements); });
        // With 3 elements only 1 to 3 are accepted; 4 is refused as "ITEM has 3 data field(s)",
        // and N picks element N-1.
        if (number < 1 || static_cast<std::size_t>(number) > elements.size()) {
            problem = words[0] + " has " + std::to_string(elements.size()) + " data field(s)";
            return false;
        }
        result = mHost.Call([&] {
            return utils->UpdateTextFieldElement(elements[static_cast<std::size_t>(number - 1)],
                                                 WideString(), GetFormatOfField(field), field);
        });
    }
    // `problem` is overwritten on every path that reaches here, so only the return value tells
    // whether the change worked.
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// The plug-in's facade; null with `problem` when it is not there.
static InterfacePtr<IvlFacade> queryFacade(std::string& problem)
{
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (!facade) {
        problem = "the plug-in's facade is not there";
    }
    return facade;
}

// insert-fields ITEM INDEX DATA-PATH...: the fields inserted at the caret of the item's story.
bool ScriptRunner::RunInsertFields(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    UIDRef item;
    if (!FindDataFieldItem(line, item, problem)) {
        return false;
    }
    // The facade is queried before the words are read, so a missing facade is reported even for a
    // malformed line.
    const InterfacePtr<IvlFacade> facade = queryFacade(problem);
    if (!facade) {
        return false;
    }
    int32 index = 0;
    // Word 0 is the item, word 1 the caret index, and at least one data path must follow from word
    // 2.
    if (words.size() < 3 || !ReadCount(words[1], index, problem)) {
        problem = problem.empty() ? "give the item, the caret's index and the data paths" : problem;
        return false;
    }
    if (!CheckStoryIndices(host::TextActions::StoryOf(item), index, index, problem)) {
        return false;
    }
    std::vector<TF::FieldBase*> fields;
    // The first unknown path refuses the whole line before anything is inserted. The vector holds
    // pointers to the session's fields, not copies.
    for (std::size_t i = 2; i < words.size(); ++i) {
        fields.push_back(FindSessionField(words[i], problem));
        if (fields.back() == nullptr) {
            return false;
        }
    }
    const ErrorCode result = mHost.Call([&] {
        InterfacePtr<ITextModel> model(host::TextActions::StoryOf(item), UseDefaultIID());
        return facade->InsertDataFieldsInText(model.get(), index, 0, &fields);
    });
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// place-field FRAME DATA-PATH [FILE]: the field placed in the frame; a file makes the field an
// image file standing for the field, as an image record has.
bool ScriptRunner::RunPlaceField(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    UIDRef item;
    if (!FindDataFieldItem(line, item, problem)) {
        return false;
    }
    const InterfacePtr<IvlFacade> facade = queryFacade(problem);
    if (!facade) {
        return false;
    }
    if (words.size() < 2) {
        problem = "give the frame, the data path and, for an image, its file";
        return false;
    }
    TF::Field* field = FindSessionField(words[1], problem);
    if (field == nullptr) {
        return false;
    }
    // The image field lives on the stack until the Call returns and is passed only when a file was
    // given.
    TF::ImageFileField image("IMAGE_FILE");
    const bool withFile = words.size() > 2;
    // The file is the rest of the line from word 2, so it may contain spaces. The "xpath"
    // attribute ties the image to the field's path, and the results of setAttribute are ignored.
    if (withFile) {
        (void)image.setAttribute("path", PathOf(line.RestOf(2)));
        (void)image.setAttribute("xpath", field->getPathString());
    }
    const ErrorCode result =
        mHost.Call([&] { return facade->PlaceFieldInFrame(item, withFile ? &image : field); });
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// session-data PATH: the session's data loaded from the file.
bool ScriptRunner::RunSessionData(const Line& line, std::string& problem)
{
    if (line.mWords.empty()) {
        problem = "give the data file";
        return false;
    }
    // The rest of the line is the path, so a file name with spaces needs no quoting.
    const std::filesystem::path path(PathOf(line.RestOf(0)));
    InterfacePtr<IWorkspace> workspace = mHost.QueryWorkspace();
    InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
    if (!data) {
        problem = "the session has no data";
        return false;
    }
    // The load runs inside the host call; whether it worked is read only afterwards.
    mHost.Call([&] { data->SetDataFile(PMString(path.string())); });
    // Loaded says only that a load ran; the failure says whether it worked.
    const DataLoadFailure failure = data->GetLoadFailure();
    // Both conditions are needed because IsLoaded says only that a load ran; the failure's
    // description is added only when there is one.
    if (!data->IsLoaded() || failure.isFailure()) {
        problem = "cannot load \"" + path.string() + "\"" +
                  (failure.isFailure() ? ": " + failure.describe() : "");
        return false;
    }
    return true;
}

bool ScriptRunner::FindDataFieldItem(const Line& line, UIDRef& item, std::string& problem) const
{
    const std::vector<std::string>& words = line.mWords;
    // The front document is required before any item can be looked up.
    if (FrontDocument(problem) == nullptr) {
        return false;
    }
    if (words.empty() || !FindItem(words[0], item, problem)) {
        // No words gets its own message; otherwise FindItem's message is kept.
        problem = words.empty() ? "give the item" : problem;
        return false;
    }
    return true;
}

// print-fields ITEM: the item's data-field elements.
bool ScriptRunner::RunPrintFields(const Line& line, std::string& problem)
{
    UIDRef item;
    if (!FindDataFieldItem(line, item, problem)) {
        return false;
    }
    std::vector<XMLReference> elements;
    mHost.Call([&] { VL::DataFieldElement::CollectItemElements(item, elements); });
    // words[0] exists here because FindDataFieldItem refuses an empty line.
    mOut << line.mWords[0] << ": " << elements.size() << " element(s)\n";
    for (const XMLReference& element : elements) {
        // Each description is built inside the host call, since it instantiates the XML element.
        mOut << "  " << mHost.Call([&] { return DescribeDataField(element); }) << "\n";
    }
    return true;
}

bool ScriptRunner::RunInsertTextField(const Line& line, std::string& problem)
{
    UIDRef item;
    // The insert runs only when the item was found, so a missing item leaves FindDataFieldItem's
    // message in `problem`.
    return FindDataFieldItem(line, item, problem) &&
           InsertOrUpdateTextField(line, item, true, problem);
}

bool ScriptRunner::RunUpdateTextField(const Line& line, std::string& problem)
{
    UIDRef item;
    return FindDataFieldItem(line, item, problem) &&
           InsertOrUpdateTextField(line, item, false, problem);
}

// The plug-in's data-field commands; null with `problem` when they are not there.
static InterfacePtr<IVLDataFieldCommands> queryDataFieldCommands(std::string& problem)
{
    InterfacePtr<IVLDataFieldCommands> commands(UtilsBoss::QueryUtils<IVLDataFieldCommands>());
    if (!commands) {
        problem = "the plug-in's data-field commands are not there";
    }
    return commands;
}

// fit ITEM proportionally|fill|frame: the item's content fitted.
bool ScriptRunner::RunFit(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    UIDRef item;
    if (!FindDataFieldItem(line, item, problem)) {
        return false;
    }
    const InterfacePtr<IVLDataFieldCommands> commands = queryDataFieldCommands(problem);
    if (!commands) {
        return false;
    }
    // Any word count other than 2 gives an empty mode, so "fit box" and "fit box fill extra" are
    // both refused with the mode list.
    const std::string mode = words.size() == 2 ? words[1] : "";
    if (mode != "proportionally" && mode != "fill" && mode != "frame") {
        problem = "give the mode: proportionally, fill or frame";
        return false;
    }
    const ErrorCode result = mHost.Call([&] {
        return mode == "proportionally" ? commands->FitContentProportionally(item)
               : mode == "fill"         ? commands->FillFrameProportionally(item)
                                        : commands->FitContentToFrame(item);
    });
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

bool ScriptRunner::RunBind(const Line& line, std::string& problem)
{
    return BindField(line, false, problem);
}

bool ScriptRunner::RunBindText(const Line& line, std::string& problem)
{
    return BindField(line, true, problem);
}

// bind ITEM DATA-PATH | bind-text ITEM START END DATA-PATH (`overText`): the item, or the range
// of its story, made an element of the field.
bool ScriptRunner::BindField(const Line& line, bool overText, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    UIDRef item;
    if (!FindDataFieldItem(line, item, problem)) {
        return false;
    }
    const InterfacePtr<IVLDataFieldCommands> commands = queryDataFieldCommands(problem);
    if (!commands) {
        return false;
    }
    int32 start = 0;
    int32 end = 0;
    // bind takes exactly 2 words and bind-text exactly 4, for example "bind-text box 3 7 PATH";
    // the two counts are read only for bind-text.
    if (words.size() != (overText ? 4u : 2u) ||
        (overText &&
         (!ReadCount(words[1], start, problem) || !ReadCount(words[2], end, problem)))) {
        problem = problem.empty() ? "give the item, " + std::string(overText ? "the range, " : "") +
                                        "and the data path"
                                  : problem;
        return false;
    }
    // The range is checked before the data path is looked up, so a bad range is reported even when
    // the path is also unknown.
    if (overText && !CheckStoryIndices(host::TextActions::StoryOf(item), start, end, problem)) {
        return false;
    }
    // In both forms the data path is the last word.
    TF::Field* field = FindSessionField(words.back(), problem);
    if (field == nullptr) {
        return false;
    }
    const ErrorCode result = mHost.Call([&] {
        const TF::FormatBase* format = GetFormatOfField(field);
        if (overText) {
            // The range runs from `start` with length end - start: 3 and 7 cover 4 characters.
            const InDesign::TextRange range(host::TextActions::StoryOf(item), start, end - start);
            return commands->CreateTextElement(range, WideString(), format, field, nullptr);
        }
        return commands->CreateItemElement(item, WideString(), format, field, nullptr);
    });
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

}  // namespace vlhost
