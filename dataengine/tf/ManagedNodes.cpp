#include "dataengine/tf/ManagedNodes.h"

#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/ManagedDataField.h"
#include "dataengine/tf/ManagedRecord.h"
#include "dataengine/tf/NestingLimit.h"

#include <cassert>
#include <string_view>
#include <utility>

namespace TF {

std::unique_ptr<ManagedRecord> createManagedRecord(const std::string& itemId,
                                                   const std::string& formatRef,
                                                   const std::string& itemName)
{
    auto record = std::make_unique<ManagedRecord>(kTagManagedRecord);
    record->setUniqueName(itemId);  // record keys differ
    record->setFormatRef(formatRef);
    record->setItemName(itemName);
    return record;
}

std::unique_ptr<FieldSet> createManagedFieldSet(const TXNODE& step)
{
    auto fieldSet = std::make_unique<ManagedFieldSet>();
    fieldSet->setStep(step.getName(), step.getIndex());
    return fieldSet;
}

std::unique_ptr<Field> createManagedField(const TXNODE& step, const std::string& value)
{
    auto field = std::make_unique<ManagedField>();
    field->setStep(step.getName(), step.getIndex());
    field->setValue(value);
    return field;
}

namespace {

// One step of a path text, read as TXNODE reads it: "name", or "name[index]" (a "[" without a
// closing "]" after it ends the name and gives no index; text after the "]" is dropped).
struct StepText {
    std::string_view name;
    std::string_view index;

    // Read byte by byte: the pieces are a few bytes long, shorter than a library search pays off.
    StepText() = default;
    explicit StepText(std::string_view text)
    {
        const char* const begin = text.data();
        const char* const end = begin + text.size();
        const char* open = begin;
        while (open != end && *open != '[') {
            ++open;
        }
        name = std::string_view(begin, static_cast<std::size_t>(open - begin));
        if (open != end) {
            const char* close = open + 1;
            while (close != end && *close != ']') {
                ++close;
            }
            if (close != end) {
                index = std::string_view(open + 1, static_cast<std::size_t>(close - open - 1));
            }
        }
    }
};

}  // namespace

// The steps of a path text below its record, one after the other, as TXPATH(text).getTailPath()
// has them: the pieces between slashes (empty ones dropped), without the root of a text that
// begins with "//" and without the first step. Read in place, byte by byte: a path is a few
// dozen bytes, read once or twice per field and run.
class StepsBelowRecord {
public:
    explicit StepsBelowRecord(std::string_view path)
        : mNext(path.data()), mEnd(path.data() + path.size())
    {
        std::size_t skip = path.compare(0, 2, "//") == 0 ? 2 : 1;  // the root, then the record
        std::string_view piece;
        while (skip > 0 && readPiece(piece)) {
            --skip;
        }
    }

    // The next step, or false after the last one.
    bool next(StepText& step)
    {
        std::string_view piece;
        if (!readPiece(piece)) {
            return false;
        }
        step = StepText(piece);
        return true;
    }

private:
    bool readPiece(std::string_view& piece)
    {
        while (mNext != mEnd && *mNext == '/') {
            ++mNext;
        }
        if (mNext == mEnd) {
            return false;
        }
        const char* const start = mNext;
        while (mNext != mEnd && *mNext != '/') {
            ++mNext;
        }
        piece = std::string_view(start, static_cast<std::size_t>(mNext - start));
        return true;
    }

    const char* mNext;
    const char* mEnd;
};

// Hands a new node to a field set, which adopts every field and field set.
template <typename T>
static T* adopt(FieldSet& parent, std::unique_ptr<T> node)
{
    T* const raw = node.get();
    std::unique_ptr<XF::DataObject> child = std::move(node);
    const std::int32_t result = parent.addChild(child);
    assert(result == XF::kChildAdopted && "a field set adopts fields and field sets");
    return result == XF::kChildAdopted ? raw : nullptr;
}

// The child that a step selects, as FieldSet::getChildrenByNode does: the one of its index, or
// for a step without index the one of its name with the lowest index.
static FieldBase* findStepChild(const FieldSet& set, const StepText& step)
{
    if (step.index.empty()) {
        return set.findLowestChild(step.name);
    }
    return set.findChild(step.name, TXNODE::readIndexNumber(step.index));
}

ManagedPlace findManagedPlace(const FieldSet& record, const std::string& dataPath)
{
    ManagedPlace place;
    StepsBelowRecord steps(dataPath);
    StepText step;
    if (!steps.next(step)) {
        return place;
    }
    const FieldSet* current = &record;
    for (StepText following; steps.next(following); step = following) {
        const FieldBase* next = findStepChild(*current, step);
        if (next == nullptr) {
            place.kind = ManagedPlaceKind::kEmpty;
            return place;
        }
        if (next->getKindTag() != kKindTagFieldSet) {
            return place;
        }
        current = static_cast<const FieldSet*>(next);
    }
    FieldBase* const there = findStepChild(*current, step);
    if (there == nullptr) {
        place.kind = ManagedPlaceKind::kEmpty;
    } else if (there->getKindTag() == kKindTagField) {
        if (auto* field = dynamic_cast<ManagedField*>(there)) {
            place.kind = ManagedPlaceKind::kField;
            place.field = field;
        }
    }
    return place;
}

ManagedField* addManagedField(FieldSet* record, const ManagedDataField& field)
{
    return record != nullptr ? addManagedField(record, field, field.getDataPath()) : nullptr;
}

ManagedField* addManagedField(FieldSet* record, const ManagedDataField& field,
                              const std::string& dataPath)
{
    if (record == nullptr) {
        return nullptr;
    }
    StepsBelowRecord steps(dataPath);
    StepText step;
    if (!steps.next(step)) {
        return nullptr;
    }
    // No data tree nests deeper, so such a path has no counterpart in the data: nothing is made.
    std::size_t levels = 0;
    StepsBelowRecord counted(dataPath);
    for (StepText any; counted.next(any);) {
        if (++levels > kMaxFieldSetLevels + 1) {
            return nullptr;
        }
    }
    FieldSet* current = record;
    for (StepText following; steps.next(following); step = following) {
        FieldBase* next = findStepChild(*current, step);
        if (next == nullptr) {
            auto made = std::make_unique<ManagedFieldSet>();
            made->setStep(step.name, step.index);
            next = adopt(*current, std::move(made));
        }
        current = next != nullptr && next->getKindTag() == kKindTagFieldSet
                      ? static_cast<FieldSet*>(next)
                      : nullptr;
        if (current == nullptr) {
            return nullptr;
        }
    }
    if (findStepChild(*current, step) != nullptr) {
        return nullptr;
    }
    auto made = std::make_unique<ManagedField>();
    made->setStep(step.name, step.index);
    ManagedDataField::DocumentTexts texts = field.getDocumentTexts();
    made->setValue(std::move(texts.value));
    made->setLabel(std::move(texts.contentText));
    made->setUpdateDate(field.getRecordDate());
    made->setPreviousValue(field.getDataValue());
    return adopt(*current, std::move(made));
}

}  // namespace TF
