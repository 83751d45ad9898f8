#pragma once

#include "binding/groups/vlDataFieldsRcSet.h"
#include "binding/interfaces/IVLDataFieldUtils.h"
#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/CPMUnknown.h"

#include <string>
#include <unordered_map>

// The text data-field utilities on the utils boss. The text operations live in
// VLDataFieldUtils.cpp; copying elements and deleting their frames in
// VLDataFieldUtilsCopies.cpp; the duplicate tests and their grouping in
// VLDataFieldUtilsDuplicates.cpp. The grouping is made from the front document's element index
// (DataFieldElementIndex) and made again whenever that index was read again (another front
// document, or its elements or field maps changed), so it never answers about a document as it
// was, nor about one that is not in front.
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
    // Groups the front document's elements when its index was read again since.
    void GroupFrontDocument();
    // The record group of the key, after grouping the front document when needed.
    const vlDataFieldsRC* FindRecordGroup(const std::string& key);

    vlDataFieldsRcSet mRecords;
    // CollectManagedRecordFields's answers by record key, for the grouping as it is.
    std::unordered_map<std::string, bool> mRecordRepeats;
    // Whether mRecords was made, and from which reading of the index.
    bool mGrouped = false;
    uint64 mGroupedGeneration = 0;
};

// Duplicates the page item in place, under its own parent; the copy, or UIDRef::gNull when the
// item has no hierarchy or the duplicate command fails or makes nothing.
UIDRef DuplicatePageItem(const UIDRef& item);
