/*
 * Builds and runs the commands that change a story: its text, its tables and its character
 * attributes, plus the command that links two text frames into one thread. TextModelCmds lives on
 * a story and makes each command with its data interface filled in and the story as the only item.
 * When the command runs, Do reads that data back from its own boss and the story from its one
 * item. Failures are reported by setting the global error code, often with a reason in words,
 * rather than by a return value.
 */
#include "host/document/text/ITextModelCmds.h"

#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/Command.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/WideString.h"
#include "host/document/table/ITableCmdData.h"
#include "host/document/text/ITextFrameStory.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/StoryEdits.h"
#include "host/document/text/attributes/AttributeBossList.h"

#include <algorithm>
#include <string>

namespace host {

// The host's ITextModelCmds (kTextModelCmdsImpl, on stories).
class TextModelCmds final : public CPMUnknown<ITextModelCmds> {
public:
    explicit TextModelCmds(IPMUnknown* boss) : CPMUnknown<ITextModelCmds>(boss) {}

    // Returns a new command holding one reference, which the caller then owns, or null when the
    // command has no ITextCmdData. In that case the InterfacePtr releases the command. A null text
    // means the range is replaced by nothing.
    ICommand* ReplaceCmd(int32 start, int32 length,
                         const std::shared_ptr<WideString>& text) const override
    {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kReplaceTextCmdBoss));
        InterfacePtr<ITextCmdData> data(command, UseDefaultIID());
        if (!data) {
            return nullptr;
        }
        data->Set(start, length, text);
        // The story is the only item, which is what Do's single-item check expects.
        command->SetItemList(UIDList(::GetUIDRef(this)));
        return command.forget();
    }
    // An insert is a replace of zero length; InsertCmd(5, t) becomes ReplaceCmd(5, 0, t).
    ICommand* InsertCmd(int32 position, const std::shared_ptr<WideString>& text) const override
    {
        return ReplaceCmd(position, 0, text);
    }
    // A null text is read by ReplaceTextCmd as an empty string, so the range is only removed.
    ICommand* DeleteCmd(int32 start, int32 length) const override
    {
        return ReplaceCmd(start, length, nullptr);
    }
    ICommand* InsertTableCmd(int32 position, int32 rows, int32 columns) const override
    {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kInsertTableCmdBoss));
        InterfacePtr<ITableCmdData> data(command, UseDefaultIID());
        if (!data) {
            return nullptr;
        }
        // The position and size go in the command's table data, and the story is again the only
        // item.
        data->Set(position, rows, columns);
        command->SetItemList(UIDList(::GetUIDRef(this)));
        return command.forget();
    }
    ICommand* ApplyCmd(int32 start, int32 length,
                       const std::shared_ptr<const AttributeBossList>& list,
                       ClassID strand) const override
    {
        // Only the character-attribute strand is handled; any other strand, or a null list, gives
        // no command at all.
        if (strand != kCharAttrStrandBoss || !list) {
            return nullptr;
        }
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kApplyTextAttributesCmdBoss));
        InterfacePtr<IApplyAttributesCmdData> data(command, UseDefaultIID());
        if (!data) {
            return nullptr;
        }
        data->Set(start, length, list);
        command->SetItemList(UIDList(::GetUIDRef(this)));
        return command.forget();
    }
};

// IApplyAttributesCmdData (kApplyAttributesCmdDataImpl).
class ApplyAttributesCmdData final : public CPMUnknown<IApplyAttributesCmdData> {
public:
    explicit ApplyAttributesCmdData(IPMUnknown* boss) : CPMUnknown<IApplyAttributesCmdData>(boss) {}

    void Set(int32 start, int32 length,
             const std::shared_ptr<const AttributeBossList>& list) override
    {
        mStart = start;
        mLength = length;
        // Shares the list with the caller rather than copying it.
        mList = list;
    }
    int32 GetStart() const override { return mStart; }
    int32 GetLength() const override { return mLength; }
    std::shared_ptr<const AttributeBossList> GetList() const override { return mList; }

private:
    int32 mStart = 0;
    int32 mLength = 0;
    std::shared_ptr<const AttributeBossList> mList;
};

// ITextCmdData (kTextCmdDataImpl).
class TextCmdData final : public CPMUnknown<ITextCmdData> {
public:
    explicit TextCmdData(IPMUnknown* boss) : CPMUnknown<ITextCmdData>(boss) {}

    void Set(int32 start, int32 length, const std::shared_ptr<WideString>& text) override
    {
        mStart = start;
        mLength = length;
        // A null text is stored as null; ReplaceTextCmd turns it into an empty string.
        mText = text;
    }
    int32 GetStart() const override { return mStart; }
    int32 GetLength() const override { return mLength; }
    std::shared_ptr<WideString> GetText() const override { return mText; }

private:
    int32 mStart = 0;
    int32 mLength = 0;
    std::shared_ptr<WideString> mText;
};

// kReplaceTextCmdBoss: see ITextModelCmds.
class ReplaceTextCmd final : public Command {
public:
    explicit ReplaceTextCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<ITextCmdData> data(this, UseDefaultIID());
        // The story is found only when the item list holds exactly one item. Any other count gives
        // an empty UIDRef, so the model is null and the command fails.
        InterfacePtr<ITextModel> model(GetItemCount() == 1 ? GetItemList()->GetRef(0) : UIDRef(),
                                       UseDefaultIID());
        // Missing data or a null text gives an empty string, so the command deletes.
        const WideString text = data && data->GetText() ? *data->GetText() : WideString();
        // Missing data, a missing model or a failed replacement all fail the command with
        // kFailure.
        if (!data || !model ||
            ReplaceStoryText(model, data->GetStart(), data->GetLength(), text) != kSuccess) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
        }
    }
    // Tells the document that this command ran.
    void DoNotify() override { NotifyDocumentOfCommand(*this); }
    PMString* CreateName() override { return new PMString("Replace Text"); }
};

// kApplyTextAttributesCmdBoss: see ITextModelCmds.
class ApplyTextAttributesCmd final : public Command {
public:
    explicit ApplyTextAttributesCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        InterfacePtr<IApplyAttributesCmdData> data(this, UseDefaultIID());
        InterfacePtr<ITextModel> model(GetItemCount() == 1 ? GetItemList()->GetRef(0) : UIDRef(),
                                       UseDefaultIID());
        if (!data || !data->GetList() || !model) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        // Everything is checked before anything is changed, so a refused command applies no
        // attribute at all.
        const std::string refusal = DescribeRefusal(*data, *model);
        if (!refusal.empty()) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure, refusal);
            return;
        }
        // The model's ApplyAttributesRaw records its own undo step before it changes the runs.
        model->ApplyAttributesRaw(data->GetStart(), data->GetLength(),
                                  data->GetList()->GetValues());
    }
    void DoNotify() override { NotifyDocumentOfCommand(*this); }
    PMString* CreateName() override { return new PMString("Apply Text Attributes"); }

private:
    // Why the attributes cannot be applied, in words; empty when they can.
    static std::string DescribeRefusal(const IApplyAttributesCmdData& data, const ITextModel& model)
    {
        // TotalLength includes the end-of-story character. In a story of 10, start 8 with length 2
        // is accepted because it ends at 10, while start 8 with length 3 is refused.
        if (data.GetStart() < 0 || data.GetLength() < 0 ||
            data.GetStart() + data.GetLength() > model.TotalLength()) {
            return "the range of " + std::to_string(data.GetLength()) + " from index " +
                   std::to_string(data.GetStart()) + " is not within the story's " +
                   std::to_string(model.TotalLength()) + " characters";
        }
        // Returns the reason for the first attribute that is not accepted; the attributes after it
        // are not checked.
        for (const auto& [attributeClass, value] : data.GetList()->GetValues().GetValues()) {
            const std::string why = TextAttributes::DescribeUnacceptable(attributeClass, value);
            if (!why.empty()) {
                return why;
            }
        }
        return std::string();
    }
};

// kLinkTextFramesCmdBoss: item list (first frame, next frame). The next frame, whose story
// must hold no text and no element (only its end-of-story character), comes after the first
// frame in the first frame's thread; its own story is deleted. Refused (1): not two text
// frames of one database, the same story, a next frame with text. Broadcasts as
// kReplaceTextCmdBoss does.
class LinkTextFramesCmd final : public Command {
public:
    explicit LinkTextFramesCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override
    {
        // Any item count other than two is refused without looking at the frames.
        const std::string refusal = GetItemCount() != 2
                                        ? std::string("two text frames are linked, the first and "
                                                      "the next")
                                        : Link(GetItemList()->GetRef(0), GetItemList()->GetRef(1));
        if (!refusal.empty()) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure, refusal);
        }
    }
    void DoNotify() override { NotifyDocumentOfCommand(*this); }
    PMString* CreateName() override { return new PMString("Link Text Frames"); }

private:
    // Links the frames; why it cannot, in words, else empty.
    static std::string Link(const UIDRef& first, const UIDRef& next)
    {
        InterfacePtr<ITextModel> story = QueryStoryOfFrame(first);
        InterfacePtr<ITextModel> nextStory = QueryStoryOfFrame(next);
        InterfacePtr<ITextFrameStory> nextFrame(next, UseDefaultIID());
        // Both frames must be in one database and each must have a story.
        if (first.GetDataBase() != next.GetDataBase() || !story || !nextStory) {
            return "only two text frames of one document are linked";
        }
        // Two frames that share a story are in one thread already.
        if (story.get() == nextStory.get()) {
            return "the frames are in one thread already";
        }
        // A length of 1 is only the end-of-story character. The message gives TotalLength minus 1,
        // so a story of length 4 reports 3 characters.
        if (nextStory->TotalLength() != 1 || nextStory->GetFrames().size() != 1) {
            return "the next frame must be empty and alone in its thread (it holds " +
                   std::to_string(nextStory->TotalLength() - 1) + " character(s) of text or " +
                   "is linked already)";
        }
        // The next frame's story is deleted before the thread changes. If that fails, nothing has
        // been changed yet.
        if (DeleteStory(::GetUIDRef(nextStory.get())) != kSuccess) {
            return "the next frame's own story cannot be removed";
        }
        std::vector<UID> frames = story->GetFrames();
        // The next frame goes right after the first frame: frames {A, B} with first A and next N
        // become {A, N, B}. If the first frame is not found, the next frame is added at the end.
        const auto at = std::find(frames.begin(), frames.end(), first.GetUID());
        frames.insert(at == frames.end() ? at : at + 1, next.GetUID());
        story->SetFrames(frames);
        // The next frame now points at the first frame's story.
        nextFrame->SetTextContentUID(::GetUID(story.get()));
        return std::string();
    }
};

// Binds each class to its implementation ID so that bosses can build it.
HOST_REGISTER_IMPLEMENTATION(TextModelCmds, kTextModelCmdsImpl);
HOST_REGISTER_IMPLEMENTATION(TextCmdData, kTextCmdDataImpl);
HOST_REGISTER_IMPLEMENTATION(ReplaceTextCmd, kReplaceTextCmdImpl);
HOST_REGISTER_IMPLEMENTATION(LinkTextFramesCmd, kLinkTextFramesCmdImpl);
HOST_REGISTER_IMPLEMENTATION(ApplyAttributesCmdData, kApplyAttributesCmdDataImpl);
HOST_REGISTER_IMPLEMENTATION(ApplyTextAttributesCmd, kApplyTextAttributesCmdImpl);

}  // namespace host
