#pragma once

#include "panels/layout/ILayoutFrame.h"

// The one implementation of ILayoutFrame: it holds the UIDRef of its page item. SetNumber on a
// group processes one SetLayoutFrameDataCmd per text frame among the group's descendants (the
// frame's label), going on after a failed one (its error stays the global error code).
class LayoutFrameImpl final : public ILayoutFrame {
public:
    explicit LayoutFrameImpl(const UIDRef& item) : mItem(item) {}

    void SetNumber(const PMString& number) override;
    PMString GetNumber() const override;
    UIDRef GetRef() const override { return mItem; }
    PMRect GetBounds() const override;
    std::string GetNumberText() const override;

private:
    UIDRef mItem;
};
