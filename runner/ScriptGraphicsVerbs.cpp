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

// image W H PATH...: a test image of W x H pixels written to PATH.
bool ScriptRunner::RunImage(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    int32 width = 0;
    int32 height = 0;
    if (words.size() < 3 || !ReadCount(words[0], width, problem) ||
        !ReadCount(words[1], height, problem)) {
        problem = problem.empty() ? "give the width, height and path" : problem;
        return false;
    }
    return WriteImageFile(WritePathOf(line.RestOf(2)), width, height, problem);
}

// print-swatches: the front document's swatches.
bool ScriptRunner::RunPrintSwatches(const Line&, std::string& problem)
{
    IDocument* document = FrontDocument(problem);
    if (!document) {
        return false;
    }
    mOut << host::DescribeSwatches(document);
    return true;
}

// swatch NAME R G B: a new swatch of the front document.
bool ScriptRunner::RunSwatch(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    IDocument* document = FrontDocument(problem);
    if (!document || !CheckWordCount(words, 4, false, problem)) {
        return false;
    }
    PMReal components[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!ReadNumber(words[i + 1], components[i], problem)) {
            return false;
        }
    }
    UID swatch;
    const ErrorCode result = GraphicsActions::CreateSwatch(mHost, document, words[0], components[0],
                                                           components[1], components[2], swatch);
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

bool ScriptRunner::FindGraphicsItem(const Line& line, std::size_t wanted, bool more, UIDRef& item,
                                    std::string& problem)
{
    return FrontDocument(problem) && CheckWordCount(line.mWords, wanted, more, problem) &&
           FindItem(line.mWords[0], item, problem);
}

// print-links ITEM: the links of the item.
bool ScriptRunner::RunPrintLinks(const Line& line, std::string& problem)
{
    UIDRef item;
    if (!FindGraphicsItem(line, 1, false, item, problem)) {
        return false;
    }
    mOut << host::DescribeLinks(item);
    return true;
}

// print-attributes ITEM: the graphic attributes of the item.
bool ScriptRunner::RunPrintAttributes(const Line& line, std::string& problem)
{
    UIDRef item;
    if (!FindGraphicsItem(line, 1, false, item, problem)) {
        return false;
    }
    mOut << line.mWords[0] << ": " << host::DescribeAttributes(item) << "\n";
    return true;
}

// place FRAME PATH...: the file placed in the frame.
bool ScriptRunner::RunPlace(const Line& line, std::string& problem)
{
    UIDRef item;
    if (!FindGraphicsItem(line, 2, true, item, problem)) {
        return false;
    }
    const std::string path = PathOf(line.RestOf(1));
    problem = host::DescribeNotRegularFile(path);
    if (problem.empty()) {
        // What no image reader takes is refused, never placed at a made-up size.
        problem = host::DescribeNotPlaceableFile(path);
    }
    if (!problem.empty()) {
        return false;
    }
    const ErrorCode result = GraphicsActions::PlaceFile(mHost, item, path);
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// update-link FRAME: the frame's link read again from its file.
bool ScriptRunner::RunUpdateLink(const Line& line, std::string& problem)
{
    UIDRef item;
    if (!FindGraphicsItem(line, 1, false, item, problem)) {
        return false;
    }
    const ErrorCode result = GraphicsActions::UpdateLink(mHost, item);
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

// graphic-attribute ITEM NAME VALUE: the attribute applied to the item.
bool ScriptRunner::RunGraphicAttribute(const Line& line, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    UIDRef item;
    if (!FindGraphicsItem(line, 3, false, item, problem)) {
        return false;
    }
    const ClassID attribute = host::FindGraphicAttribute(words[1].c_str());
    GraphicAttributeValue value;
    if (attribute == kInvalidClass) {
        problem = "\"" + words[1] + "\" is no graphic attribute";
        return false;
    }
    if (!ReadAttributeValue(mHost.GetFrontDocument(), attribute, words[2], value, problem)) {
        return false;
    }
    const ErrorCode result =
        GraphicsActions::ApplyAttribute(mHost, UIDList(item), attribute, value);
    problem = DescribeRefusal(result);
    return result == kSuccess;
}

}  // namespace vlhost
