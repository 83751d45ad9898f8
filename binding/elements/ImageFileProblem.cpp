#include "binding/elements/ImageFileProblem.h"

#include "binding/elements/DataFieldSessionQueries.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/ImageFileField.h"
#include "dataengine/tf/Record.h"
#include "dataengine/util/TraceLog.h"
#include "host/core/files/IDFile.h"
#include "host/document/graphics/PlaceableFile.h"
#include "host/services/pictures/DecodedImage.h"

// The record the image stands for, as a data path ("//Shop/A-2"); the image's own xpath when
// its source field or record is gone.
static std::string RecordPathOf(const TF::ImageFileField& image)
{
    const auto* source = dynamic_cast<const TF::Field*>(FindImageSourceField(&image));
    const TF::Record* record = source != nullptr ? source->getRecord() : nullptr;
    return record != nullptr ? record->getPathString() : image.getXPath();
}

std::string DescribeImageFileProblem(const TF::ImageFileField& image)
{
    const std::string named = "the record " + RecordPathOf(image) + " names the image file \"" +
                              image.getImageName() + "\"";
    const std::string& path = image.getFilePath();
    if (path.empty()) {
        return named + ", which is in none of the image folders";
    }
    const std::string refused = host::DescribeNotPlaceableFile(path);
    if (refused.empty()) {
        return std::string();
    }
    // The decoder names the file and the damage as decode-image prints it; a file it takes
    // (a PostScript header the place command refused, say) keeps the place command's words.
    host::DecodedImage decoded;
    std::string damage;
    if (host::DecodeImageFile(IDFile::FromPOSIXPath(path), decoded, damage) == kSuccess ||
        damage.empty()) {
        damage = refused;
    }
    return named + ", which cannot be placed: " + damage;
}

void TraceImageNotPlaced(const std::string& problem, const char* consequence)
{
    (void)TraceLog::instance().write(kTraceLevelWarn, "placing: %s; %s", problem.c_str(),
                                     consequence);
}
