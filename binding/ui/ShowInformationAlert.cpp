/*
 * Shows the given text, with null treated as empty, untranslated in the host's information alert.
 */
#include "binding/ui/ShowInformationAlert.h"

#include "host/core/strings/PMString.h"
#include "host/ui/CAlert.h"

#include <string>

void ShowInformationAlert(const char* text)
{
    const std::string copy = text != nullptr ? text : "";
    (void)CAlert::InformationAlert(PMString(copy, PMString::kDontTranslateDuringCall));
}
