#include "dataengine/xf/SourceLine.h"

namespace XF {

// The source of the build running; none outside a build. One build at a time, as the parser's
// current factory is one.
static SourceLineScope::Source sSource = nullptr;
static const void* sContext = nullptr;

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
