#pragma once

#include "reports/rpt/ReportOptions.h"

#include <cstdint>
#include <ostream>
#include <string>

// What an output package holds: the report option word (rpt/ReportOptions.h), two texts the
// package carries but no output reads, and eleven one-byte switches of which [1]-[4] and [7]
// are read by nothing.
struct VLOutputPackageSettings {
    static constexpr std::uint64_t kDefaultReportOptions = 0x70900;  // all data and pages

    enum Switch : std::size_t {
        kWriteXMLReport = 0,
        kWriteCSV = 5,
        kCSVAllData = 6,  // the CSV's report is written with the all-data switch
        kExportPDF = 8,
        kExportJPEG = 9,
        kMakeZip = 10,
        kSwitchCount = 11,
    };

    std::uint64_t reportOptions = kDefaultReportOptions;
    std::string firstText;
    std::string secondText;
    std::uint8_t switches[kSwitchCount] = {};

    bool isOn(Switch which) const { return switches[which] != 0; }
    void set(Switch which, bool on) { switches[which] = on ? 1 : 0; }
};

std::ostream& operator<<(std::ostream& out, const VLOutputPackageSettings& settings);
