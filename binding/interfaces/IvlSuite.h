#pragma once

#include "binding/interfaces/DataFieldElement.h"
#include "host/core/base/Types.h"
#include "host/core/database/UIDList.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/xml/XMLReference.h"
#include "host/selection/ISelectionTargets.h"
#include "resources/VLID.h"

#include <vector>

namespace TF {
class Field;
class FieldBase;
class Format;
class Record;
}  // namespace TF

// The selection suite through which the plug-in works on whatever the user has selected: page
// items, a range of text, or nothing. The host's selection manager hands it out from its
// abstract selection boss (vlSuiteASB), which forwards every operation to the concrete suites
// of the current selection and joins their answers in one of three ways (see
// binding/suites/SuiteDispatch.h):
// - tests (the Can... operations and the two element-item tests): the first non-zero answer,
//   else false;
// - operations answering an ErrorCode: run one suite after the other inside one command
//   sequence, stopping at the first failure, whose code is also set as the global error code;
//   no concrete suite at all gives 0 without doing anything;
// - getters: every concrete suite is called on the caller's own output, so the suite the host
//   lists first (called last) decides.
// The concrete suites are vlSuiteLayoutCSB (page items), vlSuiteTextCSB (text) and
// vlSuiteDefaultsCSB (nothing selected), all on vlSuiteCSB's defaults.
class IvlSuite : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLSUITE;

    // Replaces `items` with the selected page items (left as they are without a layout
    // selection).
    virtual void GetSelectedItems(ILayoutTarget::StandoffChoice choice, UIDList& items) const = 0;
    // Whether the data objects can be applied to the selection.
    virtual bool16 CanApplyDataFields(const std::vector<TF::FieldBase*>* fields) const = 0;
    // Applies them (fitting the frames afterwards when `fitFrames`); the first failing code.
    [[nodiscard]] virtual ErrorCode ApplyDataFields(const std::vector<TF::FieldBase*>* fields,
                                                    bool16 fitFrames) = 0;
    virtual bool16 CanApplyFormat(const TF::Format* format) const = 0;
    [[nodiscard]] virtual ErrorCode ApplyFormat(const TF::Format* format) = 0;
    virtual bool16 CanUpdateTextDataField() const = 0;
    [[nodiscard]] virtual ErrorCode UpdateTextDataField() = 0;
    virtual bool16 CanApplyDataField(const TF::Field* field) const = 0;
    [[nodiscard]] virtual ErrorCode ApplyDataField(const TF::Field* field) = 0;
    // The data-field element of the selection; the nil reference when there is none.
    virtual void GetSelectionXMLElement(XMLReference& element) const = 0;
    // Moves the selected items so that the point at `index` of their bounds lands on `point`.
    [[nodiscard]] virtual ErrorCode MoveSelectionToPoint(const PMPoint& point,
                                                         PMRect::PointIndex index) = 0;
    // Whether a selected page item is a text frame | a graphic frame that is no text frame.
    virtual bool16 SelectionHasElementItems() const = 0;
    virtual bool16 SelectionElementItemsState() const = 0;
    // Whether links can be deleted from the selection: anything but a text selection.
    virtual bool16 CanDeleteLinks() const = 0;
    // Clears the field maps | removes the data-field elements of the selected items.
    [[nodiscard]] virtual ErrorCode DeleteRecordLinks() = 0;
    [[nodiscard]] virtual ErrorCode DeleteMappingLinks() = 0;
    virtual void GetSelectedRecords(std::vector<TF::Record*>& records) = 0;
    virtual void GetSelectedFields(std::vector<TF::FieldBase*>& fields) = 0;
    virtual void GetSelectedDataFieldElements(std::vector<VL::DataFieldElement>& elements) = 0;
};
