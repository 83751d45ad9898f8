#include "host/services/CResponder.h"

#include "host/core/InterfacePtr.h"
#include "host/services/IK2ServiceProvider.h"

IK2ServiceProvider* CResponder::GetResponderService()
{
    // The boss owns both interfaces, so the pointer outlives this reference.
    InterfacePtr<IK2ServiceProvider> provider(this, UseDefaultIID());
    return provider.get();
}
