#pragma once

#include "binding/elements/CollectImageFileFields.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/AbstractLoadImgFilePathProc.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/ImageFileField.h"
#include "host/testkit/TestImages.h"
#include "tests/binding/BoundStoryTestSupport.h"

#include <filesystem>
#include <memory>
#include <string>

// Image records whose every image field stands for `count` files in one folder: "NAME-1.png",
// "NAME-2.png", ... for a field whose value is "NAME.ext", each naming the field as its xpath.
class CountedImageFiles : public TF::AbstractLoadImgFilePathProc {
public:
    CountedImageFiles(std::string folder, int count) : mFolder(std::move(folder)), mCount(count) {}

    static std::string FileName(const std::string& value, int n)
    {
        return std::filesystem::path(value).stem().string() + "-" + std::to_string(n) + ".png";
    }

    std::vector<std::string> getImageFolders() override { return {mFolder}; }
    void addImageFiles(TF::FieldSet* target, const TF::Format*, const TF::Field* field) override
    {
        for (int n = 1; n <= mCount; ++n) {
            std::unique_ptr<XF::DataObject> file = std::make_unique<TF::ImageFileField>("IMAGE");
            const std::string name = FileName(field->getValue(), n);
            (void)file->setAttribute("name", name);
            (void)file->setAttribute("path", mFolder + "/" + name);
            (void)file->setAttribute("xpath", field->getPathString());
            (void)target->addChild(file);
        }
    }

private:
    std::string mFolder;
    int mCount;
};

// The bound story and frame, with image files for the session's image fields.
class ImageFileTest : public BoundStoryTest {
protected:
    // Writes `count` square PNG files (100 x 100 pixels) for each image field of the session's
    // data (the value "l-100.jpg" gives "l-100-1.png", ...) and lets the image records name them.
    void UseImageFiles(int count)
    {
        const std::string folder = mHost.PathOf("images");
        std::filesystem::create_directories(folder);
        for (int n = 1; n <= count; ++n) {
            ASSERT_TRUE(
                host::WriteTestImage(folder + "/" + CountedImageFiles::FileName("l-100.jpg", n),
                                     host::TestImageFormat::kPNG, 100, 100));
        }
        InterfacePtr<IWorkspace> workspace = mHost.QueryWorkspace();
        InterfacePtr<IvlDataRecordSetContena> data(workspace, UseDefaultIID());
        data->GetDataManager()->setImageRecordMgr(
            std::make_unique<CountedImageFiles>(folder, count));
    }

    // The image-file fields that stand for the field at `path`.
    std::vector<TF::ImageFileField*> ImagesOf(const std::string& path)
    {
        return mHost.Call([&] { return CollectImageFileFields(FieldAt(path)); });
    }
};
