#pragma once

#include <cstdint>

namespace rpt {

// The report option word: a switch is on only when the common bit and its own bit are both set.
constexpr std::uint64_t kReportSwitchesBit = 0x10000;
constexpr std::uint64_t kAllDataBit = 0x100;           // fields without a counterpart too
constexpr std::uint64_t kDifferenceStatesBit = 0x400;  // "diff-status" on "property"
constexpr std::uint64_t kPagesBit = 0x800;             // "page-info" and "item-size"

constexpr std::uint64_t kAllDataOption = kReportSwitchesBit | kAllDataBit;
constexpr std::uint64_t kDifferenceStatesOption = kReportSwitchesBit | kDifferenceStatesBit;
constexpr std::uint64_t kPagesOption = kReportSwitchesBit | kPagesBit;

struct ReportSwitches {
    bool allData = false;
    bool differenceStates = false;
    bool pages = false;

    static ReportSwitches fromOptions(std::uint64_t options)
    {
        const auto on = [options](std::uint64_t bits) { return (options & bits) == bits; };
        return {on(kAllDataOption), on(kDifferenceStatesOption), on(kPagesOption)};
    }
};

}  // namespace rpt
