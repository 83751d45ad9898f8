/*
 * Reads an edition file into a new tree: load checks its arguments and moves the tree parseFile
 * returns into the slot only on success. parseFile refuses folders, non-regular files and
 * oversized files first, each with a logged problem, then parses the stream with a fresh tag
 * factory and records the parser's problem.
 */
#include "dataengine/tf/LoadFileXMLProc.h"

#include "dataengine/tf/DataFactory.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/util/RegularFile.h"
#include "dataengine/util/TraceLog.h"
#include "dataengine/xf/ParseTree.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace TF {

std::int32_t LoadFileXMLProc::load(std::unique_ptr<DocumentRoot>* root,
                                   const std::string& /*option*/, const char* filePath)
{
    // Clearing first means a success or an argument failure leaves no earlier problem behind.
    setProblem(XF::ParseProblem());
    if (root == nullptr || filePath == nullptr) {
        return kProcessFailed;
    }
    std::unique_ptr<DocumentRoot> parsed = parseFile(filePath);
    if (parsed == nullptr) {
        return kProcessFailed;
    }
    *root = std::move(parsed);
    return kProcessOk;
}

// Logs and keeps why the file cannot be read.
static XF::ParseProblem unreadable(const std::string& path, const std::string& reason)
{
    (void)TraceLog::instance().write(kTraceLevelError, "XMLParser:cannot read \"%s\": %s",
                                     path.c_str(), reason.c_str());
    XF::ParseProblem problem;
    problem.kind = XF::ParseProblemKind::kUnreadable;
    problem.reason = reason;
    return problem;
}

std::unique_ptr<DocumentRoot> LoadFileXMLProc::parseFile(const std::string& path)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        setProblem(unreadable(path, "it is a folder, not a data file"));
        return nullptr;
    }
    const std::string notRegular = whyNotARegularFile(path);
    // A path that does not exist is not refused here; the open below then fails and reports the
    // system's reason from errno.
    if (!notRegular.empty() && std::filesystem::exists(path, ignored)) {
        setProblem(unreadable(path, notRegular));
        return nullptr;
    }
    // The file's bytes go to the parser as they are, block by block, never held twice; a file
    // larger than the limit is refused by its size before anything is read.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        setProblem(unreadable(path, std::strerror(errno)));
        return nullptr;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ignored);
    // When the size cannot be read the error code is set and this check is skipped; the same limit
    // is still passed to the parser.
    if (!ignored && size > kMaxEditionFileBytes) {
        setProblem(unreadable(path, "it is too large: " + std::to_string(size) +
                                        " bytes, at most " + std::to_string(kMaxEditionFileBytes)));
        return nullptr;
    }
    DataFactory factory;
    XF::ParseProblem problem;
    std::unique_ptr<DocumentRoot> root =
        XF::parseTreeAs<DocumentRoot>(in, path, factory, problem, kMaxEditionFileBytes);
    // The parser's problem is kept even when a tree comes back.
    setProblem(std::move(problem));
    if (root == nullptr) {
        return nullptr;
    }
    root->setDataFilePath(path);
    root->setStatusFileRead(false);
    return root;
}

}  // namespace TF
