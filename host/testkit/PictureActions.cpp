#include "host/testkit/PictureActions.h"

#include "host/core/database/IDataBase.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/document/IDocument.h"
#include "host/document/layout/ISpreadList.h"
#include "host/services/pictures/IPictureServiceLog.h"
#include "host/services/pictures/SnapshotUtilsEx.h"
#include "host/testkit/LayoutReadBack.h"
#include "host/testkit/TestHost.h"

#include <sstream>

namespace host {

namespace PictureActions {

ErrorCode DecodeFile(TestHost& host, const std::string& posixPath, DecodedImage& image,
                     std::string& error)
{
    return host.Call(
        [&] { return DecodeImageFile(IDFile::FromPOSIXPath(posixPath), image, error); });
}

ErrorCode SnapshotSpread(TestHost& host, IDocument* document, int32 spreadIndex, PMReal scale,
                         PMReal resolution, RGBRaster& raster, std::string& error)
{
    raster = RGBRaster();
    return host.Call([&] {
        InterfacePtr<ISpreadList> spreads(document, UseDefaultIID());
        const UID spread = spreads ? spreads->GetNthSpreadUID(spreadIndex) : kInvalidUID;
        if (!spread.IsValid()) {
            error = "no spread " + std::to_string(spreadIndex + 1);
            return kFailure;
        }
        SnapshotUtilsEx snapshot(UIDRef(::GetDataBase(document), spread), scale, scale, resolution,
                                 resolution, 0.0, 1, kFalse, kFalse);
        if (snapshot.Draw(0x1A00, kTrue, 7.0, kTrue, 3, nullptr, {}, 0) != kSuccess ||
            !snapshot.GetImage()) {
            error = "the snapshot yields no image";
            return kFailure;
        }
        raster = snapshot.GetRaster();
        return kSuccess;
    });
}

static InterfacePtr<IPictureServiceLog> QueryLog(TestHost& host)
{
    return InterfacePtr<IPictureServiceLog>(host.GetSession(), UseDefaultIID());
}

std::vector<SnapshotParameters> GetSnapshots(TestHost& host)
{
    InterfacePtr<IPictureServiceLog> log = QueryLog(host);
    return log ? log->GetSnapshots() : std::vector<SnapshotParameters>();
}

int32 GetWaitCursorShowCount(TestHost& host)
{
    InterfacePtr<IPictureServiceLog> log = QueryLog(host);
    return log ? log->GetWaitCursorShowCount() : 0;
}

void SetSnapshotsYieldNoImage(TestHost& host, bool noImage)
{
    InterfacePtr<IPictureServiceLog> log = QueryLog(host);
    if (log) {
        log->SetSnapshotsYieldNoImage(noImage ? kTrue : kFalse);
    }
}

bool IsWaitCursorShown(TestHost& host)
{
    InterfacePtr<IPictureServiceLog> log = QueryLog(host);
    return log && log->IsWaitCursorShown();
}

std::string DescribeSnapshot(const SnapshotParameters& parameters)
{
    std::ostringstream out;
    out << "snapshot #" << parameters.mItem.Get() << " scale "
        << FormatCoordinate(parameters.mXScale) << " x " << FormatCoordinate(parameters.mYScale)
        << " resolution " << FormatCoordinate(parameters.mDesiredResolution) << " (min "
        << FormatCoordinate(parameters.mMinResolution) << ") bleed "
        << FormatCoordinate(parameters.mBleed) << " family " << parameters.mColorSpaceFamily
        << " flags 0x" << std::hex << parameters.mDrawFlags << std::dec << " greek below "
        << FormatCoordinate(parameters.mGreekBelow) << " transparency "
        << parameters.mTransparencyQuality << " -> " << parameters.mWidth << " x "
        << parameters.mHeight;
    return out.str();
}

}  // namespace PictureActions

}  // namespace host
