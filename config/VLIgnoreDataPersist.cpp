#include "config/IVLIgnoreData.h"

#include "common/VLFactoryList.h"
#include "config/DocumentMarksReadBack.h"
#include "config/IgnoreMarksByRecord.h"
#include "config/RecordIgnoreMarksEdit.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/streams/IPMStream.h"
#include "host/core/strings/StringUtils.h"

#include <memory>

// The ignore-status text on a document's workspace; its persistent form is the one text, in
// either form it is held (see IVLIgnoreData). Held by record, the text is made when it is asked
// for and kept until the next change. Reading (a document opened, an undo snapshot put back)
// and storing a whole text hold the text.
class VLIgnoreDataPersist : public CPMUnknown<IVLIgnoreData>, public RecordIgnoreMarksEdit::Holder {
public:
    explicit VLIgnoreDataPersist(IPMUnknown* boss) : CPMUnknown<IVLIgnoreData>(boss) {}

    void SetIgnoreText(const WideString& text) override
    {
        if (text == GetIgnoreText()) {
            return;
        }
        PreDirty();
        HoldText(text);
        NoteStore();
    }

    const WideString& GetIgnoreText() const override
    {
        if (mHeldByRecord && !mTextMade) {
            // No record marked again: the text that held no marks, as it was.
            mText = mRecords.CountRecords() == 0 && mHasTextWithoutMarks
                        ? mTextWithoutMarks
                        : StringUtils::ConvertUTF8ToWideString(mRecords.GetText());
            mTextMade = true;
        }
        return mText;
    }

    void SetRecordMarks(const std::vector<RecordIgnoreLines>& all) override
    {
        IgnoreMarksByRecord records;
        records.Assign(all);
        const bool same = mHeldByRecord
                              ? records == mRecords
                              : StringUtils::ConvertUTF8ToWideString(records.GetText()) == mText;
        if (!same) {
            PreDirty();
        }
        // An equal text changes nothing persistent: it is only held in the other form.
        mRecords = std::move(records);
        mHasTextWithoutMarks = false;
        mHeldByRecord = true;
        mTextMade = false;
        mRestored.clear();
        NoteStore();
    }

    bool ChangeRecordMarks(const std::vector<RecordIgnoreLines>& changed) override
    {
        if (!mHeldByRecord) {
            // A text that holds no marks is every record holding none: it is held by record
            // from now on, and stays the same text until a record is marked.
            if (!IgnoreTextHoldsNoMarks(StringUtils::ConvertWideStringToUTF8(mText))) {
                return false;
            }
            mTextWithoutMarks = mText;
            mHasTextWithoutMarks = true;
            mRecords.Clear();
            mHeldByRecord = true;
            mTextMade = true;
        }
        std::vector<RecordIgnoreLines> differing;
        for (const RecordIgnoreLines& lines : changed) {
            if (!(mRecords.Find(lines.mPlace) == lines)) {
                differing.push_back(lines);
            }
        }
        mRestored.clear();
        NoteStore();
        if (differing.empty()) {
            return true;
        }
        // The edit that puts the lines back is recorded before the change, as PreDirty would.
        std::vector<RecordIgnoreLines> revert;
        revert.reserve(differing.size());
        for (auto it = differing.rbegin(); it != differing.rend(); ++it) {
            revert.push_back(mRecords.Find(it->mPlace));
        }
        host::PreDirtyPartEdit(GetBoss(), this,
                               std::make_unique<RecordIgnoreMarksEdit>(std::move(revert)));
        (void)mRecords.Replace(differing);
        mTextMade = false;
        return true;
    }

    bool IsHeldByRecord() const override { return mHeldByRecord; }
    uint64 GetStoreStamp() const override { return mStoreStamp; }
    const std::vector<RecordIgnorePlace>& GetRestoredPlaces() const override { return mRestored; }

    std::vector<RecordIgnoreLines>
    RestoreRecordMarks(const std::vector<RecordIgnoreLines>& lines) override
    {
        for (const RecordIgnoreLines& each : lines) {
            mRestored.push_back(each.mPlace);
        }
        mTextMade = false;
        return mRecords.Replace(lines);
    }

    void ReadWrite(IPMStream& stream, ImplementationID)
    {
        if (stream.IsReading()) {
            WideString text;
            text.ReadWrite(stream);
            HoldText(text);
            return;
        }
        WideString text = GetIgnoreText();
        text.ReadWrite(stream);
    }

private:
    void HoldText(const WideString& text)
    {
        mText = text;
        mTextMade = true;
        mHeldByRecord = false;
        mHasTextWithoutMarks = false;
        mRecords.Clear();
        mRestored.clear();
    }

    void NoteStore()
    {
        static uint64 sStores = 0;
        mStoreStamp = ++sStores;
    }

    // The text, when held so or made from the records (mTextMade).
    mutable WideString mText;
    mutable bool mTextMade = true;
    bool mHeldByRecord = false;
    IgnoreMarksByRecord mRecords;
    // The text that held no marks when it came to be held by record (ChangeRecordMarks), given
    // again while no record is marked.
    WideString mTextWithoutMarks;
    bool mHasTextWithoutMarks = false;
    uint64 mStoreStamp = 0;
    std::vector<RecordIgnorePlace> mRestored;
};

CREATE_PERSIST_PMINTERFACE(VLIgnoreDataPersist, kVLIgnoreDataPersistImpl);
