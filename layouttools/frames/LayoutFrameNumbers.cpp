/*
 * Reads layout-frame numbers from their text and orders frames by them. Sorting and numbering use
 * lax reading; typed input uses checked reading within bounds.
 */
#include "layouttools/frames/LayoutFrameNumbers.h"

#include "panels/layout/ILayoutFrame.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

long ReadLayoutFrameNumber(const std::string& text)
{
    return std::atol(text.c_str());
}

void SortLayoutFramesByNumber(std::vector<ILayoutFrame*>& frames)
{
    std::vector<std::pair<long, ILayoutFrame*>> keyed;
    keyed.reserve(frames.size());
    for (ILayoutFrame* frame : frames) {
        keyed.emplace_back(ReadLayoutFrameNumber(frame->GetNumberText()), frame);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        frames[i] = keyed[i].second;
    }
}

std::optional<int32> ReadLayoutFrameNumberInRange(const std::string& text, long minimum,
                                                  long maximum)
{
    // strtol sets errno only on overflow, so errno is cleared first. With bounds 1 and 999, "12ab"
    // gives 12, while "0" and "" read as 0 and are refused.
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < minimum || value > maximum) {
        return std::nullopt;
    }
    return static_cast<int32>(value);
}
