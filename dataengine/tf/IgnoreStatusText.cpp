/*
 * Builds the ignore-status text by appending each marked node's path to one of two line buffers,
 * and picks or derives the file that text belongs in.
 */
#include "dataengine/tf/IgnoreStatusText.h"

#include "dataengine/tf/FieldBase.h"

#include <filesystem>

namespace TF {

void IgnoreStatusText::add(const FieldBase* node)
{
    if (node == nullptr) {
        return;
    }
    const bool ignored = node->isIgnore();
    const bool ignoredOnPaste = node->isIgnorePaste();
    if (!ignored && !ignoredOnPaste) {
        return;
    }
    // A node with both marks has its path fetched once and written to both lists.
    const std::string& path = node->getPathString();
    if (ignored) {
        mIgnoreList << path << '\n';
        ++mIgnoreCount;
    }
    if (ignoredOnPaste) {
        mIgnorePasteList << path << '\n';
        ++mIgnorePasteCount;
    }
}

std::string IgnoreStatusText::getText() const
{
    std::string text;
    // Both headers are always written, so a text with no marks is the two header lines alone.
    text.append(kIgnoreHeader).append("\n").append(mIgnoreList.str());
    text.append(kIgnorePasteHeader).append("\n").append(mIgnorePasteList.str());
    return text;
}

std::string IgnoreStatusText::chooseFileName(const char* givenPath, const std::string& ownPath,
                                             const std::string& dataFilePath)
{
    // A null or empty given path falls through to the next choice.
    if (givenPath != nullptr && *givenPath != '\0') {
        return givenPath;
    }
    if (!ownPath.empty()) {
        return ownPath;
    }
    if (!dataFilePath.empty()) {
        return makeFileName(dataFilePath);
    }
    return std::string();
}

std::string IgnoreStatusText::makeFileName(const std::string& dataFilePath)
{
    std::filesystem::path path(dataFilePath);
    path.replace_extension(".ign");
    return path.string();
}

}  // namespace TF
