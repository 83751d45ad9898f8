/*
 * A record: a field set that also keeps its own attribute texts. The form id and the dates are set
 * as shared texts in the tree's storage, while the name, layout index and sort index are kept as
 * the record's own copies. A record can read its description from a Description object instead of
 * its own text. followDescription, forgetDescription and the destructor keep the two-way link
 * (mDescriptionSource on the record, mReader on the description) consistent, so neither side keeps
 * a pointer to a partner that has gone. The comparators order records by sort index, sort key or
 * layout index, and fall back to name and then index number on a tie.
 */
#include "dataengine/tf/Record.h"

#include "dataengine/tf/DataDomain.h"
#include "dataengine/tf/Description.h"
#include "dataengine/tf/FormatBase.h"
#include "dataengine/tf/RecordOrder.h"

#include <string_view>

using namespace std::string_view_literals;

namespace TF {

Record::Record(const std::string& tagName) : FieldSet(tagName)
{
    // Qualified, so the record's own clear runs and empties every text, resets both counters to
    // zero and drops any description link.
    Record::clear();
}

Record::~Record()
{
    if (mDescriptionSource != nullptr) {
        // Without this step the description would keep a pointer to the destroyed record.
        mDescriptionSource->mReader = nullptr;
    }
}

void Record::clear()
{
    followDescription(nullptr);
    mItemName.set(std::string(), nullptr);
    mFormatRef.set(std::string(), nullptr);
    mDescription.set(std::string(), nullptr);
    mCreateDate.set(std::string(), nullptr);
    mUpdateDate.set(std::string(), nullptr);
    mLayoutIndex.set(std::string(), nullptr);
    mSortIndex.set(std::string(), nullptr);
    mRecordNumber = 0;
    mSourceLine = 0;
    setIndex(std::string());
}

bool Record::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "item-id"sv) {
        // Record keys differ from each other: copied, so that the tree's table of shared texts
        // and steps does not grow with every record.
        setUniqueName(value);
    } else if (name == "item-name"sv) {
        setOwnText(mItemName, value);
    } else if (name == "format-ref"sv) {
        setSharedText(mFormatRef, value);
    } else if (name == "create-date"sv) {
        setSharedText(mCreateDate, value);
    } else if (name == "update-date"sv) {
        setSharedText(mUpdateDate, value);
    } else if (name == "layout-index"sv) {
        setOwnText(mLayoutIndex, value);
    } else if (name == "sort-index"sv) {
        setOwnText(mSortIndex, value);
    } else if (name == "musno"sv) {
        // Another name for "layout-index": stored under both names.
        (void)setAttribute("layout-index", value);
    } else {
        // Any other name is not taken by a record; it is not passed on to the field set.
        return false;
    }
    return true;
}

XF::DataObject::AttributeMember Record::findAttributeMember(const std::string& name) const
{
    if (name == "item-id"sv) {
        return AttributeMember{0, &getName()};
    }
    const std::pair<const char*, const std::string*> members[] = {
        {"item-name", &mItemName.get()},       {"format-ref", &mFormatRef.get()},
        {"create-date", &mCreateDate.get()},   {"update-date", &mUpdateDate.get()},
        {"layout-index", &mLayoutIndex.get()}, {"sort-index", &mSortIndex.get()},
    };
    // Slot 1 is not used here, so the table runs from slot 2: "item-name" is 2 and "create-date"
    // is 4, up to "sort-index" at 7.
    std::int32_t slot = 2;
    for (const auto& [memberName, value] : members) {
        if (name == std::string_view(memberName)) {
            return AttributeMember{slot, value};
        }
        ++slot;
    }
    // An unknown name gets a default member.
    return AttributeMember();
}

std::int32_t Record::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    // Fields and field sets first: they are most of what a record is offered.
    const std::int32_t asNode = FieldSet::onAddChild(child);
    if (asNode != XF::kChildRefused) {
        return asNode;
    }
    // A description is not added as a child; the record follows it as the source of its
    // description text.
    if (auto* description = dynamic_cast<Description*>(child.get())) {
        followDescription(description);
        return XF::kChildMerged;
    }
    return XF::kChildRefused;
}

std::int32_t Record::accept(Visitor& visitor)
{
    const std::int32_t own = visitor.visitRecord(this);
    if (own != kEnterChildren) {
        return own;
    }
    return acceptChildren(visitor);
}

std::string Record::getFormatRef() const
{
    return mFormatRef.get();
}

const std::string& Record::getItemName() const
{
    return mItemName.get();
}

std::string Record::getLastDate() const
{
    // The update date is used when set, else the create date: with create "A" and update "", this
    // gives "A".
    return mUpdateDate.get().empty() ? mCreateDate.get() : mUpdateDate.get();
}

std::string Record::getLayoutIndex() const
{
    return mLayoutIndex.get();
}

std::string Record::getSortIndex() const
{
    return mSortIndex.get();
}

std::uint32_t Record::getRecordNumber() const
{
    return mRecordNumber;
}

DataDomain* Record::getDataDomain() const
{
    // Null when the parent is not a DataDomain.
    return dynamic_cast<DataDomain*>(getParent());
}

std::vector<FieldBase*> Record::getFieldsByFormat(const FormatBase* format) const
{
    if (format == nullptr) {
        return {};
    }
    return findFieldsByPath(format->getPath(false));
}

std::vector<FieldBase*> Record::findFieldsByPath(const TXPATH& path) const
{
    return findByPath(path);
}

bool Record::lessBySortIndex(const Record* a, const Record* b)
{
    // Null orders before non-null: (null, x) gives true, while (x, null) and (null, null) give
    // false.
    if (a == nullptr || b == nullptr) {
        return a == nullptr && b != nullptr;
    }
    const int order = compareSortIndexes(parseSortIndex(a->mSortIndex.get()),
                                         parseSortIndex(b->mSortIndex.get()));
    // Equal sort indexes fall back to name and index, so the order does not depend on how the sort
    // was called.
    return order != 0 ? order < 0 : lessByNode(a, b);
}

bool Record::lessBySortKey(const Record* a, const Record* b)
{
    if (a == nullptr || b == nullptr) {
        return a == nullptr && b != nullptr;
    }
    const int order =
        compareSortKeys(parseSortKey(a->mSortKey.get()), parseSortKey(b->mSortKey.get()));
    return order != 0 ? order < 0 : lessByNode(a, b);
}

bool Record::lessByLayoutIndex(const Record* a, const Record* b)
{
    if (a == nullptr || b == nullptr) {
        return a == nullptr && b != nullptr;
    }
    const long first = parseLayoutIndex(a->mLayoutIndex.get());
    const long second = parseLayoutIndex(b->mLayoutIndex.get());
    return first != second ? first < second : lessByNode(a, b);
}

bool Record::lessByNode(const Record* a, const Record* b)
{
    if (a == nullptr || b == nullptr) {
        return a == nullptr && b != nullptr;
    }
    // Names compare first; records with the same name are ordered by index number.
    const int byName = a->getName().compare(b->getName());
    return byName != 0 ? byName < 0 : a->getIndexNumber() < b->getIndexNumber();
}

bool Record::endsWith(const std::string& text, const std::string& suffix)
{
    // The size check comes first so that the subtraction cannot wrap; an empty suffix always
    // matches.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void Record::setSharedText(XF::KeptText& member, const std::string& value)
{
    member.set(value, findOwnArena());
}

void Record::setOwnText(XF::KeptText& member, const std::string& value)
{
    member.setCopy(value, findOwnArena());
}

const std::string& Record::getDescription() const
{
    // A followed description's text takes precedence over the record's own text.
    return mDescriptionSource != nullptr ? mDescriptionSource->text() : mDescription.get();
}

void Record::followDescription(Description* description)
{
    // The old link is broken first, so the description that is left no longer names this record.
    if (mDescriptionSource != nullptr) {
        mDescriptionSource->mReader = nullptr;
    }
    mDescriptionSource = description;
    if (description == nullptr) {
        return;
    }
    // A description has one reader: another record that was reading it loses its source.
    if (description->mReader != nullptr && description->mReader != this) {
        description->mReader->mDescriptionSource = nullptr;
    }
    description->mReader = this;
    // The own text is emptied because the followed description now supplies it.
    mDescription.set(std::string(), nullptr);
    if (!description->isInArena() || !isInArena() ||
        &XF::ObjectArena::of(description) != &XF::ObjectArena::of(this)) {
        // Letting the tree go must still break the link. A description made in the record's
        // own arena is the parser's, which deletes it before it hands the tree over.
        keepForRelease();
    }
}

void Record::forgetDescription(const Description* description)
{
    // Only the description being followed is forgotten. Its text is copied into the record so the
    // description survives the end of the link, and it goes into the arena only while that arena
    // is keeping for release.
    if (mDescriptionSource == description) {
        mDescriptionSource = nullptr;
        XF::ObjectArena* arena = findOwnArena();
        mDescription.setCopy(description->text(),
                             arena != nullptr && arena->isKeepingForRelease() ? arena : nullptr);
    }
}

}  // namespace TF
