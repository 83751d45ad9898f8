#include "runner/ScriptRunner.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/testkit/PaletteActions.h"
#include "host/testkit/TestHost.h"
#include "host/testkit/WidgetRobot.h"
#include "host/ui/drawing/DrawingOperation.h"
#include "host/ui/widgets/IControlView.h"
#include "runner/ScriptWords.h"

#include <ostream>

namespace vlhost {

// draw-panel PANEL WIDGET: the widget (its ID) of the shown panel (its widget ID) and what it
// holds drawn into a new recording port, the widget's top-left at the origin; the images drawn,
// one a line, to `out`.
bool ScriptRunner::RunDrawPanel(const Line& line, std::string& problem)
{
    uint32 panelID = 0;
    uint32 widgetID = 0;
    if (line.mWords.size() != 2 || !ReadID(line.mWords[0], panelID) ||
        !ReadID(line.mWords[1], widgetID)) {
        problem = "takes a panel's widget ID and a widget ID";
        return false;
    }
    host::PaletteActions palettes(mHost);
    if (!palettes.IsPanelShown(WidgetID(panelID))) {
        problem = "the panel " + line.mWords[0] + " is not shown";
        return false;
    }
    InterfacePtr<IControlView> panel = palettes.QueryPanel(WidgetID(panelID));
    host::WidgetRobot robot(mHost, panel.get());
    if (robot.Find(WidgetID(widgetID)) == nullptr) {
        problem = "the panel has no widget " + line.mWords[1];
        return false;
    }
    const std::vector<DrawingOperation> drawn = robot.Draw(WidgetID(widgetID));
    std::size_t images = 0;
    for (const DrawingOperation& operation : drawn) {
        images += operation.mKind == DrawingKind::kImage ? 1 : 0;
    }
    mOut << "drawn " << line.mWords[1] << ": " << drawn.size() << " operations, " << images
         << " images\n";
    for (const DrawingOperation& operation : drawn) {
        if (operation.mKind == DrawingKind::kImage) {
            mOut << "  " << DescribeDrawing(operation) << "\n";
        }
    }
    return true;
}

}  // namespace vlhost
