#pragma once

#include "host/core/base/Types.h"

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace host {

enum class ModalKind {
    kInformationAlert,
    kWarningAlert,
    kErrorAlert,
    kModalAlert,
    kFileOpenChooser,
    kFileSaveChooser,
    kFolderChooser,
};
std::ostream& operator<<(std::ostream& out, ModalKind kind);

// One filter of a file chooser, as the caller gave it: a description and either a host
// file-type information ID or an extension with Mac file type and creator (0 when not given).
struct ChooserFilter {
    std::string mDescription;
    uint32 mFileTypeInfo = 0;
    std::string mExtension;
    uint32 mFileType = 0;
    uint32 mCreator = 0;
};
bool operator==(const ChooserFilter& a, const ChooserFilter& b);
std::ostream& operator<<(std::ostream& out, const ChooserFilter& filter);

// What the user did with a modal: pressed a button (counted from 1), chose a file or folder
// (a POSIX path), or cancelled.
struct ModalAnswer {
    enum class Kind { kButton, kPath, kCancel };

    static ModalAnswer Button(int16 button) { return {Kind::kButton, button, {}}; }
    static ModalAnswer Path(std::string posixPath) { return {Kind::kPath, 0, posixPath}; }
    static ModalAnswer Cancel() { return {Kind::kCancel, 0, {}}; }

    Kind mKind = Kind::kCancel;
    int16 mButton = 0;
    std::string mPath;
};
bool operator==(const ModalAnswer& a, const ModalAnswer& b);
std::ostream& operator<<(std::ostream& out, const ModalAnswer& answer);

// One alert or chooser shown, as a test reads it back.
struct ModalRecord {
    ModalKind mKind = ModalKind::kInformationAlert;
    // The message or title as the caller gave it (a localisation key or a plain text).
    std::string mMessage;
    // What the user saw: the translation of a translatable message, else the message.
    std::string mText;
    // Alerts: the buttons' texts as shown, the default button (from 1) and the icon type.
    std::vector<std::string> mButtons;
    int16 mDefaultButton = 0;
    int16 mIconType = 0;
    // Choosers: the filters in the order given, and the default file name (save chooser).
    std::vector<ChooserFilter> mFilters;
    std::string mDefaultName;
    ModalAnswer mAnswer;
    // False when no answer was queued and the default was taken (the default button of an
    // alert, cancel for a chooser).
    bool mAnsweredFromQueue = false;
};

// The alerts and choosers of a session, recorded instead of shown (owned by host::Host).
// Each one takes the next queued answer of its category, alerts and choosers apart, in
// queueing order; without one, an alert answers its default button and a chooser cancels.
// Answers are not checked against what is shown: a queued path answers a folder chooser as
// well as a file chooser.
class ModalInteractions {
public:
    // The alerts and choosers of the current host (set by host::Host from its start until it
    // has stopped), or null.
    static ModalInteractions* FindCurrent();
    static void SetCurrent(ModalInteractions* current);

    void QueueAlertAnswer(int16 button);
    void QueueChooserAnswer(std::string posixPath);
    void QueueChooserCancel();

    // Records an alert (the answer fields filled here) and answers its button.
    int16 ShowAlert(ModalRecord record);
    // Records a chooser and answers what the user did.
    ModalAnswer ShowChooser(ModalRecord record);

    // Called with each alert and chooser as it is shown, after its answer is chosen (the
    // runner prints them then); an empty function stops the calls.
    void SetShowListener(std::function<void(const ModalRecord&)> listener)
    {
        mShowListener = std::move(listener);
    }

    const std::vector<ModalRecord>& GetRecords() const { return mRecords; }
    void ClearRecords() { mRecords.clear(); }
    // Choosers shown while no answer was queued.
    int32 CountUnansweredChoosers() const;
    // Answers queued and not taken yet.
    std::size_t CountUnusedAnswers() const { return mAlertAnswers.size() + mChooserAnswers.size(); }
    // Drops the answers queued and not taken (the one who queued them stops before they are
    // asked for).
    void DropUnusedAnswers()
    {
        mAlertAnswers.clear();
        mChooserAnswers.clear();
    }
    // One line per record: kind, message, text, and what was answered.
    std::string Describe() const;

private:
    std::deque<ModalAnswer> mAlertAnswers;
    std::deque<ModalAnswer> mChooserAnswers;
    std::vector<ModalRecord> mRecords;
    std::function<void(const ModalRecord&)> mShowListener;
};

}  // namespace host
