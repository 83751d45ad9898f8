#pragma once

namespace XF {

// The line of its file that the element being built starts on, for an object that keeps it to
// name it in a later refusal (a record set naming both records of a repeated id). 0 outside a
// build, and for a builder that knows no lines.
unsigned long getCurrentSourceLine();

// While it lives, getCurrentSourceLine answers `source(context)` (both borrowed); the source
// before it comes back when it ends. Builders (the parser, TreeBuilder) hold one while they
// hand elements to the objects of their tree.
class SourceLineScope {
public:
    using Source = unsigned long (*)(const void* context);

    SourceLineScope(Source source, const void* context);
    SourceLineScope(const SourceLineScope&) = delete;
    SourceLineScope& operator=(const SourceLineScope&) = delete;
    ~SourceLineScope();

private:
    Source mPreviousSource;
    const void* mPreviousContext;
};

}  // namespace XF
