#pragma once

#include "bases/vlBaseWidgetObserver.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/interfaces/DataFieldElement.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IStringData.h"
#include "host/core/database/UIDList.h"
#include "host/document/layout/PasteboardGeometry.h"
#include "host/testkit/DialogRobot.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/SelectionActions.h"
#include "host/ui/ModalInteractions.h"
#include "layouttools/templates/ITmplFileListData.h"
#include "panels/layout/IvlTmplFileFacade.h"
#include "panels/layout/LayoutFrameLayer.h"
#include "resources/VLActions.h"
#include "resources/VLDialogIDs.h"
#include "tests/panels/records/RecordListTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace placingtest {

// The stock records of "placing.xml" as the session's data (A to J in list order; A has the
// layout index 2, C 9, D 1 and E 10), a front document with one 612 x 792 page, and the ways a
// test makes bound frames, numbered layout frames and a template, and reads what got bound.
class PlacingTest : public recordlisttest::RecordListTest {
protected:
    void SetUp() override
    {
        RecordListTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        const std::string folder = mHost.PathOf("stock");
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(recordlisttest::FixturePath("placing.xml"),
                                   folder + "/placing.xml");
        mHost.Call([&] { mData->SetDataFile(PMString(folder + "/placing.xml")); });
        ASSERT_NE(mData->GetDataManager(), nullptr);
        mLayout = std::make_unique<host::LayoutBuilder>(mHost);
        mLayout->Finish();
    }

    void SelectRecords(const std::vector<std::string>& keys)
    {
        std::vector<PMString> selected;
        for (const std::string& key : keys) {
            selected.emplace_back(key);
        }
        mHost.Call([&] { mData->SetSelectedRecords(selected); });
    }

    // A text frame whose whole text is bound to record A's title.
    UIDRef AddBoundFrame(const PMRect& bounds)
    {
        return BindText("//Stock/A/title", "Anvil", bounds);
    }

    // A layout frame as the tool makes it, on the layout-frame layer: a rectangle and its
    // numbered label of the same bounds, grouped.
    void AddLayoutFrame(const std::string& number, const PMRect& bounds)
    {
        if (!mHasFrameLayer) {
            mLayout->AddLayer(kLayoutFrameLayerName);
            mHasFrameLayer = true;
        }
        mLayout->OnLayer(kLayoutFrameLayerName);
        const UIDRef shape = mLayout->AddRectangle(bounds);
        const UIDRef label = mLayout->AddTextFrame(bounds);
        const ErrorCode numbered = mHost.Call([&] {
            InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetLayoutFrameDataCmdBoss));
            InterfacePtr<IStringData> data(command, UseDefaultIID());
            PMString text(number);
            text.SetTranslatable(kFalse);
            data->Set(text);
            command->SetItemList(UIDList(label));
            return CmdUtils::ProcessCommand(command);
        });
        EXPECT_EQ(numbered, kSuccess);
        mLayout->Group({shape, label});
        mLayout->OnLayer("Layer 1");
    }

    // A template "stock.indd" in the folder "templates" (one text frame, 0 0 100 50, bound to
    // record A's title), made the selected template; the front document stays in front.
    void MakeSelectedTemplate()
    {
        const std::string folder = mHost.PathOf("templates");
        std::filesystem::create_directories(folder);
        IDocument* target = mHost.GetFrontDocument();
        {
            auto keep = std::move(mLayout);
            mLayout = std::make_unique<host::LayoutBuilder>(mHost);
            mLayout->Finish();
            AddBoundFrame(PMRect(0, 0, 100, 50));
            ASSERT_TRUE(mHost.SaveDocumentAs(mLayout->GetDocument(), folder + "/stock.indd"));
            ASSERT_TRUE(mHost.CloseDocument(mLayout->GetDocument()));
            mLayout = std::move(keep);
        }
        mHost.SetFrontDocument(target);
        mHost.Call([&] {
            InterfacePtr<IvlTmplFileFacade> facade(UtilsBoss::QueryUtils<IvlTmplFileFacade>());
            PMString path(folder);
            path.SetTranslatable(kFalse);
            EXPECT_EQ(facade->SetTemplateFolder(path), kSuccess);
            InterfacePtr<ITmplFileListData> list(mHost.QueryWorkspace(), UseDefaultIID());
            list->SetSelectedFile(IDFile::FromPOSIXPath(folder + "/stock.indd"));
        });
    }

    // The record list's place action, as its button runs it.
    void Place()
    {
        mHost.Call([] { CvlBaseWidgetObserver::DoAction(kVLPlaceRecordsActionID); });
    }

    // "KEY (l, t, r, b)" for each data-field element of the front document that is bound to a
    // record, in the document's element order, with its page item's bounds.
    std::vector<std::string> BoundItems()
    {
        return mHost.Call([&] {
            std::vector<std::string> bound;
            VL::ManagedDataFieldsUtils document;
            for (const VL::DataFieldElement& element : document.GetAllElements()) {
                const std::string key = PMString(element.GetRecordKey()).GetUTF8String();
                if (!key.empty()) {
                    bound.push_back(
                        key + " " +
                        host::FormatRect(GetPasteboardBounds(element.GetPageItemRef())));
                }
            }
            return bound;
        });
    }

    std::vector<std::string> WarningAlerts()
    {
        std::vector<std::string> keys;
        for (const host::ModalRecord& record : mHost.GetModals().GetRecords()) {
            if (record.mKind == host::ModalKind::kWarningAlert) {
                keys.push_back(record.mMessage);
            }
        }
        return keys;
    }

    bool mHasFrameLayer = false;
};

}  // namespace placingtest
