/*
 * Fills and lays out each row widget of the image list from its node. ApplyDataToWidget writes the
 * node's path into the thumbnail and path controls and its name into the name control, then sets
 * the paste tick from the data model on this boss. It then sizes the row to the height the
 * session's list options give. GetNodeWidgetHeight reads the same height, so the host's spacing
 * and the row's frame agree.
 */
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/treeview/CTreeViewWidgetMgr.h"
#include "host/ui/widgets/IBooleanControlData.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/ITextControlData.h"
#include "layouttools/images/IImageListOptionData.h"
#include "layouttools/images/IImgLstViewDataModel.h"
#include "layouttools/images/ImageListRows.h"
#include "layouttools/images/ImgNodeIDClass.h"
#include "resources/VLDialogIDs.h"

// The image list's rows (style 2): the paste tick, the thumbnail (the thumbnail control takes
// the path as its text), the image's name and its path. Rows are as high as the list options
// say (ImageListRowHeight); rows too low for a thumbnail show the name alone, across the row.
class ImgLstViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit ImgLstViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, kRowsFillTreeWidth) {}

    void RegisterStyles() override
    {
        RegisterStyleWidget(kVLImgLstRowStyle, kVLImgLstRowViewRsrcID, kVLPluginID);
        SetStyle(kVLImgLstRowStyle);
    }

    PMReal GetNodeWidgetHeight(const NodeID&) const override { return RowHeight(); }

    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidgets,
                             int32 /*message*/) override
    {
        TreeNodePtr<ImgNodeIDClass> image(node);
        InterfacePtr<IControlView> row(rowWidgets, UseDefaultIID());
        // A node of another type, or a row without a view, is left untouched and reported as not
        // applied.
        if (!image || !row) {
            return kFalse;
        }
        IControlView* thumbnail = rowWidgets->FindWidget(kImgLstRowThumbnailWidgetID);
        IControlView* path = rowWidgets->FindWidget(kImgLstRowPathWidgetID);
        IControlView* name = rowWidgets->FindWidget(kTreeNodeNameWidgetID);
        SetText(thumbnail, image->GetPath());
        SetText(path, image->GetPath());
        SetNodeName(rowWidgets, image->GetName());
        ApplyTick(rowWidgets->FindWidget(kImgLstRowCheckBoxWidgetID), image->GetPath());

        InterfacePtr<IImageListOptionData> options(QuerySessionWorkspace(), UseDefaultIID());
        const PMReal height = ImageListRowHeight(options.get());
        const PMRect frame = row->GetFrame();
        // Only the bottom moves: the row keeps its left, top and right.
        row->SetFrame(PMRect(frame.Left(), frame.Top(), frame.Right(), frame.Top() + height),
                      kTrue);
        // If a child widget is missing, its texts and tick are already set, and only the layout
        // below is skipped.
        if (thumbnail == nullptr || path == nullptr || name == nullptr) {
            return kTrue;
        }
        // Without options the thumbnail becomes a zero-size square. Example: size 48 with the box
        // at left 4, top 2 gives the square (4, 2, 52, 50), and the text then starts at 54.
        const PMReal size = options ? options->GetThumbnailSize() : PMReal(0);
        const PMRect box = thumbnail->GetFrame();
        const PMRect square(box.Left(), box.Top(), box.Left() + size, box.Top() + size);
        thumbnail->SetFrame(square, kTrue);
        // The row's width serves as the right edge of the texts.
        const PMReal rowRight = frame.Width();
        // In a row too low for a thumbnail, the name starts at the square's left edge and keeps
        // its own top and bottom.
        if (!ImageListRowShowsThumbnail(height)) {
            thumbnail->Hide();
            path->Hide();
            const PMRect text = name->GetFrame();
            name->SetFrame(PMRect(square.Left(), text.Top(), rowRight, text.Bottom()), kTrue);
            return kTrue;
        }
        // Show undoes a Hide that a lower row height gave these widgets in an earlier pass.
        for (IControlView* text : {name, path}) {
            const PMRect place = text->GetFrame();
            text->SetFrame(PMRect(square.Right() + 2, place.Top(), rowRight, place.Bottom()),
                           kTrue);
            text->Show();
        }
        thumbnail->Show();
        return kTrue;
    }

private:
    // Reads the height from the session workspace's options and passes null on when they are
    // missing.
    static PMReal RowHeight()
    {
        InterfacePtr<IImageListOptionData> options(QuerySessionWorkspace(), UseDefaultIID());
        return ImageListRowHeight(options.get());
    }

    static void SetText(IControlView* widget, const PMString& text)
    {
        // A widget without text data is left as it was.
        InterfacePtr<ITextControlData> data(widget, UseDefaultIID());
        if (data) {
            data->SetString(text, kTrue, kFalse);
        }
    }

    // The tick shows whether the image takes part in pasting, by state and picture.
    void ApplyTick(IControlView* box, const PMString& path) const
    {
        InterfacePtr<IBooleanControlData> tick(box, UseDefaultIID());
        InterfacePtr<IImgLstViewDataModel> model(this, UseDefaultIID());
        if (!tick || !model) {
            return;
        }
        // A path that is not among the model's rows reads as disabled, so its tick is cleared.
        if (model->IsImageEnabled(path)) {
            box->SetRsrcID(kVLCheckBoxOnPictureRsrcID);
            tick->Select(kTrue, kTrue);
        } else {
            box->SetRsrcID(kVLCheckBoxOffPictureRsrcID);
            tick->Deselect(kTrue, kTrue);
        }
    }
};

CREATE_PMINTERFACE(ImgLstViewWidgetMgr, kImgLstViewWidgetMgrImpl);
