#include "host/core/services/CResponder.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/IK2ServiceProvider.h"

IK2ServiceProvider* CResponder::GetResponderService()
{
    // The boss owns both interfaces, so the pointer outlives this reference.
    InterfacePtr<IK2ServiceProvider> provider(this, UseDefaultIID());
    return provider.get();
}
