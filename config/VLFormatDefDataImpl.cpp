/*
 * Gives the session workspace's list of forms and their field formats from a format definition,
 * and keeps two flags. findFormatSource picks the session data's manager when its current data
 * holds a format definition, else a manager of its own loaded once from mFormatFilePath;
 * findFormatDef and every look-up go through it, so the answers follow whichever source is current
 * at each call. GetFormatList leaves out the kSaleInfoFormId form, and GetFormatAt, IndexOfFormat
 * and LoadFormatFile count positions in that shortened list. Only the field-code flag is written
 * to the persistent form.
 */
#include "config/IFormatDefData.h"

#include "common/HostStringConversion.h"
#include "common/VLFactoryList.h"
#include "config/FileSystemHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/LoadFileXMLProc.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/TXPATH.h"
#include "dataengine/tf/visitor/FindFormatVisitor.h"
#include "host/core/files/IDPath.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/IPMStream.h"
#include "host/core/strings/WideString.h"

#include <memory>

// The format definition data of the session workspace. The own data manager holds the format
// file while the session data's current data has no "format-def"; it is made on the first look-up
// that needs it and dropped whenever the path is set, so a failed load is retried only then.
class VLFormatDefDataImpl : public CPMUnknown<IFormatDefData> {
public:
    explicit VLFormatDefDataImpl(IPMUnknown* boss) : CPMUnknown<IFormatDefData>(boss) {}

    void SetFormatFilePath(const PMString& path) override;
    PMString GetFormatFilePath() const override { return mFormatFilePath; }
    std::vector<TF::FormatInfo*> GetFormatList() override;
    TF::FormatInfo* GetFormatAt(int32 index) override;
    TF::FormatInfo* FindFormat(const std::string& formId) override;
    int32 IndexOfFormat(const TF::FormatBase* form) override;
    void SetFormatDefName(const PMString& formId) override { mFormatDefName = formId; }
    TF::FormatInfo* FindFormatByName() override;
    int32 LoadFormatFile() override;
    void SetFldCdFlag(bool16 flag) override;
    bool16 GetFldCdFlag() const override { return mFldCdFlag; }
    TF::Format* FindFormatOfField(const PMString& nodePath) override;
    std::vector<TF::Format*> GetFormatFields() override;
    void SetIgnFmtFldEdtFlag(bool16 flag) override;
    bool16 GetIgnFmtFldEdtFlag() const override { return mIgnFmtFldEdtFlag; }

    // The persistent form: the field-code flag alone.
    void ReadWrite(IPMStream& stream, ImplementationID) { stream.XferBool(mFldCdFlag); }

private:
    // The session data's manager when its current data has a format definition, else the own
    // one (made and loaded here on first need); null only when neither can be had.
    TF::DataManager* findFormatSource();
    TF::FormatDef* findFormatDef();
    TF::DataManager* ownFormatManager();

    // Setting it drops the own manager, so the next look-up loads the new path.
    PMString mFormatFilePath;
    std::unique_ptr<TF::DataManager> mOwnFormatManager;
    // Set before loading, so a path that gives no data is not loaded again on each look-up.
    bool mOwnFormatManagerMade = false;
    PMString mFormatDefName;
    bool16 mFldCdFlag = kFalse;
    bool16 mIgnFmtFldEdtFlag = kFalse;
};

// The entry name and load option under which the format file is loaded.
static constexpr const char* kFormatFileEntryName = "!";
static constexpr const char* kFormatFileLoadOption = "0";

void VLFormatDefDataImpl::SetFormatFilePath(const PMString& path)
{
    mFormatFilePath = path;
    mOwnFormatManager.reset();
    mOwnFormatManagerMade = false;
}

// The format file's path as the loader opens it: UTF-8, cut to start at its first "/"; empty
// when it has none.
static std::string formatFileLoadPath(const PMString& path)
{
    // The host path goes through IDPath to UTF-8; text before the first "/" is dropped, and text
    // with no "/" leaves nothing to load.
    const std::string text = IDFileToUTF8Path(IDPath(WideString(path), IDPath::kHostPathType));
    const std::size_t slash = text.find('/');
    return slash == std::string::npos ? std::string() : text.substr(slash);
}

TF::DataManager* VLFormatDefDataImpl::ownFormatManager()
{
    if (mOwnFormatManagerMade) {
        return mOwnFormatManager.get();
    }
    mOwnFormatManagerMade = true;
    mOwnFormatManager = std::make_unique<TF::DataManager>();
    // The XML load processor is added before the load so that execLoadProc has a processor for the
    // file; with an empty path the manager stays made but empty.
    mOwnFormatManager->addLoadProcessor(std::make_unique<TF::LoadFileXMLProc>());
    const std::string path = formatFileLoadPath(mFormatFilePath);
    if (!path.empty()) {
        // A file that does not load leaves the manager empty; the loader logs why.
        (void)mOwnFormatManager->execLoadProc(kFormatFileEntryName, path, kFormatFileLoadOption,
                                              /*keepOverrides=*/false);
    }
    return mOwnFormatManager.get();
}

TF::DataManager* VLFormatDefDataImpl::findFormatSource()
{
    InterfacePtr<IvlDataRecordSetContena> session(this, UseDefaultIID());
    TF::DataManager* sessionManager = session ? session->GetDataManager() : nullptr;
    // A session manager without a format definition falls through, and only then is the own
    // manager made or reused.
    if (sessionManager != nullptr && sessionManager->getFormatDef() != nullptr) {
        return sessionManager;
    }
    return ownFormatManager();
}

TF::FormatDef* VLFormatDefDataImpl::findFormatDef()
{
    TF::DataManager* source = findFormatSource();
    return source ? source->getFormatDef() : nullptr;
}

std::vector<TF::FormatInfo*> VLFormatDefDataImpl::GetFormatList()
{
    std::vector<TF::FormatInfo*> forms;
    TF::FormatDef* formatDef = findFormatDef();
    if (formatDef == nullptr) {
        return forms;
    }
    // Null entries and the kSaleInfoFormId form are skipped, so the positions used by callers are
    // positions in this list. For example, a definition of [X, sale info, Y] gives [X, Y], and
    // index 1 is Y.
    for (TF::FormatInfo* form : formatDef->getFormatInfos()) {
        if (form != nullptr && form->getId() != kSaleInfoFormId) {
            forms.push_back(form);
        }
    }
    return forms;
}

TF::FormatInfo* VLFormatDefDataImpl::GetFormatAt(int32 index)
{
    const std::vector<TF::FormatInfo*> forms = GetFormatList();
    // The list is rebuilt on each call; indexes below 0 or past the end give null.
    if (index < 0 || static_cast<std::size_t>(index) >= forms.size()) {
        return nullptr;
    }
    return forms[static_cast<std::size_t>(index)];
}

TF::FormatInfo* VLFormatDefDataImpl::FindFormat(const std::string& formId)
{
    TF::FormatDef* formatDef = findFormatDef();
    return formatDef ? formatDef->getFormatInfo(formId) : nullptr;
}

int32 VLFormatDefDataImpl::IndexOfFormat(const TF::FormatBase* form)
{
    if (form == nullptr) {
        return -1;
    }
    const std::vector<TF::FormatInfo*> forms = GetFormatList();
    // Matched by id, not by pointer, so a form from another copy of the definition still finds its
    // place; with no match the answer is 0.
    for (std::size_t index = 0; index < forms.size(); ++index) {
        if (forms[index]->getId() == form->getId()) {
            return static_cast<int32>(index);
        }
    }
    return 0;
}

int32 VLFormatDefDataImpl::LoadFormatFile()
{
    const std::vector<TF::FormatInfo*> forms = GetFormatList();
    if (forms.empty()) {
        return 0;
    }
    // The index of the form whose id equals mFormatDefName; with no name or no match, the name
    // becomes the first form's id and 0 is given. For example, ids [A, B, C] with name "B" give 1;
    // with name "Z" the name becomes "A". An empty list gives 0 and keeps the name.
    if (!mFormatDefName.IsEmpty()) {
        for (std::size_t index = 0; index < forms.size(); ++index) {
            if (ConvertToPMString(forms[index]->getId()) == mFormatDefName) {
                return static_cast<int32>(index);
            }
        }
    }
    mFormatDefName = ConvertToPMString(forms.front()->getId());
    return 0;
}

TF::FormatInfo* VLFormatDefDataImpl::FindFormatByName()
{
    (void)LoadFormatFile();
    if (mFormatDefName.IsEmpty()) {
        return nullptr;
    }
    return FindFormat(ConvertToUtf8String(mFormatDefName));
}

void VLFormatDefDataImpl::SetFldCdFlag(bool16 flag)
{
    // Any nonzero flag is held as kTrue so that the comparison sees an equal value as no change.
    const bool16 value = flag ? kTrue : kFalse;
    if (value == mFldCdFlag) {
        return;
    }
    // PreDirty is called only for a real change, and before the value is written.
    PreDirty();
    mFldCdFlag = value;
}

TF::Format* VLFormatDefDataImpl::FindFormatOfField(const PMString& nodePath)
{
    const TF::TXPATH path(ConvertToUtf8String(nodePath));
    TF::FormatDef* formatDef = findFormatDef();
    if (formatDef == nullptr) {
        return nullptr;
    }
    // The visitor walks the whole definition with the path; its result is null when no format
    // matched.
    TF::visitor::FindFormatVisitor visitor(path);
    (void)formatDef->accept(visitor);
    return visitor.getFormat();
}

std::vector<TF::Format*> VLFormatDefDataImpl::GetFormatFields()
{
    std::vector<TF::Format*> imageFields;
    InterfacePtr<IvlDataRecordSetContena> session(this, UseDefaultIID());
    if (!session) {
        return imageFields;
    }
    const std::vector<TF::Record*> records = session->GetRecords();
    // Only the first record's format reference chooses the form; with no records, or a null first
    // record, the empty id is looked up.
    const std::string formatRef = records.empty() || records.front() == nullptr
                                      ? std::string()
                                      : records.front()->getFormatRef();
    TF::FormatInfo* form = FindFormat(formatRef);
    if (form == nullptr) {
        return imageFields;
    }
    for (TF::Format* entry : form->getAllFormats()) {
        // Both image-id and image formats count as image fields; other formats of the form are
        // left out.
        if (entry != nullptr && (entry->isImageId() || entry->isImage())) {
            imageFields.push_back(entry);
        }
    }
    return imageFields;
}

void VLFormatDefDataImpl::SetIgnFmtFldEdtFlag(bool16 flag)
{
    // Normalized like the field-code flag, but this flag is not written by ReadWrite.
    const bool16 value = flag ? kTrue : kFalse;
    if (value == mIgnFmtFldEdtFlag) {
        return;
    }
    PreDirty();
    mIgnFmtFldEdtFlag = value;
}

CREATE_PERSIST_PMINTERFACE(VLFormatDefDataImpl, kVLFormatDefDataImpl);
