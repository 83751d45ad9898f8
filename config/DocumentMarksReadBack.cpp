#include "config/DocumentMarksReadBack.h"

#include "config/IVLIgnoreData.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/IgnoreStatusText.h"

#include <sstream>

namespace {

DocumentMarksReadBack gLastRead;

}  // namespace

void DocumentMarksReadBack::Note(const IVLIgnoreData* documentMarks, const void* tree)
{
    gLastRead.mDocumentMarks = documentMarks;
    gLastRead.mTree = tree;
    gLastRead.mStoreStamp = documentMarks != nullptr ? documentMarks->GetStoreStamp() : 0;
    gLastRead.mGeneration = TF::FieldBase::getMarksGeneration();
}

const DocumentMarksReadBack& DocumentMarksReadBack::Last()
{
    return gLastRead;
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
        line.erase(end + 1);
        if (line != TF::kIgnoreHeader && line != TF::kIgnorePasteHeader) {
            return false;
        }
    }
    return true;
}
