#include "host/ui/dialogs/MLocaleSetting.h"

#include "host/files/HostEnvironment.h"
#include "host/strings/StringTable.h"

PMLocaleId MLocaleSetting::GetLocale()
{
    host::HostEnvironment* environment = host::HostEnvironment::FindActive();
    return PMLocaleId(environment ? environment->GetStrings().GetLocale()
                                  : std::string(kEnglishLocale));
}
