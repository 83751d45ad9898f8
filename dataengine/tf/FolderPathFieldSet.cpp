/*
 * Only the tag name reaches FieldSet; the folder path starts empty.
 */
#include "dataengine/tf/FolderPathFieldSet.h"

namespace TF {

FolderPathFieldSet::FolderPathFieldSet(const std::string& tagName) : FieldSet(tagName) {}

}  // namespace TF
