#pragma once

#include <map>
#include <string>

// Readers of the data folder's three definition files, used by the CSV load. Each file is
// optional and read as bytes: a UTF-8 byte order mark at the very start is skipped, lines end
// at "\n" (a last line without one counts) and lose every "\r", and nothing else is trimmed or
// converted. No reader fails: a missing or unreadable file gives the reader's default, and a
// std::exception while reading is written to the standard error stream and the value read so
// far is answered.

// The file's name in a data folder.
inline constexpr const char* kEncodeDefFileName = "vlEncodeDef.conf";
inline constexpr const char* kImageDefFileName = "vlImageDef.conf";
inline constexpr const char* kTemplateDefFileName = "vlTemplateDef.conf";

// The encoding name that keeps the CSV bytes as they are, and the default encoding name.
inline constexpr const char* kUTF8EncodingName = "UTF-8";

// "vlEncodeDef.conf" in the folder (a path ending in "/"): the first line that holds no "#"
// anywhere, even an empty one; "UTF-8" when there is no such line or no file.
std::string ReadEncodeDef(const std::string& folderPath);

// Every line of the file is an image field name (no comments; an empty line gives an empty
// name), each mapped to itself; a name listed twice is kept once. No file: no names.
std::map<std::string, std::string> ReadImageDef(const std::string& filePath);

// The file's first line; empty for no file or an empty one.
std::string ReadTemplateDef(const std::string& filePath);
