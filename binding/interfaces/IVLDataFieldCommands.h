#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "host/document/xml/XMLReference.h"
#include "resources/VLID.h"

namespace InDesign {
class TextRange;
}
namespace TF {
class Field;
class FormatBase;
}  // namespace TF

// The one place where data-field elements are made, tagged, given their data and removed, and
// where an image frame's content is fitted to the frame (on the utils boss). Every change goes
// through host commands and the plug-in's own (VLSetDataFieldCmd for the format map,
// VLSetFieldMapCmd for the field map), each of which writes the element and the frame that holds
// its content. Results are the host's: 0, 1, or the failing command's code; what earlier steps
// of one operation did stays done when a later step fails.
class IVLDataFieldCommands : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLDATAFIELDCOMMANDS;

    // The tag of a data-field element: a given non-empty tag unchanged; else, with a format
    // entry, "vl-field-" + the entry's id, all lower-cased; else the empty tag.
    virtual WideString MakeFieldTag(const WideString& tag, const TF::FormatBase* format) = 0;
    // Writes (code, name, path, 0) into the element's format map (and its frame's).
    [[nodiscard]] virtual ErrorCode SetElementFormat(const XMLReference& element,
                                                     const WideString& code, const WideString& name,
                                                     const WideString& path) = 0;
    // Writes the field's record and values into the element's field map (and its frame's); 1
    // and nothing changed for a field without record.
    [[nodiscard]] virtual ErrorCode SetFieldMap(const XMLReference& element,
                                                const TF::Field* field) = 0;
    // Empties the element's field map (its format map stays); 1 for the nil reference.
    [[nodiscard]] virtual ErrorCode ClearFieldMap(const XMLReference& element) = 0;
    // The format map when a format entry is given, then the field map when a field is: 0 with
    // a format only, 1 with neither.
    [[nodiscard]] virtual ErrorCode ApplyField(const XMLReference& element,
                                               const TF::FormatBase* format,
                                               const TF::Field* field) = 0;
    // Whether ApplyField with these would succeed and change nothing: the element and the frame
    // that holds its content (each with its maps made) hold the format's and the field's values
    // already. A caller that asks first spares the commands, their undo records and notices.
    virtual bool16 HoldsField(const XMLReference& element, const TF::FormatBase* format,
                              const TF::Field* field) = 0;
    // A new element over a page item, the last child of the root, then ApplyField. `created`
    // (when given) receives it.
    [[nodiscard]] virtual ErrorCode CreateItemElement(const UIDRef& item, const WideString& tag,
                                                      const TF::FormatBase* format,
                                                      const TF::Field* field,
                                                      XMLReference* created) = 0;
    // A new element over a text range (placed by the host in text order), then ApplyField.
    [[nodiscard]] virtual ErrorCode CreateTextElement(const InDesign::TextRange& range,
                                                      const WideString& tag,
                                                      const TF::FormatBase* format,
                                                      XMLReference* created) = 0;
    [[nodiscard]] virtual ErrorCode CreateTextElement(const InDesign::TextRange& range,
                                                      const WideString& tag,
                                                      const TF::FormatBase* format,
                                                      const TF::Field* field,
                                                      XMLReference* created) = 0;
    // Sets a non-empty tag (an error returns at once), then ApplyField.
    [[nodiscard]] virtual ErrorCode RetagElement(const XMLReference& element, const WideString& tag,
                                                 const TF::FormatBase* format,
                                                 const TF::Field* field) = 0;
    // Takes the element out of the structure, keeping its content and moving its children up.
    [[nodiscard]] virtual ErrorCode RemoveElement(const XMLReference& element) = 0;
    // Whether the element's format path is not empty.
    virtual bool16 HasFieldFormat(const XMLReference& element) = 0;
    // Scale the frame's placed content by the smaller factor, the larger one, or each axis to
    // the frame, then put its top-left on the frame's: one undo step. 1 and nothing changed for a
    // frame without content, without content bounds, or with content of zero width or height.
    [[nodiscard]] virtual ErrorCode FitContentProportionally(const UIDRef& frame) = 0;
    [[nodiscard]] virtual ErrorCode FillFrameProportionally(const UIDRef& frame) = 0;
    [[nodiscard]] virtual ErrorCode FitContentToFrame(const UIDRef& frame) = 0;
};
