/*
 * Checks that BuildZipArchive picks each entry's compression by the file name's extension. Files
 * of 4096 repeated bytes are written into a fresh temporary folder under names that differ in
 * extension and case, then archived into memory. The archive is reopened with libzip to read every
 * entry's method by name.
 */
#include "reports/package/ZipArchive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The compression method of each entry of the archive held in `bytes`, by entry name.
std::map<std::string, zip_uint16_t> MethodsOf(const std::string& bytes)
{
    std::map<std::string, zip_uint16_t> methods;
    zip_error_t error;
    zip_error_init(&error);
    // The last argument 0 leaves the buffer owned by `bytes`, which outlives the archive read
    // here.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (archive == nullptr) {
        // A failed open leaves the source with the caller, hence the free; once opened,
        // zip_discard releases the source with the archive. An unreadable archive gives an empty
        // map, which fails the test's size check.
        zip_source_free(source);
        zip_error_fini(&error);
        return methods;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) == 0) {
            methods[stat.name] = stat.comp_method;
        }
    }
    zip_discard(archive);
    zip_error_fini(&error);
    return methods;
}

}  // namespace

// Whether an entry is stored or deflated goes by its name's extension whatever the letters'
// case; a name that only holds ".pdf" elsewhere is text.
TEST(ZipArchive, StoresPdfAndJpegWhateverTheCaseAndDeflatesTheRest)
{
    char pattern[] = "/tmp/vl-zip-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    const struct {
        const char* name;
        zip_uint16_t method;
    } rows[] = {
        {"a.pdf", ZIP_CM_STORE},       {"b.PDF", ZIP_CM_STORE},  {"c.Jpg", ZIP_CM_STORE},
        {"d.JPEG", ZIP_CM_STORE},      {"e.jpeg", ZIP_CM_STORE}, {"f.xml", ZIP_CM_DEFLATE},
        {"g.pdf.csv", ZIP_CM_DEFLATE}, {"pdf", ZIP_CM_DEFLATE},
    };
    std::vector<std::string> files;
    for (const auto& row : rows) {
        files.push_back((folder / row.name).string());
        std::ofstream(files.back()) << std::string(4096, 'x');
    }
    std::string archive;
    std::string reason;
    ASSERT_TRUE(BuildZipArchive(files, archive, reason)) << reason;
    const std::map<std::string, zip_uint16_t> methods = MethodsOf(archive);
    // Entries are looked up by the bare file name, so the archive must hold each file under its
    // name without the folder.
    ASSERT_EQ(methods.size(), std::size(rows));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto found = methods.find(row.name);
        ASSERT_NE(found, methods.end());
        EXPECT_EQ(found->second, row.method);
    }
    std::filesystem::remove_all(folder);
}
