/*
 * Provides the shared fixture and read-back helpers for the template tests. TemplateTest starts a
 * TestHost linked to the plug-in, writes a folder of template files and opens a target document.
 * Its helpers reach the plug-in's workspace data and facade. TopLevelItems and TopLevelBounds read
 * back what was placed, so tests can compare the bounds of the items on a document's first spread.
 */
#pragma once

#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/PlugIn.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/ISpreadList.h"
#include "host/document/layout/LayoutQueries.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/testkit/LayoutBuilder.h"
#include "host/testkit/TestHost.h"
#include "layouttools/templates/ITmplFileListData.h"
#include "layouttools/templates/IVLTmplPlaceOptionData.h"
#include "panels/layout/IvlTmplFileFacade.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace templatetest {

// The page items directly on the document's first spread (every layer, pages left out), in
// layer order.
inline std::vector<UIDRef> TopLevelItems(IDocument* document)
{
    // Answers an empty list for a document without a spread list and walks only the first spread:
    // its children are spread layers, and each layer's children are tested one by one so that only
    // page items are kept.
    std::vector<UIDRef> items;
    InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
    if (!spreads) {
        return items;
    }
    IDataBase* db = ::GetDataBase(document);
    InterfacePtr<IHierarchy> spread(db, spreads->GetNthSpreadUID(0), UseDefaultIID());
    for (int32 layer = 0; spread && layer < spread->GetChildCount(); ++layer) {
        InterfacePtr<IHierarchy> spreadLayer(spread->QueryChild(layer));
        for (int32 i = 0; spreadLayer && i < spreadLayer->GetChildCount(); ++i) {
            InterfacePtr<IPMUnknown> item(db, spreadLayer->GetChildUID(i), IID_IPMUNKNOWN);
            if (host::IsPageItem(item.get())) {
                items.emplace_back(db, spreadLayer->GetChildUID(i));
            }
        }
    }
    return items;
}

// Bounds are in pasteboard coordinates, in the same order as TopLevelItems answers the items.
inline std::vector<PMRect> TopLevelBounds(IDocument* document)
{
    std::vector<PMRect> bounds;
    for (const UIDRef& item : TopLevelItems(document)) {
        bounds.push_back(GetPasteboardBounds(item));
    }
    return bounds;
}

// A host running the plug-in with a template folder "templates": a.indd (a saved document with
// one 100 x 50 rectangle at the top-left of its page), B.INDD (the same), c.indt, ._d.indd and
// sub/x.indd; and an open target document in front.
class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() : mHost(host::TestHostOptions().LinkPlugIn(GetPlugIn())) {}

    // a.indd is built, saved and closed first because the other four files are byte copies of it;
    // the target is made last, so it is the open, front document.
    void SetUp() override
    {
        ASSERT_TRUE(mHost.Start());
        mFolder = mHost.PathOf("templates");
        std::filesystem::create_directories(mFolder + "/sub");
        {
            host::LayoutBuilder layout(mHost);
            layout.AddRectangle(PMRect(0, 0, 100, 50));
            layout.Finish();
            ASSERT_TRUE(mHost.SaveDocumentAs(layout.GetDocument(), mFolder + "/a.indd"));
            ASSERT_TRUE(mHost.CloseDocument(layout.GetDocument()));
        }
        // Four copies holding the same rectangle: an upper-case name, another extension, a name
        // starting with "._" and one in a subfolder, which tests use to check what counts as a
        // template.
        for (const char* copy : {"/B.INDD", "/c.indt", "/._d.indd", "/sub/x.indd"}) {
            std::filesystem::copy_file(mFolder + "/a.indd", mFolder + copy);
        }
        mTarget = mHost.NewDocument();
        ASSERT_NE(mTarget, nullptr);
    }

    void TearDown() override { mHost.Stop(); }

    template <class T>
    InterfacePtr<T> QueryWorkspaceData() const
    {
        return InterfacePtr<T>(mHost.QueryWorkspace(), UseDefaultIID());
    }
    // The facade is queried from the utils boss, not the workspace; tests call its methods inside
    // mHost.Call.
    InterfacePtr<IvlTmplFileFacade> Facade() const
    {
        return InterfacePtr<IvlTmplFileFacade>(UtilsBoss::QueryUtils<IvlTmplFileFacade>());
    }

    // Makes the file of the template folder the selected template, as the list does.
    void SelectTemplate(const std::string& name)
    {
        // Writes the workspace selection directly, without going through the panel or its tree.
        QueryWorkspaceData<ITmplFileListData>()->SetSelectedFile(
            IDFile::FromPOSIXPath(mFolder + "/" + name));
    }
    void SetTemplateFolder(const std::string& folder)
    {
        PMString path(folder);
        // Marked as not translatable, so the folder path is used as given.
        path.SetTranslatable(kFalse);
        ASSERT_EQ(mHost.Call([&] { return Facade()->SetTemplateFolder(path); }), kSuccess);
    }
    void SetPlaceFlags(int32 flags)
    {
        QueryWorkspaceData<IVLTmplPlaceOptionData>()->SetPlaceOptionFlags(flags);
    }

    int32 DocumentCount() const { return mHost.QueryDocumentList()->GetDocCount(); }

    host::TestHost mHost;
    std::string mFolder;
    IDocument* mTarget = nullptr;
};

}  // namespace templatetest
