/*
 * Keeps one snapshot per data tree in a file-scope table that Note writes and Of reads. Each
 * snapshot holds the marks object, its store stamp and the tree's marks generation taken when the
 * tree read the marks. The file also checks whether an ignore-status text holds only headers.
 */
#include "config/DocumentMarksReadBack.h"

#include "config/IVLIgnoreData.h"
#include "config/RecordsPerTree.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/IgnoreStatusText.h"

#include <sstream>

namespace {

RecordsPerTree<DocumentMarksReadBack> gReads;

}  // namespace

void DocumentMarksReadBack::Note(const IVLIgnoreData* documentMarks, TF::DocumentRoot* tree)
{
    if (tree == nullptr) {
        return;
    }
    DocumentMarksReadBack read;
    read.mDocumentMarks = documentMarks;
    read.mTree = tree;
    // A null marks object is stored with stamp 0, so a failed read is still noted for the tree.
    read.mStoreStamp = documentMarks != nullptr ? documentMarks->GetStoreStamp() : 0;
    read.mGeneration = TF::FieldBase::getMarksGeneration(tree);
    gReads.Put(tree, read);
}

DocumentMarksReadBack DocumentMarksReadBack::Of(const void* tree)
{
    const DocumentMarksReadBack* read = gReads.Find(tree);
    return read != nullptr ? *read : DocumentMarksReadBack();
}

bool IgnoreTextHoldsNoMarks(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto end = line.find_last_not_of(" \t\r");
        if (end == std::string::npos) {
            continue;
        }
        // Trailing blanks, tabs and carriage returns are cut first, so a header ending in "\r\n"
        // still matches.
        line.erase(end + 1);
        if (line != TF::kIgnoreHeader && line != TF::kIgnorePasteHeader) {
            return false;
        }
    }
    return true;
}
