#include "layouttools/frames/LayoutFrameNumbers.h"

#include "panels/layout/ILayoutFrame.h"

#include <cerrno>
#include <cstdlib>

long ReadLayoutFrameNumber(const std::string& text)
{
    return std::atol(text.c_str());
}

bool CompareLayoutFrameNumbers(const ILayoutFrame* a, const ILayoutFrame* b)
{
    return ReadLayoutFrameNumber(a->GetNumberText()) < ReadLayoutFrameNumber(b->GetNumberText());
}

std::optional<int32> ReadLayoutFrameNumberInRange(const std::string& text, long minimum,
                                                  long maximum)
{
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < minimum || value > maximum) {
        return std::nullopt;
    }
    return static_cast<int32>(value);
}
