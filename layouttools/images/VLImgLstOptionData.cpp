/*
 * Combined setters of the image list options, built on the virtual single setters, so that a
 * subclass's overrides of those setters also apply here.
 */
#include "layouttools/images/VLImgLstOptionData.h"

#include "common/VLFactoryList.h"

void VLImgLstOptionData::SetOptions(bool16 showThumbnails, const PMReal& size, int32 bits)
{
    SetShowThumbnails(showThumbnails);
    SetThumbnailSize(size);
    SetOptionBits(bits);
}

void VLImgLstOptionData::SetOption(int32 mask, bool16 on)
{
    const int32 bits = GetOptionBits();
    // With bits 0x1 and mask 0x4, on gives 0x5 and off leaves 0x1.
    SetOptionBits(on ? (bits | mask) : (bits & ~mask));
}

bool16 VLImgLstOptionData::IsOptionSet(int32 mask) const
{
    return (GetOptionBits() & mask) != 0 ? kTrue : kFalse;
}

CREATE_PMINTERFACE(VLImgLstOptionData, kVLImgLstOptionDataImpl);
