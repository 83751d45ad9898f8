#pragma once

#include "binding/groups/vlDataFieldsRC.h"
#include "binding/suites/vlSuiteCSB.h"

#include <memory>

// The concrete IvlSuite of a layout selection (on the host's layout selection boss, which
// carries ILayoutTarget): data fields, formats and image fields applied to the selected frames.
// Every operation asks the layout target again for the selected items.
class vlSuiteLayoutCSB : public vlSuiteCSB {
public:
    explicit vlSuiteLayoutCSB(IPMUnknown* boss) : vlSuiteCSB(boss) {}

    bool16 CanApplyDataFields(const std::vector<TF::FieldBase*>* fields) const override;
    // Image frames refreshed, the fields written into the text elements' and then the frame
    // elements' code groups, blank text frames deleted; the frame groups' code.
    ErrorCode ApplyDataFields(const std::vector<TF::FieldBase*>* fields, bool16 fitFrames) override;
    bool16 CanApplyFormat(const TF::Format* format) const override;
    ErrorCode ApplyFormat(const TF::Format* format) override;
    bool16 CanUpdateTextDataField() const override;
    ErrorCode UpdateTextDataField() override;
    bool16 CanApplyDataField(const TF::Field* field) const override;
    // An image-file field placed into the last selected graphic frame; 1 without one.
    ErrorCode ApplyDataField(const TF::Field* field) override;
    // The element of the one selected item; nil for several or none.
    void GetSelectionXMLElement(XMLReference& element) const override;
    ErrorCode DeleteRecordLinks() override;
    ErrorCode DeleteMappingLinks() override;
    void GetSelectedDataFieldElements(std::vector<VL::DataFieldElement>& elements) override;

    // The data-field elements of the items, in item order (CollectItemElements).
    virtual std::vector<XMLReference> CollectElements(const UIDList& items);
    // The text elements and the frame elements, each group filed by their code, in one pass
    // (each element's code read once); elements without a code are left out.
    struct FieldGroups {
        std::unique_ptr<vlDataFieldsRC> mText;
        std::unique_ptr<vlDataFieldsRC> mFrames;
    };
    virtual FieldGroups BuildFieldGroups(const std::vector<XMLReference>& elements);
    // Writes the fields into the groups, clears what was not written, deletes blank items and
    // fits the frames (see the source); 0 unless deleting blank items fails.
    virtual ErrorCode ApplyGroupedFields(const std::vector<TF::FieldBase*>* fields,
                                         const UIDList& items, vlDataFieldsRC& groups,
                                         bool frameElements, bool16 fitFrames);
    // Re-links the placed image of each selected frame element (see the source).
    virtual ErrorCode RefreshImageFrames();

private:
    // ApplyFormat and UpdateTextDataField: the operation on each selected graphic frame, up
    // to the first failure; 1 without a graphic frame.
    template <class Operation>
    ErrorCode ForEachGraphicFrame(Operation&& operation);
    // DeleteRecordLinks and DeleteMappingLinks: the operation on each element of the items, up
    // to the first failure; 0 without elements.
    template <class Operation>
    ErrorCode ForEachElement(Operation&& operation);
    bool16 AnyGraphicFrame() const;
};
