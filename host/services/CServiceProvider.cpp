/*
 * Default provider name: empty, with a null pointer ignored.
 */
#include "host/services/CServiceProvider.h"

#include "host/strings/PMString.h"

void CServiceProvider::GetName(PMString* name)
{
    if (name) {
        name->Clear();
    }
}
