#pragma once

#include "config/FSRef.h"
#include "host/core/files/IDFile.h"
#include "host/core/files/IDPath.h"
#include "host/core/strings/PMString.h"

#include <cstddef>
#include <string>

// Conversions between the shapes in which the plug-in meets files: the host's IDFile and IDPath,
// host path texts (PMString), UTF-8 paths for the standard library's file functions, and FSRef.
// Stateless; none fails loudly: a conversion that fails answers the empty IDFile or a zeroed
// FSRef, and every result is a new value owned by the caller.

// The longest path, with its closing zero byte, that FSRefToIDFile hands on.
constexpr std::size_t kFSRefPathBufferSize = 1024;

// The file's host path text as an IDPath of the host path type.
IDPath IDFileToIDPath(const IDFile& file);

// The path as UTF-8, in the form the standard library's file streams open.
std::string IDFileToUTF8Path(const IDPath& path);

// A reference to the file when it exists; a zeroed FSRef otherwise (and for the empty file).
FSRef IDFileToFSRef(const IDFile& file);

// The file a reference refers to; the empty IDFile for a zeroed reference, for a path that does
// not fit kFSRefPathBufferSize with its closing zero, and for a file that no longer exists.
IDFile FSRefToIDFile(const FSRef& ref);

// A UTF-8 path (up to its first zero byte), POSIX or host form, as a file.
IDFile UTF8PathToIDFile(const std::string& utf8Path);

// The file's host path text, not translatable; and a path text of either form as a file.
PMString IDFileToPMString(const IDFile& file);
IDFile PMStringToIDFile(const PMString& pathText);
