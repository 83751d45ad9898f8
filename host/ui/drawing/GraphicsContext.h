#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/drawing/IGraphicsPort.h"

class IControlView;

// The context of one draw: the view port a view draws into and the view. It borrows both for
// the draw. GetGraphicsPort answers null when the port has no graphics port; a view then draws
// nothing.
class GraphicsContext {
public:
    GraphicsContext(IPMUnknown* viewPort, IControlView* view)
        : mViewPort(viewPort), mView(view), mPort(viewPort, UseDefaultIID())
    {}

    IPMUnknown* GetViewPort() const { return mViewPort; }
    IControlView* GetView() const { return mView; }
    IGraphicsPort* GetGraphicsPort() const { return mPort.get(); }

private:
    IPMUnknown* mViewPort;
    IControlView* mView;
    InterfacePtr<IGraphicsPort> mPort;
};
