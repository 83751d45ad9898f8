/*
 * Records alerts and choosers in place of showing them and answers each one from its own queue.
 * Alerts take from mAlertAnswers and choosers take from mChooserAnswers, each in FIFO order. When
 * a queue is empty, an alert falls back to its default button and a chooser to cancel. Every
 * record is kept in mRecords and then passed to the show listener, if one is set. A process-wide
 * pointer, set with SetCurrent, lets code with no reference to the host find the active instance.
 */
#include "host/ui/ModalInteractions.h"

#include <ostream>
#include <sstream>

namespace host {

// Holds the current instance without owning it; SetCurrent simply replaces it, and null clears it.
static ModalInteractions* sCurrent = nullptr;

ModalInteractions* ModalInteractions::FindCurrent()
{
    return sCurrent;
}

void ModalInteractions::SetCurrent(ModalInteractions* current)
{
    sCurrent = current;
}

std::ostream& operator<<(std::ostream& out, ModalKind kind)
{
    switch (kind) {
    case ModalKind::kInformationAlert:
        return out << "information alert";
    case ModalKind::kWarningAlert:
        return out << "warning alert";
    case ModalKind::kErrorAlert:
        return out << "error alert";
    case ModalKind::kModalAlert:
        return out << "modal alert";
    case ModalKind::kFileOpenChooser:
        return out << "file open chooser";
    case ModalKind::kFileSaveChooser:
        return out << "file save chooser";
    case ModalKind::kFolderChooser:
        return out << "folder chooser";
    }
    // A kind not listed in the switch writes nothing.
    return out;
}

bool operator==(const ChooserFilter& a, const ChooserFilter& b)
{
    // All five fields count for equality, although the stream output below prints only the
    // description, the type info and the extension.
    return a.mDescription == b.mDescription && a.mFileTypeInfo == b.mFileTypeInfo &&
           a.mExtension == b.mExtension && a.mFileType == b.mFileType && a.mCreator == b.mCreator;
}

std::ostream& operator<<(std::ostream& out, const ChooserFilter& filter)
{
    out << "\"" << filter.mDescription << "\"";
    // A type info of 0 means none was given and is left out.
    if (filter.mFileTypeInfo != 0) {
        out << " type info 0x" << std::hex << filter.mFileTypeInfo << std::dec;
    }
    if (!filter.mExtension.empty()) {
        out << " ." << filter.mExtension;
    }
    return out;
}

bool operator==(const ModalAnswer& a, const ModalAnswer& b)
{
    return a.mKind == b.mKind && a.mButton == b.mButton && a.mPath == b.mPath;
}

std::ostream& operator<<(std::ostream& out, const ModalAnswer& answer)
{
    switch (answer.mKind) {
    case ModalAnswer::Kind::kButton:
        return out << "button " << answer.mButton;
    case ModalAnswer::Kind::kPath:
        return out << "\"" << answer.mPath << "\"";
    case ModalAnswer::Kind::kCancel:
        return out << "cancel";
    }
    return out;
}

void ModalInteractions::QueueAlertAnswer(int16 button)
{
    mAlertAnswers.push_back(ModalAnswer::Button(button));
}

void ModalInteractions::QueueChooserAnswer(std::string posixPath)
{
    mChooserAnswers.push_back(ModalAnswer::Path(std::move(posixPath)));
}

void ModalInteractions::QueueChooserCancel()
{
    mChooserAnswers.push_back(ModalAnswer::Cancel());
}

int16 ModalInteractions::ShowAlert(ModalRecord record)
{
    // The oldest queued answer is used first, e.g. with 2 and then 1 queued, the first alert
    // answers 2, the second 1, and a third its default button.
    record.mAnsweredFromQueue = !mAlertAnswers.empty();
    if (record.mAnsweredFromQueue) {
        record.mAnswer = mAlertAnswers.front();
        mAlertAnswers.pop_front();
    } else {
        record.mAnswer = ModalAnswer::Button(record.mDefaultButton);
    }
    // The button is read before the record is moved into mRecords.
    const int16 button = record.mAnswer.mButton;
    mRecords.push_back(std::move(record));
    if (mShowListener) {
        // The listener gets the stored record; that reference into mRecords is valid only until
        // the next record is added.
        mShowListener(mRecords.back());
    }
    return button;
}

ModalAnswer ModalInteractions::ShowChooser(ModalRecord record)
{
    record.mAnsweredFromQueue = !mChooserAnswers.empty();
    if (record.mAnsweredFromQueue) {
        record.mAnswer = mChooserAnswers.front();
        mChooserAnswers.pop_front();
    } else {
        record.mAnswer = ModalAnswer::Cancel();
    }
    // The answer is copied before the record is moved, because it is returned by value.
    ModalAnswer answer = record.mAnswer;
    mRecords.push_back(std::move(record));
    if (mShowListener) {
        mShowListener(mRecords.back());
    }
    return answer;
}

int32 ModalInteractions::CountUnansweredChoosers() const
{
    int32 count = 0;
    for (const ModalRecord& record : mRecords) {
        const bool isChooser = record.mKind == ModalKind::kFileOpenChooser ||
                               record.mKind == ModalKind::kFileSaveChooser ||
                               record.mKind == ModalKind::kFolderChooser;
        // Only choosers that fell back to cancel are counted; alerts that took their default
        // button are not.
        count += isChooser && !record.mAnsweredFromQueue ? 1 : 0;
    }
    return count;
}

std::string ModalInteractions::Describe() const
{
    std::ostringstream out;
    for (const ModalRecord& record : mRecords) {
        // For example: information alert "key" shows "Text": button 1 (default).
        out << record.mKind << " \"" << record.mMessage << "\" shows \"" << record.mText
            << "\": " << record.mAnswer << (record.mAnsweredFromQueue ? "" : " (default)") << "\n";
    }
    return out.str();
}

}  // namespace host
