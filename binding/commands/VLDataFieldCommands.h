#pragma once

#include "binding/interfaces/IVLDataFieldCommands.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"

// The data-field commands on the utils boss; stateless. The fitting of content lives in
// VLDataFieldFit.cpp, the rest in VLDataFieldCommands.cpp.
class VLDataFieldCommands : public CPMUnknown<IVLDataFieldCommands> {
public:
    explicit VLDataFieldCommands(IPMUnknown* boss) : CPMUnknown<IVLDataFieldCommands>(boss) {}

    WideString MakeFieldTag(const WideString& tag, const TF::FormatBase* format) override;
    ErrorCode SetElementFormat(const XMLReference& element, const WideString& code,
                               const WideString& name, const WideString& path) override;
    ErrorCode SetFieldMap(const XMLReference& element, const TF::Field* field) override;
    ErrorCode ClearFieldMap(const XMLReference& element) override;
    bool16 HoldsField(const XMLReference& element, const TF::FormatBase* format,
                      const TF::Field* field) override;
    ErrorCode ApplyField(const XMLReference& element, const TF::FormatBase* format,
                         const TF::Field* field) override;
    ErrorCode CreateItemElement(const UIDRef& item, const WideString& tag,
                                const TF::FormatBase* format, const TF::Field* field,
                                XMLReference* created) override;
    ErrorCode CreateTextElement(const InDesign::TextRange& range, const WideString& tag,
                                const TF::FormatBase* format, XMLReference* created) override;
    ErrorCode CreateTextElement(const InDesign::TextRange& range, const WideString& tag,
                                const TF::FormatBase* format, const TF::Field* field,
                                XMLReference* created) override;
    ErrorCode RetagElement(const XMLReference& element, const WideString& tag,
                           const TF::FormatBase* format, const TF::Field* field) override;
    ErrorCode RemoveElement(const XMLReference& element) override;
    bool16 HasFieldFormat(const XMLReference& element) override;
    ErrorCode FitContentProportionally(const UIDRef& frame) override
    {
        return FitContent(frame, 0);
    }
    ErrorCode FillFrameProportionally(const UIDRef& frame) override { return FitContent(frame, 1); }
    ErrorCode FitContentToFrame(const UIDRef& frame) override { return FitContent(frame, 2); }

    // Mode 0 scales the content by the smaller of the frame-to-content factors, mode 1 by the
    // larger, any other mode each axis by its own; then puts the content's top-left on the
    // frame's. Both transform commands run in one command sequence (one undo step).
    [[nodiscard]] virtual ErrorCode FitContent(const UIDRef& frame, int32 mode);
};
