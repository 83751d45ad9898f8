#include "host/core/commands/ErrorUtils.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/CServiceProvider.h"
#include "host/document/layout/IPageItemHook.h"
#include "host/document/text/ITextFrameStory.h"
#include "host/document/text/ITextModel.h"
#include "host/document/text/StoryEdits.h"

#include <algorithm>

namespace host {

// Keeps stories in step with text frames (kTextPageItemHookBoss, serving kPageItemHookService),
// inside the layout command, so undo restores frames and stories together.
//
// A new text frame gets a story of its own. Deleting a text frame takes it out of its story's
// thread; the story goes (with its text elements and its own element, their children moving
// up) when no frame of the thread remains. Duplicating a text frame gives the copy a copy of
// its story (text, markers, and copies of its elements with their data, each right after its
// original), whatever the thread. A story that cannot be changed fails the command with 1.
class TextPageItemHook final : public CPMUnknown<IPageItemHook> {
public:
    explicit TextPageItemHook(IPMUnknown* boss) : CPMUnknown<IPageItemHook>(boss) {}

    void DidCreatePageItem(const UIDRef& item) override
    {
        InterfacePtr<ITextFrameStory> frame(item, UseDefaultIID());
        if (frame && !CreateStory(item).GetUID().IsValid()) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
        }
    }
    void WillDeletePageItems(const UIDList& items) override
    {
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<ITextModel> story = QueryStoryOfFrame(items.GetRef(i));
            if (!story) {
                continue;
            }
            std::vector<UID> frames = story->GetFrames();
            frames.erase(std::remove(frames.begin(), frames.end(), items.At(i)), frames.end());
            if (!frames.empty()) {
                story->SetFrames(frames);
            } else if (DeleteStory(::GetUIDRef(story.get())) != kSuccess) {
                ErrorUtils::PMSetGlobalErrorCode(kFailure);
                return;
            }
        }
    }
    void DidDuplicatePageItems(const UIDList& originals, const UIDList& copies) override
    {
        for (int32 i = 0; i < originals.Length() && i < copies.Length(); ++i) {
            InterfacePtr<ITextModel> story = QueryStoryOfFrame(originals.GetRef(i));
            const bool copied =
                !story || CopyStory(::GetUIDRef(story.get()), copies.GetRef(i)).GetUID().IsValid();
            if (!copied) {
                ErrorUtils::PMSetGlobalErrorCode(kFailure);
                return;
            }
        }
    }
};

class TextPageItemHookProvider final : public CServiceProvider {
public:
    explicit TextPageItemHookProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    ServiceID GetServiceID() override { return kPageItemHookService; }
};

HOST_REGISTER_IMPLEMENTATION(TextPageItemHook, kTextPageItemHookImpl);
HOST_REGISTER_IMPLEMENTATION(TextPageItemHookProvider, kTextPageItemHookProviderImpl);

}  // namespace host
