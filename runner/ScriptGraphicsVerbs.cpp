#include "runner/ScriptRunner.h"

#include "host/core/database/IDataBase.h"
#include "host/core/files/WholeFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/graphics/GraphicAttributeValue.h"
#include "host/document/graphics/ISwatchList.h"
#include "host/document/graphics/PlaceableFile.h"
#include "host/testkit/GraphicsActions.h"
#include "host/testkit/GraphicsReadBack.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/TestImages.h"
#include "runner/ScriptRefusals.h"
#include "runner/ScriptWords.h"

#include <cctype>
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

// The image file the `image` verb writes: the format its extension names (".png"; ".jpg" or
// ".jpeg"; ".tif" or ".tiff", in any case), written whole through the host's writer so that a
// failure leaves the previous file and says why; false with `problem` for another extension or
// a failed write.
static bool WriteImageFile(const std::string& path, int32 width, int32 height, std::string& problem)
{
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string bytes;
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
        const host::TestImageFormat format =
            extension == ".png" ? host::TestImageFormat::kPNG : host::TestImageFormat::kJPEG;
        if (!host::EncodeTestImage(format, width, height, bytes)) {
            problem = "cannot make an image of " + std::to_string(width) + " x " +
                      std::to_string(height) + " pixels";
            return false;
        }
    } else if (extension == ".tif" || extension == ".tiff") {
        // Encoded in memory, so that libtiff's messages name this file, not a temporary one,
        // and a failed write is the whole-file writer's, with the system's reason.
        std::string reason;
        if (!host::EncodeTestTIFF(width, height, 0.0, path, bytes, reason)) {
            problem = "cannot write \"" + path + "\": " + reason;
            return false;
        }
    } else {
        problem =
            "cannot write \"" + path + "\": " +
            (extension.empty() ? std::string("it has no extension")
                               : "\"" + extension + "\" is no image format this verb writes") +
            " (.png, .jpg, .jpeg, .tif or .tiff)";
        return false;
    }
    return host::WriteWholeFile(path, bytes, problem) == kSuccess;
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
        return WriteImageFile(WritePathOf(line.RestOf(2)), width, height, problem);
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
            const std::string path = PathOf(line.RestOf(1));
            problem = host::DescribeNotRegularFile(path);
            if (problem.empty()) {
                // What no image reader takes is refused, never placed at a made-up size.
                problem = host::DescribeNotPlaceableFile(path);
            }
            if (!problem.empty()) {
                return false;
            }
            result = GraphicsActions::PlaceFile(mHost, item, path);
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
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

}  // namespace vlhost
