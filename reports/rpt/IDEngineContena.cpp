#include "reports/rpt/IDEngineContena.h"

#include "binding/elements/ElementFrames.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/interfaces/DataFieldElement.h"
#include "common/VLDocumentHelpers.h"
#include "dataengine/tf/TXPATH.h"
#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/strings/PMString.h"
#include "host/document/layout/IGeometry.h"
#include "host/document/layout/ISpread.h"
#include "host/document/layout/ISpreadList.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "reports/rpt/PageInfo.h"

namespace rpt {

static std::string utf8(const WideString& text)
{
    return PMString(text).GetUTF8String();
}

// The last step of a data path as text ("size[2]"); empty for a path without steps.
static std::string fieldNameOf(const std::string& dataPath)
{
    const TF::TXPATH path(dataPath);
    return path.getNodes().empty() ? std::string() : path.getNodes().back().getText();
}

static void addPages(const UIDRef& document, PageInfo& pageInfo)
{
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    IDataBase* db = document.GetDataBase();
    for (int32 s = 0; spreads && s < spreads->GetSpreadCount(); ++s) {
        InterfacePtr<ISpread> spread(spreads->QueryNthSpread(s));
        for (int32 p = 0; spread && p < spread->GetNumPages(); ++p) {
            InterfacePtr<IGeometry> page(UIDRef(db, spread->GetNthPageUID(p)), UseDefaultIID());
            if (!page) {
                continue;
            }
            PMRect bounds = page->GetInnerBounds();
            TransformInnerRectToPasteboard(spread.get(), &bounds);
            const auto index = static_cast<std::int32_t>(pageInfo.pages.size());
            pageInfo.pages.push_back(std::make_unique<PageDef>(index, NRealRect(bounds)));
        }
    }
}

// Each element at the bounds of the frame that holds it: its own page item, or, for a field
// placed in text, the text frame that shows it (an element in text has no page item of its
// own). An element that nothing holds is placed nowhere and recorded on no page (not even on
// a page at the pasteboard's origin, where its all-zero bounds would fit).
static void addPlacedFields(PageInfo& pageInfo)
{
    const VL::ManagedDataFieldsUtils fields;
    VL::ElementFrameFinder frames;
    for (const VL::DataFieldElement& element : fields.GetAllElements()) {
        const std::string dataPath = utf8(element.GetDataPath());
        if (dataPath.empty()) {
            continue;
        }
        const UIDRef frame = frames.GetFrame(element);
        if (frame == UIDRef::gNull) {
            continue;
        }
        pageInfo.addItem(utf8(element.GetRecordKey()), fieldNameOf(dataPath),
                         NRealRect(VL::ElementFrameFinder::GetBoundsOfFrame(frame)));
    }
}

// Every page to its own origin: items then lie relative to their page's top-left corner.
static void moveToPageOrigins(PageInfo& pageInfo)
{
    for (const auto& page : pageInfo.pages) {
        if (static_cast<float>(page->bounds.top()) != 0.0f) {
            page->translate(0.0, -page->bounds.top());
        }
        if (static_cast<float>(page->bounds.left()) != 0.0f) {
            page->translate(-page->bounds.left(), 0.0);
        }
    }
}

PageInfo* IDEngineContena::getPageInfo()
{
    if (mPageInfo) {
        return mPageInfo.get();
    }
    mPageInfo = std::make_unique<PageInfo>();
    const UIDRef document = GetFrontDocumentRef();
    if (document == UIDRef::gNull) {
        return mPageInfo.get();
    }
    addPages(document, *mPageInfo);
    addPlacedFields(*mPageInfo);
    moveToPageOrigins(*mPageInfo);
    return mPageInfo.get();
}

}  // namespace rpt
