/*
 * Implements the host's XML lookups. It maps page items, stories and tables to their reference
 * data, finds the root element through the document's own reference data, maps content items and
 * elements to a page item (a story or table through its story's first frame), and lists the
 * elements lying in a text range. It keeps no state of its own.
 */
#include "host/document/xml/IXMLUtils.h"

#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/table/ITableModel.h"
#include "host/document/text/ITextModel.h"
#include "host/document/xml/IIDXMLElement.h"
#include "host/document/xml/IXMLReferenceData.h"
#include "host/document/xml/XMLStructureEdits.h"

#include <algorithm>

namespace host {

// The host's IXMLUtils (kXMLUtilsImpl, on the utils boss): stateless.
class XMLUtils final : public CPMUnknown<IXMLUtils> {
public:
    explicit XMLUtils(IPMUnknown* boss) : CPMUnknown<IXMLUtils>(boss) {}

    // Only page items, stories and tables yield reference data; forget() hands the caller the
    // reference.
    IXMLReferenceData* QueryXMLReferenceData(const UIDRef& item) const override
    {
        InterfacePtr<IPMUnknown> object(item, IID_IPMUNKNOWN);
        if (!IsPageItem(object) && !InterfacePtr<ITextModel>(object, UseDefaultIID()) &&
            !InterfacePtr<ITableModel>(object, UseDefaultIID())) {
            return nullptr;
        }
        return InterfacePtr<IXMLReferenceData>(object, UseDefaultIID()).forget();
    }
    XMLReference GetRootElement(IDataBase* db) const override
    {
        // The root element is named by the document, the root object of its database.
        InterfacePtr<IXMLReferenceData> data(db, db ? db->GetRootUID() : kInvalidUID,
                                             UseDefaultIID());
        // No root element gives an empty reference.
        InterfacePtr<IIDXMLElement> root(data ? data->GetReference().Instantiate() : nullptr);
        return root ? root->GetXMLReference() : XMLReference();
    }
    UID GetContentPageItem(const UIDRef& content) const override
    {
        InterfacePtr<IPMUnknown> object(content, IID_IPMUNKNOWN);
        InterfacePtr<ITableModel> table(object, UseDefaultIID());
        // A table is answered through its story, and any other object is tried as a story itself.
        InterfacePtr<ITextModel> story(
            table ? InterfacePtr<ITextModel>(table->GetStory(), UseDefaultIID())
                  : InterfacePtr<ITextModel>(object, UseDefaultIID()));
        if (story) {
            const std::vector<UID> frames = story->GetFrames();
            // A story without frames has no page item.
            return frames.empty() ? kInvalidUID : frames.front();
        }
        return IsPageItem(object) ? content.GetUID() : kInvalidUID;
    }
    UIDRef GetElementPageItem(const XMLReference& element) const override
    {
        InterfacePtr<IIDXMLElement> target(element.Instantiate());
        // An element with no content gives kInvalidUID, which is passed on to GetContentPageItem.
        const UID content = target ? target->GetContentItem() : kInvalidUID;
        const UID item = GetContentPageItem(UIDRef(element.GetDataBase(), content));
        return item.IsValid() ? UIDRef(element.GetDataBase(), item) : UIDRef::gNull;
    }
    int32 GetElementsInRange(XMLReference& element, int32 start, int32 end, const ITextModel* model,
                             bool16 nested, std::vector<XMLReference>* list) const override;
};

int32 XMLUtils::GetElementsInRange(XMLReference& element, int32 start, int32 end,
                                   const ITextModel* model, bool16 nested,
                                   std::vector<XMLReference>* list) const
{
    // When `model` is given, the story comes from it and `element` serves only as output.
    // Otherwise the story is the given element's own story.
    InterfacePtr<IIDXMLElement> given(model ? nullptr : element.Instantiate());
    const UID givenStory = given ? given->GetStory() : kInvalidUID;
    InterfacePtr<ITextModel> story(
        model ? ::GetUIDRef(model) : UIDRef(element.GetDataBase(), givenStory), UseDefaultIID());
    // Unlike CreateTextElement, `end` may equal TotalLength here. On this refusal, `element` and
    // `list` are left untouched.
    if (!story || start < 0 || end < start || end > story->TotalLength()) {
        return 0;
    }
    IDataBase* db = ::GetDataBase(story.get());
    // The deepest element holding the start, then up while its end marker lies before the end.
    UID container = story->GetElementHoldingIndex(start);
    // Climbs while the container ends before `end`. For a range of 5..20, a holder ending at 12
    // gives way to its parent ending at 30. A parent without a start marker in the story stops the
    // climb, and the story's element is answered instead.
    while (container.IsValid() && story->FindMarker(container, kTrue) < end) {
        InterfacePtr<IIDXMLElement> inner(db, container, UseDefaultIID());
        const XMLReference parent = inner ? inner->GetParent() : XMLReference();
        const bool textParent = story->FindMarker(parent.GetUID(), kFalse) >= 0;
        container = textParent ? parent.GetUID() : kInvalidUID;
    }
    element = container.IsValid() ? XMLReference(db, container)
                                  : FindElementOfContent(::GetUIDRef(story.get()));
    // The elements with both markers inside, in the order of their start markers.
    std::vector<UID> inside;
    std::vector<UID> open;
    // An owner's first marker opens it and its second closes it and records it. Owners with only
    // one marker in the range stay open and are left out. Closing happens at end markers, so the
    // list is re-sorted by start marker.
    for (int32 i = start; i < end; ++i) {
        const UID owner = story->GetMarkerElement(i);
        if (!owner.IsValid()) {
            continue;
        }
        const auto opened = std::find(open.begin(), open.end(), owner);
        if (opened == open.end()) {
            open.push_back(owner);
        } else {
            open.erase(opened);
            inside.push_back(owner);
        }
    }
    std::vector<std::pair<int32, UID>> ordered;
    for (UID uid : inside) {
        ordered.emplace_back(story->FindMarker(uid, kFalse), uid);
    }
    std::sort(ordered.begin(), ordered.end());
    int32 count = 0;
    if (list) {
        list->clear();
    }
    // Only elements whose parent is not itself inside are counted. For A holding B, both inside,
    // the count is 1, and the list holds {A}, or {A, B} when `nested`.
    for (const auto& entry : ordered) {
        InterfacePtr<IIDXMLElement> found(db, entry.second, UseDefaultIID());
        const UID parent = found ? found->GetParent().GetUID() : kInvalidUID;
        const bool topLevel = std::find(inside.begin(), inside.end(), parent) == inside.end();
        count += topLevel ? 1 : 0;
        if (list && (topLevel || nested)) {
            list->push_back(XMLReference(db, entry.second));
        }
    }
    return count;
}

HOST_REGISTER_IMPLEMENTATION(XMLUtils, kXMLUtilsImpl);

}  // namespace host
