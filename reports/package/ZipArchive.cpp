#include "reports/package/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>

namespace {

struct ZipSourceRelease {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using ZipSourcePtr = std::unique_ptr<zip_source_t, ZipSourceRelease>;

// An archive open for writing; discarded unless it was closed.
struct ZipArchiveRelease {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchivePtr = std::unique_ptr<zip_t, ZipArchiveRelease>;

}  // namespace

// libzip's words for an error.
static std::string zipReason(zip_error_t* error)
{
    return zip_error_strerror(error);
}

// The name of the entry: the file's name without its folders.
static std::string entryNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// zlib's level 3, the last of its fast levels: on the XML report of 10k records of 20 fields
// (17 MB), 45 % of the default level's (6) time for an archive 14 % larger; level 1 took a
// third of the time for one 47 % larger.
constexpr std::uint32_t kTextDeflateLevel = 3;

// True when the entry's name ends in `suffix`, whatever the letters' case.
static bool endsWithIgnoringCase(const std::string& name, const std::string& suffix)
{
    return name.size() >= suffix.size() &&
           std::equal(suffix.begin(), suffix.end(),
                      name.end() - static_cast<std::ptrdiff_t>(suffix.size()), [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// A PDF's streams and a JPEG's scans are compressed already: deflating them again costs time
// for next to nothing.
static bool isCompressedAlready(const std::string& entryName)
{
    for (const char* suffix : {".pdf", ".jpg", ".jpeg"}) {
        if (endsWithIgnoringCase(entryName, suffix)) {
            return true;
        }
    }
    return false;
}

// The bytes the closed archive left in its memory source.
static bool readBackArchive(zip_source_t* source, std::string& archive, std::string& reason)
{
    zip_stat_t status;
    zip_stat_init(&status);
    if (zip_source_open(source) != 0) {
        reason = "cannot read the archive back: " + zipReason(zip_source_error(source));
        return false;
    }
    if (zip_source_stat(source, &status) != 0 || (status.valid & ZIP_STAT_SIZE) == 0) {
        reason = "cannot read the archive back: " + zipReason(zip_source_error(source));
        (void)zip_source_close(source);
        return false;
    }
    archive.resize(static_cast<std::size_t>(status.size));
    const zip_int64_t read = zip_source_read(source, archive.data(), status.size);
    (void)zip_source_close(source);
    if (read < 0 || static_cast<zip_uint64_t>(read) != status.size) {
        reason = "cannot read the archive back: " + zipReason(zip_source_error(source));
        archive.clear();
        return false;
    }
    return true;
}

bool BuildZipArchive(const std::vector<std::string>& files, std::string& archive,
                     std::string& reason)
{
    archive.clear();
    zip_error_t error;
    zip_error_init(&error);
    ZipSourcePtr memory(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!memory) {
        reason = "cannot make the archive: " + zipReason(&error);
        zip_error_fini(&error);
        return false;
    }
    // The archive takes a reference of its own, so the bytes outlive it.
    zip_source_keep(memory.get());
    ZipArchivePtr zip(zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error));
    if (!zip) {
        zip_source_free(memory.get());  // the reference the archive did not take
        reason = "cannot make the archive: " + zipReason(&error);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    for (const std::string& file : files) {
        // Read when the archive is written, to its end (length 0).
        zip_source_t* entry = zip_source_file(zip.get(), file.c_str(), 0, 0);
        if (entry == nullptr) {
            reason = "\"" + file + "\": " + zipReason(zip_get_error(zip.get()));
            return false;
        }
        const std::string entryName = entryNameOf(file);
        const zip_int64_t index =
            zip_file_add(zip.get(), entryName.c_str(), entry, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(entry);
            reason = "\"" + file + "\": " + zipReason(zip_get_error(zip.get()));
            return false;
        }
        const bool stored = isCompressedAlready(entryName);
        if (zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(index),
                                     stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     stored ? 0 : kTextDeflateLevel) != 0) {
            reason = "\"" + file + "\": " + zipReason(zip_get_error(zip.get()));
            return false;
        }
    }
    // Writing happens here: each file is read, deflated or stored, and checked into the memory source.
    if (zip_close(zip.get()) != 0) {
        reason = "cannot make the archive: " + zipReason(zip_get_error(zip.get()));
        return false;
    }
    (void)zip.release();
    return readBackArchive(memory.get(), archive, reason);
}
