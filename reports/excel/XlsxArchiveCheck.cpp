#include "reports/excel/XlsxArchiveCheck.h"

#include <zip.h>

#include <algorithm>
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

bool isXmlPart(std::string_view name)
{
    const auto endsWith = [name](std::string_view ending) {
        return name.size() >= ending.size() &&
               name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
    };
    return endsWith(".xml") || endsWith(".rels");
}

// The name of the first element of an XML text's start (after the declaration and comments),
// or empty when the start holds none.
std::string rootElementName(std::string_view head)
{
    std::size_t at = 0;
    while ((at = head.find('<', at)) != std::string_view::npos) {
        if (at + 1 < head.size() && (head[at + 1] == '?' || head[at + 1] == '!')) {
            ++at;
            continue;
        }
        const std::size_t end = head.find_first_of(" \t\r\n/>", at + 1);
        return end == std::string_view::npos ? std::string()
                                             : std::string(head.substr(at + 1, end - at - 1));
    }
    return {};
}

// Whether an XML part ends with the end of its root element: a part cut short anywhere (the
// library writes each part whole into a file of its own, and a failed write loses the rest of
// it) does not.
bool endsItsRoot(std::string_view head, std::string_view tail)
{
    const std::string root = rootElementName(head);
    if (root.empty()) {
        return false;
    }
    const std::size_t last = tail.find_last_not_of(" \t\r\n");
    if (last == std::string_view::npos) {
        return false;
    }
    const std::string_view body = tail.substr(0, last + 1);
    const std::string closing = "</" + root + ">";
    if (body.size() >= closing.size() &&
        body.compare(body.size() - closing.size(), closing.size(), closing) == 0) {
        return true;
    }
    // A root without content: its empty-element tag "<root .../>" is the last tag.
    const std::size_t open = body.rfind('<');
    return body.size() >= 2 && body.compare(body.size() - 2, 2, "/>") == 0 &&
           open != std::string_view::npos && body.compare(open + 1, root.size(), root) == 0 &&
           open + 1 + root.size() < body.size() &&
           std::string_view(" \t\r\n/").find(body[open + 1 + root.size()]) !=
               std::string_view::npos;
}

// Inflates one part whole (libzip checks its size and CRC at the end) and, for an XML part,
// checks that it ends its root element.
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
    constexpr std::size_t kKept = 512;
    std::string head;
    std::string tail;
    std::vector<char> buffer(256 * 1024);
    zip_uint64_t total = 0;
    for (;;) {
        const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size());
        if (count < 0) {
            return part + " is damaged: " + zip_file_strerror(file.get());
        }
        if (count == 0) {
            break;
        }
        const auto size = static_cast<std::size_t>(count);
        total += size;
        if (head.size() < kKept) {
            head.append(buffer.data(), std::min(size, kKept - head.size()));
        }
        tail.append(buffer.data() + (size > kKept ? size - kKept : 0), std::min(size, kKept));
        if (tail.size() > kKept) {
            tail.erase(0, tail.size() - kKept);
        }
    }
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && total != stat.size) {
        return part + " holds " + std::to_string(total) + " bytes instead of " +
               std::to_string(stat.size);
    }
    if (isXmlPart(name) && !endsItsRoot(head, tail)) {
        return part + " is cut short";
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
