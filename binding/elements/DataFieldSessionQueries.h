#pragma once

#include "host/core/base/Types.h"
#include "host/core/strings/PMString.h"
#include "host/core/strings/WideString.h"

#include <vector>

namespace TF {
class FieldBase;
class FormatBase;
class ImageFileField;
}  // namespace TF

// The thin queries through which the document binding reaches the session's current data and
// format definition by path. Each asks the session workspace and answers the stated fallback
// when no session runs or the workspace lacks the data. The objects answered belong to the
// session's data and live until it is reloaded.

// Whether the current data has at least one format (record set); false without data.
bool HasDataFormats();

// The format entry of the format definition for a data path text; null when none.
TF::FormatBase* FindFormatOfFieldPath(const WideString& path);

// The children of a data object (a record or field set) in the given mode; empty without data.
std::vector<TF::FieldBase*> GetChildFieldsOfObject(const TF::FieldBase* object, int32 mode);

// The data object at a path text; null when none.
TF::FieldBase* FindFieldByPathText(const WideString& path);

// The data object an image-file field stands for: the one at the field's xpath; null when none.
TF::FieldBase* FindImageSourceField(const TF::ImageFileField* field);

// The format entry of a data object; null when none.
TF::FormatBase* GetFormatOfField(const TF::FieldBase* object);

// The data objects at each of the path texts (nested objects included); empty without data.
std::vector<TF::FieldBase*> FindNestFieldsOfPaths(const std::vector<PMString>& paths);
