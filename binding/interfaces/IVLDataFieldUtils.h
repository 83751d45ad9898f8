#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "host/document/xml/XMLReference.h"
#include "resources/VLID.h"

#include <memory>
#include <vector>

class ITextModel;

namespace InDesign {
class TextRange;
}
namespace TF {
class Field;
class FieldBase;
class FormatBase;
}  // namespace TF

// The operations on data-field elements that live in stories (on the utils boss): reading and
// replacing the text of a range or an element, inserting and updating a text data field (each
// one named command sequence), and the duplicate-binding tests of the record and field lists,
// answered from a grouping of the front document's elements kept between calls.
class IVLDataFieldUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLDATAFIELDUTILS;

    // The element that encloses the range: the element of the story part at its start, or
    // that element's parent when the range holds more than one top-level element; the nil
    // reference when the story has no element.
    virtual XMLReference GetTextRangeElement(const InDesign::TextRange& range) = 0;
    // The characters of the range (empty for an invalid range or a story that is gone).
    virtual WideString GetRangeText(const InDesign::TextRange& range) = 0;
    // Replaces the element's text; 1 for an element outside stories.
    [[nodiscard]] virtual ErrorCode SetElementText(const XMLReference& element,
                                                   const std::shared_ptr<WideString>& text) = 0;
    // Replaces the range's characters, never the story's final one (a range that ends at the
    // story's end stops one short); on success the range becomes the new text's. 1 when no
    // replace command can be made.
    [[nodiscard]] virtual ErrorCode ReplaceRangeText(InDesign::TextRange& range,
                                                     const std::shared_ptr<WideString>& text) = 0;
    // True for a nil or gone element, or when neither it nor its parent has a field format.
    virtual bool16 IsOutsideDataFields(const XMLReference& element) = 0;
    virtual bool16 IsDataFieldElement(const XMLReference& element) = 0;
    // Tags the range as a data field in one command sequence: a caret (empty range) first gets
    // the format's name as placeholder text and the range then covers it; selected text is
    // tagged unchanged. 1 and nothing changed for an invalid range or a caret without format.
    [[nodiscard]] virtual ErrorCode InsertTextFieldElement(InDesign::TextRange& range,
                                                           const WideString& tag,
                                                           const TF::FormatBase* format,
                                                           XMLReference* created) = 0;
    [[nodiscard]] virtual ErrorCode InsertTextFieldElement(InDesign::TextRange& range,
                                                           const WideString& tag,
                                                           const TF::FormatBase* format,
                                                           const TF::Field* field,
                                                           XMLReference* created) = 0;
    // Gives the element another format or field in one command sequence: an element that still
    // shows its placeholder gets the new format's name as text; edited text stays.
    [[nodiscard]] virtual ErrorCode UpdateTextFieldElement(const XMLReference& element,
                                                           const WideString& tag,
                                                           const TF::FormatBase* format,
                                                           const TF::Field* field) = 0;
    // A copy of the element right after it: a frame element's frame duplicated in place (the
    // copy's element), else the element and its text copied after the original in the same
    // parent. The nil reference when no copy could be made.
    virtual XMLReference DuplicateElement(const XMLReference& element) = 0;
    // Deletes the page item that holds the element's content; 1 for an element without one.
    [[nodiscard]] virtual ErrorCode DeleteElementFrame(const XMLReference& element) = 0;
    // Whether a code group of the record shows one data path twice.
    virtual bool16 CollectManagedRecordFields(const TF::FieldBase* record) = 0;
    // Whether the field's path is shown twice within the group of its name.
    virtual bool16 CollectManagedFields(const TF::Field* field) = 0;
    // Drops the grouping and the session's index of the front document's elements (a document
    // going away); the next test reads and groups the front document anew. Without it the
    // grouping still follows the document: it is made again whenever the index was read again.
    virtual void ClearDataFieldsSet() = 0;
    // The elements wholly inside [start, end) of the story (nested ones too, in text order)
    // and the element that encloses the range; both empty when the story has no element.
    virtual void GetTextRangeElements(const ITextModel* model, int32 start, int32 end,
                                      XMLReference& enclosing,
                                      std::vector<XMLReference>& inside) = 0;
};
