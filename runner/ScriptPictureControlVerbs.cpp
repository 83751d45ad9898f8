#include "runner/ScriptRunner.h"

#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/strings/PMString.h"
#include "host/testkit/TestHost.h"
#include "host/ui/drawing/PNGRendering.h"
#include "host/ui/drawing/RecordingGraphicsPort.h"
#include "host/ui/drawing/WidgetDrawing.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/ITextControlData.h"
#include "host/ui/widgets/IWidgetFileData.h"
#include "resources/VLID.h"
#include "runner/ScriptWords.h"

#include <ostream>

namespace vlhost {

// The one widget a picture verb draws.
static constexpr WidgetID kPictureWidgetID{1};

// Draws a new widget of the plug-in's picture class at (0, 0) and `width` × `height`, showing
// the file (the thumbnail as its text, the template preview as its file data), and answers what
// it drew.
static std::vector<DrawingOperation> drawPictureWidget(host::TestHost& host, ClassID widgetClass,
                                                       PMReal width, PMReal height,
                                                       const std::string& path)
{
    return host.Call([&] {
        InterfacePtr<IControlView> widget(
            CreateObject2<IControlView>(GetObjectModelInstance(), widgetClass));
        InterfacePtr<IPMUnknown> viewPort(
            CreateObject(GetObjectModelInstance(), kRecordingViewPortBoss));
        host::RecordingGraphicsPort* port = host::RecordingGraphicsPort::FromViewPort(viewPort);
        if (!widget || !port) {
            return std::vector<DrawingOperation>();
        }
        widget->Init(kPictureWidgetID, PMRect(0, 0, width, height), RsrcID());
        InterfacePtr<ITextControlData> text(widget, UseDefaultIID());
        InterfacePtr<IWidgetFileData> file(widget, UseDefaultIID());
        if (widgetClass == kVLImageThumbnailWidgetBoss && text) {
            text->SetString(PMString(path.c_str()), kFalse, kFalse);
        } else if (file) {
            file->SetIDFile(IDFile::FromPOSIXPath(path));
        }
        host::DrawWidgetTree(widget, viewPort);
        return port->GetOperations();
    });
}

// thumbnail W H PNG IMAGE... | template-preview W H PNG TEMPLATE... (`thumbnail` false): the
// widget drawn showing the file, into a PNG file, its drawing operations printed.
bool ScriptRunner::DrawPictureControl(const Line& line, bool thumbnail, std::string& problem)
{
    const std::vector<std::string>& words = line.mWords;
    int32 width = 0;
    int32 height = 0;
    if (words.size() < 4 || !ReadCount(words[0], width, problem) ||
        !ReadCount(words[1], height, problem) || width <= 0 || height <= 0) {
        problem = problem.empty() ? "give the width, the height, the PNG file and the file shown"
                                  : problem;
        return false;
    }
    const std::string shown = line.RestOf(3);
    const std::vector<DrawingOperation> drawn = drawPictureWidget(
        mHost, thumbnail ? kVLImageThumbnailWidgetBoss : kVLTmplPreviewImgWidgetBoss, width, height,
        PathOf(shown));
    if (host::WriteDrawingToPNG(drawn, width, height, WritePathOf(words[2]), problem) != kSuccess) {
        return false;
    }
    mOut << (thumbnail ? "thumbnail" : "template preview") << " of \"" << shown << "\" in " << width
         << " x " << height << ":\n";
    for (const DrawingOperation& operation : drawn) {
        mOut << "  " << DescribeDrawing(operation) << "\n";
    }
    return true;
}

bool ScriptRunner::RunThumbnail(const Line& line, std::string& problem)
{
    return DrawPictureControl(line, true, problem);
}

bool ScriptRunner::RunTemplatePreview(const Line& line, std::string& problem)
{
    return DrawPictureControl(line, false, problem);
}

}  // namespace vlhost
