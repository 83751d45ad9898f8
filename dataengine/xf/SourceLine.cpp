#include "dataengine/xf/SourceLine.h"

namespace XF {

// The source of the build running on this thread; none outside a build.
static thread_local SourceLineScope::Source sSource = nullptr;
static thread_local const void* sContext = nullptr;

unsigned long getCurrentSourceLine()
{
    return sSource != nullptr ? sSource(sContext) : 0;
}

SourceLineScope::SourceLineScope(Source source, const void* context)
    : mPreviousSource(sSource), mPreviousContext(sContext)
{
    sSource = source;
    sContext = context;
}

SourceLineScope::~SourceLineScope()
{
    sSource = mPreviousSource;
    sContext = mPreviousContext;
}

}  // namespace XF
