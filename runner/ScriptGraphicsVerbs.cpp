#include "runner/ScriptRunner.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/graphics/GraphicAttributeValue.h"
#include "host/document/graphics/ISwatchList.h"
#include "host/testkit/GraphicsActions.h"
#include "host/testkit/GraphicsReadBack.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TestImages.h"
#include "runner/ScriptWords.h"

#include <filesystem>
#include <system_error>

namespace vlhost {

namespace GraphicsActions = host::GraphicsActions;

// The value of a graphic attribute from its word: a swatch's name or "none", a number, or
// "yes" / "no"; false with `problem` when the word does not fit.
static bool ReadAttributeValue(IDocument* document, ClassID attribute, const std::string& word,
                               GraphicAttributeValue& value, std::string& problem)
{
    switch (host::GetGraphicAttributeKind(attribute)) {
    case host::GraphicAttributeKind::kSwatch: {
        if (word == "none") {
            return true;
        }
        InterfacePtr<ISwatchList> list(document->GetDocWorkSpace(), UseDefaultIID());
        value.mSwatch = list ? list->FindSwatch(PMString(word)).GetUID() : kInvalidUID;
        problem = "no swatch \"" + word + "\" in the front document";
        return value.mSwatch.IsValid();
    }
    case host::GraphicAttributeKind::kReal:
        return ReadNumber(word, value.mReal, problem);
    case host::GraphicAttributeKind::kBoolean:
        value.mBoolean = word == "yes" ? kTrue : kFalse;
        problem = "\"" + word + "\" is neither yes nor no";
        return word == "yes" || word == "no";
    case host::GraphicAttributeKind::kUnknown:
        break;
    }
    problem = "no graphic attribute";
    return false;
}

// swatch NAME R G B | graphic-attribute ITEM NAME VALUE | image W H PATH... |
// place FRAME PATH... | update-link FRAME | print-swatches | print-links ITEM |
// print-attributes ITEM
bool ScriptRunner::RunGraphicsVerb(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    const std::string& verb = line.mVerb;
    if (verb == "image") {
        int32 width = 0;
        int32 height = 0;
        if (words.size() < 3 || !ReadCount(words[0], width, problem) ||
            !ReadCount(words[1], height, problem)) {
            problem = problem.empty() ? "give the width, height and path" : problem;
            return false;
        }
        problem = "cannot write the image";
        const std::string path = WritePathOf(RestOf(words, 2));
        return host::WriteTestImage(path, host::TestImageFormat::kPNG, width, height);
    }
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    if (verb == "print-swatches") {
        mOut << host::DescribeSwatches(document);
        return true;
    }
    const std::size_t wanted = verb == "swatch"              ? 4
                               : verb == "graphic-attribute" ? 3
                               : verb == "place"             ? 2
                                                             : 1;
    if (words.size() < wanted || (verb != "place" && words.size() > wanted)) {
        problem = "expected " + std::to_string(wanted) + " words (see the runner's verbs)";
        return false;
    }
    ErrorCode result = kFailure;
    if (verb == "swatch") {
        PMReal components[3] = {};
        for (std::size_t i = 0; i < 3; ++i) {
            if (!ReadNumber(words[i + 1], components[i], problem)) {
                return false;
            }
        }
        UID swatch;
        result = GraphicsActions::CreateSwatch(mHost, document, words[0], components[0],
                                               components[1], components[2], swatch);
    } else {
        UIDRef item;
        if (!FindItem(words[0], item, problem)) {
            return false;
        }
        if (verb == "print-links") {
            mOut << host::DescribeLinks(item);
            return true;
        }
        if (verb == "print-attributes") {
            mOut << words[0] << ": " << host::DescribeAttributes(item) << "\n";
            return true;
        }
        if (verb == "place") {
            result = GraphicsActions::PlaceFile(mHost, item, PathOf(RestOf(words, 1)));
        } else if (verb == "update-link") {
            result = GraphicsActions::UpdateLink(mHost, item);
        } else {
            const ClassID attribute = host::FindGraphicAttribute(words[1].c_str());
            GraphicAttributeValue value;
            if (attribute == kInvalidClass) {
                problem = "\"" + words[1] + "\" is no graphic attribute";
                return false;
            }
            if (!ReadAttributeValue(document, attribute, words[2], value, problem)) {
                return false;
            }
            result = GraphicsActions::ApplyAttribute(mHost, UIDList(item), attribute, value);
        }
    }
    problem = "the host refused it (error " + std::to_string(result) + ")";
    return result == kSuccess;
}

}  // namespace vlhost
