#pragma once

#include "binding/groups/vlDataFieldsRC.h"
#include "binding/interfaces/IVLDataFieldUtils.h"
#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/CPMUnknown.h"

#include <memory>
#include <string>
#include <unordered_map>

// The text data-field utilities on the utils boss. The text operations live in
// VLDataFieldUtils.cpp; copying elements and deleting their frames in
// VLDataFieldUtilsCopies.cpp; the duplicate tests and their grouping in
// VLDataFieldUtilsDuplicates.cpp. A record's group is made from the front document's element
// index (DataFieldElementIndex) when it is first asked for, and made again only when the
// index's stamp of its record key moved (another front document, or an element of the record
// changed), so it never answers about a document as it was, nor about one that is not in
// front, and asking about one record never groups the others.
class VLDataFieldUtils : public CPMUnknown<IVLDataFieldUtils> {
public:
    explicit VLDataFieldUtils(IPMUnknown* boss) : CPMUnknown<IVLDataFieldUtils>(boss) {}

    XMLReference GetTextRangeElement(const InDesign::TextRange& range) override;
    WideString GetRangeText(const InDesign::TextRange& range) override;
    ErrorCode SetElementText(const XMLReference& element,
                             const std::shared_ptr<WideString>& text) override;
    ErrorCode ReplaceRangeText(InDesign::TextRange& range,
                               const std::shared_ptr<WideString>& text) override;
    bool16 IsOutsideDataFields(const XMLReference& element) override;
    bool16 IsDataFieldElement(const XMLReference& element) override;
    ErrorCode InsertTextFieldElement(InDesign::TextRange& range, const WideString& tag,
                                     const TF::FormatBase* format, XMLReference* created) override;
    ErrorCode InsertTextFieldElement(InDesign::TextRange& range, const WideString& tag,
                                     const TF::FormatBase* format, const TF::Field* field,
                                     XMLReference* created) override;
    ErrorCode UpdateTextFieldElement(const XMLReference& element, const WideString& tag,
                                     const TF::FormatBase* format, const TF::Field* field) override;
    XMLReference DuplicateElement(const XMLReference& element) override;
    ErrorCode DeleteElementFrame(const XMLReference& element) override;
    bool16 CollectManagedRecordFields(const TF::FieldBase* record) override;
    bool16 CollectManagedFields(const TF::Field* field) override;
    void ClearDataFieldsSet() override;
    void GetTextRangeElements(const ITextModel* model, int32 start, int32 end,
                              XMLReference& enclosing, std::vector<XMLReference>& inside) override;

private:
    // A record's elements grouped by code, with what the index's stamp of the key was then
    // and, once asked, whether a data path repeats.
    struct RecordGroup {
        std::unique_ptr<vlDataFieldsRC> mGroup;
        uint64 mStamp = 0;
        int32 mRepeats = -1;  // -1: not asked yet
    };
    // The record group of the key, made again when the record's elements changed; null for a
    // record without elements.
    RecordGroup* FindRecordGroup(const std::string& key);

    std::unordered_map<std::string, RecordGroup> mGroups;
};

// Duplicates the page item in place, under its own parent; the copy, or UIDRef::gNull when the
// item has no hierarchy or the duplicate command fails or makes nothing.
UIDRef DuplicatePageItem(const UIDRef& item);
