#pragma once

#include "host/core/base/Types.h"

#include <cstddef>
#include <string>

// What a database file of an older format version (1: no checksums; 2: blocks checked each
// alone, not bound to their places) gets that a current one does not need: its layout walked
// before any object is read, so that a count, a length or an object number that damage has put
// out of bounds refuses the file, and the warning that names it when it opens. A current file's
// checksums already stand for its layout.
namespace host {

// Walks the database bytes as IDataBase::Write lays them out (next object number, root,
// owner, object count; each object's number, class and block; in each block its part count
// and each part's interface, implementation and length-prefixed bytes) without reading an
// object. False with `reason` naming what is out of bounds and where ("byte N of the
// database") when a count or length runs past what holds it, an object number is not below
// the next one or not in order, a part is repeated, or bytes are left over.
[[nodiscard]] bool CheckOlderDataBaseLayout(const uchar* data, std::size_t size,
                                            std::string& reason);

// The warning given when a file of format version `version` (older than the current one)
// opens: what its blocks carry, and that saving it writes the current version.
std::string DescribeOlderDataBaseFile(const std::string& path, int32 version);

}  // namespace host
