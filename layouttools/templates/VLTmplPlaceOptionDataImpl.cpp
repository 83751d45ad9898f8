/*
 * Holds the place flags and the reference point in memory. It starts from the defaults and takes
 * the option file's values when the file reads. Every real change calls WillChange first and then
 * rewrites the whole file with both values.
 */
#include "layouttools/templates/VLTmplPlaceOptionDataImpl.h"

#include "common/VLFactoryList.h"
#include "layouttools/templates/TmplPlaceOptionFile.h"

// A missing or unreadable file leaves the defaults, because the reader sets its outputs only on
// success.
VLTmplPlaceOptionDataImpl::VLTmplPlaceOptionDataImpl(IPMUnknown* boss)
    : CPMUnknown<IVLTmplPlaceOptionData>(boss),
      mFlags(kDefaultTmplPlaceFlags),
      mReferencePoint(kDefaultTmplReferencePoint)
{
    (void)ReadTmplPlaceOptionFile(mFlags, mReferencePoint);
}

void VLTmplPlaceOptionDataImpl::SetPlaceOptionFlags(int32 flags)
{
    // An unchanged value neither marks the data nor writes the file.
    if (flags == mFlags) {
        return;
    }
    WillChange();
    mFlags = flags;
    // A failed write is only reported; the new value stays in memory.
    WriteTmplPlaceOptionFile(mFlags, mReferencePoint);
}

void VLTmplPlaceOptionDataImpl::SetReferencePoint(int32 referencePoint)
{
    if (referencePoint == mReferencePoint) {
        return;
    }
    WillChange();
    mReferencePoint = referencePoint;
    WriteTmplPlaceOptionFile(mFlags, mReferencePoint);
}

CREATE_PMINTERFACE(VLTmplPlaceOptionDataImpl, kVLTmplPlaceOptionDataImpl);
