/*
 * Loads the ignore-status text of a tree. load passes the tree held in the slot to readStatus and
 * returns kProcessOk whatever readStatus answers. readStatus picks a file name, reads the whole
 * file (at most 64 MiB), logs the outcome and hands the bytes to parseStatusText. The parser
 * carries the current section from line to line: a '#' line switches the section, and each other
 * line in an ignore or ignore-paste section is looked up as a path and marks the node it finds.
 */
#include "dataengine/tf/LoadStatusFileProc.h"

#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/IgnoreStatusText.h"
#include "dataengine/tf/TXPATH.h"
#include "dataengine/util/RegularFile.h"
#include "dataengine/util/TraceLog.h"

#include <sstream>

namespace TF {

// The largest ignore-status file read (64 MiB): a line per record or field set aside.
constexpr std::size_t kMaxStatusFileBytes = std::size_t{64} << 20;

std::int32_t LoadStatusFileProc::load(std::unique_ptr<DocumentRoot>* root,
                                      const std::string& /*option*/, const char* filePath)
{
    (void)readStatus(root != nullptr ? root->get() : nullptr, filePath);
    return kProcessOk;
}

bool LoadStatusFileProc::readStatus(DocumentRoot* root, const char* path)
{
    if (root == nullptr) {
        return false;
    }
    const std::string fileName =
        IgnoreStatusText::chooseFileName(path, mFilePath, root->getDataFilePath());
    // An empty name means there is no file to read; this counts as success and leaves the tree
    // untouched.
    if (fileName.empty()) {
        return true;
    }
    std::string bytes;
    std::string reason;
    const SmallFileReadKind read = readSmallFile(fileName, kMaxStatusFileBytes, bytes, reason);
    if (read == SmallFileReadKind::kMissing) {
        (void)TraceLog::instance().write(kTraceLevelInfo, "STATUS_LOAD:File not found. = %s",
                                         fileName.c_str());
        return false;
    }
    // Any outcome other than read or missing is logged at ERROR with the reader's reason.
    if (read != SmallFileReadKind::kRead) {
        (void)TraceLog::instance().write(kTraceLevelError, "STATUS_LOAD:\"%s\": %s",
                                         fileName.c_str(), reason.c_str());
        return false;
    }
    std::istringstream in(bytes);
    (void)TraceLog::instance().write(kTraceLevelInfo, "STATUS_LOAD:%s", fileName.c_str());
    // The mark is set before parsing, so it holds even when no line finds a node.
    root->setStatusFileRead(true);
    parseStatusText(in, root);
    return true;
}

bool LoadStatusFileProc::parseStatusText(std::istream& in, DocumentRoot* root)
{
    enum class SectionKind { Other, Ignore, IgnorePaste };
    SectionKind section = SectionKind::Other;
    std::string line;
    while (std::getline(in, line)) {
        // A file written on a system that ends lines with "\r\n" reads like one written here.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line.front() == '#') {
            // A header is compared as the whole line. Any other '#' line, including an unknown
            // header, switches to Other, so "#X" after the ignore header stops the marking until
            // the next known header.
            section = line == kIgnoreHeader        ? SectionKind::Ignore
                      : line == kIgnorePasteHeader ? SectionKind::IgnorePaste
                                                   : SectionKind::Other;
            continue;
        }
        if (section == SectionKind::Other || root == nullptr) {
            continue;
        }
        // Marks are only ever set here, never cleared, so a path listed twice changes nothing.
        FieldBase* node = root->findNode(TXPATH(line));
        if (node == nullptr) {
            continue;
        }
        if (section == SectionKind::Ignore) {
            node->setIgnore(true);
        } else {
            node->setIgnorePaste(true);
        }
    }
    return true;
}

}  // namespace TF
