#include "reports/excel/XlsxArchiveCheck.h"

#include <expat.h>
#include <zip.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace {

struct ZipArchiveClose {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileClose {
    void operator()(zip_file_t* file) const { (void)zip_fclose(file); }
};
struct ExpatFree {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

bool isXmlPart(std::string_view name)
{
    const auto endsWith = [name](std::string_view ending) {
        return name.size() >= ending.size() &&
               name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
    };
    return endsWith(".xml") || endsWith(".rels");
}

// Inflates one part whole (libzip checks its CRC at the end) and parses it when it is XML.
std::string checkPart(zip_t* archive, zip_uint64_t index)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0) {
        return std::string("a part cannot be read: ") + zip_strerror(archive);
    }
    const std::string name = stat.name;
    const std::string part = "the part \"" + name + "\"";
    std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen_index(archive, index, 0));
    if (file == nullptr) {
        return part + " cannot be read: " + zip_strerror(archive);
    }
    std::unique_ptr<XML_ParserStruct, ExpatFree> parser;
    if (isXmlPart(name)) {
        parser.reset(XML_ParserCreate(nullptr));
        if (parser == nullptr) {
            return "out of memory";
        }
    }
    std::vector<char> buffer(64 * 1024);
    zip_uint64_t total = 0;
    for (;;) {
        const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size());
        if (count < 0) {
            return part + " is damaged: " + zip_file_strerror(file.get());
        }
        const bool last = count == 0;
        total += static_cast<zip_uint64_t>(count);
        if (parser != nullptr && XML_Parse(parser.get(), buffer.data(), static_cast<int>(count),
                                           last) != XML_STATUS_OK) {
            return part + " is cut short or damaged (" +
                   XML_ErrorString(XML_GetErrorCode(parser.get())) + ")";
        }
        if (last) {
            break;
        }
    }
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && total != stat.size) {
        return part + " holds " + std::to_string(total) + " bytes instead of " +
               std::to_string(stat.size);
    }
    return {};
}

}  // namespace

std::string CheckXlsxArchive(const std::string& path)
{
    int error = 0;
    std::unique_ptr<zip_t, ZipArchiveClose> archive(
        zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (archive == nullptr) {
        zip_error_t why;
        zip_error_init_with_code(&why, error);
        std::string reason = std::string("the archive is damaged: ") + zip_error_strerror(&why);
        zip_error_fini(&why);
        return reason;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count <= 0) {
        return "the archive holds no part";
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        std::string problem = checkPart(archive.get(), static_cast<zip_uint64_t>(i));
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}
