#include "reports/package/ZipArchive.h"

#include <zip.h>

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
        if (zip_file_add(zip.get(), entryNameOf(file).c_str(), entry, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(entry);
            reason = "\"" + file + "\": " + zipReason(zip_get_error(zip.get()));
            return false;
        }
    }
    // Writing happens here: each file is read, deflated and checked into the memory source.
    if (zip_close(zip.get()) != 0) {
        reason = "cannot make the archive: " + zipReason(zip_get_error(zip.get()));
        return false;
    }
    (void)zip.release();
    return readBackArchive(memory.get(), archive, reason);
}
