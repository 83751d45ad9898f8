/*
 * Answers the active host environment's string-table locale, or the English locale constant when
 * no environment is active.
 */
#include "host/ui/dialogs/MLocaleSetting.h"

#include "host/core/files/HostEnvironment.h"
#include "host/core/strings/StringTable.h"

PMLocaleId MLocaleSetting::GetLocale()
{
    host::HostEnvironment* environment = host::HostEnvironment::FindActive();
    return PMLocaleId(environment ? environment->GetStrings().GetLocale()
                                  : std::string(kEnglishLocale));
}
