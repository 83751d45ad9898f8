#pragma once

#include <vector>

namespace TF {
class Field;
class ImageFileField;
}  // namespace TF

// The image-file fields that stand for a data field: those of its record's image record (built
// on demand by the session's data manager) whose xpath is the field's path text, byte for byte,
// and that are not marked ignore-paste, in the image record's pre-order. Empty for a null field,
// without session data, or for a field without record, data domain or image record. The fields
// belong to the session's data.
std::vector<TF::ImageFileField*> CollectImageFileFields(const TF::Field* field);
