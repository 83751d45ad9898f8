/*
 * Gives the base provider an empty name and ignores a null argument.
 */
#include "host/core/services/CServiceProvider.h"

#include "host/core/strings/PMString.h"

void CServiceProvider::GetName(PMString* name)
{
    if (name) {
        name->Clear();
    }
}
