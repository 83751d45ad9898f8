/*
 * Builds the managed image records that mirror a data record. load marks the formats whose ids
 * name images by id. buildImageRecord finds the data record and its format entry, then finds or
 * creates the image record in the set named with the image prefix. Under that record it adds one
 * folder set for each image folder and fills each set by walking the format tree against the data
 * fields. addImageFiles and getImageFolders are left to subclasses, which decide what a field's
 * files are and which folders exist.
 */
#include "dataengine/tf/AbstractLoadImgFilePathProc.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FolderPathFieldSet.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/FormatSet.h"
#include "dataengine/tf/ImageFileFieldSet.h"
#include "dataengine/tf/ManagedNodes.h"
#include "dataengine/tf/ManagedRecord.h"
#include "dataengine/tf/RecordSet.h"

#include <utility>

namespace TF {

// Format ids whose fields name images by an id.
static const char* const kImageIdFormatIds[] = {"NGANO", "LGONO", "KNRID"};

static std::string IntToString(std::int32_t number)
{
    return std::to_string(number);
}

static bool isAttributeSet(const XF::DataObject& object, const std::string& name)
{
    // Only "1" and "true" count; "TRUE", "yes" and a missing attribute count as unset.
    const std::string value = object.getAttribute(name);
    return value == "1" || value == "true";
}

// Hands a new node to its parent; the node when adopted, else null (the node is then deleted).
template <typename T>
static T* adoptImageNode(XF::DataObject& parent, std::unique_ptr<T> node)
{
    // The raw pointer is taken before the move, since after adoption only the parent owns the
    // node.
    T* const raw = node.get();
    std::unique_ptr<XF::DataObject> child = std::move(node);
    return parent.addChild(child) == XF::kChildAdopted ? raw : nullptr;
}

std::int32_t AbstractLoadImgFilePathProc::load(std::unique_ptr<DocumentRoot>* root,
                                               const std::string& /*option*/,
                                               const char* /*filePath*/)
{
    // The processor never fails the load: a missing root, data entry or format definition just
    // skips the marking.
    if (root == nullptr || *root == nullptr || (*root)->getDataEntry() == nullptr) {
        return kProcessOk;
    }
    const FormatDef* formatDef = (*root)->getDataEntry()->getFormatDef();
    if (formatDef == nullptr) {
        return kProcessOk;
    }
    for (const FormatInfo* form : formatDef->getFormatInfos()) {
        for (Format* format : form->getAllFormats()) {
            for (const char* id : kImageIdFormatIds) {
                // Example: a format with id "LGONO" in any format entry gets "image-id" set to
                // "true", which fillFolderSet reads later.
                if (format->getId() == id) {
                    (void)format->setAttribute("image-id", "true");
                }
            }
        }
    }
    return kProcessOk;
}

Record* AbstractLoadImgFilePathProc::buildImageRecord(DocumentRoot* root,
                                                      const std::string& setName,
                                                      const std::string& recordName, bool /*force*/)
{
    if (root == nullptr || root->getDataEntry() == nullptr) {
        return nullptr;
    }
    // Managed records are left out, so an image record of the same name is never taken as the
    // data.
    const Record* dataRecord = root->findRecord(setName, recordName, /*includeManaged=*/false);
    if (dataRecord == nullptr) {
        return nullptr;
    }
    const FormatDef* formatDef = root->getDataEntry()->getFormatDef();
    // The data record's format reference picks the format entry that drives the walk; without one,
    // no image record is made or cleared.
    const FormatInfo* form =
        formatDef != nullptr ? formatDef->getFormatInfo(dataRecord->getFormatRef()) : nullptr;
    if (form == nullptr) {
        return nullptr;
    }
    RecordSet* imageSet =
        root->getDataEntry()->getOrCreateRecordSet(kImageRecordSetPrefix + setName);
    if (imageSet == nullptr) {
        return nullptr;
    }
    Record* imageRecord = imageSet->findRecord(recordName);
    if (imageRecord != nullptr) {
        // Only the children go: the record keeps its step, its number and its place in the set.
        imageRecord->FieldSet::clear();
    } else {
        auto made = std::make_unique<ManagedRecord>(kTagManagedImageRecord);
        made->setName(recordName);
        // A record the set refuses is deleted, and null is returned.
        imageRecord = adoptImageNode(*imageSet, std::move(made));
        if (imageRecord == nullptr) {
            return nullptr;
        }
    }
    fillImageRecord(imageRecord, form, dataRecord);
    return imageRecord;
}

void AbstractLoadImgFilePathProc::fillImageRecord(Record* imageRecord, const FormatSet* form,
                                                  const Record* dataRecord)
{
    const std::vector<std::string> folders = getImageFolders();
    // Folder sets are named by index: "0", "1" and so on. Each one gets its own full copy of the
    // record's image fields. A refused folder set is skipped while the others are still filled.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        auto made = std::make_unique<FolderPathFieldSet>(kTagFolderPathFieldSet);
        made->setName(IntToString(static_cast<std::int32_t>(i)));
        made->setFolderPath(folders[i]);
        if (FolderPathFieldSet* folderSet = adoptImageNode(*imageRecord, std::move(made))) {
            fillFolderSet(folderSet, form, dataRecord);
        }
    }
}

void AbstractLoadImgFilePathProc::fillFolderSet(FieldSet* target, const FormatSet* formatSet,
                                                const FieldSet* dataFieldSet)
{
    for (const FormatBase* entry : formatSet->getFormats()) {
        // An entry without id names no data field (an empty name would select every child).
        if (entry->getId().empty()) {
            continue;
        }
        // Every data child with that id is visited, so repeated fields each add their own files.
        for (const auto& [index, child] : dataFieldSet->getChildrenByName(entry->getId())) {
            if (const auto* subFormats = dynamic_cast<const FormatSet*>(entry)) {
                FieldSet* level = target;
                // A format set marked "image-set" gets its own level, named by the set's id and
                // labelled with its name. Otherwise the nested files land on the current level. A
                // refused level skips that data child.
                if (isAttributeSet(*subFormats, "image-set")) {
                    auto made = std::make_unique<ImageFileFieldSet>(kTagManagedFieldSet);
                    made->setName(subFormats->getId());
                    (void)made->setAttribute("label", subFormats->getName());
                    level = adoptImageNode(*target, std::move(made));
                }
                const auto* childSet = dynamic_cast<const FieldSet*>(child);
                // A data child that is not a field set cannot be walked by a format set and is
                // skipped.
                if (level != nullptr && childSet != nullptr) {
                    fillFolderSet(level, subFormats, childSet);
                }
                continue;
            }
            const auto* format = dynamic_cast<const Format*>(entry);
            const auto* field = dynamic_cast<const Field*>(child);
            if (format == nullptr || field == nullptr) {
                continue;
            }
            FieldSet* filesTarget = target;
            // An "image-id" format wraps the field's files in a set named by the field's value. A
            // format that is also marked "image-name" or "image" adds further files to that same
            // set: one per marking, so three markings give three calls.
            if (isAttributeSet(*format, "image-id")) {
                auto made = std::make_unique<ImageFileFieldSet>(kTagManagedFieldSet);
                (void)made->setAttribute("name", field->getValue());
                filesTarget = adoptImageNode(*target, std::move(made));
                if (filesTarget == nullptr) {
                    continue;
                }
                addImageFiles(filesTarget, format, field);
            }
            if (isAttributeSet(*format, "image-name")) {
                addImageFiles(filesTarget, format, field);
            }
            if (isAttributeSet(*format, "image")) {
                addImageFiles(filesTarget, format, field);
            }
        }
    }
}

}  // namespace TF
