#pragma once

#include "config/RecordIgnoreLines.h"
#include "host/core/base/PartEdit.h"

#include <cstddef>
#include <memory>
#include <vector>

// A change of a few records' ignore lines as undo keeps it (see host::PartEdit): the lines of
// those records to put back, so that toggling one record's marks while thousands carry marks
// keeps one record's lines for undo, not the whole text. Applied to the implementation that
// holds a document's marks by record (RecordIgnoreMarksEdit::Holder); to any other it does
// nothing.
class RecordIgnoreMarksEdit final : public host::PartEdit {
public:
    // What an edit is applied to.
    class Holder {
    public:
        // Puts the lines in place as they are (undo or redo) and answers the change that puts
        // back what they replaced.
        virtual std::vector<RecordIgnoreLines>
        RestoreRecordMarks(const std::vector<RecordIgnoreLines>& lines) = 0;

    protected:
        ~Holder() = default;
    };

    explicit RecordIgnoreMarksEdit(std::vector<RecordIgnoreLines> lines) : mLines(std::move(lines))
    {}

    std::unique_ptr<const host::PartEdit> ApplyTo(IPMUnknown& implementation) const override;
    std::size_t GetByteSize() const override;

private:
    std::vector<RecordIgnoreLines> mLines;
};
