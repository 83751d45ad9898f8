#include "host/core/objectmodel/HostCallScope.h"

#include "host/core/objectmodel/DeferredQueue.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

// A deferred task that fails as an allocation does reaches the caller of the call whose end
// runs it, never a destructor's terminate; the queue runs later tasks at the next call's end.
TEST(HostCallScope, ADeferredTaskThatFailsThrowsToTheCallerAndTheQueueGoesOn)
{
    host::ObjectModel model;
    int ran = 0;
    EXPECT_THROW(
        {
            const host::HostCallScope call(model);
            model.GetDeferredQueue().Post([] { throw std::bad_alloc(); });
        },
        std::bad_alloc);
    {
        const host::HostCallScope call(model);
        model.GetDeferredQueue().Post([&] { ++ran; });
    }
    EXPECT_EQ(ran, 1);
}

// A call that an exception leaves runs no deferred task while it unwinds: they wait for the
// next call's end.
TEST(HostCallScope, ACallLeftByAnExceptionLeavesItsTasksToTheNextCall)
{
    host::ObjectModel model;
    int ran = 0;
    try {
        const host::HostCallScope call(model);
        model.GetDeferredQueue().Post([&] { ++ran; });
        throw std::runtime_error("the call fails");
    } catch (const std::runtime_error&) {
        EXPECT_EQ(ran, 0);
    }
    {
        const host::HostCallScope call(model);
    }
    EXPECT_EQ(ran, 1);
}
