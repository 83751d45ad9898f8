/*
 * Draws the host's own widgets by kind into the view port's graphics port. Each kind reads its
 * state from data interfaces on the same boss: ITextControlData for text, the string list with the
 * drop-down controller for the selected entry, and the tri-state or boolean data for check marks.
 * Colours come from the interface colour table. Labels use the dialog font and turn to the
 * disabled-text colour when the widget is disabled.
 */
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/ui/drawing/GraphicsContext.h"
#include "host/ui/drawing/IInterfaceColors.h"
#include "host/ui/drawing/WidgetDrawing.h"
#include "host/ui/widgets/DVControlView.h"
#include "host/ui/widgets/IBooleanControlData.h"
#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/ITriStateControlData.h"

namespace host {

// Sizes of the host's look, in points.
static constexpr PMReal kBoxSide = 12.0;
static constexpr PMReal kLabelGap = 4.0;
static constexpr PMReal kTextInset = 4.0;
static constexpr PMReal kBaselineBelowCentre = 4.0;
static constexpr PMReal kArrowWidth = 8.0;

// The view of the host's own widgets (kStandardControlViewImpl): a plain look per kind, drawn
// so that a person looking at a rendered panel recognises each widget and its state.
class StandardControlView final : public DVControlView {
public:
    explicit StandardControlView(IPMUnknown* boss) : DVControlView(boss) {}

    void Draw(IPMUnknown* viewPort) override
    {
        GraphicsContext context(viewPort, this);
        IGraphicsPort* port = context.GetGraphicsPort();
        if (!port) {
            return;
        }
        // Drawing uses the widget's own coordinates: the frame's size measured from the origin,
        // not its position in its parent.
        const PMRect frame(0, 0, GetFrame().Width(), GetFrame().Height());
        switch (GetKind()) {
        case WidgetKind::kPanel:
            Fill(port, frame, IInterfaceColors::kPanelBackground);
            return;
        case WidgetKind::kTreeView:
            // The rows draw themselves over it.
            Fill(port, frame, IInterfaceColors::kWhite);
            Frame(port, frame);
            return;
        case WidgetKind::kStaticText:
            DrawLabel(port, GetText(), PMPoint(0, Baseline(frame)));
            return;
        case WidgetKind::kEditBox:
        case WidgetKind::kNumberBox:
        case WidgetKind::kMeasurementBox:
            DrawBox(port, frame, GetText(), false);
            return;
        case WidgetKind::kComboBox:
            DrawBox(port, frame, GetText(), true);
            return;
        case WidgetKind::kDropDown:
            // A drop-down shows the entry at the controller's selection. With the selection at -1,
            // GetString answers the empty string, so an empty box is drawn.
            DrawBox(port, frame, GetSelectedEntry(), true);
            return;
        case WidgetKind::kCheckBox:
        case WidgetKind::kRadioButton:
            DrawCheckBox(port, frame);
            return;
        case WidgetKind::kButton:
            Fill(port, frame, IInterfaceColors::kLightGray);
            Frame(port, frame);
            // A button's label is inset 8 points, twice as far as the text in a box.
            DrawLabel(port, GetText(), PMPoint(kTextInset * 2, Baseline(frame)));
            return;
        case WidgetKind::kIconCheckBox: {
            InterfacePtr<IBooleanControlData> data(this, UseDefaultIID());
            // An icon check box draws only the mark, with no label, and reads two-state
            // IBooleanControlData instead of the tri-state data.
            DrawMark(port, BoxAt(frame, 0), data && data->IsSelected());
            return;
        }
        case WidgetKind::kHostedView:
            return;
        }
    }

private:
    static PMReal Baseline(const PMRect& frame)
    {
        // For a frame 20 points high, the centre is at 10, so the baseline is at 14.
        return frame.GetVCenter() + kBaselineBelowCentre;
    }
    static PMRect BoxAt(const PMRect& frame, PMReal left)
    {
        // The box is kBoxSide square and vertically centred, so in a 20-point-high frame it spans
        // 4 to 16.
        const PMReal top = frame.GetVCenter() - kBoxSide / 2;
        return PMRect(left, top, left + kBoxSide, top + kBoxSide);
    }

    static void Fill(IGraphicsPort* port, const PMRect& rect, int32 colorIndex)
    {
        port->SetColor(GetInterfaceColor(colorIndex));
        port->FillRect(rect);
    }
    static void Frame(IGraphicsPort* port, const PMRect& rect)
    {
        port->SetColor(GetInterfaceColor(IInterfaceColors::kFrameGray));
        port->SetLineWidth(1.0);
        port->FrameRect(rect);
    }

    PMString GetText() const
    {
        InterfacePtr<ITextControlData> text(this, UseDefaultIID());
        // A widget without text data draws as if its text were empty, and DrawLabel then draws
        // nothing.
        return text ? text->GetString() : PMString();
    }
    PMString GetSelectedEntry() const
    {
        InterfacePtr<IStringListControlData> list(this, UseDefaultIID());
        InterfacePtr<IDropDownListController> controller(this, UseDefaultIID());
        // Both interfaces are needed; if either is missing, the text is empty.
        return list && controller ? list->GetString(controller->GetSelected()) : PMString();
    }

    void DrawLabel(IGraphicsPort* port, const PMString& text, const PMPoint& baseline) const
    {
        // Empty text returns before any colour or font is set.
        if (text.IsEmpty()) {
            return;
        }
        port->SetColor(GetInterfaceColor(IsEnabled() ? IInterfaceColors::kBlack
                                                     : IInterfaceColors::kDisabledText));
        port->DrawText(text, baseline, GetInterfaceFont(IInterfaceFonts::kDialogFont), kTrue);
    }

    void DrawBox(IGraphicsPort* port, const PMRect& frame, const PMString& text,
                 bool withArrow) const
    {
        Fill(port, frame, IInterfaceColors::kWhite);
        Frame(port, frame);
        DrawLabel(port, text, PMPoint(kTextInset, Baseline(frame)));
        if (withArrow) {
            // Two strokes form a V 8 points wide and 4 high, with its right end 4 points inside
            // the frame's right edge.
            const PMReal right = frame.Right() - kTextInset;
            const PMReal middle = frame.GetVCenter();
            port->SetColor(GetInterfaceColor(IInterfaceColors::kBlack));
            port->DrawLine(PMPoint(right - kArrowWidth, middle - 2),
                           PMPoint(right - kArrowWidth / 2, middle + 2));
            port->DrawLine(PMPoint(right - kArrowWidth / 2, middle + 2),
                           PMPoint(right, middle - 2));
        }
    }

    void DrawCheckBox(IGraphicsPort* port, const PMRect& frame) const
    {
        InterfacePtr<ITriStateControlData> data(this, UseDefaultIID());
        const PMRect box = BoxAt(frame, 0);
        // The unknown state draws a horizontal bar across the box, 3 points in from each side.
        // Selected and unselected states go to DrawMark instead.
        if (data && data->IsUnknown()) {
            Fill(port, box, IInterfaceColors::kWhite);
            Frame(port, box);
            port->SetColor(GetInterfaceColor(IInterfaceColors::kBlack));
            port->DrawLine(PMPoint(box.Left() + 3, box.GetVCenter()),
                           PMPoint(box.Right() - 3, box.GetVCenter()));
        } else {
            // Without tri-state data, the box draws as unselected.
            DrawMark(port, box, data && data->IsSelected());
        }
        // The label starts at 16 points: the 12-point box plus the 4-point gap.
        DrawLabel(port, GetText(), PMPoint(kBoxSide + kLabelGap, Baseline(frame)));
    }

    // A box, filled inside when on.
    static void DrawMark(IGraphicsPort* port, const PMRect& box, bool on)
    {
        Fill(port, box, IInterfaceColors::kWhite);
        Frame(port, box);
        if (on) {
            // The fill is inset 3 points on each side, leaving a 6-by-6 square inside the 12-point
            // box.
            Fill(port, PMRect(box.Left() + 3, box.Top() + 3, box.Right() - 3, box.Bottom() - 3),
                 IInterfaceColors::kBlack);
        }
    }
};

HOST_REGISTER_IMPLEMENTATION(StandardControlView, kStandardControlViewImpl);

}  // namespace host
